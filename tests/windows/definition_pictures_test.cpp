// The pictures a student sets beside the windows: the equation pictures of
// the base-saturation and activity windows and the definition pages say
// what the program computes. Each picture is rendered and its text read in
// drawing order; the values it must carry were worked out by hand:
//   Davies at I = 0.1: sqrt(0.1)/(1 + sqrt(0.1)) = 0.240253,
//     u = 0.51 * 0.240253 - 0.15 * 0.1 = 0.107529, f = 10^(-z^2 u):
//     0.780676, 0.371436, 0.107706 for z = 1, 2, 3;
//   peat soil (BS 0.5, log K 6.5, 0.98, 4.62): p = 10^((3*4.62 - 0.98 - 13)/2)
//     = 0.870964, HX^3 + p HX - 0.5 p = 0 gives HX = 0.416841,
//     AlX3 = 0.083159, x = 4.62 + log 0.5 - 2 log 0.416841 = 5.07903.
#include "windows/options/option_fixture.h"
#include "windows/pourbaix/pourbaix_fixture.h"

#include "numerics/cyclic_examples.h"
#include "numerics/cyclic_voltammetry.h"
#include "render/surface.h"
#include "state/module1.h"
#include "windows/help/help_page.h"
#include "windows/metal/metal_examples.h"
#include "windows/options/window_base_saturation.h"
#include "windows/options/window_davies.h"

#include "services/resources.h"
#include "state/module1.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStack>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace {

struct DrawnText {
    QString text;
    QRectF box; // where the text stands, as far as its font's metrics tell
    QColor fill;
};

// A picture as drawn: its size, whether it renders, its texts in drawing
// order and the colours of its curves.
struct Picture {
    QSize size;
    bool renders = false;
    std::vector<DrawnText> texts;
    std::vector<QColor> curves;

    // The texts run together without spaces, so that a formula reads as one
    // string whatever its layout: "CaX2+2H+⇌2HX+Ca2+".
    QString reading() const
    {
        QString all;
        for (const DrawnText &t : texts)
            all += t.text;
        return all.remove(QRegularExpression(QStringLiteral("\\s")));
    }
};

QRectF textBox(const QXmlStreamAttributes &a, const QString &text, QPointF offset)
{
    QFont font(a.value(QLatin1String("font-family")).toString());
    font.setPixelSize(qRound(a.value(QLatin1String("font-size")).toDouble()));
    font.setItalic(a.value(QLatin1String("font-style")) == QLatin1String("italic"));
    font.setBold(a.value(QLatin1String("font-weight")) == QLatin1String("bold"));
    const QFontMetricsF metrics(font);
    const QPointF at(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble());
    return QRectF(at + offset - QPointF(0, metrics.ascent()),
                  QSizeF(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()));
}

