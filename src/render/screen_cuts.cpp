/*
 * Lists the shown forms of each text during one run of a callback and hands them back in the same
 * order during later runs. The static calls reach the current object through one shared record,
 * set only while a run lasts.
 */
#include "screen_cuts.h"

namespace {

enum class CutsMode { Off, Noting, Following };

struct ActiveCuts {
    ScreenCuts *cuts = nullptr;
    CutsMode mode = CutsMode::Off;
};

ActiveCuts &activeCuts()
{
    static ActiveCuts now;
    return now;
}

// Sets the cuts and mode for the run of `work`, and puts the earlier back
// however it ends.
void runCutsAs(ScreenCuts *cuts, CutsMode mode, const std::function<void()> &work)
{
    struct Restore {
        ActiveCuts was;
        ~Restore() { activeCuts() = was; }
    } restore{activeCuts()};
    activeCuts() = {cuts, mode};
    work();
}

} // namespace

ScreenCuts::ScreenCuts(const std::function<void()> &noting)
{
    runCutsAs(this, CutsMode::Noting, noting);
}

void ScreenCuts::follow(const std::function<void()> &following)
{
    // Without this, a second run would start where the first stopped in each list.
    taken.clear();
    runCutsAs(this, CutsMode::Following, following);
}

void ScreenCuts::note(const QString &text, const QString &shown)
{
    if (activeCuts().mode == CutsMode::Noting)
        activeCuts().cuts->shown[text] << shown;
}

std::optional<QString> ScreenCuts::noted(const QString &text)
{
    if (activeCuts().mode != CutsMode::Following)
        return std::nullopt;
    ScreenCuts &cuts = *activeCuts().cuts;
    const auto found = cuts.shown.constFind(text);
    if (found == cuts.shown.constEnd())
        return std::nullopt;
    // A new text starts at 0: with two forms noted, calls return entries 0 and 1, then none.
    qsizetype &next = cuts.taken[text];
    if (next >= found->size())
        return std::nullopt;
    return found->at(next++);
}
