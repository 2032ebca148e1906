/*
 * Runs the entry window for acid constants in two roles: it feeds the acid-base plots, and for
 * metal-ligand plots it works out the fully deprotonated fraction of the ligand and hands it to
 * the metal window. Typed text goes through process, which stores the shown series in the shared
 * Module1 arrays before it solves, refreshes companion windows and repaints. retrieveSeries takes
 * the opposite path, from the series' record back to the fields. The shared itype selects the role
 * and the visible controls, no2 is the series shown, and handlers consult doprocess before they
 * start any processing.
 */
#include "window_ka.h"

#include "acid_examples.h"
#include "windows/common/caption_fit.h"

#include "numerics/activity.h"
#include "numerics/fractions.h"
#include "numerics/p_values.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "services/dialogs.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/metal_title.h"
#include "windows/common/series_inputs.h"
#include "windows/common/series_record.h"
#include "windows/common/solve_cursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Module1;
using namespace PlotTypes;

namespace {

// The water constant shown for a series that never stored one, so that
// Apply never takes log Kw = 0 (Kw = 1) from an empty series.
constexpr double defaultKw = 1e-14;

// Tells the two roles apart. When it is false the acid is the ligand of a metal plot, and the
// chosen pH then comes from the metal window's record.
bool acidBaseType()
{
    return family(itype) == Family::AcidBase;
}

QString exampleKey()
{
    const auto gap = [](int blanks) { return QString(blanks, QLatin1Char(' ')); };
    return QStringLiteral("Examples") + gap(60) + QStringLiteral("H3PO4: 0,0") + gap(56) +
           QStringLiteral("K2HPO4: 0,2") + gap(57) + QStringLiteral("NH4Cl: 1,-1") + gap(67) +
           QStringLiteral("NH3: 1,0") + gap(74) + QStringLiteral("H3NCH2COO: 1,0") +
           QStringLiteral("\nHCl: 0,-1\nNaOH: 0,1");
}

} // namespace

// --- Construction ---

WindowKa::WindowKa()
    : InputWindow(Tool::Ka, QStringLiteral("Acid Dissociation Constants"), 370, 510, DataNote::Drawn)
{
    setObjectName(QStringLiteral("WindowKa"));
    // The controls have to exist before the tab order and the bindings below can refer to them.
    createControls();
    setTabStops({EditField1, EditField8, EditField11, EditField12, EditField2[0], EditField2[1],
                 EditField2[2], EditField2[3], EditField2[4], EditField2[5], EditFieldKw,
                 EditField9, EditField10, EditField13});
    // Bound last, so that the design values raise no events.
    bindNamedStandardControls({.activityFields = {StaticText20, EditField13, StaticText11, EditField9},
                               .logKFlags = &Kalog,
                               .logConverted = {EditFieldKw}});
    bindHandlers();
}

