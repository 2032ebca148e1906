// The reset of the shared plot state, as every test and the start-up use it.
#include "state/module1.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(SharedState, ResetGivesBackTheValuesOfProcessStart)
{
    itype = 5;
    no = 7;
    cursor_pos = "4.74";
    Katext[3][maxSeries] = "1e-5";
    EH[3][7][maxSeries] = 2;
    vt.assign(500, 1);
    dco.assign(500, std::vector<float>(40, 1));
    resetToInitial();
    EXPECT_EQ(itype, 0);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(cursor_pos.isEmpty());
    EXPECT_TRUE(Katext[3][maxSeries].isEmpty());
    EXPECT_FLOAT_EQ(EH[3][7][maxSeries], 0);
    EXPECT_EQ(vt, std::vector<float>(2));
    EXPECT_EQ(dco, Grid(2, std::vector<float>(2)));
    EXPECT_FALSE(kolor[3].isValid()) << "the palette comes with the defaults";
}