Picture render(const QString &name)
{
    Picture picture;
    const QString path = QStringLiteral(TAVIX_PICTURE_SOURCES "/") + name + QStringLiteral(".svg");
    QSvgRenderer renderer(path);
    picture.size = renderer.defaultSize();
    if (renderer.isValid()) {
        QImage blank(picture.size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QImage image = blank.copy();
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        picture.renders = !image.isNull() && image != blank;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return picture;
    QXmlStreamReader xml(&file);
    // The pages move whole parts down with translate groups.
    QStack<QPointF> offsets;
    offsets.push(QPointF());
    static const QRegularExpression translate(QStringLiteral("translate\\(([-0-9.]+),([-0-9.]+)\\)"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            const auto m = translate.match(xml.attributes().value(QLatin1String("transform")).toString());
            offsets.push(offsets.top() + (m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble())
                                                       : QPointF()));
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            offsets.pop();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString text = xml.readElementText();
            picture.texts.push_back({text, textBox(attributes, text, offsets.top()),
                                     QColor(attributes.value(QLatin1String("fill")).toString())});
        } else if (xml.isStartElement() && xml.name() == QLatin1String("polyline")) {
            picture.curves.emplace_back(xml.attributes().value(QLatin1String("stroke")).toString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    return picture;
}

// Every picture carries these and none of the `never` texts.
void expectReading(const char *name, std::initializer_list<const char *> carries,
                   std::initializer_list<const char *> never = {})
{
    SCOPED_TRACE(name);
    const Picture picture = render(QString::fromLatin1(name));
    ASSERT_TRUE(picture.renders);
    const QString reading = picture.reading();
    for (const char *text : carries)
        EXPECT_TRUE(reading.contains(QString::fromUtf8(text))) << "missing: " << text;
    for (const char *text : never)
        EXPECT_FALSE(reading.contains(QString::fromUtf8(text))) << "still there: " << text;
}

// The reaction in the direction the calculator uses: its exponent x is
// log(K X_Ca / X_H^2), so K takes H+ onto the exchanger and sets Ca2+ free.
const char *const calculatorExchange = "CaX2+2H+⇌2HX+Ca2+";
const char *const calculatorConstant = "KH/Ca=XH2[Ca2+]XCa[H+]2";
const char *const reverseExchange = "2HX+Ca2+⇌CaX2+2H+";
// log f = -z^2 (0.51 sqrt(I)/(1 + sqrt(I)) - 0.15 I), the brackets drawn as lines.
const char *const daviesForm = "logf=−z20.51√I1+√I−0.15I";

} // namespace

TEST(DefinitionPictures, BaseSaturationWritesTheExchangeAsTheCalculatorUsesIt)
{
    expectReading("eqnCaPNG", {calculatorExchange, calculatorConstant}, {reverseExchange});
    expectReading("BaseSaturationPNG",
                  {calculatorExchange, calculatorConstant, "KH/Al=[Al3+]/[H+]3", "BS+HX+AlX3=1",
                   "[Ca2+]=10x[H+]2", "logKH/Al=6.5", "logKAl/Ca=0.98", "logKH/Ca=4.62",
                   "p=0.871", "HX=0.417", "AlX3=1−0.5−0.417=0.083", "=+5.079"},
                  {reverseExchange});
}

TEST(DefinitionPictures, IonicStrengthShowsTheDaviesFormTheProgramComputes)
{
    expectReading("daviesPNG", {daviesForm}, {"0.3I"});
    expectReading("IonicStrengthPNG",
                  {daviesForm, "0.51×0.24025−0.15×0.1=0.10753", "z=±1:logf=−0.10753,f=0.7807",
                   "z=±2:logf=−4×0.10753=−0.43012,f=0.3714", "z=±3:logf=−9×0.10753=−0.96776,f=0.1077",
                   "4.76−2×0.1075=4.54"},
                  {"0.3I", "f≈0.78", "f≈0.37"});
}

TEST(DefinitionPictures, SolvingForPHDescribesTheScanAndTheChargeFields)
{
    expectReading("solvepHPNG",
                  {"“Chargeonthefullyprotonatedspecies”z", "“Spectatorioncharge”s", "C(z−n̄+s)",
                   "every0.001pHunitfrompH0topH14", "pHatwhich|R|issmallest", "“Noanswerfound.”"},
                  {"halve", "changessign"});
}

TEST(DefinitionPictures, LogConcentrationTiesTheWaterLinesToPlotKw)
{
    expectReading("LogConcPNG", {"onlywhile“PlotKw”ischecked", "alwaysdrawthem"},
                  {"Everyaqueousdiagramalsocarries"});
}

TEST(DefinitionPictures, FormationConstantsAreThoseOfTheMetalWindowsExamples)
{
    // Each table row: the metal, then its constants as the example types
    // them; the OH- and EDTA rows list the first step only.
    const struct {
        MetalExampleSet set;
        int button;
        const char *example;
        const char *metal;
        int steps;
        const char *overall;
        std::initializer_list<const char *> pages;
    } rows[] = {
        // 3.99 + 3.34 + 2.73 + 1.97 = 12.03.
        {MetalExampleSet::Ligand, 1, "Cu+2 with NH3", "Cu2+", 4, "12.03", {"KfTablePNG", "KfTable1PNG"}},
        {MetalExampleSet::Ligand, 5, "Pb+2 with OH-", "Pb2+", 1, "Al3+", {"KfTablePNG", "KfTable1PNG"}},
        {MetalExampleSet::Titration, 4, "Pb+2 with {CH2N(CH2COO)2}2-4", "Pb2+", 1, "Ni2+",
         {"KfTablePNG", "KfTable2PNG"}},
    };
    for (const auto &row : rows) {
        const MetalExample &example = metalExample(row.set, row.button);
        ASSERT_EQ(example.name, row.example);
        const QString line = QString::fromUtf8(row.metal) + example.logK.mid(0, row.steps).join(QString()) +
                             QString::fromUtf8(row.overall);
        for (const char *name : row.pages) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(render(QString::fromLatin1(name)).reading().contains(line)) << line.toStdString();
        }
    }
    const MetalExample &copper = metalExample(MetalExampleSet::Ligand, 1);
    const QString heading = QStringLiteral("logKf=") + copper.logK.join(QLatin1Char(',')) + QLatin1Char(')');
    EXPECT_TRUE(render(QStringLiteral("MetalLigandDeltaPNG")).reading().contains(heading))
        << heading.toStdString();
}

TEST(DefinitionPictures, TheEdtaComplexCarriesTheChargeOfMetalAndLigand)
{
    // M^n+ + Y^4- gives MY^(4-n)-: MgY2-, FeY- for the metals of the table.
    expectReading("KfTable2PNG", {"Mn++Y4−⇌MY(4−n)−"}, {"(n−4)+"});
}

TEST(DefinitionPictures, DeltaFractionsAreDrawnInThePlotsColours)
{
    const Picture picture = render(QStringLiteral("MetalLigandDeltaPNG"));
    const auto &palette = Module1::defaultPalette();
    // The five curves, delta 0 to 4 in the order the distribution plot colours them.
    std::vector<QColor> expected(palette.begin(), palette.begin() + 5);
    EXPECT_EQ(picture.curves, expected);
    // Every label and legend entry "delta n" in the colour of complex n; the
    // equations above write delta n in the page's ink.
    const QColor pageInk(0x1a, 0x1a, 0x1a);
    int labels = 0;
    for (std::size_t i = 0; i + 1 < picture.texts.size(); ++i) {
        if (picture.texts[i].text != QStringLiteral("δ") || picture.texts[i].fill == pageInk)
            continue;
        bool digit = false;
        const int n = picture.texts[i + 1].text.toInt(&digit);
        if (!digit || n < 0 || n > 4 || picture.texts[i + 1].fill != picture.texts[i].fill)
            continue;
        ++labels;
        EXPECT_EQ(picture.texts[i].fill, palette[n]) << "delta " << n;
    }
    EXPECT_EQ(labels, 10) << "a label on each curve and an entry in the legend";
}

TEST(DefinitionPictures, FrostSlopesAreStandardPotentialsAtPHZero)
{
    expectReading("FrostPNG", {"EachslopeisE°atpH0", "correctsthecouplesthattakeH+forthepH"});
}

// The E vs pH page's sketch against the program's own iron diagram
// (example 2 of the Pourbaix window), which takes every dissolved species at
// unit activity.
class EVersusPHPage : public PourbaixWindowTest {
protected:
    // The pH, between lo and hi, where the diagram turns along potential E
    // from species `acidSide` to species `baseSide`.
    double boundary(double E, int acidSide, int baseSide, double lo, double hi)
    {
        EXPECT_EQ(speciesAt(lo, E), acidSide);
        EXPECT_EQ(speciesAt(hi, E), baseSide);
        while (hi - lo > 0.001) {
            const double middle = (lo + hi) / 2;
            (speciesAt(middle, E) == acidSide ? lo : hi) = middle;
        }
        return (lo + hi) / 2;
    }
};

TEST_F(EVersusPHPage, NamesTheIronBoundariesTheProgramDraws)
{
    // Example 2's rows, element + a H2O + b H+ + c e- = species with E°:
    // Fe2+ (c -2, -0.440 V), Fe3+ (c -3, -0.0363 V), Fe(OH)2 (b -2, c -2,
    // -0.049 V), Fe(OH)3 (b -3, c -3, 0.0547 V); log activity c (E° - E) /
    // 0.05916 - b pH. Fe3+ meets Fe(OH)3 at any E where 3 (E + 0.0363) =
    // 3 (E - 0.0547) + 3 x 0.05916 pH: pH = 0.0910 / 0.05916 = 1.538; Fe2+
    // meets Fe(OH)2 where pH = (0.440 - 0.049) / 0.05916 = 6.609. The sketch
    // (Ksp 10^-38.8 and 10^-15.1 at 0.01 M) has them at 1.73 and 7.45.
    const double slope = 0.05916;
    const struct {
        double byHand, stated;
        double E; // where the boundary runs upright
        int acidSide, baseSide;
        double lo, hi;
    } boundaries[] = {
        {(0.0363 + 0.0547) / slope, 1.54, 0.9, 2, 4, 1.0, 2.0},
        {(0.440 - 0.049) / slope, 6.61, -0.3, 1, 3, 6.0, 7.2},
    };
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample2);
    // The finest grid: columns 1/14 pH wide, so a drawn boundary lies within
    // half a column of the true one.
    Module1::ires = 4;
    constexpr double halfColumn = 1.0 / 28;
    QStringList stated;
    for (const auto &b : boundaries) {
        EXPECT_NEAR(b.byHand, b.stated, 0.005);
        EXPECT_NEAR(boundary(b.E, b.acidSide, b.baseSide, b.lo, b.hi), b.stated, halfColumn + 0.006);
        stated << QString::number(b.stated, 'f', 2);
    }
    const QByteArray figures =
        (QStringLiteral("pH") + stated.join(QStringLiteral("and")) + QStringLiteral(",not1.73and7.45")).toUtf8();
    expectReading("EHpHPNG",
                  {"takeseverydissolvedspeciesatunitactivity", "Fe2+/Feliesat−0.44V,not−0.50V", figures.constData()},
                  {"1.07and6.45"});
}

// The voltammetry page and help say what the simulation shows at each
// plotting resolution for a fast one-electron couple (k_e 1 cm/s, E° 0 V)
// swept from +1 V to -1 V and back at 0.1 V/s: the peak separation and the
// forward peak as a share of the Randles-Sevcik current,
// ip = 0.4463 n F A C sqrt(n F v D / R T), here at the simulation's 20 °C:
// 85.07 µA for n 1, A 0.0314 cm2, C 1e-5 mol/cm3, D 1e-5 cm2/s. The
// separation is a whole number of potential steps (20, 10, 6.7, 5 and 4 mV),
// so a stated figure holds within 2 mV; a stated share within 1.5 points.
TEST(DefinitionPictures, VoltammetryPageAndHelpStateWhatEachResolutionShows)
{
    using namespace Module1;
    constexpr int series = 1;
    const char *fields[] = {"0", "1", "", "", "0.01", "0.0314", "0.00001", "1", "0", "1", "0", "0.1",
                            "1", "1", "-1"};
    for (int j = 1; j <= 15; ++j)
        cyclic[j][series] = QString::fromLatin1(fields[j - 1]);
    cyclic[16][series] = QStringLiteral("falling");
    const double F = 96485.33, R = 8.314462, T = 293.15;
    const double n = 1, A = 0.0314, C = 0.01 / 1000, D = 1e-5, v = 0.1;
    const double randlesSevcik = 0.4463 * n * F * A * C * std::sqrt(n * F * v * D / (R * T)) * 1e6;
    ASSERT_NEAR(randlesSevcik, 85.07, 0.01);

    struct Stated {
        int ires;
        const char *resolution; // as the preferences name it
        int separation;         // mV
        int percent;            // of the Randles-Sevcik current
    };
    const Stated stated[] = {
        {0, "−1", 160, 46}, {1, "+0(default)", 100, 67}, {2, "+1", 93, 77}, {3, "+2", 80, 82}, {4, "+3", 72, 86},
    };
    const QString page = render(QStringLiteral("cyclicPNG")).reading();
    RecordingSurface g;
    QString help;
    for (const Help::Mark &mark : Help::layOut(g, *Help::pageFor(36), 36).marks)
        help += mark.text;
    help.remove(QRegularExpression(QStringLiteral("\\s")));
    QStringList helpFigures;
    double wider = 1;
    for (const Stated &s : stated) {
        SCOPED_TRACE(s.resolution);
        const CyclicVoltammetry::Run run = CyclicVoltammetry::simulate(series, s.ires);
        ASSERT_TRUE(run.simulated);
        const auto first = vi.begin() + 1, last = vi.begin() + run.b + 1;
        const auto cathodic = std::max_element(first, last), anodic = std::min_element(first, last);
        const double separation = double(vv[anodic - vi.begin()]) - vv[cathodic - vi.begin()];
        EXPECT_NEAR(separation * 1000, s.separation, 2);
        EXPECT_NEAR(*cathodic / randlesSevcik * 100, s.percent, 1.5);
        // A finer grid comes closer to 59/n mV.
        EXPECT_LT(separation, wider);
        wider = separation;
        const QString row = QString::fromUtf8(s.resolution) + QString::number(s.separation) +
                            QStringLiteral("mV") + QString::number(s.percent) + QStringLiteral("%");
        EXPECT_TRUE(page.contains(row)) << row.toStdString();
        helpFigures << QString::number(s.separation);
    }
    EXPECT_TRUE(page.contains(QStringLiteral("closerto59/nmV")));
    EXPECT_TRUE(page.contains(QStringLiteral("Thesharesareofthatcurrentatthesimulation'sown20°C")));
    const QString helpLine = helpFigures.join(QLatin1Char('/')) + QStringLiteral("mVapartat-1..+3");
    EXPECT_TRUE(help.contains(helpLine)) << helpLine.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("nears59/nmV")));
}

