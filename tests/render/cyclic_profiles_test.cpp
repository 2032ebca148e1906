// The concentration-profile view of plot type 36 for the first vanadium
// example (V+2 in the bulk, swept up from -0.7 V to +1 V, down to -1 V and
// back), at the time of the main window's slider.
#include "cyclic_fixture.h"

#include "render/cyclic_voltammetry.h"
#include "render/geometry.h"
#include "state/plot_types.h"

#include <QLabel>
#include <QSlider>

using namespace Module1;

namespace {

class CyclicProfiles : public CyclicFixture {
protected:
    void SetUp() override
    {
        CyclicFixture::SetUp();
        icyclic = 2;
        slider.setValue(0);
    }
    void TearDown() override
    {
        Render::Cyclic::setSpeciesCaptionSink(nullptr);
        CyclicFixture::TearDown();
    }

    void atSlider(int value)
    {
        slider.setRange(0, 400);
        slider.setValue(value);
        paint();
    }

    static bool isSpeciesColour(const QColor &c)
    {
        const int lit = (c.red() > 1) + (c.green() > 1) + (c.blue() > 1);
        return lit == 1 && c.red() + c.green() + c.blue() >= 128;
    }

    std::vector<QLineF> profileLines() const
    {
        std::vector<QLineF> lines;
        for (const Item &item : recorded.items) {
            if (item.kind == Item::Line && isSpeciesColour(item.color))
                lines.emplace_back(item.rect.topLeft(), item.rect.bottomRight());
        }
        return lines;
    }

    void expectProfilesInsideThePlot(const char *what) const
    {
        const double left = xw(0), right = xw(1), top = yh(0), bottom = yh(1);
        for (const QLineF &l : profileLines()) {
            for (const QPointF &p : {l.p1(), l.p2()}) {
                EXPECT_GE(p.x(), left - 0.5) << what;
                EXPECT_LE(p.x(), right + 0.5) << what;
                EXPECT_GE(p.y(), top - 0.5) << what;
                EXPECT_LE(p.y(), bottom + 0.5) << what;
            }
        }
    }
};

} // namespace

// The slider spans the 400 steps in strides of 10; its caption gives the
// slider's time in whole seconds and the potential of the profile drawn.
TEST_F(CyclicProfiles, SliderAndCaptionFollowTheChosenTime)
{
    atSlider(0);
        EXPECT_EQ(slider.maximum(), 400);
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.pageStep(), 10);
    EXPECT_EQ(slider.singleStep(), 10);
    EXPECT_EQ(slider.x(), int(0.65 * 1024));
    EXPECT_EQ(slider.width(), int(0.25 * 1024));
    EXPECT_EQ(slider.y(), int(yh(0.65f)));
    EXPECT_EQ(label.x(), slider.x());
    EXPECT_EQ(label.y(), slider.y() + slider.height());
    struct Case {
        int value;
        const char *caption;
    };
    // Up 0.01 V a step from -0.7 V to 1 V at step 170, then down.
    for (const Case c : {Case{0, "0 seconds, -0.7 volts"}, Case{14, "1 seconds, -0.6 volts"},
                         Case{16, "2 seconds, -0.5 volts"}, Case{200, "20 seconds, 0.7 volts"},
                         Case{400, "40 seconds, -0.7 volts"}}) {
        atSlider(c.value);
        EXPECT_EQ(label.text(), QString::fromLatin1(c.caption)) << c.value;
    }
}

// V+2 (drawn in green as the "Initial" species under IUPAC axes) starts
// flat at the bulk 10 mmol/L along the top of the frame; at 1 V (step 170)
// it is oxidised away at the electrode and still at the bulk far out.
TEST_F(CyclicProfiles, ReducedFormIsUsedUpAtTheElectrode)
{
    atSlider(170);
    EXPECT_TRUE(drew(QStringLiteral("Distance from electrode, cm")));
    const auto strength = [](int j) { return std::min(255, int(64 + 128.0 * j / 400) + 64); };
    const std::vector<QLineF> start = linesIn(QColor(0, strength(0), 0));
    ASSERT_FALSE(start.empty());
    for (const QLineF &l : start)
        EXPECT_NEAR(fractionDown(l.y1()), 0, 0.01);
    const std::vector<QLineF> atOneVolt = linesIn(QColor(0, strength(170), 0));
    ASSERT_FALSE(atOneVolt.empty());
    EXPECT_NEAR(fractionDown(atOneVolt.front().y1()), 1, 0.02);
    EXPECT_NEAR(fractionDown(atOneVolt.back().y2()), 0, 0.05);
    // The chosen profile is drawn 2 pixels wider than the others.
    for (const Item &item : recorded.items) {
        if (item.kind == Item::Line && item.color == QColor(0, strength(170), 0)) {
            EXPECT_EQ(item.penSize, 3);
        }
    }
    // The last profile is the brightest, no component past 255.
    EXPECT_FALSE(linesIn(QColor(0, 255, 0)).empty());
    expectProfilesInsideThePlot("green at 170");
    EXPECT_TRUE(savePicture(QStringLiteral("cv_profile_reduced")));
}

// The inset voltammogram is drawn with a circle one step before the time chosen.
TEST_F(CyclicProfiles, InsetMarksTheChosenTime)
{
    atSlider(200);
    int circles = 0;
    for (const Item &item : recorded.items)
        circles += item.kind == Item::Oval;
    EXPECT_EQ(circles, 1);
    // The plot ranges end as the inset's: the potential from the lower limit
    // to the larger of the upper limit and the profiles' distance range.
    EXPECT_FLOAT_EQ(maxx, 1);
    EXPECT_FLOAT_EQ(minx, -1);
}

