/*
 * Takes a reductant chain and an oxidant chain, each of up to four species and three
 * half-reactions, from the controls into the shared arrays of a series, and back again. The
 * constructor builds the controls in four groups and connects the handlers last. Typing a species
 * only asks for a repaint, while a role menu or the mL box leads to process, which checks the
 * typed texts, stores series no2 and shows at most one warning. Code that fills controls itself
 * holds a ProcessingOff, and the handlers test doprocess before they act. Painting reads the
 * species from their fields, so it shows names that are not yet stored.
 */
#include "window_r.h"

#include "redox_titration_examples.h"

#include "numerics/redox.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/cut_short.h"
#include "windows/common/half_reaction.h"
#include "windows/common/half_reaction_grid.h"
#include "windows/common/series_record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace Module1;

namespace {

// Rows 1 to 3 belong to the reductant and 4 to 6 to the oxidant; code that splits a row number
// into chain and place relies on this.
constexpr int reductantRows = 3;
constexpr int rowCount = 6;
// Four species to a chain, one more than its rows, since each row joins two neighbours: fields 1
// to 4 are the reductant's and 5 to 8 the oxidant's.
constexpr int speciesCount = 8;

// The tops of the half-reaction rows 1 to 6: the reductant's three, then
// the oxidant's three under its species.
int rowTop(int row)
{
    // Row 2 stands at 77 + 35 = 112 and row 6 at 255 + 70 = 325. The "+" and "E° =" labels have
    // these tops written out in their own tables, so a change here must be made there too.
    return row <= reductantRows ? 77 + 35 * (row - 1) : 255 + 35 * (row - 4);
}

// Where species field i stands: four in a row, the reductant's above.
QRect speciesPlace(int i)
{
    // Field 6 has (6 - 1) % 4 = 1 and stands at x 250 in the lower line, y 195.
    return {177 + 73 * ((i - 1) % 4), i <= 4 ? 17 : 195, 60, 22};
}

float single(QLineEdit *field)
{
    return SeriesRecord::numberOf(field);
}

// A first species typed as a solid, "(s)" after at least one character.
bool typedAsSolid(const QString &species)
{
    // "Sn(s)" is found at 2 and counts; a bare "(s)" is found at 0 and a name without it gives -1,
    // so neither does.
    return species.indexOf(QLatin1String("(s)"), 0, Qt::CaseInsensitive) >= 1;
}

// The last of the fields first..first+2 that holds text, counted from
// first as 1; 0 when all three are empty.
int lastFilled(const std::array<QLineEdit *, 9> &species, int first)
{
    // This is the place of the last text and not the number of texts: with the first and third
    // filled and the second empty the result is 3.
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (!species[first + i]->text().isEmpty())
            count = i + 1;
    }
    return count;
}

const HalfReaction::WordColumns wordColumns{97, 164, 312};
// The species formulas end at x 49 on the left of a row's arrow and start at
// x 210 on its right.
constexpr int oxidisedEnd = 49;
// Also the right-hand limit for the arrow, which paint places to end here when it works out the
// text size.
constexpr int reducedLeft = 210;

// A species too wide for its room even at the smallest read size is cut
// short.
void drawOxidised(Surface &g, const QString &species, double room, double y)
{
    // The name is shortened before it is measured, because its start follows from the width of
    // what is really drawn: it must end at oxidisedEnd.
    const QString shown = CutShort::formula(g, species, room);
    Module1::subscript(g, shown, static_cast<float>(oxidisedEnd - g.textWidth(shown)), static_cast<float>(y));
}

void drawReduced(Surface &g, const QString &species, double room, double y)
{
    Module1::subscript(g, CutShort::formula(g, species, room), reducedLeft, static_cast<float>(y));
}

} // namespace

// --- Construction ---