// The page's figures are for a couple scanned from +1 V; the examples sweep
// the same range but start elsewhere, and the page names where.
TEST(DefinitionPictures, VoltammetryPageNamesWhereTheExamplesStart)
{
    constexpr int initial = 13, upper = 14, lower = 15; // field numbers
    QStringList starts;
    for (const CyclicExamples::Example &example : CyclicExamples::examples) {
        const auto field = [&](int j) { return QString::fromLatin1(example.fields[j - 1]).toDouble(); };
        EXPECT_EQ(field(upper), 1) << example.note;
        EXPECT_EQ(field(lower), -1) << example.note;
        const QString start = QString::number(field(initial)).replace(QLatin1Char('-'), QChar(0x2212));
        if (!starts.contains(start))
            starts << start;
    }
    ASSERT_GE(starts.size(), 2);
    const QString last = starts.takeLast();
    const QByteArray named =
        (QStringLiteral("thesamerangebutstartat") + starts.join(QLatin1Char(',')) + QStringLiteral("or") + last +
         QStringLiteral("V"))
            .toUtf8();
    expectReading("cyclicPNG", {"scannedfrom+1Vto−1Vandback", named.constData()}, {"asintheexamples"});
}

// The window pictures stand in wells of a fixed size: drawn at the well's
// proportions and with every text inside, they are not stretched or cut.
using WindowPictures = OptionWindowTest;

TEST_F(WindowPictures, FillTheirWellsUndistortedWithEveryTextInside)
{
    run("OptionBaseSaturation");
    run("OptionDavies");
    settle();
    auto *saturation = qobject_cast<WindowBaseSaturation *>(Tools::existing(Tool::BaseSaturation));
    auto *davies = qobject_cast<WindowDavies *>(Tools::existing(Tool::Davies));
    ASSERT_TRUE(saturation && davies);
    const struct {
        const char *name;
        const PictureSet *shipped;
        QLabel *well;
    } rows[] = {{"eqnCaPNG", eqnCaPNG(), saturation->ImageWell1}, {"daviesPNG", daviesPNG(), davies->ImageWell1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.shipped, nullptr);
        EXPECT_EQ(row.shipped->size(), row.well->size());
        const Picture picture = render(QString::fromLatin1(row.name));
        EXPECT_EQ(picture.size, row.well->size());
        const QRectF inside(QPointF(0, 0), QSizeF(picture.size));
        for (const DrawnText &text : picture.texts)
            EXPECT_TRUE(inside.contains(text.box)) << text.text.toStdString();
    }
}
