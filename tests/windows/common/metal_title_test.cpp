// The title of the metal-ligand plots from the data notes of the windows.
#include "state/module1.h"
#include "windows/common/metal_title.h"

#include <gtest/gtest.h>

using namespace Module1;

TEST(MetalLigandTitle, JoinsTheNotesOfTheWindowsThatAct)
{
    // A null complexation selects the call without a second argument, so that row expects the
    // default wording; a given text replaces it and carries its own leading space.
    struct Row { bool withAcid; double F0; const char *complexation; const char *title; };
    const Row rows[] = {
        {false, 1, nullptr, "Cu-NH3"},
        {true, 1, nullptr, "Cu-NH3, NH4+ titrant protonation"},
        {false, 2, nullptr, "Cu-NH3, acetate buffer complexation"},
        {true, 2, " additional complexation",
         "Cu-NH3, NH4+ titrant protonation, acetate additional complexation"},
    };
    // The rows describe series 2, so F0 goes into F0prime[2]. A value of 1 leaves acetate out of
    // the title, while 2 adds it.
    no2 = 2;
    name[0] = "NH4+";
    name[1] = "Cu-NH3";
    name[5] = "acetate";
    for (const Row &row : rows) {
        F0prime[2] = row.F0;
        const QString title = row.complexation == nullptr
                                  ? metalLigandTitle(row.withAcid)
                                  : metalLigandTitle(row.withAcid, QString::fromLatin1(row.complexation));
        EXPECT_EQ(title, row.title);
    }
    // The notes, no2 and F0prime are globals, so they are put back for later tests.
    resetToInitial();
}