WindowR::WindowR() : InputWindow(Tool::R, QStringLiteral("Redox titration"), 460, 505, DataNote::Drawn)
{
    setObjectName(QStringLiteral("WindowR"));
    createFirstGroup();
    createSecondGroup();
    createThirdGroup();
    createLastGroup();
    QList<QWidget *> tabOrder;
    // Water, EditField10, comes before E°, EditField4, because the tab key follows the fields from
    // left to right, x 68, 136, 284 and 396, and not their numbers.
    const auto rowsInOrder = [&](int first, int last) {
        for (int r = first; r <= last; ++r)
            tabOrder << EditField2[r] << EditField3[r] << EditField10[r] << EditField4[r];
    };
    // Each chain is walked as species, concentration and then its rows; pH, initial volume and
    // reference electrode close the round.
    tabOrder << EditField1[1] << EditField1[2] << EditField1[3] << EditField1[4] << EditField7;
    rowsInOrder(1, 3);
    tabOrder << EditField1[5] << EditField1[6] << EditField1[7] << EditField1[8] << EditField8;
    rowsInOrder(4, 6);
    tabOrder << EditField5 << EditField9 << EditField6;
    setTabStops(tabOrder);
    // Bound last, so that the design values raise no events.
    bindNamedStandardControls({.seriesIntro = QStringLiteral("Overlay series "),
                               .activityFields = {},
                               .logConverted = {}});
    bindHandlers();
}

void WindowR::buildSpeciesFields(int first, int last)
{
    // The species are numbered from 1, so element 0 of the array gets no control and loops over
    // the fields have to skip it.
    for (int i = first; i <= last; ++i)
        build({{EditField1[i], {"EditField1", speciesPlace(i), QString(), Shown}}});
}

void WindowR::buildRowFields(int first, int last)
{
    // The water field of a row is not made here but in createThirdGroup, so a row is complete only
    // after that group.
    for (int r = first; r <= last; ++r) {
        // The third proton field stands one pixel higher than its row.
        const int protonTop = r == 3 ? rowTop(r) - 1 : rowTop(r);
        build({
            {EditField2[r], {"EditField2", {68, rowTop(r), 25, 22}, QString(), Shown}},
            {EditField3[r], {"EditField3", {136, protonTop, 25, 22}, QString(), Shown}},
            {EditField4[r], {"EditField4", {396, rowTop(r), 60, 22}, QString(), Shown}},
        });
    }
}

void WindowR::createFirstGroup()
{
    build({
        {GroupBox2, {"GroupBox2", {316, 435, 141, 31}, QString()}},
        {EditField5, {"EditField5", {254, 365, 60, 22}, "0", Shown}},
    });
    buildSpeciesFields(1, 4);
    // EditField9 and StaticText60, the initial volume and its caption, have no Shown flag:
    // showInitialVolume sets their visibility from the mL choice.
    build({
        {EditField7, {"EditField7", {376, 46, 80, 22}, QString(), Shown}},
        {EditField9, {"EditField9", {254, 396, 60, 22}, QString()}},
        {StaticText1, {"StaticText1", {216, 365, 31, 20}, "pH", Shown | RightAligned}},
        {LabelOverlay, {"LabelOverlay", {350, 438, 72, 30}, "Overlay \nseries x of x", MultiLine | Centred, 10}},
        {PopupMenu1, {"PopupMenu1", {6, 46, 132, 20}, "analyte (flask)\ntitrant (buret)", Shown}},
        {StaticText40, {"StaticText40", {317, 46, 54, 20}, "mol/L", Shown | RightAligned}},
        {StaticText60, {"StaticText60", {180, 390, 70, 29}, "Initial mL", RightAligned}},
        {StaticText41, {"StaticText41", {4, 18, 170, 20}, "Reductant (gets oxidized)", Shown | Bold}},
        {BevelButtonClear, {"BevelButtonClear", {323, 467, 45, 20}, "clear", Shown}},
        {BevelButtonExample3, {"BevelButtonExample3", {243, 467, 80, 20}, "example 3", Shown}},
        {EditField6, {"EditField6", {254, 439, 60, 22}, QString(), Shown}},
        {StaticText78, {"StaticText78", {51, 439, 196, 20}, "Reference electrode, volts", Shown | RightAligned}},
    });
    buildRowFields(1, reductantRows);
    // The oxidant's fourth field follows in createSecondGroup. Both groups must have run before
    // anything walks all eight species, as bindHandlers does.
    buildSpeciesFields(5, 7);
}

