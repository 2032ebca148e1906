// The stacked titrations draw series 1 at fifteen concentrations from
// copies: whatever series the user typed before, and the series count, are
// as they were once the plot is drawn.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "state/module1.h"

#include <functional>
#include <tuple>

using namespace Module1;
using namespace Examples;

namespace {

using StackedTitrations = PlotFixture;

// Every series value a stacked titration reads, and the series count.
auto seriesState()
{
    return std::tuple(no, no2, C, B, mL, nK, Ka, Kw, ab, chargeH, counter, H, ionicstrength, iDavies, Kf,
                      CM, CL, aN, F0prime, chargeM, chargeL, Ks);
}

TEST_F(StackedTitrations, DrawFifteenCopiesAndLeaveTheUsersSeries)
{
    struct Case {
        const char *what;
        int type;
        std::function<void(int)> series; // a titration in series k
    };
    const Case cases[] = {
        {"pH titration", 9, aceticAcid},
        {"pMetal titration", 19, twoStepComplexes},
        // Silver iodide, sparing enough to come down also at 1e-7 mol/L.
        {"precipitation titration", 24, [](int k) {
             Ks[1][1][k] = 8.3e-17f;
             C[k] = 0.1f;
             B[k] = 0.1f;
             mL[k] = 25;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        itype = c.type;
        // The user's series 1, and a series 2 of another strength left from
        // an earlier overlay.
        c.series(1);
        c.series(2);
        C[2] = CM[2] = 0.02f;
        mL[2] = 10;
        const auto before = seriesState();
        paint();
        EXPECT_TRUE(drew("1.00e+0 M"));
        EXPECT_FALSE(linesIn(kolor[14]).empty()) << "the fifteenth copy is drawn";
        EXPECT_EQ(no, 1);
        EXPECT_FLOAT_EQ(mL[2], 10);
        EXPECT_TRUE(seriesState() == before) << "the series are as the user left them";
    }
}

} // namespace
