/*
 * Runs the input window for metal-ligand formation constants: typed constants, concentrations,
 * charges and ionic strength become the numbers behind the plots, titrations and solves. The
 * constructor builds the controls and then binds them, and configureForType reveals those the plot
 * type needs. storeSeries turns the fields into arrays indexed by series, and retrieveSeries puts
 * a series' saved texts back. process stores the series on show, no2, before it updates the
 * warnings, the solve cursor and the other open windows. Examples fill the same fields and are
 * then applied.
 */
#include "window_kf.h"

#include "metal_examples.h"

#include "numerics/activity.h"
#include "numerics/p_values.h"
#include "numerics/text.h"
#include "render/surface.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/metal_title.h"
#include "windows/common/series_inputs.h"
#include "windows/common/solve_cursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace Module1;
using namespace PlotTypes;

namespace {

// The clause of a second ligand in the title: with the plots against pL it
// is another ligand, with the titrations and solves a buffer.
QString complexationClause()
{
    return isMetalLigandDiagram(itype) ? QStringLiteral(" additional complexation")
                                       : QStringLiteral(" buffer complexation");
}

} // namespace

WindowKf::WindowKf()
    : InputWindow(Tool::Kf, QStringLiteral("Metal Ligand Formation Constants"), 370, 530, DataNote::Drawn)
{
    setObjectName(QStringLiteral("WindowKf"));
    createControls();
    // Bound last, so that the design values raise no events.
    bindNamedStandardControls({.activityFields = {StaticText17, StaticText18, Label8, StaticText19,
                                                  EditField14, EditField15, EditField16},
                               .logKFlags = &Kflog,
                               .logConverted = {},
                               .seriesBoxes = {{CheckboxpL, &pLog}}});
    bindHandlers();
}