void WindowR::createSecondGroup()
{
    const QString plus = QStringLiteral("+");
    const QString standard = QStringLiteral("E° =");
    buildSpeciesFields(8, 8);
    build({{EditField8, {"EditField8", {376, 223, 80, 22}, QString(), Shown}}});
    buildRowFields(4, rowCount);
    build({
        {StaticText2, {"StaticText2", {122, 77, 10, 20}, plus, Shown}},
        {StaticText3, {"StaticText3", {122, 112, 10, 20}, plus, Shown}},
        {StaticText38, {"StaticText38", {55, 77, 10, 20}, plus, Shown}},
        {StaticText39, {"StaticText39", {55, 112, 10, 20}, plus, Shown}},
        {StaticText21, {"StaticText21", {366, 77, 30, 20}, standard, Shown}},
        {StaticText50, {"StaticText50", {366, 112, 30, 20}, standard, Shown}},
        {StaticText58, {"StaticText58", {4, 195, 170, 20}, "Oxidant (gets reduced)", Shown | Bold}},
        {StaticText61, {"StaticText61", {122, 147, 10, 20}, plus, Shown}},
        {StaticText63, {"StaticText63", {55, 147, 10, 20}, plus, Shown}},
        {StaticText64, {"StaticText64", {366, 147, 30, 20}, standard, Shown}},
        {PopupMenu2, {"PopupMenu2", {6, 223, 132, 20}, "titrant (buret)\nanalyte (flask)", Shown}},
        {StaticText65, {"StaticText65", {317, 223, 54, 20}, "mol/L", Shown | RightAligned}},
        {StaticText66, {"StaticText66", {122, 255, 10, 20}, plus, Shown}},
        {StaticText67, {"StaticText67", {122, 290, 10, 20}, plus, Shown}},
        {StaticText70, {"StaticText70", {55, 255, 10, 20}, plus, Shown}},
        {StaticText71, {"StaticText71", {55, 290, 10, 20}, plus, Shown}},
        {StaticText72, {"StaticText72", {366, 255, 30, 20}, standard, Shown}},
        {StaticText73, {"StaticText73", {366, 290, 30, 20}, standard, Shown}},
        {StaticText74, {"StaticText74", {122, 325, 10, 20}, plus, Shown}},
    });
}

