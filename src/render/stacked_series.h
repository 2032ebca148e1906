// A stacked titration draws copies of series 1 in the places of the first
// series and in the series count. StackedCopies keeps the arrays it is given
// whole, with the count, fills series 2 to count of each with series 1, and
// puts everything back when the drawing ends, so that no window shows,
// stores or records the copies: the user's series and count stay as typed.
#pragma once

#include "state/module1.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace Render {

namespace Stacking {
template <typename T>
inline constexpr bool isArray = false;
template <typename T, std::size_t N>
inline constexpr bool isArray<std::array<T, N>> = true;
} // namespace Stacking

class StackedCopies {
public:
    template <typename... Arrays>
    explicit StackedCopies(int count, Arrays &...arrays) : savedNo(Module1::no)
    {
        (keep(arrays, count), ...);
        Module1::no = count;
    }
    ~StackedCopies()
    {
        for (const std::function<void()> &restore : restores)
            restore();
        Module1::no = savedNo;
    }
    StackedCopies(const StackedCopies &) = delete;
    StackedCopies &operator=(const StackedCopies &) = delete;

private:
    template <typename Array>
    void keep(Array &array, int count)
    {
        restores.emplace_back([&array, saved = array] { array = saved; });
        for (int k = 2; k <= count; ++k)
            copySeries(array, k);
    }

    // The series is the last index of every array of the shared state.
    template <typename T, std::size_t N>
    static void copySeries(std::array<T, N> &array, int k)
    {
        if constexpr (Stacking::isArray<T>) {
            for (T &inner : array)
                copySeries(inner, k);
        } else {
            array[k] = array[1];
        }
    }

    std::vector<std::function<void()>> restores;
    int savedNo;
};

} // namespace Render