// The left edges given to the example buttons also place the data note, since fillExample reads
// them back with x(). Moving a button therefore moves its note.
void WindowKf::createControls()
{
    const QString warning = QStringLiteral("mol/L required");
    build({
        {Label5, {"Label5", {200, 162, 154, 21}, warning, Bold | MultiLine | Warning}},
        {StaticText1, {"StaticText1", {200, 44, 145, 70}, "Total metal, mol/L", MultiLine}},
        {GroupBox2, {"GroupBox2", {217, 438, 141, 31}, QString()}},
        {PushButton2, {"PushButton2", {219, 441, 30, 22}, "<"}},
        {PushButton3, {"PushButton3", {325, 441, 30, 22}, ">"}},
        {StaticText8, {"StaticText8", {10, 5, 352, 20}, "Log K values (leave blank if no value)", Shown}},
        {EditField1, {"EditField1", {200, 68, 80, 22}, QString()}},
        {EditField8, {"EditField8", {200, 138, 80, 22}, QString()}},
        {EditField13, {"EditField13", {200, 173, 80, 22}, QString()}},
        {EditField12, {"EditField12", {200, 208, 80, 22}, QString()}},
        {EditField10, {"EditField10", {200, 396, 80, 22}, "1", Shown}},
        {CheckboxLogK, {"CheckboxLogK", {9, 237, 80, 20}, "Log K", Shown}},
        {StaticText9, {"StaticText9", {200, 114, 145, 20}, "Ligand titrant, mol/L"}},
        {StaticText10, {"StaticText10", {10, 361, 185, 34}, ligandFractionCaption(QStringLiteral("14.000"), false),
                        RightAligned | MultiLine}},
        {StaticText11, {"StaticText11", {10, 398, 185, 17}, "Buffer formation function",
                        Shown | RightAligned | MultiLine}},
        {PushButton5, {"PushButton5", {288, 396, 45, 20}, "Calc"}},
        {StaticText13, {"StaticText13", {200, 184, 131, 20}, "Initial volume, mL"}},
        {CheckboxmL, {"CheckboxmL", {93, 237, 50, 20}, "mL"}},
        {GroupBox1, {"GroupBox1", {10, 422, 190, 46}, "Plot style"}},
        {RadioButton1[0], {"RadioButton1", {15, 443, 100, 19}, "distribution"}},
        {RadioButton1[1], {"RadioButton1", {120, 443, 90, 19}, "log conc"}},
        {StaticText14, {"StaticText14", {200, 149, 114, 20}, "Chosen pL"}},
        {StaticText15, {"StaticText15", {200, 419, 80, 16}, "1 = no effect", Centred, 11}},
        {BevelButtonClear, {"BevelButtonClear", {228, 469, 50, 20}, "clear", Shown}},
        {BevelButtonExample2, {"BevelButtonExample2", {75, 491, 75, 20}, "example 2", Shown}},
        {Checkboxf, {"Checkboxf", {162, 237, 37, 20}, "f", Shown | Italic}},
        {EditField14, {"EditField14", {106, 264, 60, 22}, "0"}},
        {EditField15, {"EditField15", {106, 294, 60, 22}, "0"}},
        {StaticText17, {"StaticText17", {10, 264, 90, 23}, "Metal charge", RightAligned | MultiLine}},
        {StaticText18, {"StaticText18", {10, 289, 90, 23}, "Ligand charge", RightAligned | MultiLine}},
        {EditField16, {"EditField16", {106, 324, 60, 22}, "0"}},
        {StaticText19, {"StaticText19", {10, 318, 90, 38}, "Chosen ionic\nstrength", RightAligned | MultiLine}},
        {BevelButtonKeep, {"BevelButtonKeep", {323, 469, 45, 20}, "keep", Shown}},
        {EditField9, {"EditField9", {200, 365, 80, 22}, "1"}},
        {PushButton6, {"PushButton6", {288, 365, 45, 20}, "Calc"}},
        {BevelButtonHelp, {"BevelButtonHelp", {278, 469, 45, 20}, "help", Shown}},
        {LabelExample, {"LabelExample", {10, 514, 354, 12}, "identify example", Hidden, 10}},
        {LabelOverlay, {"LabelOverlay", {251, 441, 72, 30}, "Equilibrium \nseries x of x", Centred | MultiLine, 10}},
        {PushButton1, {"PushButton1", {245, 264, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {245, 295, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {231, 315, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {Label8, {"Label8", {10, 304, 90, 15}, "0 = unchanged K", RightAligned, 10}},
        {StaticText20, {"StaticText20", {341, 375, 23, 38}, "Set pH", MultiLine}},
        // Top-aligned: the caption ends with a line feed.
        {Label9, {"Label9", {88, 347, 272, 15}, "Type values or open calculate window to update\n",
                  RightAligned | MultiLine, 10}},
        {Label4, {"Label4", {200, 93, 154, 21}, warning, Bold | MultiLine | Warning}},
        {Label10, {"Label10", {182, 207, 188, 20}, "Graph shows fraction titrated", Hidden, 12}},
        {CheckboxpL, {"CheckboxpL", {304, 174, 63, 20}, "pL"}},
        {BevelButtonExample1, {"BevelButtonExample1", {2, 491, 75, 20}, "example 1", Shown}},
        {BevelButtonExample3, {"BevelButtonExample3", {148, 491, 75, 20}, "example 3", Shown}},
        {PushButton7, {"PushButton7", {237, 443, 100, 20}, "Show Table", Bold}},
        {BevelButtonExample4, {"BevelButtonExample4", {221, 491, 75, 20}, "example 4", Shown}},
        {BevelButtonExample5, {"BevelButtonExample5", {294, 491, 75, 20}, "example 5", Shown}},
    });
    // Creates the six constant fields, EditField2[0] for Kf1 up to EditField2[5] for Kf6. The tab
    // order, clearFields and the series record rely on that order, so this call has to come before
    // setTabStops.
    buildConstantColumn(EditField2,
                        {&StaticText7, &StaticText6, &StaticText5, &StaticText4, &StaticText3, &StaticText2},
                        "Kf", 10, 33);
    // Checked while no handler is connected yet, so it does not switch the solve view during
    // construction.
    RadioButton1[0]->setChecked(true);
    // The tab order runs through the concentrations, the constants, the two side-reaction factors,
    // then the charges and the ionic strength. It is set explicitly because the controls are
    // created in a different order.
    setTabStops({EditField1, EditField8, EditField13, EditField12, EditField2[0], EditField2[1],
                 EditField2[2], EditField2[3], EditField2[4], EditField2[5], EditField9,
                 EditField10, EditField14, EditField15, EditField16});
    // Notes that are never enabled.
    StaticText15->setEnabled(false);
    StaticText20->setEnabled(false);
}

void WindowKf::bindHandlers()
{
    bindRadioPair(RadioButton1, [this](int index) { RadioButton1_ValueChanged(index); });
    // The position in this list gives the button number, 1 to 5, that fillExample uses as an
    // index. The creation order would not do, as example 2 is created before example 1.
    bindExampleButtons({BevelButtonExample1, BevelButtonExample2, BevelButtonExample3,
                        BevelButtonExample4, BevelButtonExample5},
                       [this](int button) { BevelButtonExample_Pressed(button); });
    for (auto [box, handler] : {std::pair{CheckboxpL, &WindowKf::CheckboxpL_ValueChanged},
                                std::pair{CheckboxmL, &WindowKf::CheckboxmL_ValueChanged}})
        connect(box, &QCheckBox::toggled, this, handler);
    // textChanged also fires when the program sets a text, unlike textEdited, so these handlers
    // run for examples and retrieved series as well as for typing.
    for (auto [field, handler] : {std::pair{EditField1, &WindowKf::EditField1_TextChanged},
                                  std::pair{EditField14, &WindowKf::EditField14_TextChanged},
                                  std::pair{EditField16, &WindowKf::EditField16_TextChanged}})
        connect(field, &QLineEdit::textChanged, this, handler);
    for (auto [button, handler] : {std::pair{PushButton5, &WindowKf::PushButton5_Pressed},
                                   std::pair{PushButton6, &WindowKf::PushButton6_Pressed},
                                   std::pair{PushButton7, &WindowKf::PushButton7_Pressed}})
        connect(button, &QPushButton::clicked, this, handler);
}

// --- Series data ---

QList<SeriesRecord::Row> WindowKf::recordRows() const
{
    using SeriesRecord::Row;
    // The one table that pairs each saved text with its field, used for both storing and
    // retrieving, so a row added here is handled in both directions. The ionic strength, the
    // example's name and the note position are not in it, and both methods treat them separately.
    return QList<Row>{{KfText::Metal, EditField1}} + SeriesRecord::rowsFrom(KfText::Kf1, EditField2) +
           QList<Row>{{KfText::Ligand, EditField8},
                      {KfText::LigandFraction, EditField9},
                      {KfText::OtherFormation, EditField10},
                      {KfText::Volume, EditField12},
                      {KfText::ChosenLigand, EditField13},
                      {KfText::ChargeM, EditField14},
                      {KfText::ChargeL, EditField15}};
}

void WindowKf::storeSeries(int k)
{
    trace("store", k);
    // Has to come first: the correction checks below read chargeM and chargeL, which this call
    // fills from the fields.
    storeNumbers(k);
    const QList<QLineEdit *> constants(EditField2.begin(), EditField2.end());
    // The last argument tells whether the fields hold log K or K. The count of constants is kept
    // in nK alongside the values in Kf.
    nK[k] = SeriesRecord::storeConstants(Kf, k, constants, Kflog[k] == 1);
    if (iDavies[k] == 1) {
        // "acitivity" is misspelt on purpose: it is the program's own message.
        SeriesRecord::checkCorrections(
            k, Checkboxf,
            {{chargeM[k], QStringLiteral("A metal charge of ") + EditField14->text() +
                              QStringLiteral("  is too large for acitivity corrections!")},
             {chargeL[k], QStringLiteral("A ligand charge of ") + EditField15->text() +
                              QStringLiteral(" is too large for activity corrections!")}});
    }
    // The box is read here, after checkCorrections was handed it, so a change made to the box by
    // that check counts for the stored strength.
    ionicstrength[k] = SeriesInputs::storedStrength(k, EditField16, Checkboxf->isChecked());
    SeriesRecord::showChargesInUse({EditField14, EditField15});
    Kftext[KfText::Name][k] = name[NoteSlot::Metal];
    SeriesRecord::storeTexts(Kftext, k, recordRows());
    storePHText(k);
    // The note's position is kept as text because the series record holds texts; retrieveSeries
    // turns it back into a whole number.
    Kftext[KfText::NoteLeft][k] = str(nameleft[1]);
    // Comes after the constants, charges and ionic strength are stored, so that the activity
    // corrections are worked from this series' new values and not from the previous ones.
    davies(k);
    SeriesInputs::afterStore(k, strengthBeforeStore());
}

void WindowKf::storeNumbers(int k)
{
    CM[k] = SeriesRecord::numberOf(EditField1);
    CL[k] = SeriesRecord::numberOf(EditField8);
    // A fraction outside 0 < aN <= 1, or a formation function below 1 (it
    // is 1 with nothing else bound, and each complex adds to it), has no
    // meaning and is refused.
    aN[k] = SeriesRecord::meaningfulNumberOf(EditField9, aN[k], [](float fraction) {
        // For example 0.35 and 1 pass, while 0 and 1.5 do not. A value that is not a number fails
        // both comparisons and is refused as well.
        return fraction > 0 && fraction <= 1;
    });
    F0prime[k] = SeriesRecord::meaningfulNumberOf(EditField10, F0prime[k], [](double formation) {
        // Exactly 1 must pass, as it is the "no effect" value that clearFields and the examples
        // enter.
        return formation >= 1;
    });
    mL[k] = SeriesRecord::numberOf(EditField12);
    // An empty chosen value, or one a float does not hold (beyond the
    // numbers, or a free ligand that is not 0 held as 0), keeps the series'
    // free ligand.
    const QString typed = EditField13->text();
    const double chosen = val(typed);
    // With pL chosen, a typed 3 becomes 10^-3, or 0.001 mol/L; otherwise the number is the
    // concentration itself. A pL of 50 gives 1e-50, which a float could only hold as 0, so the
    // test below leaves L unchanged.
    const double ligand = pLog[k] == 1 ? std::pow(10.0, -chosen) : chosen;
    if (!typed.isEmpty() && fits<float>(typed, ligand))
        L[k] = static_cast<float>(ligand);
    chargeM[k] = SeriesRecord::chargeOf(EditField14->text());
    chargeL[k] = SeriesRecord::chargeOf(EditField15->text());
}

// Keeps the pH text that configureLigandAcid later puts into the ligand fraction's caption. The
// [H+] of 1e-14 set by an example corresponds to pH 14.
void WindowKf::storePHText(int k)
{
    // A series whose [H+] was never set keeps its pH text: -log of 0 would
    // read as pH 0.
    if (H[k] > 0 && std::isfinite(H[k]))
        Kftext[KfText::LigandpH][k] = pHTextOf(H[k]);
}

void WindowKf::retrieveSeries(int k)
{
    trace("retrieve", k);
    {
        // The guard lasts only to the closing brace. Processing is held off while the fields hold
        // a mixture of two series, and is allowed again before the repaint is requested.
        ProcessingOff filling;
        name[NoteSlot::Metal] = Kftext[KfText::Name][k];
        SeriesRecord::retrieveTexts(Kftext, k, recordRows());
        EditField16->setText(str(ionicstrength[k]));
        nameleft[1] = wholePart(Kftext[KfText::NoteLeft][k]);
    }
    requestRepaint();
}

// --- Processing ---

void WindowKf::process()
{
    trace("process");
    // Everything below reads stored numbers such as CM and CL, so the fields are stored first.
    store(no2);
    // Written as "not above zero" so that a value that is not a number raises the warning too,
    // along with zero and negative ones. A plot type that hides the field gets no warning about
    // it.
    Label4->setVisible(!(CM[no2] > 0) && visible(EditField1));
    Label5->setVisible(!(CL[no2] > 0) && visible(EditField8));
    if (isLigandSolve(itype))
        SolveCursor::freeLigand();
    else if (isDeltaSolve(itype))
        placeDeltaCursor();
    // Follows the cursor step, so that the table is refreshed with the newly marked value.
    Companions::refresh(Tool::Alpha);
    // Windows that are not open are passed over. Those that are open get the same series number,
    // so their display of the corrections agrees with this window.
    for (Tool partner : {Tool::BufferKf, Tool::Ka}) {
        if (Companion *open = Companions::open(partner))
            open->wDavies(no2);
    }
    repaintAfterProcess(true);
}

void WindowKf::placeDeltaCursor()
{
    // The mark is placed on a pL scale. A typed pL is used as it stands, while a typed
    // concentration is converted below: 0.0010 becomes 3.
    if (pLog[no2] == 1) {
        markChosenValue(EditField13->text());
        return;
    }
    const double chosen = val(EditField13->text());
    // A free ligand of zero or below has no pL: nothing is marked or listed.
    markChosenValue(chosen > 0 && std::isfinite(chosen) ? str(-Module1::log10(chosen)) : QString());
}

void WindowKf::applyProcess()
{
    // The acid and second-ligand windows go first because their results belong in this window's
    // fraction and formation function, which process then stores. In the reverse order this window
    // would work with their earlier results.
    Companions::processOpen({Tool::Ka, Tool::BufferKf});
    process();
}

// The pH is recovered from the caption itself, as its last word after a space: a caption ending in
// " 14.000" gives "14.000". Any new wording in ligandFractionCaption has to keep the pH last.
void WindowKf::wDavies(int k)
{
    InputWindow::wDavies(k);
    // The caption ends with the pH handed on, a -log[H+] under corrections.
    setLabelText(StaticText10, ligandFractionCaption(StaticText10->text().section(QLatin1Char(' '), -1),
                                                     iDavies[k] == 1));
}

void WindowKf::afterSeriesStep()
{
    // The open partner windows move to the same series, so that their fields do not go on showing
    // the one just left.
    for (Tool partner : {Tool::BufferKf, Tool::Ka}) {
        if (Companion *open = Companions::open(partner))
            open->retrieve(no2);
    }
}

// --- Opening by plot type ---

void WindowKf::configureForType()
{
    // The title and the state of the boxes are set for every plot type; the visible controls are
    // chosen further down, for the metal-ligand family only.
    mytitle[TitleSlot::Metal] = metalLigandTitle(aN[no2] < 1);
    showLogKBox(Kflog[no2]);
    // If this changes the box, CheckboxpL_ValueChanged runs and writes the same choice back to
    // pLog[no2], so the series keeps its setting.
    CheckboxpL->setChecked(pLog[no2] == 1);
    selectPlotStyle(no2);
    if (family(itype) != Family::MetalLigand)
        return;
    showControls({StaticText15, PushButton5});
    configureConcentrations();
    // These tests are independent and not alternatives: one plot type may pass several and collect
    // the controls of each.
    if (isLigandAcidRole(itype))
        configureLigandAcid();
    if (isMetalTitration(itype))
        configureTitration();
    if (isDeltaSolve(itype))
        showControls({StaticText14, CheckboxpL, EditField13, PushButton7});
    if (isMetalLigandSolve(itype))
        showControls({GroupBox1, RadioButton1[0], RadioButton1[1]});
}

void WindowKf::selectPlotStyle(int k)
{
    // Index 1 is the log concentration view and index 0 the distribution. Any dlc value other than
    // 1 selects the distribution.
    RadioButton1[dlc[k] == 1 ? 1 : 0]->setChecked(true);
    // A solve opens in the view the radio shows, also when the radio was
    // already selected and raised no change.
    if (isMetalLigandSolve(itype))
        RadioButton1_ValueChanged(0);
}

void WindowKf::configureConcentrations()
{
    if (isMetalLigandDiagram(itype)) {
        // Of these diagrams only the log concentration plot asks for the total metal, because it
        // shows amounts; the field is hidden for the others.
        setControlsVisible({StaticText1, EditField1}, itype == MetalLogConc);
        StaticText11->setText(QStringLiteral("Other formation function"));
    } else if (itype == MetalStackedTitration) {
        // The label serves here as a note without an entry field. This case is tested before the
        // general titration case, which would show the concentration fields as well.
        StaticText1->setText(stackedConcentrationNote());
        StaticText1->setVisible(true);
    } else if (isMetalTitration(itype) || isLigandSolve(itype)) {
        // The same two fields serve both uses: EditField8 is the total ligand in a solve and the
        // titrant in a titration, so the captions are changed to suit.
        if (isLigandSolve(itype))
            StaticText9->setText(QStringLiteral("Total ligand, mol/L"));
        else
            StaticText1->setText(QStringLiteral("Initial metal, mol/L"));
        showControls({StaticText1, EditField1, StaticText9, EditField8});
    } else if (itype == DeltaSolveLogConc) {
        showControls({StaticText1, EditField1});
    }
}

void WindowKf::configureLigandAcid()
{
    // Taken by reference, so a replaced text is also saved in the series' record and not just
    // shown in the caption.
    QString &pHText = Kftext[KfText::LigandpH][no2];
    if (pHText.startsWith(QLatin1String("NAN"), Qt::CaseInsensitive))
        pHText = QStringLiteral("14.000");
    setLabelText(StaticText10, ligandFractionCaption(pHText, iDavies[no2] == 1));
    showControls({StaticText10, EditField9, Label9, PushButton6, StaticText20});
}

void WindowKf::configureTitration()
{
    CheckboxmL->setChecked(imL == 1);
    CheckboxmL->setVisible(true);
    // Set explicitly because the box raises toggled only when its state changes. If it already
    // agreed with imL, CheckboxmL_ValueChanged would not run and the volume field could keep the
    // wrong visibility.
    setControlsVisible({StaticText13, EditField12}, imL == 1);
}

// --- Handlers ---

void WindowKf::CheckboxpL_ValueChanged()
{
    // Set before process, since storeNumbers decides by this flag how to read the chosen value.
    // The text in the field is not converted here: 3 means pL 3 with the box ticked and 3 mol/L
    // without.
    pLog[no2] = CheckboxpL->isChecked() ? 1 : 0;
    if (doprocess)
        process();
    else
        requestRepaint();
}

void WindowKf::CheckboxmL_ValueChanged()
{
    const bool checked = CheckboxmL->isChecked();
    // Unlike pLog, this choice has no series index, so it applies to all series at once.
    imL = checked ? 1 : 0;
    setControlsVisible({StaticText13, EditField12}, checked);
    if (doprocess)
        process();
}

// The index is ignored because switchSolveView is given the buttons themselves. That is why
// selectPlotStyle can pass 0 whichever button is selected.
void WindowKf::RadioButton1_ValueChanged(int)
{
    // Recorded for series 1: the solves offer no overlay.
    switchSolveView(RadioButton1, dlc[no], DeltaSolveDistribution, {StaticText1, EditField1});
}

void WindowKf::EditField1_TextChanged()
{
    // The table window's total follows every change of the text at once, without waiting for the
    // series to be stored.
    Companions::setText(Ports::tableTotal, EditField1->text());
}

void WindowKf::EditField14_TextChanged()
{
    // The second-ligand window shows the metal charge too; its next store
    // works the other formation function out with the one typed here.
    Companions::mirror(EditField14->text(), {Ports::bufferMetalCharge});
}

void WindowKf::EditField16_TextChanged()
{
    // Passes on the text as typed; the number itself enters ionicstrength only when storeSeries
    // runs.
    SeriesInputs::showStrength(EditField16->text());
}

void WindowKf::PushButton5_Pressed()
{
    // Opens the second-ligand window, whose result belongs in the formation function beside this
    // button.
    Companions::show(Tool::BufferKf);
}

void WindowKf::PushButton6_Pressed()
{
    // Opens the window that works out the ligand fraction, the value in EditField9 beside this
    // button.
    Companions::show(Tool::Ka);
}

void WindowKf::PushButton7_Pressed()
{
    // Processed before the table opens, so that it starts from the values now in the fields.
    process();
    Companions::show(Tool::Alpha);
}

void WindowKf::clearFields()
{
    for (QLineEdit *field : {EditField1, EditField2[0], EditField2[1], EditField2[2], EditField2[3],
                             EditField2[4], EditField2[5], EditField8, EditField12, EditField13})
        field->clear();
    // These two factors return to 1, their neutral value, and not to an empty field. The charges
    // and the ionic strength are left as they are by this method.
    EditField9->setText(QStringLiteral("1"));
    EditField10->setText(QStringLiteral("1"));
    // Drops the example's name too, so that its data note is not drawn beside values the user
    // types next.
    name[NoteSlot::Metal].clear();
    mytitle[TitleSlot::Metal] = metalLigandTitle(aN[no2] < 1, complexationClause());
}

// --- Examples ---

void WindowKf::BevelButtonExample_Pressed(int button)
{
    fillAndApply([this, button] {
        // The sets differ in length, so the old constants are emptied first. Going from an example
        // with four constants to one with two would otherwise leave Kf3 and Kf4 of the old one in
        // place.
        for (QLineEdit *field : EditField2)
            field->clear();
        iscale = 0;
        // The test is needed because metalExample has no entry for None and would hand out a
        // ligand set instead.
        if (metalExampleSet(itype) != MetalExampleSet::None)
            fillExample(button);
        // Composed from the values stored by the last Apply.
        mytitle[TitleSlot::Metal] = metalLigandTitle(aN[no2] < 1, complexationClause());
    });
}

void WindowKf::fillExample(int button)
{
    const MetalExampleSet set = metalExampleSet(itype);
    const MetalExample &example = metalExample(set, button);
    // Must stay in the same order as the list in bindHandlers. The button number starts at 1,
    // hence the index button - 1 below.
    const std::array<const QPushButton *, 5> pressed{BevelButtonExample1, BevelButtonExample2,
                                                     BevelButtonExample3, BevelButtonExample4,
                                                     BevelButtonExample5};
    name[NoteSlot::Metal] = example.name;
    nameleft[1] = metalExampleNoteLeft(example, pressed[button - 1]->x());
    // Both lists hold the same constants in the same order, for instance 10.38 as log K and 2.4e10
    // as K. The list has to match the box, because storeSeries reads the fields by that setting.
    const QStringList &constants = CheckboxLogK->isChecked() ? example.logK : example.K;
    // The built-in sets have at most four constants, so j stays within the six fields, and the
    // remaining ones stay empty.
    for (qsizetype j = 0; j < constants.size(); ++j)
        EditField2[j]->setText(constants[j]);
    const QString tenth = QStringLiteral("0.1");
    EditField1->setText(tenth);
    EditField8->setText(tenth);
    // The series on show, never another series of an overlay.
    H[no2] = 1e-14;
    if (set == MetalExampleSet::Ligand)
        Companions::setText(Ports::acidChosenpH, QStringLiteral("14.000"));
    // This text has to agree with the [H+] of 1e-14 set above, because storePHText derives the
    // saved pH from that number.
    setLabelText(StaticText10, ligandFractionCaption(QStringLiteral("14.000"), iDavies[no2] == 1));
    EditField9->setText(QStringLiteral("1"));
    EditField10->setText(QStringLiteral("1"));
    EditField12->setText(QStringLiteral("50"));
    // Both texts stand for the same free ligand, since pL 3 is 0.0010 mol/L. The titration sets
    // use the pL form whatever the box says.
    const bool asPL = set == MetalExampleSet::Titration || CheckboxpL->isChecked();
    EditField13->setText(asPL ? QStringLiteral("3") : QStringLiteral("0.0010"));
    // Fixed for all examples because every metal ion in the two tables carries a charge of +2. The
    // ligand's charge varies and comes from the example.
    EditField14->setText(QStringLiteral("+2"));
    EditField15->setText(example.ligandCharge);
    EditField16->setText(tenth);
}

// --- Paint, series caption and the controls that follow the state ---

void WindowKf::paint(Surface &g)
{
    paintConstantLabels(g, QStringLiteral("Kf"), 6, QString(), 0, Kflog[no2]);
    paintDataNote(g, NoteSlot::Metal);
}

void WindowKf::refresh()
{
    // The caption follows how the value is read. Under activity corrections it says -log[L] and
    // not pL, to make clear that a concentration is meant.
    if (pLog[no2] != 1)
        StaticText14->setText(QStringLiteral("Chosen [L]"));
    else if (iDavies[no2] == 1)
        StaticText14->setText(QStringLiteral("Chosen -log[L]"));
    else
        StaticText14->setText(QStringLiteral("Chosen pL"));
    // This note and the volume field occupy the same place in the window. It is therefore shown
    // only while imL is 0, when configureTitration and the mL handler keep the volume field
    // hidden.
    if (isMetalTitration(itype))
        Label10->setVisible(imL == 0);
}

bool WindowKf::offersSeriesCaption() const
{
    return !isStacked(itype);
}