void WindowR::createThirdGroup()
{
    const QString plus = QStringLiteral("+");
    build({
        {StaticText76, {"StaticText76", {55, 325, 10, 20}, plus, Shown}},
        {StaticText77, {"StaticText77", {366, 325, 30, 20}, "E° =", Shown}},
        {PushButton2, {"PushButton2", {321, 438, 30, 22}, "<"}},
        {PushButton3, {"PushButton3", {422, 438, 30, 22}, ">"}},
        {BevelButtonHelp, {"BevelButtonHelp", {367, 467, 45, 20}, "help", Shown}},
        {StaticText48, {"StaticText48", {10, 359, 180, 55},
                        "Numbers will be subscripted \nexcept those after + or - \n"
                        "which will be superscripted.",
                        Shown | MultiLine, 11}},
        {StaticText49, {"StaticText49", {179, 3, 280, 13},
                        "List species from lowest to highest oxidation state.", Shown | MultiLine, 11}},
        {StaticText79, {"StaticText79", {179, 181, 280, 13},
                        "List species from highest to lowest oxidation state.", Shown | MultiLine, 11}},
    });
    // These complete the rows of buildRowFields, at the same tops, between the arrow and E°.
    for (int r = 1; r <= rowCount; ++r)
        build({{EditField10[r], {"EditField10", {284, rowTop(r), 25, 22}, QString(), Shown}}});
    build({
        {Label1, {"Label1", {270, 77, 10, 20}, plus, Shown}},
        {Label2, {"Label2", {270, 112, 10, 20}, plus, Shown}},
        {Label01, {"Label01", {270, 147, 10, 20}, plus, Shown}},
        {Label02, {"Label02", {270, 255, 10, 20}, plus, Shown}},
        {Label03, {"Label03", {270, 290, 10, 20}, plus, Shown}},
        {Label04, {"Label04", {270, 325, 10, 20}, plus, Shown}},
        {PushButton1, {"PushButton1", {348, 365, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {348, 396, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {335, 416, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {LabelExample, {"LabelExample", {83, 487, 374, 16}, "Identify example", Hidden, 10}},
        {StaticText56, {"StaticText56", {177, 47, 140, 20}, "Reduction half reactions", Shown, 11}},
        {StaticText57, {"StaticText57", {177, 224, 135, 20}, "Reduction half reactions", Shown, 11}},
        {BevelButtonExample1, {"BevelButtonExample1", {83, 467, 80, 20}, "example 1", Shown}},
        {Label3, {"Label3", {177, 417, 169, 25}, "Initial volume required", Bold | MultiLine | Warning}},
        {BevelButtonKeep, {"BevelButtonKeep", {411, 467, 45, 20}, "keep", Shown}},
        {Label10, {"Label10", {163, 400, 183, 15}, "Graph shows fraction titrated", Hidden, 12}},
    });
}

void WindowR::createLastGroup()
{
    // StaticText4 covers the place of the pH caption and field; configureForType shows either the
    // one or the others.
    build({
        {StaticText4, {"StaticText4", {211, 357, 130, 35}, "pH will vary\n(see key on plot)",
                       MultiLine | Centred}},
        {BevelButtonExample2, {"BevelButtonExample2", {163, 467, 80, 20}, "example 2", Shown}},
        {CheckboxmL, {"CheckboxmL", {6, 413, 48, 20}, "mL", Shown}},
    });
}

void WindowR::bindHandlers()
{
    // The half-reactions are drawn from these eight fields, so each change of a name has to reach
    // the painting at once.
    for (int i = 1; i <= speciesCount; ++i)
        connect(EditField1[i], &QLineEdit::textChanged, this, &WindowR::EditField1_TextChanged);
    // Each menu has its own handler because each must move the other one; both end in chooseRole.
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &WindowR::PopupMenu1_SelectionChanged);
    connect(PopupMenu2, &QComboBox::currentIndexChanged, this, &WindowR::PopupMenu2_SelectionChanged);
    connect(CheckboxmL, &QCheckBox::toggled, this, &WindowR::CheckboxmL_ValueChanged);
    bindExampleButtons({BevelButtonExample1, BevelButtonExample2, BevelButtonExample3},
                       [this](int button) { BevelButtonExample_Pressed(button); });
}

// --- Series data ---

namespace {

// The typed columns of the half-reaction grid, kept in ERtext and ER; the
// E° is column 0 of a half-reaction's numbers.
using GridColumn = HalfReaction::GridColumn<WindowR, rowCount + 1>;
// The third value of an entry is the column in ER, which differs from the order on screen. The
// first row of example 2, typed as 2, 4, 2 and 0.334 for electrons, protons, water and E°, goes to
// columns 1, 2, 3 and 0.
const std::array gridColumns{GridColumn{&WindowR::EditField2, RedoxText::Electrons, 1,
                                        HalfReaction::Reading::Electrons},
                             GridColumn{&WindowR::EditField3, RedoxText::Protons, 2,
                                        HalfReaction::Reading::Protons},
                             GridColumn{&WindowR::EditField4, RedoxText::Potential, 0,
                                        HalfReaction::Reading::Potential},
                             GridColumn{&WindowR::EditField10, RedoxText::Water, 3}};

// Whether half-reaction row `row` of series k joins two named species: the
// reductant's first nK rows, then the oxidant's first nK2.
bool coupleInUse(int row, int k)
{
    // With nK 2 and nK2 1, rows 1, 2 and 4 are in use; row 5 is the oxidant's second, and 2 is
    // more than nK2.
    return row <= reductantRows ? row <= nK[k] : row - reductantRows <= nK2[k];
}

} // namespace

// Writes everything the window shows into slot k of the shared arrays. The order matters: the
// couples are first counted from the names, then the numbers are stored for those rows, and then
// the counts are cut back by what the numbers hold.
void WindowR::storeSeries(int k)
{
    trace("store", k);
    iMs[k] = typedAsSolid(EditField1[1]->text()) ? 1 : 0;
    // The note goes along with the series, so whoever changes it has to do so before storing, as
    // chooseRole does.
    ERtext[RedoxText::Series][NoteName][k] = name[PlotTypes::NoteSlot::Redox];
    SeriesRecord::storeTexts(ERtext[RedoxText::Species], k, HalfReaction::rowsOf(EditField1));
    // Field s goes to position s - 1, so the oxidant starts at position 4 with its highest state.
    // For the distribution plot storeSpeciesNames later writes over these positions.
    for (int s = 1; s <= speciesCount; ++s)
        speciesname[s - 1][k] = EditField1[s]->text();
    // Counting starts at the chain's second species, so the result is couples and not species:
    // V+2, V+3, VO+2 and VO2+ give 3, and a lone first species gives 0.
    nK[k] = lastFilled(EditField1, 2);
    nK2[k] = lastFilled(EditField1, 6);
    // coupleInUse reads nK and nK2 for each row, so both must already hold the counts from the
    // names. chainedCouples may shorten them only after this call, since it works on the numbers
    // in ER.
    HalfReaction::storeGridNumbers(*this, gridColumns, ER, k, [k](int row) { return coupleInUse(row, k); });
    HalfReaction::storeGridTexts(*this, gridColumns, ERtext, k);
    // Each chain stops before a couple that holds no electron count.
    nK[k] = chainedCouples(ER, 1, nK[k], k);
    nK2[k] = chainedCouples(ER, reductantRows + 1, nK2[k], k);
    pH[k] = SeriesRecord::boundedSingleShown(EditField5, largestRedoxpH, pH[k]);
    ref[k] = SeriesRecord::boundedSingleShown(EditField6, largestPotential, ref[k]);
    // C is the concentration beside the reductant and B the one beside the oxidant, whichever of
    // them is in the flask; the direction is kept apart in ior.
    C[k] = single(EditField7);
    B[k] = single(EditField8);
    mL[k] = single(EditField9);
    // The direction the pop-up menus show, also for a series begun by
    // Overlay or Run while another series' direction was in place.
    ior[k] = PopupMenu1->currentIndex() == 1 ? 1 : 0;
    // Must come after the loop that fills speciesname from the fields, or that loop would put the
    // oxidant's names back in typed order.
    if (itype == PlotTypes::RedoxTitrationDistribution)
        storeSpeciesNames(k);
}

void WindowR::storeSpeciesNames(int k)
{
    // The distribution plot names the oxidant's species from its lowest
    // oxidation state up, from position 4 on.
    const int last = 5 + std::max(1, lastFilled(EditField1, 6));
    // For MnO4- and Mn+2 in fields 5 and 6 last is 6: position 4 gets Mn+2, position 5 gets MnO4-
    // and the rest are blanked. With field 5 alone last is still 6, so position 4 is empty and the
    // name stands at 5.
    for (int position = 4; position <= 9; ++position) {
        const int field = last - (position - 4);
        // Fields below 5 are the reductant's, so a short chain ends in empty names and does not
        // run on into the other one.
        speciesname[position][k] = field >= 5 ? EditField1[field]->text() : QString();
    }
}

void WindowR::retrieveSeries(int k)
{
    trace("retrieve", k);
    {
        // Setting texts and menus fires the handlers. Without this guard a menu change would go
        // through chooseRole and process, and so rename and store a series in the middle of
        // reading one.
        ProcessingOff filling;
        name[PlotTypes::NoteSlot::Redox] = ERtext[RedoxText::Series][NoteName][k];
        // The plot's title is the series', whatever another series was cleared to.
        mytitle[PlotTypes::TitleSlot::RedoxTitration] = name[PlotTypes::NoteSlot::Redox];
        SeriesRecord::retrieveTexts(ERtext[RedoxText::Species], k, HalfReaction::rowsOf(EditField1));
        // Species and grid come back as the texts that were typed, whereas pH, reference,
        // concentrations and volume are written anew from their stored numbers.
        HalfReaction::retrieveGridTexts(*this, gridColumns, ERtext, k);
        EditField5->setText(str(pH[k]));
        EditField6->setText(str(ref[k]));
        EditField7->setText(str(C[k]));
        EditField8->setText(str(B[k]));
        EditField9->setText(str(mL[k]));
        // Any stored value other than 1 counts as 0, so the menus are never given a row they lack.
        const int direction = ior[k] == 1 ? 1 : 0;
        // Both menus take the same row because their lists run opposite ways: row 0 reads "analyte
        // (flask)" in the first and "titrant (buret)" in the second.
        PopupMenu1->setCurrentIndex(direction);
        PopupMenu2->setCurrentIndex(direction);
    }
    // Asked for once the guard is gone, in place of the repaints that the handlers left out while
    // the fields were filled.
    requestRepaint();
}

// --- Processing ---

void WindowR::process()
{
    trace("process");
    // A refused value is said as typed; the store shows the one in use.
    const QString refused = refusalText();
    store(no2);
    // inputText reads the stored volume and concentrations, so it can only be asked after store. A
    // refused value goes before a missing one, as the label has room for one message.
    const QString warning = refused.isEmpty() ? inputText() : refused;
    Label3->setText(warning);
    Label3->setVisible(!warning.isEmpty());
    repaintAfterProcess(true);
}

QString WindowR::refusalText() const
{
    // Starts at element 1 because the rows count from 1. The reference electrode joins the list
    // since it is a potential too, and storeSeries bounds it by largestPotential.
    QList<QLineEdit *> potentials(EditField4.begin() + 1, EditField4.end());
    potentials << EditField6;
    QString refused = SeriesRecord::redoxRangeWarning(potentials, EditField5->text());
    // The reductant's rows and the oxidant's, each counted from its first.
    if (refused.isEmpty())
        refused = SeriesRecord::electronCountWarning({EditField2[1], EditField2[2], EditField2[3]},
                                                     lastFilled(EditField1, 2));
    // The checks run in turn and the first message found is kept. Here fields 6 to 8 tell how many
    // of rows 4 to 6 need an electron count.
    if (refused.isEmpty())
        refused = SeriesRecord::electronCountWarning({EditField2[4], EditField2[5], EditField2[6]},
                                                     lastFilled(EditField1, 6));
    if (refused.isEmpty())
        refused = SeriesRecord::protonCountWarning(QList<QLineEdit *>(EditField3.begin() + 1, EditField3.end()));
    return refused;
}

QString WindowR::inputText() const
{
    // Only a plot against millilitres makes demands here; otherwise the empty text leaves the
    // warning label hidden.
    if (imL != 1)
        return QString();
    // Against millilitres the plot needs the initial volume and both
    // concentrations; without one of them it stays empty, and the warning
    // says which is missing.
    if (!(mL[no2] > 0))
        return QStringLiteral("Initial volume required");
    // Written as "not greater than 0" so that a value that is not a number is caught along with
    // zero and negative ones.
    if (!(C[no2] > 0) || !(B[no2] > 0))
        return QStringLiteral("mol/L required");
    return QString();
}

// --- Opening by plot type ---

void WindowR::configureForType()
{
    // toggled is only sent when the state really changes, so the volume field is set explicitly in
    // the next step for the case where the box already stood right.
    CheckboxmL->setChecked(imL == 1);
    showInitialVolume(imL == 1);
    const bool stacked = PlotTypes::isStacked(itype);
    // Hiding the pH field does not empty it: storeSeries goes on reading its text for a stacked
    // plot.
    setControlsVisible({StaticText1, EditField5}, !stacked);
    StaticText4->setVisible(stacked);
}

void WindowR::showInitialVolume(bool shown)
{
    setControlsVisible({StaticText60, EditField9}, shown);
}

// --- Handlers ---

void WindowR::EditField1_TextChanged()
{
    // Nothing is stored here; the arrays keep the old names until process runs.
    if (doprocess)
        requestRepaint();
}

void WindowR::PopupMenu1_SelectionChanged()
{
    if (doprocess)
        chooseRole(PopupMenu2, PopupMenu1->currentIndex());
}

void WindowR::PopupMenu2_SelectionChanged()
{
    if (doprocess)
        chooseRole(PopupMenu1, PopupMenu2->currentIndex());
}

// Gives both menus the same row, renames the titration to suit and processes it. Row 0 puts the
// reductant in the flask, row 1 the oxidant.
void WindowR::chooseRole(QComboBox *other, int row)
{
    {
        // The other menu follows without a second round of processing.
        ProcessingOff following;
        other->setCurrentIndex(row);
    }
    // The menus must agree by now, because storeSeries takes the direction from PopupMenu1 even
    // when the user turned PopupMenu2.
    ior[no2] = row;
    const QString &reductant = EditField1[1]->text();
    const QString &oxidant = EditField1[5]->text();
    const bool reductantInFlask = row == 0;
    // With Sn+2 and Fe+3 as first species, row 0 gives "Titration of Sn+2 with Fe+3" and row 1
    // "Titration of Fe+3 with Sn+2".
    name[PlotTypes::NoteSlot::Redox] = QStringLiteral("Titration of ") + (reductantInFlask ? reductant : oxidant) +
              QStringLiteral(" with ") + (reductantInFlask ? oxidant : reductant);
    mytitle[PlotTypes::TitleSlot::RedoxTitration] = name[PlotTypes::NoteSlot::Redox];
    // Comes last, since storing copies the note just composed into the series' texts.
    process();
}

void WindowR::CheckboxmL_ValueChanged()
{
    const bool checked = CheckboxmL->isChecked();
    // Set before process, whose inputText decides by imL whether a volume is needed.
    imL = checked ? 1 : 0;
    showInitialVolume(checked);
    // Takes a volume warning down even when no processing follows; if process does run, it sets
    // the label afresh and may show a refused value again.
    if (!checked)
        Label3->hide();
    if (doprocess)
        process();
}

QList<QLineEdit *> WindowR::speciesAndRowFields() const
{
    // Skips element 0, which has no control; calling clear on it would go through a pointer to no
    // field.
    return QList<QLineEdit *>(EditField1.begin() + 1, EditField1.end()) +
           HalfReaction::gridFields(*this, gridColumns);
}

void WindowR::clearFields()
{
    for (QLineEdit *field : speciesAndRowFields())
        field->clear();
    // pH returns to the "0" it was built with and not to an empty text. The reference electrode in
    // EditField6 is left as it stands.
    EditField5->setText(QStringLiteral("0"));
    for (QLineEdit *field : {EditField7, EditField8, EditField9})
        field->clear();
    name[PlotTypes::NoteSlot::Redox].clear();
    mytitle[PlotTypes::TitleSlot::RedoxTitration].clear();
}

// --- Examples ---

void WindowR::BevelButtonExample_Pressed(int button)
{
    const std::array<const QPushButton *, 3> pressed{BevelButtonExample1, BevelButtonExample2,
                                                     BevelButtonExample3};
    // button has to be 1 to 3, as this index is not checked. Example 1, with its button at x 83,
    // gives 85.
    nameleft[3] = pressed[button - 1]->x() + 2;
    const RedoxTitrationExample &example = redoxTitrationExample(button);
    // Capturing the example by reference is sound whenever the filling runs, because it lives in a
    // static table.
    fillAndApply([this, &example] {
        // All eight fields and six rows are written, blanks included, so nothing of an earlier
        // titration stays behind a shorter example.
        for (int s = 1; s <= speciesCount; ++s)
            EditField1[s]->setText(example.species[s - 1]);
        for (int r = 1; r <= rowCount; ++r) {
            const auto &row = example.rows[r - 1];
            EditField2[r]->setText(row[0]);
            EditField3[r]->setText(row[1]);
            // The texts of a row lie in the order of the screen, so the third is water,
            // EditField10, and the fourth E°, EditField4.
            EditField10[r]->setText(row[2]);
            EditField4[r]->setText(row[3]);
        }
        EditField5->setText(QStringLiteral("0"));
        EditField6->setText(QStringLiteral("0"));
        EditField7->setText(QStringLiteral("0.1"));
        EditField8->setText(QStringLiteral("0.1"));
        EditField9->setText(QStringLiteral("50"));
        // Named after the direction the series shown has.
        name[PlotTypes::NoteSlot::Redox] =
            PopupMenu1->currentIndex() == 0 ? example.reductantInFlask : example.reductantInBuret;
        // The menus are not touched by the filling, so an example loads in whichever direction was
        // chosen before.
        mytitle[PlotTypes::TitleSlot::RedoxTitration] = name[PlotTypes::NoteSlot::Redox];
    });
}

// --- Paint and the controls that follow the state ---

void WindowR::paint(Surface &g)
{
    // Measured before fittedSize is called, so the baselines made from it do not depend on the
    // size chosen there.
    const double textHeight = g.textHeight();
    // The species end before the "+" after them and the arrow before the
    // reduced species, in a smaller size where the widest would reach them;
    // the rows keep their places.
    QStringList species;
    // All eight names go into both rooms, since a species between two others stands left of the
    // arrow in one row and right of it in the next.
    for (int i = 1; i <= 8; ++i)
        species << EditField1[i]->text();
    const SpeciesRooms rooms{{species, 0.0, oxidisedEnd}, {species, reducedLeft, Label1}};
    fittedSize(g, {rooms.oxidised, rooms.reduced,
                   {{HalfReaction::beforeArrow()}, double(wordColumns.protons),
                    HalfReaction::arrowLeftEndingAt(reducedLeft)}});
    // Row i is drawn at this base + 35 * i. For row 1 that is textHeight + 77, one text height
    // below the top of its fields; 220 + 35 = 255 does the same for the oxidant.
    paintReductantRows(g, static_cast<int>(textHeight + 42), rooms);
    paintOxidantRows(g, static_cast<int>(textHeight + 220), rooms);
    paintArrows(g);
    paintDataNote(g, PlotTypes::NoteSlot::Redox);
}

void WindowR::paintReductantRows(Surface &g, int rowBase, const SpeciesRooms &rooms)
{
    for (int i = 1; i <= reductantRows; ++i) {
        const double y = rowBase + 35 * i;
        // The reductant is typed from its lowest state, so the next field holds the oxidised form:
        // row 2 of example 3 has VO+2 on the left and V+3 on the right.
        const QString &oxidised = EditField1[i + 1]->text();
        drawOxidised(g, oxidised, rooms.oxidised.width, y);
        HalfReaction::drawWords(g, wordColumns, y);
        // A reduced species waits for its partner, or the last one of the chain would appear again
        // in the row below. Row 1 is the exception, so that the first name shows as soon as it is
        // typed.
        if (!oxidised.isEmpty() || i == 1)
            drawReduced(g, EditField1[i]->text(), rooms.reduced.width, y);
    }
}

void WindowR::paintOxidantRows(Surface &g, int rowBase, const SpeciesRooms &rooms)
{
    // The fixed words stand in all three rows, also in those without a species.
    for (int i = 1; i <= 3; ++i)
        HalfReaction::drawWords(g, wordColumns, rowBase + 35 * i);
    // The oxidant's species are typed from the highest oxidation state, its
    // rows drawn from the lowest couple: the last filled field leads.
    const int couples = lastFilled(EditField1, 6);
    const int lowest = 5 + couples;
    // Without a couple there is no reduced form yet, so the first species stands alone on the left
    // of row 1.
    if (couples == 0)
        drawOxidised(g, EditField1[5]->text(), rooms.oxidised.width, rowBase + 35);
    // With fields 5 to 7 filled, couples is 2 and lowest 7: row 1 joins field 6 on the left with 7
    // on the right, and row 2 joins 5 with 6.
    for (int i = 1; i <= couples; ++i) {
        const double y = rowBase + 35 * i;
        drawOxidised(g, EditField1[lowest - i]->text(), rooms.oxidised.width, y);
        drawReduced(g, EditField1[lowest - i + 1]->text(), rooms.reduced.width, y);
    }
}

void WindowR::paintArrows(Surface &g)
{
    // A small arrow between neighbouring species fields, in both chains.
    for (int left : {237, 310, 383}) {
        // Field 1 ends at 177 + 60 = 237 and field 2 starts at 250, so an arrow 12 long fits the
        // gap; the other two follow in steps of 73. The heights lie about the middle of the
        // fields.
        for (int y : {27, 206}) {
            g.drawLine(left, y, left + 12, y);
            g.drawLine(left + 8, y - 4, left + 12, y);
            g.drawLine(left + 8, y + 4, left + 12, y);
        }
    }
    const int arrowLeft = HalfReaction::arrowLeft(g, wordColumns);
    // For row 1 this gives y 87 and 265, 10 below the tops 77 and 255 of the two blocks; changing
    // rowTop means changing these as well.
    for (int i = 1; i <= 3; ++i) {
        HalfReaction::drawEquilibriumArrow(g, arrowLeft, 52 + 35 * i);
        HalfReaction::drawEquilibriumArrow(g, arrowLeft, 230 + 35 * i);
    }
}

void WindowR::refresh()
{
    // For other plot types the label is left in the state it has.
    if (PlotTypes::isRedoxTitration(itype))
        Label10->setVisible(imL == 0);
}