TEST_F(CyclicProfiles, AllThreeSpeciesOnAnAxisOfTheirOwn)
{
    icxbutton = 3;
    linethickness = 1;
    atSlider(110);
    EXPECT_TRUE(drew(QStringLiteral("Distance from electrode")));
    EXPECT_FALSE(drew(QStringLiteral("Distance from electrode, cm")));
    EXPECT_TRUE(drew(QStringLiteral("mmol/L")));
    EXPECT_TRUE(drew(QStringLiteral("10")));
    for (const QColor &c : {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0)})
        EXPECT_FALSE(linesIn(c).empty()) << c.name().toStdString();
    for (const Item &item : recorded.items)
        EXPECT_GE(item.penSize, 1);
    expectProfilesInsideThePlot("all three");
    EXPECT_TRUE(savePicture(QStringLiteral("cv_profile_all_three")));
}

// Without substance the concentration axis still runs from 0 to 10 mmol/L.
TEST_F(CyclicProfiles, NoSubstanceKeepsAConcentrationAxis)
{
    cyclic[5][1] = QStringLiteral("0");
    const RecordingSurface &drawn = paint();
    bool ten = false, belowZero = false;
    for (const Item &item : drawn.items) {
        ten = ten || (item.kind == Item::Text && item.text.trimmed() == QLatin1String("10"));
        belowZero = belowZero || (item.kind == Item::Text && item.text.trimmed() == QLatin1String("-10"));
    }
    EXPECT_TRUE(ten);
    EXPECT_FALSE(belowZero);
    expectProfilesInsideThePlot("no substance");
}

TEST_F(CyclicProfiles, AwkwardInputsDrawInsideThePlot)
{
    const std::vector<Situation> situations = {
        {"no substance", 36, [] { icyclic = 2; cyclic[5][1] = QStringLiteral("0"); }},
        {"finest grid", 36, [] { icyclic = 2; ires = 4; }},
        {"all three at the finest grid", 36, [] { icyclic = 2; ires = 4; icxbutton = 3; }},
        {"species button out of range", 36, [] { icyclic = 2; icxbutton = -1; }},
        {"start outside the range", 36, [] { icyclic = 2; cyclic[13][1] = QStringLiteral("2"); }},
    };
    paintEach(situations, [] { example(1, 0); },
              [this](const char *what) { expectProfilesInsideThePlot(what); });
}

// A series that cannot be simulated has no profiles to show, but its frame
// and the plot title stand, as in the other two views.
TEST_F(CyclicProfiles, ARefusedSeriesKeepsItsFrameAndTitle)
{
    const auto refused = [](int field, const char *text) {
        return [field, text] {
            icyclic = 2;
            cyclic[field][1] = QString::fromLatin1(text);
        };
    };
    const std::vector<Situation> situations = {
        {"upper below lower", 36, refused(14, "-2")},
        {"no diffusion", 36, refused(7, "0")},
        {"no scan rate", 36, refused(12, "0")},
        {"start outside the range", 36, refused(13, "1.5")},
        {"current beyond every number", 36, refused(2, "1e38")},
        {"concentration beyond every number", 36, refused(5, "1e38")},
    };
    paintEach(situations, [] {
        example(1, 0);
        mytitle[PlotTypes::titleSlot(36)] = QStringLiteral("Vanadium");
    },
              [this](const char *what) {
                  EXPECT_TRUE(profileLines().empty()) << what;
                  EXPECT_FALSE(linesIn(QColor(1, 1, 1)).empty()) << what;
                  EXPECT_TRUE(drew(QStringLiteral("Vanadium"))) << what;
                  EXPECT_TRUE(drew(QStringLiteral("mmol/L"))) << what;
              });
}

// Each button names the species it draws, as seen from the species in the bulk.
TEST_F(CyclicProfiles, SpeciesCaptionsNameWhatIsDrawn)
{
    struct Case {
        int startingCase, iupac;
        std::array<const char *, 3> captions;
    };
    const Case cases[] = {
        {0, 0, {"Initial", "Reduced", "Twice reduced"}},
        {0, 1, {"Twice reduced", "Reduced", "Initial"}},
        {1, 0, {"Oxidized", "Initial", "Reduced"}},
        {2, 1, {"Reduced", "Initial", "Oxidized"}},
        {3, 0, {"Twice oxidized", "Oxidized", "Initial"}},
        {3, 1, {"Initial", "Oxidized", "Twice oxidized"}},
    };
    for (const Case &c : cases) {
        const auto got = Render::Cyclic::speciesCaptions(c.startingCase, c.iupac);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(got[k], QString::fromLatin1(c.captions[k])) << c.startingCase << "," << c.iupac;
    }
    std::array<QString, 3> written;
    Render::Cyclic::setSpeciesCaptionSink([&](const std::array<QString, 3> &captions) { written = captions; });
    paint();
    EXPECT_TRUE(written[0].isEmpty());
    windowCyclicisopen = true;
    paint();
    windowCyclicisopen = false;
    EXPECT_EQ(written[0], QStringLiteral("Initial"));
    EXPECT_EQ(written[2], QStringLiteral("Twice oxidized"));
}