void WindowKa::createControls()
{
    // Each rectangle is x, y, width, height. Some controls share a place because different plot
    // types use them: StaticText14 and StaticText10 both lie near y = 365, the first shown for a
    // ligand acid, the second for titrations and the hydrogen-ion solve. A type that showed both
    // would draw one over the other.
    build({
        {StaticText1, {"StaticText1", {214, 48, 144, 105}, "Total acid, mol/L", MultiLine}},
        {GroupBox2, {"GroupBox2", {215, 437, 141, 31}, QString()}},
        {PushButton2, {"PushButton2", {217, 439, 30, 22}, "<"}},
        {PushButton3, {"PushButton3", {322, 439, 30, 22}, ">"}},
        {GroupBox1, {"GroupBox1", {7, 422, 205, 46}, "Titrate with"}},
        {RadioButton1[0], {"RadioButton1", {12, 442, 100, 19}, "strong acid"}},
        {RadioButton1[1], {"RadioButton1", {113, 442, 100, 19}, "strong base"}},
        {BevelButtonClear, {"BevelButtonClear", {230, 473, 50, 20}, "clear", Shown}},
        {BevelButtonExample2, {"BevelButtonExample2", {78, 473, 77, 20}, "example 2", Shown}},
        {BevelButtonHelp, {"BevelButtonHelp", {279, 473, 45, 20}, "help", Shown}},
        {CheckboxKw, {"CheckboxKw", {80, 277, 20, 20}, QString()}},
        {EditField12, {"EditField12", {214, 212, 80, 22}, QString()}},
        {StaticText15, {"StaticText15", {214, 188, 131, 20}, "Initial volume, mL"}},
        {EditField11, {"EditField11", {214, 177, 80, 22}, QString()}},
        {StaticText13, {"StaticText13", {214, 153, 134, 20}, "Chosen pH"}},
        {EditField8, {"EditField8", {214, 142, 80, 22}, QString()}},
        {StaticText9, {"StaticText9", {214, 118, 126, 20}, "Titrant, mol/L"}},
        {EditFieldKw, {"EditFieldKw", {70, 246, 100, 22}, QString(), Shown}},
        {Checkboxf, {"Checkboxf", {200, 277, 35, 20}, "f", Shown | Italic}},
        {EditField9, {"EditField9", {160, 333, 37, 22}, "0"}},
        {StaticText14, {"StaticText14", {15, 366, 316, 20}, "Fraction fully deprotonated =", Bold | MultiLine}},
        {StaticText20, {"StaticText20", {15, 387, 90, 40}, "Chosen ionic\nstrength", RightAligned | MultiLine}},
        {EditField13, {"EditField13", {110, 395, 87, 22}, "0"}},
        {StaticText11, {"StaticText11", {15, 325, 140, 40}, "Charge on the fully \nprotonated species",
                        RightAligned | MultiLine}},
        {CheckboxLogK, {"CheckboxLogK", {13, 277, 66, 20}, "Log K", Shown}},
        {StaticText17, {"StaticText17", {15, 246, 52, 20}, "Log Kw", Bold}},
        {StaticText8, {"StaticText8", {9, 6, 358, 20}, "K values (may use E notation, leave blank if no value)", Shown}},
        {EditField10, {"EditField10", {160, 365, 37, 22}, "0"}},
        {StaticText10, {"StaticText10", {15, 365, 140, 22}, "Spectator ion charge", RightAligned | MultiLine}},
        {LabelExample, {"LabelExample", {80, 495, 283, 12}, "identify example", Hidden, 10}},
        {CheckboxBuffer, {"CheckboxBuffer", {13, 301, 197, 20}, "Plot buffer capacity", Shown}},
        {CheckboxmL, {"CheckboxmL", {153, 277, 46, 20}, "mL"}},
        {StaticText12, {"StaticText12", {211, 318, 145, 118}, exampleKey(), MultiLine, 11}},
        {PushButton1, {"PushButton1", {245, 246, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {245, 277, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {232, 297, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {BevelButtonKeep, {"BevelButtonKeep", {323, 473, 45, 20}, "keep", Shown}},
        {Label4, {"Label4", {215, 95, 154, 21}, "mol/L required", Bold | MultiLine | Warning}},
        {Label5, {"Label5", {214, 166, 154, 21}, "mol/L required", Bold | MultiLine | Warning}},
        {Label8, {"Label8", {101, 277, 50, 20}, "Plot Kw"}},
        {Label9, {"Label9", {182, 216, 188, 15}, "Graph shows fraction titrated", Hidden, 12}},
        {Label10, {"Label10", {173, 199, 193, 25}, "Solution pH controlled by buffer.", Centred, 10}},
        {EditField1, {"EditField1", {214, 72, 80, 22}, QString()}},
        {Label3, {"Label3", {173, 19, 197, 38}, "Log Ka are usually negative ", Bold | Centred | Warning}},
        {BevelButtonExample1, {"BevelButtonExample1", {2, 473, 77, 20}, "example 1", Shown}},
        {BevelButtonExample3, {"BevelButtonExample3", {154, 473, 77, 20}, "example 3", Shown}},
        {LabelOverlay, {"LabelOverlay", {248, 440, 72, 30}, "Equilibrium \nseries x of x", Centred | MultiLine, 10}},
        {PushButton6, {"PushButton6", {235, 442, 100, 20}, "Show Table", Bold}},
    });
    buildConstantColumn(EditField2,
                        {&StaticText7, &StaticText6, &StaticText5, &StaticText4, &StaticText3, &StaticText2},
                        "Ka", 15, 37);
    // Set before bindHandlers connects the pair, so this default does not reach
    // RadioButton1_ValueChanged.
    RadioButton1[0]->setChecked(true);
}

void WindowKa::bindHandlers()
{
    bindRadioPair(RadioButton1, [this](int index) { RadioButton1_ValueChanged(index); });
    bindExampleButtons({BevelButtonExample1, BevelButtonExample2, BevelButtonExample3},
                       [this](int button) { BevelButtonExample_Pressed(button); });
    // Qt emits toggled and textChanged for changes made by code as well as by the user. The
    // setChecked and setText calls in configureForType, retrieveSeries and the example fillers
    // therefore run these handlers too, which is why those that process or repaint test doprocess
    // first.
    connect(CheckboxKw, &QCheckBox::toggled, this, &WindowKa::CheckboxKw_ValueChanged);
    connect(CheckboxBuffer, &QCheckBox::toggled, this, &WindowKa::CheckboxBuffer_ValueChanged);
    connect(CheckboxmL, &QCheckBox::toggled, this, &WindowKa::CheckboxmL_ValueChanged);
    connect(EditField1, &QLineEdit::textChanged, this, &WindowKa::EditField1_TextChanged);
    connect(EditField11, &QLineEdit::textChanged, this, &WindowKa::EditField11_TextChanged);
    connect(EditField13, &QLineEdit::textChanged, this, &WindowKa::EditField13_TextChanged);
    connect(PushButton6, &QPushButton::clicked, this, &WindowKa::PushButton6_Pressed);
}

// --- Series data ---

void WindowKa::storeSeries(int k)
{
    // The fields are read into the arrays first and davies(k) runs near the end, when the charges,
    // constants and ionic strength of series k are all in place. Moving it up would let it work
    // from the previous entries.
    trace("store", k);
    C[k] = SeriesRecord::numberOf(EditField1);
    B[k] = SeriesRecord::numberOf(EditField8);
    chargeH[k] = SeriesRecord::chargeOf(EditField9->text());
    counter[k] = SeriesRecord::chargeOf(EditField10->text());
    // Only the alpha solve's cursor is the chosen pH typed here: the
    // hydrogen-ion solve's is the pH found, and elsewhere the field is hidden.
    if (isAlphaSolve(itype))
        cursor_pos = EditField11->text();
    // The pair means acid or base only in a titration. A solve relabels the same buttons as plot
    // styles, so reading them there would overwrite the titrant's sign with a choice of style.
    if (isAcidTitration(itype))
        ab[k] = RadioButton1[0]->isChecked() ? -1 : 1;
    mL[k] = SeriesRecord::numberOf(EditField12);
    const QList<QLineEdit *> constants(EditField2.begin(), EditField2.end());
    // nK[k] is the number of constants in use. showLigandFraction later takes it as the index of
    // the species that has lost all its protons.
    nK[k] = SeriesRecord::storeConstants(Ka, k, constants, Kalog[k] == 1);
    // Needs chargeH[k] and counter[k] from the lines above, since those are the values checked.
    if (iDavies[k] == 1)
        storeCorrections(k);
    ionicstrength[k] = SeriesInputs::storedStrength(k, EditField13, Checkboxf->isChecked());
    // An empty Kw field keeps the series' water constant, and so does one
    // refused: beyond the range of numbers, or not above 0.
    if (!EditFieldKw->text().isEmpty()) {
        // The text is read in the series' own notation: -14 with log K on and 1e-14 with it off
        // give the same constant.
        const double kw = constantOf(EditFieldKw->text(), Kalog[k] == 1);
        Kw[k] = SeriesRecord::meaningfulValue(EditFieldKw, kw, Kw[k], [](double stored) { return stored > 0; });
    }
    SeriesRecord::showChargesInUse({EditField9, EditField10});
    // The data note and its position have no edit field, so they are not in recordRows and are
    // copied by hand here and in retrieveSeries. The two places must stay in step.
    Katext[KaText::Name][k] = name[NoteSlot::Acid];
    SeriesRecord::storeTexts(Katext, k, recordRows());
    Katext[KaText::NoteLeft][k] = str(nameleft[0]);
    davies(k);
    // The acids of the hydrogen-ion solve share one solution.
    if (isHydrogenIonSolve(itype) && no >= 2) {
        // With no = 3 and k = 2, series 1 and 3 take over the ionic strength and the corrections
        // switch of series 2, so an edit to one acid holds for the whole mixture.
        for (int l = 1; l <= no; ++l) {
            ionicstrength[l] = ionicstrength[k];
            iDavies[l] = iDavies[k];
        }
    }
    SeriesInputs::afterStore(k, strengthBeforeStore());
}

// Storing and retrieving share this one list, so a text returns to the field it came from. The six
// constants fill consecutive rows from Ka1 = 2, the last one landing in row 7, just before Titrant
// = 8. A seventh would run into that row.
QList<SeriesRecord::Row> WindowKa::recordRows() const
{
    using SeriesRecord::Row;
    return QList<Row>{{KaText::Acid, EditField1}} + SeriesRecord::rowsFrom(KaText::Ka1, EditField2) +
           QList<Row>{{KaText::Titrant, EditField8},
                      {KaText::ChargeH, EditField9},
                      {KaText::Spectator, EditField10},
                      {KaText::ChosenpH, EditField11},
                      {KaText::Volume, EditField12},
                      {KaText::Kw, EditFieldKw}};
}

// The messages quote the text as typed, while the check itself uses the stored charges.
void WindowKa::storeCorrections(int k)
{
    // "acitivty" is misspelt on purpose: it is the program's own message.
    SeriesRecord::checkCorrections(
        k, Checkboxf,
        {{chargeH[k], QStringLiteral("A charge on the fully protonated species of ") +
                          EditField9->text() +
                          QStringLiteral(" is too large for activity corrections!")},
         {counter[k], QStringLiteral("A spectator ion charge of ") + EditField10->text() +
                          QStringLiteral(" is too large for acitivty corrections!")}});
}

void WindowKa::retrieveSeries(int k)
{
    trace("retrieve", k);
    // The guard lives until the end of the method, so the handlers set off by the new texts and
    // the radio choice run while processing is off. Without it a half-filled window could be
    // stored over the series being shown.
    ProcessingOff filling;
    name[NoteSlot::Acid] = Katext[KaText::Name][k];
    mytitle[TitleSlot::Acid] = name[NoteSlot::Acid];
    // The chosen pH and Kw of the record are shown as the state has them.
    SeriesRecord::retrieveTexts(Katext, k, recordRows());
    // This replaces the text that retrieveTexts has just put in, so it has to come after it. In
    // the ligand role the pH belongs to the metal window, whose record supplies it.
    EditField11->setText(acidBaseType() ? pHTextOf(H[k]) : Kftext[KfText::LigandpH][k]);
    EditField13->setText(str(ionicstrength[k]));
    // The recorded text is preferred because it keeps Kw as it was typed. An empty record falls
    // back on the number held in Kw[k].
    const QString &kw = Katext[KaText::Kw][k];
    EditFieldKw->setText(kw.isEmpty() ? kwText(k) : kw);
    nameleft[0] = wholePart(Katext[KaText::NoteLeft][k]);
    selectRadioForType(k);
    requestRepaint();
}

// Titrations remember the choice in ab and solves in dlc, matching the two meanings of the
// buttons. In both, -1 selects the first button and any other value, 0 included, the second.
void WindowKa::selectRadioForType(int k)
{
    if (isAcidTitration(itype))
        RadioButton1[ab[k] == -1 ? 0 : 1]->setChecked(true);
    else if (isHydrogenIonSolve(itype) || isAlphaSolve(itype))
        RadioButton1[dlc[k] == -1 ? 0 : 1]->setChecked(true);
}

// For a series whose Kw is 0 this gives -14 with log K on. Only the text gets the default: Kw[k]
// stays 0 until storeSeries reads the field.
QString WindowKa::kwText(int k) const
{
    const double kw = Kw[k] == 0 ? defaultKw : Kw[k];
    return Kalog[k] == 1 ? str(Module1::log10(kw)) : str(kw);
}

// --- Processing ---

void WindowKa::process()
{
    trace("process");
    // Storing comes first because the steps below read the arrays and not just the fields:
    // showHints looks at C and B, and showLigandFraction needs the new constants and nK.
    store(no2);
    showHints();
    if (isHydrogenIonSolve(itype)) {
        SolveCursor::hydrogenIon();
    } else if (isAlphaSolve(itype)) {
        markChosenValue(EditField11->text());
    } else if (isLigandAcidRole(itype)) {
        showLigandFraction();
    }
    // Refreshed after the branches above, so that the table follows a newly solved or typed pH.
    Companions::refresh(Tool::Alpha);
    if (Companion *buffer = Companions::open(Tool::BufferKf))
        buffer->wDavies(no2);
    // The metal window repaints the plot of its own types.
    repaintAfterProcess(acidBaseType());
}

void WindowKa::showHints()
{
    Label4->setVisible(C[no2] <= 0 && visible(EditField1));
    Label3->setVisible(val(EditField2[0]->text()) > 0 && Kalog[no2] == 1);
    Label5->setVisible(B[no2] <= 0 && visible(EditField8));
}

void WindowKa::showLigandFraction()
{
    const std::optional<double> hydrogen = concentrationOfFoundP(EditField11->text());
    // A pH that is no number or gives no usable [H+] leaves the last
    // fraction where it is shown, and hands nothing on.
    if (!hydrogen)
        return;
    // H[no2] is written only once the pH has proved usable, and before alpha and the caption
    // below, which both take it from there.
    H[no2] = *hydrogen;
    alpha(static_cast<float>(H[no2]), no2);
    // alpha fills a with the fractions of the species, and the index counts protons lost, so a[nK]
    // is the bare ligand. Ammonia has one constant: a[1] is about 0.5 at pH 9.244, its pKa, when
    // no corrections apply.
    const QString deprotonated = str(a[nK[no2]]);
    StaticText14->setText(QStringLiteral("Fraction fully deprotonated = ") + deprotonated);
    // With the metal window closed, this window's own caption has still been updated. With it
    // open, caption and fraction are both handed over before its wDavies runs.
    Companion *metal = Companions::open(Tool::Kf);
    if (metal == nullptr)
        return;
    Companions::setText(Ports::metalLigandFractionCaption,
                        ligandFractionCaption(pHTextOf(H[no2]), iDavies[no2] == 1));
    Companions::setText(Ports::metalLigandFraction, deprotonated);
    metal->wDavies(no2);
}

// The base version runs first, so whatever it hides for the corrections, the charge fields these
// plots need are shown again. The spectator ion is left out for the alpha solve, where the pH is
// given and not found from the charges.
void WindowKa::wDavies(int k)
{
    InputWindow::wDavies(k);
    if (isAcidTitration(itype) || isHydrogenIonSolve(itype))
        showControls({StaticText11, EditField9, StaticText10, EditField10});
    else if (isAlphaSolve(itype))
        showControls({StaticText11, EditField9});
}

// --- Opening by plot type ---

void WindowKa::placeOnOpening()
{
    // The note says that a buffer controls the pH, so it appears only when the window has been
    // placed beside the buffer window.
    if (placeBesideFirstOpen({Tool::BufferKf, Tool::Kf}) == Tool::BufferKf)
        Label10->setVisible(true);
}

void WindowKa::configureForType()
{
    mytitle[TitleSlot::Acid] = name[NoteSlot::Acid];
    CheckboxLogK->setChecked(Kalog[no2] == 1);
    EditFieldKw->setText(kwText(no2));
    // Fractions do not depend on the total concentration but buffer capacity does, so the field
    // appears here only along with that curve. CheckboxBuffer_ValueChanged keeps to the same rule
    // afterwards.
    if (itype == AcidDistribution) {
        hideControls({StaticText13, EditField11, StaticText11, EditField9});
        setControlsVisible({StaticText1, EditField1}, ibuffercap == 1);
        CheckboxBuffer->setChecked(ibuffercap == 1);
    } else if (itype == AcidLogConc) {
        hideControls({StaticText13, EditField11, StaticText11, EditField9});
        showControls({StaticText1, EditField1, CheckboxKw});
        CheckboxKw->setChecked(iKw == 1);
        CheckboxBuffer->setChecked(ibuffercap == 1);
    } else if (isAcidTitration(itype)) {
        configureTitration();
    } else if (isHydrogenIonSolve(itype) || isAlphaSolve(itype)) {
        configureSolve(isAlphaSolve(itype));
    } else if (isLigandAcidRole(itype)) {
        configureLigandAcid();
    }
}

void WindowKa::configureTitration()
{
    if (itype == AcidTitrationLogConc) {
        CheckboxKw->setVisible(true);
        CheckboxKw->setChecked(iKw == 1);
    }
    // For a stacked plot the caption carries a note in place of a field label, and the
    // concentration fields are not brought up.
    if (isStacked(itype)) {
        StaticText1->setText(stackedConcentrationNote());
    } else {
        StaticText1->setText(QStringLiteral("Initial analyte, mol/L"));
        showControls({EditField1, StaticText9, EditField8, BevelButtonKeep});
    }
    showControls({StaticText1, StaticText10, StaticText11});
    hideControls({StaticText13, EditField11});
    showControls({EditField9, EditField10, CheckboxmL});
    // The frame is set to 205 here and to 190 in configureSolve, to suit the captions each gives
    // the buttons.
    GroupBox1->resize(205, GroupBox1->height());
    showControls({GroupBox1, RadioButton1[0], RadioButton1[1]});
    CheckboxmL->setChecked(imL == 1);
    // setChecked emits toggled only when the state changes. A box that was already checked would
    // not bring up the volume field through its handler, so it is shown here as well.
    if (imL == 1)
        showControls({StaticText15, EditField12});
    CheckboxBuffer->setChecked(ibuffercap == 1);
}

// The two solves differ in which way the pH goes. The alpha solve takes it as input and shows the
// field, while the hydrogen-ion solve finds it and asks for the spectator ion charge instead.
void WindowKa::configureSolve(bool alphaSolve)
{
    showControls({StaticText1, StaticText11, EditField1, EditField9});
    if (alphaSolve) {
        StaticText13->setText(QStringLiteral("Chosen pH"));
        showControls({PushButton6, StaticText13, EditField11});
    } else {
        showControls({StaticText10, EditField10});
        StaticText13->setVisible(false);
    }
    GroupBox1->resize(190, GroupBox1->height());
    GroupBox1->setTitle(QStringLiteral("Plot style"));
    RadioButton1[0]->setText(QStringLiteral("distribution"));
    RadioButton1[1]->setText(QStringLiteral("log conc"));
    showControls({GroupBox1, RadioButton1[0], RadioButton1[1]});
    // Has to follow the showControls call at the top, which brings up the total concentration for
    // the solves in general. A distribution plot has no use for it.
    if (itype == AlphaSolveDistribution)
        hideControls({StaticText1, EditField1});
    CheckboxBuffer->setChecked(ibuffercap == 1);
}

// Here the pH is a fixed condition of the metal plot, hence the other caption, and the fraction
// found at that pH gets its own line.
void WindowKa::configureLigandAcid()
{
    setWindowTitle(QStringLiteral("Ligand Acid Dissociation Constants"));
    StaticText13->setText(QStringLiteral("Fixed pH"));
    showControls({StaticText13, EditField11, StaticText14, Checkboxf});
    hideControls({BevelButtonHelp, CheckboxBuffer});
}

// --- Handlers ---

void WindowKa::RadioButton1_ValueChanged(int)
{
    // The index is not used, since switchSolveView gets the buttons themselves. The two controls
    // passed along are the ones that configureSolve hides for AlphaSolveDistribution.
    switchSolveView(RadioButton1, ab[no2], AlphaSolveDistribution, {StaticText1, EditField1});
}

// The chosen pH and the ionic strength are left as they are. Kw is given its usual value in the
// current notation instead of being emptied, because storeSeries takes an empty field to mean that
// the old constant stays.
void WindowKa::clearFields()
{
    for (QLineEdit *field : {EditField1, EditField2[0], EditField2[1], EditField2[2], EditField2[3],
                             EditField2[4], EditField2[5], EditField8, EditField9, EditField10,
                             EditField12})
        field->clear();
    EditFieldKw->setText(CheckboxLogK->isChecked() ? QStringLiteral("-14") : QStringLiteral("1e-14"));
    name[NoteSlot::Acid].clear();
    mytitle[TitleSlot::Acid].clear();
    if (!acidBaseType())
        mytitle[TitleSlot::Metal] = metalLigandTitle(false);
    CheckboxKw->setChecked(true);
    Checkboxf->setChecked(false);
    // An empty pH would leave showLigandFraction with nothing to work from. At pH 14 a ligand like
    // ammonia is almost wholly deprotonated: 5.702e-10 / (1e-14 + 5.702e-10) is just under 1.
    if (!acidBaseType() && EditField11->text().isEmpty())
        EditField11->setText(QStringLiteral("14.000"));
    // The series' corrections go off with the box that shows them.
    iDavies[no2] = 0;
    // Comes after the flag is reset, so that the controls follow the new state.
    wDavies(no2);
}

void WindowKa::BevelButtonExample_Pressed(int button)
{
    const ExampleGroup group = exampleGroup(itype);
    if (group == ExampleGroup::None)
        return;
    const QPushButton *pressed[] = {BevelButtonExample1, BevelButtonExample2, BevelButtonExample3};
    // The data note is drawn from the left edge of the pressed button: example 2, built at x = 78,
    // puts it at 80. storeSeries keeps the position in the series' record.
    nameleft[0] = pressed[button - 1]->x() + 2;
    fillAndApply([this, group, button] {
        // Examples differ in their number of constants. Without this, acetic acid loaded after the
        // acid of example 2 would keep that acid's second and third constants.
        for (QLineEdit *field : EditField2)
            field->clear();
        iscale = 0;
        if (group == ExampleGroup::AcidBase || group == ExampleGroup::Stacked)
            fillAcidBase(button);
        else
            fillLigandAcid(button);
    });
}

void WindowKa::fillAcidBase(int button)
{
    const AcidExample &example = acidExample(exampleGroup(itype), button);
    const QString concentration = isStacked(itype) ? QStringLiteral("3.16") : QStringLiteral("0.1");
    const bool typedAsLog = CheckboxLogK->isChecked();
    EditField1->setText(concentration);
    // The numbers must match the notation that storeSeries will assume: acetic acid goes in as
    // -4.76 with log K on and as 1.75e-5 with it off.
    const QStringList &constants = typedAsLog ? example.logK : example.K;
    for (qsizetype j = 0; j < constants.size(); ++j)
        EditField2[j]->setText(constants[j]);
    EditFieldKw->setText(typedAsLog ? QStringLiteral("-14") : QStringLiteral("1e-14"));
    name[NoteSlot::Acid] = example.name;
    mytitle[TitleSlot::Acid] = name[NoteSlot::Acid];
    EditField8->setText(concentration);
    EditField9->setText(example.chargeH);
    EditField10->setText(QStringLiteral("0"));
    EditField11->setText(QStringLiteral("6"));
    EditField12->setText(QStringLiteral("50"));
    EditField13->setText(QStringLiteral("0.1"));
    // Set together with the text, so that field and series already agree before the example is
    // applied.
    ionicstrength[no2] = 0.1f;
    // The example's titrant is the button's index. For the diamine it is 0, strong acid, which
    // storeSeries turns into ab = -1.
    if (isAcidTitration(itype))
        RadioButton1[example.titrant]->setChecked(true);
}

// Fills only what describes the ligand. Concentrations, Kw and the pH keep their texts, and the
// title renewed is the metal plot's. The name is set first because the title's argument is taken
// from it.
void WindowKa::fillLigandAcid(int button)
{
    const AcidExample &example = acidExample(exampleGroup(itype), button);
    const QStringList &constants = CheckboxLogK->isChecked() ? example.logK : example.K;
    for (qsizetype j = 0; j < constants.size(); ++j)
        EditField2[j]->setText(constants[j]);
    EditField9->setText(example.chargeH);
    EditField13->setText(QStringLiteral("0.1"));
    name[NoteSlot::Acid] = example.name;
    mytitle[TitleSlot::Metal] = metalLigandTitle(!name[NoteSlot::Acid].isEmpty());
}

void WindowKa::CheckboxKw_ValueChanged()
{
    // The choice is recorded even while processing is off. A repaint is enough, as no stored value
    // of the series changes.
    iKw = CheckboxKw->isChecked() ? 1 : 0;
    if (doprocess)
        Shell::requestMainRepaint();
}

void WindowKa::EditField11_TextChanged()
{
    // The table follows the pH as it is typed, but only in the acid-base role. In the ligand role
    // this field holds the fixed pH of the metal plot.
    if (acidBaseType())
        Companions::setText(Ports::tableChosenValue, EditField11->text());
}

void WindowKa::EditField13_TextChanged()
{
    SeriesInputs::showStrength(EditField13->text());
}

void WindowKa::CheckboxBuffer_ValueChanged()
{
    const bool checked = CheckboxBuffer->isChecked();
    ibuffercap = checked ? 1 : 0;
    if (itype == AcidDistribution)
        setControlsVisible({StaticText1, EditField1}, checked);
    // Processing, and not just a repaint, reads the concentration field that may have appeared and
    // updates its hint.
    if (doprocess)
        process();
}

void WindowKa::CheckboxmL_ValueChanged()
{
    const bool checked = CheckboxmL->isChecked();
    imL = checked ? 1 : 0;
    // Done whether or not processing is on, so the volume field also follows the box when code
    // sets it.
    setControlsVisible({StaticText15, EditField12}, checked);
    CheckboxBuffer->setText(checked ? QStringLiteral("Plot buffer capacity (dilution)")
                                    : QStringLiteral("Plot buffer capacity"));
    if (doprocess)
        process();
}

void WindowKa::applyProcess()
{
    // This window stores its series first, so that the metal and buffer windows then work from the
    // new constants.
    process();
    Companions::processOpen({Tool::Kf, Tool::BufferKf});
}

void WindowKa::solveShownSeries()
{
    // The alpha solve needs nothing here because its pH is typed and not solved for.
    if (isHydrogenIonSolve(itype))
        SolveCursor::hydrogenIon();
}

void WindowKa::afterSeriesStep()
{
    // The "mol/L required" hints belong to the series shown.
    showHints();
}

void WindowKa::beforeKeep()
{
    if (isAlphaSolve(itype))
        Companions::show(Tool::Alpha);
}

void WindowKa::EditField1_TextChanged()
{
    Companions::setText(Ports::tableTotal, EditField1->text());
}

void WindowKa::PushButton6_Pressed()
{
    // Stores the entries first, so the table does not open on values from before the last edit.
    process();
    Companions::show(Tool::Alpha);
}

// --- Paint, series caption and the controls that follow the state ---

void WindowKa::paint(Surface &g)
{
    paintConstantLabels(g, QStringLiteral("Ka"), 6, QStringLiteral("Kw"), 1, Kalog[no2]);
    if (visible(CheckboxKw)) {
        // Beside its box, ending before the mL box.
        constexpr int left = 100;
        const QString plotK = QStringLiteral("Plot K");
        // The fit is measured on the whole caption, although it is drawn in two pieces. The w goes
        // 3 pixels lower, at 295 instead of 292, to read as a subscript, and starts where the
        // first piece ends at the fitted size.
        fittedSize(g, {{{plotK + QLatin1Char('w')}, left, CheckboxmL}});
        g.drawText(plotK, left, 292);
        g.drawText(QStringLiteral("w"), left + g.textWidth(plotK), 295);
    }
    paintExampleKey(g);
    paintDataNote(g, NoteSlot::Acid);
    paintChosenCaption(g);
}

void WindowKa::paintExampleKey(Surface &g)
{
    // After the colon: the charge on the fully protonated species and, in
    // the first key, the spectator ion charge of each substance.
    static const char *const withSpectator[] = {
        "Examples", "H3PO4: \\0,0", "K2HPO4: \\0,2", "NH4Cl: \\1,-1",
        "NH3: \\1,0", "H3NCH2COO: \\1,0", "HCl: \\0,-1", "NaOH: \\0,1"};
    static const char *const chargeOnly[] = {
        "Examples", "H3PO4: \\0", "K2HPO4: \\0", "NH4Cl: \\1",
        "NH3: \\1", "H3NCH2COO: \\1", "HCl: \\0", "NaOH: \\0"};
    const char *const *rows = nullptr;
    if (isAcidTitration(itype) || isHydrogenIonSolve(itype))
        rows = withSpectator;
    else if (isAlphaSolve(itype))
        rows = chargeOnly;
    if (rows == nullptr)
        return;
    // Two pixels smaller than the window's font or, where its lines would
    // reach the control below them, smaller down to the smallest read size.
    constexpr int left = 214;
    constexpr int top = 320;
    // Row 5, H3NCH2COO, stands for the width of the key when looking for the control beneath it.
    const int bottom = firstControlBelow(QRect(left, top, g.textWidth(QString::fromLatin1(rows[5])), 1));
    int size = std::max(CaptionFit::smallestReadPixels, fontPixels() - 2);
    // Measured anew at each call because the text height changes with the font size. A step saved
    // once would not shrink along with the font in the loop below.
    const auto lineStep = [&g] { return static_cast<int>(g.textHeight() + 1); };
    g.setFontSize(size);
    // The sum is the lowest edge of the eighth row: its baseline plus the part below it. With a
    // text height of 12 and an ascent of 10 the step is 13, so the edge is 320 + 104 + 2 = 426,
    // and the font shrinks while that exceeds bottom. At the smallest size the loop stops even if
    // the rows still do not fit.
    while (size > CaptionFit::smallestReadPixels && top + 8 * lineStep() + g.textHeight() - g.ascent() > bottom)
        g.setFontSize(--size);
    for (int k = 1; k <= 8; ++k)
        subscript(g, QString::fromLatin1(rows[k - 1]), left, top + k * lineStep());
}

// Stands in for StaticText13 while corrections are on, when refresh hides that label. Drawing it
// allows the subscripts in the name of the chosen quantity. The baseline at 169 falls within the
// label's own place, so the two must not show together.
void WindowKa::paintChosenCaption(Surface &g)
{
    if (iDavies[no2] != 1)
        return;
    QString caption;
    if (isAlphaSolve(itype))
        caption = QStringLiteral("Chosen ");
    else if (isLigandAcidRole(itype))
        caption = QStringLiteral("Fixed ");
    else
        return;
    // A pixel larger than the window's font, up to the window's edge.
    constexpr int left = 214;
    const QString chosen = caption + pNaming(QStringLiteral("H+"), true);
    fittedSize(g, {{{chosen}, double(left), double(width())}}, fontPixels() + 1);
    subscript(g, chosen, left, 169);
}

// Keeps pairs that share a place from showing at once: Label9 gives way to the volume field when
// the axis is in mL, and StaticText13 to the caption painted by paintChosenCaption when
// corrections are on.
void WindowKa::refresh()
{
    if (isAcidTitration(itype))
        Label9->setVisible(imL == 0);
    else if (isAlphaSolve(itype) || isLigandAcidRole(itype))
        StaticText13->setVisible(iDavies[no2] != 1);
}

bool WindowKa::offersSeriesCaption() const
{
    return acidBaseType() && !isStacked(itype);
}

// --- Input check ---

// Kept for the record of the window's checks; Apply does not call it.
bool WindowKa::CheckInput()
{
    const int k = no2;
    QString problem;
    const auto constant = [k](int j) { return Ka[j][k]; };
    bool outOfRange = constant(1) > 1;
    bool outOfOrder = false;
    bool negative = Kw[k] < 0 || constant(1) < 0;
    for (int j = 2; j <= 6; ++j) {
        outOfRange = outOfRange || constant(j) >= 1;
        outOfOrder = outOfOrder || constant(j - 1) < constant(j);
        negative = negative || constant(j) < 0;
    }
    if (outOfRange) {
        problem = QStringLiteral("Normally Ka are smaller than 1 or log Ka <= 0.");
    } else if (outOfOrder) {
        problem = QStringLiteral("Each Ka must be larger than the next one.") + CR +
                  QStringLiteral("Is ") + str(constant(1));
        for (int j = 2; j <= nK[k]; ++j)
            problem += QStringLiteral(" > ") + str(constant(j));
        problem += QStringLiteral("?");
    } else if (negative) {
        problem = QStringLiteral("Equilibrium constants are always greater than zero");
    } else {
        return false;
    }
    return Dialogs::choice(problem,
                           QStringLiteral("Your calculation is likely incorrect.") + CR +
                               QStringLiteral("Edit values or continue with these values?"),
                           QStringLiteral("Edit"), QString(), QStringLiteral("Continue")) == 1;
}
