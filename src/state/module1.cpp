/*
 * Checks the array dimensions of the shared store at compile time, and supplies its default
 * palette and its reset. The checks matter because code indexes these arrays directly up to the
 * upper bound, so a dimension changed in the property list stops the build here.
 */
#include "module1.h"

#include <tuple>

namespace Module1 {

namespace {

template <typename T>
constexpr bool isArray = false;
template <typename T, std::size_t N>
constexpr bool isArray<std::array<T, N>> = true;

// The array has exactly these dimensions, each reading indexes 0 to its
// upper bound.
template <typename A, std::size_t Upper, std::size_t... Inner>
constexpr bool upperBounds()
{
    // Running out of nested arrays while a bound is still left means the array has too few
    // dimensions.
    if constexpr (!isArray<A>)
        return false;
    else if constexpr (sizeof...(Inner) == 0)
        return std::tuple_size_v<A> == Upper + 1 && !isArray<typename A::value_type>;
    else
        return std::tuple_size_v<A> == Upper + 1 && upperBounds<typename A::value_type, Inner...>();
}

// The last index of each dimension is the one the program uses.
static_assert(upperBounds<decltype(Katext), 14, 20>());
static_assert(upperBounds<decltype(Kftext), 16, 20>());
// Read from the outside in: 6 fields, 10 rows and 21 series slots, each one more than its bound.
static_assert(upperBounds<decltype(Ktext), 5, 9, 20>());
static_assert(upperBounds<decltype(Ks), 3, 10, 20>());
static_assert(upperBounds<decltype(EEtext), 7, 10, 20>());
static_assert(upperBounds<decltype(EE), 5, 9, 20>());
static_assert(upperBounds<decltype(ERtext), 5, 8, 20>());
static_assert(upperBounds<decltype(ER), 3, 6, 20>());
static_assert(upperBounds<decltype(EHtext), 5, 9, 20>());
static_assert(upperBounds<decltype(EH), 3, 7, 20>());
static_assert(upperBounds<decltype(cyclic), 16, 20>());
static_assert(upperBounds<decltype(HA), 8, 20>());
static_assert(upperBounds<decltype(Kfbtext), 12, 20>());
static_assert(upperBounds<decltype(Kstext), 4, 20>());
static_assert(upperBounds<decltype(speciesname), 10, 20>());
static_assert(upperBounds<decltype(Ka), 6, 20>());
static_assert(upperBounds<decltype(Kf), 6, 20>());
static_assert(upperBounds<decltype(C), 20>());
static_assert(upperBounds<decltype(masterion), 20>());
static_assert(upperBounds<decltype(a), 6>());
static_assert(upperBounds<decltype(d), 6>());
static_assert(upperBounds<decltype(p), 8>());
static_assert(upperBounds<decltype(f), 10>());
static_assert(upperBounds<decltype(mytitle), 7>());
static_assert(upperBounds<decltype(name), 6>());
static_assert(upperBounds<decltype(ndicator), 4>());
static_assert(upperBounds<decltype(kolor), 15>());
static_assert(upperBounds<decltype(KBS), 3>());
static_assert(upperBounds<decltype(CaX), 3>());
// The outer size of 15 fits, but its elements are arrays, so the check must fail.
static_assert(!upperBounds<decltype(Katext), 14>(), "a missing dimension is caught");
// C has 21 elements, while a bound of 19 would need 20.
static_assert(!upperBounds<decltype(C), 19>(), "a short dimension is caught");

} // namespace

const Arr<QColor, 15> &defaultPalette()
{
    // Sixteen colours, indexes 0 to 15, in the same type as kolor. The reset does not copy them:
    // it leaves kolor with default-constructed colours.
    static const Arr<QColor, 15> palette = {
        QColor(128, 128, 128), QColor(0, 128, 0),    QColor(0, 0, 255),     QColor(255, 0, 0),
        QColor(128, 0, 128),   QColor(0, 77, 77),    QColor(0, 230, 0),     QColor(102, 102, 0),
        QColor(0, 0, 128),     QColor(128, 0, 0),    QColor(255, 225, 0),   QColor(255, 165, 0),
        QColor(255, 128, 80),  QColor(128, 128, 255), QColor(255, 0, 255),  QColor(219, 195, 163),
    };
    return palette;
}

void resetToInitial()
{
// Builds a fresh value from type and initializer, so no becomes int {1} and vt becomes
// std::vector<float> (2). The type comes last, as variadic arguments, because a type such as
// Arr<float, 4> contains a comma that would otherwise split it.
#define TAVIX_RESET_PROPERTY(name, initial, ...) name = __VA_ARGS__ initial;
    TAVIX_MODULE1_PROPERTIES(TAVIX_RESET_PROPERTY)
#undef TAVIX_RESET_PROPERTY
}

} // namespace Module1
