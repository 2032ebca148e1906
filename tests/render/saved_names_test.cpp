// A saved picture or a printed page shows the texts the screen shows: at
// every saving factor and on paper a name the screen draws whole is drawn
// whole and one it cuts is cut alike, each sized to its own room, the keys
// in proportion to the picture, and the x-axis title clear of the time
// stamp.
#include "series_examples.h"
#include "support/plot_fixture.h"

#include "render/output.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <algorithm>
#include <optional>
#include <set>

using namespace Module1;

namespace {

const QString stamp = QStringLiteral("18/12/2026 13:52");

// A saving factor (ipf, 0 for one half) or a printed page, in the device
// pixels of a printer at 1200 dots an inch.
struct Output {
    const char *what;
    int factor;
    std::optional<QSize> page;
};
const Output outputs[] = {
    {"factor one half", 0, std::nullopt},
    {"factor 1", 1, std::nullopt},
    {"factor 3", 3, std::nullopt},
    {"factor 4", 4, std::nullopt},
    {"factor 5", 5, std::nullopt},
    {"A4 upright", 4, QSize(9921, 14031)},
    {"A4 across", 4, QSize(14031, 9921)},
    {"letter upright", 4, QSize(10200, 13200)},
    {"letter across", 4, QSize(13200, 10200)},
};

class SavedNames : public PlotFixture {
protected:
    // The plot as `output` saves or prints it, recorded in `saved`, and the
    // plot font it was drawn at.
    void drawSaved(const Output &output)
    {
        ipf = output.factor;
        RecordingSurface screen;
        Render::OutputPlot plot(screen, output.page);
        saved = RecordingSurface();
        plot.draw(saved, stamp);
        savedFontSize = textfontsize;
    }

    // The texts drawn, the stamp aside.
    static std::set<QString> textsOf(const RecordingSurface &g)
    {
        std::set<QString> texts;
        for (const Item &item : g.items) {
            if ((item.kind == Item::Text || item.kind == Item::RotatedText) && item.text != stamp + ' ')
                texts.insert(item.text);
        }
        return texts;
    }

    // The E vs pH map of sulfur with the iron example's series over it:
    // the key names every species of both.
    static void ironOverSulfur()
    {
        itype = PlotTypes::Pourbaix;
        no = 2;
        const QStringList sulfur = {"S(s)", "HSO4-", "SO4-2", "H2S", "HS-", "S-2"};
        const QStringList iron = {"Fe(s)", "Fe+2", "Fe+3", "Fe(OH)2(s)", "Fe(OH)3(s)", "FeO4-2"};
        for (int m = 0; m < 6; ++m) {
            speciesname[m][1] = sulfur[m];
            speciesname[m][2] = iron[m];
        }
        nK[1] = nK[2] = 5;
        speciesname[8][1] = speciesname[8][2] = "H+";
        speciesname[9][1] = speciesname[9][2] = "H2O";
    }

    // Silver over chloride, a species and the title longer than their
    // rooms, and species of every length up to the legend's room.
    static void silverWithLongNames()
    {
        itype = PlotTypes::MasterLogConc;
        Examples::silverOverChloride(1);
        nK[1] = 6;
        speciesname[1][1] = QStringLiteral("Fe(C2O4)3").repeated(40) + "-3";
        for (int m = 3; m <= 6; ++m)
            speciesname[m][1] = QStringLiteral("AgCl") + QString(m, QLatin1Char('2')) + QLatin1Char('-');
        mytitle[PlotTypes::TitleSlot::Master] = QStringLiteral("Silver chloride complexes ").repeated(40);
    }

    RecordingSurface saved;
    int savedFontSize = 0;
};

TEST_F(SavedNames, EverySavingFactorAndPageDrawsTheTextsTheScreenDraws)
{
    for (const auto &scene : {ironOverSulfur, silverWithLongNames}) {
        scene();
        const std::set<QString> onScreen = textsOf(paint());
        for (const Output &output : outputs) {
            SCOPED_TRACE(output.what);
            drawSaved(output);
            const std::set<QString> onOutput = textsOf(saved);
            std::vector<QString> differ;
            std::set_symmetric_difference(onScreen.begin(), onScreen.end(), onOutput.begin(), onOutput.end(),
                                          std::back_inserter(differ));
            EXPECT_TRUE(differ.empty()) << QStringList(differ.begin(), differ.end()).join(" | ").toStdString();
        }
    }
}

// A key name that the screen fits down to the smallest read size keeps that
// size in proportion to the picture's font, not the screen's pixels.
TEST_F(SavedNames, ALongKeyIsDrawnInProportionToThePicture)
{
    silverWithLongNames();
    const auto cutKeySize = [](const RecordingSurface &g) {
        for (const RecordingSurface::Item &item : g.items) {
            // The first piece of the formula, up to its first subscript.
            if (item.kind == RecordingSurface::Item::Text && item.text == QLatin1String("Fe(C"))
                return item.fontSize;
        }
        return 0.0;
    };
    const double onScreen = cutKeySize(paint()) / textfontsize;
    ASSERT_GT(onScreen, 0);
    for (const Output &output : outputs) {
        SCOPED_TRACE(output.what);
        drawSaved(output);
        // Sizes are whole pixels: one less at the smallest picture.
        EXPECT_GE(cutKeySize(saved), 0.85 * onScreen * savedFontSize - 1);
    }
}

// The x-axis title of a master ion with a name of a thousand characters
// ends before the time stamp on its line begins.
TEST_F(SavedNames, TheXAxisTitleEndsClearOfTheTimeStamp)
{
    itype = PlotTypes::MasterLogConc;
    Examples::silverOverChloride(1);
    masterion[1] = QStringLiteral("Cl2").repeated(333) + "-";
    for (const Output &output : outputs) {
        SCOPED_TRACE(output.what);
        drawSaved(output);
        const auto placed = std::find_if(saved.items.begin(), saved.items.end(),
                                         [](const Item &item) { return item.text == stamp + ' '; });
        ASSERT_NE(placed, saved.items.end());
        // The title's pieces, raised or lowered by a quarter line at most.
        double titleRight = 0;
        for (const Item &item : saved.items) {
            const double line = 1.2 * item.fontSize;
            if (item.kind == Item::Text && &item != &*placed &&
                std::abs(item.rect.top() - placed->rect.top()) <= 0.5 * line)
                titleRight = std::max(titleRight, item.rect.left() + 0.6 * item.fontSize * item.text.size());
        }
        EXPECT_GT(titleRight, 0);
        EXPECT_LE(titleRight, placed->rect.left());
    }
}

} // namespace
