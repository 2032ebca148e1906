/*
 * Edits the constant, concentrations and initial volume of one precipitation series, moving them
 * between the fields and shared arrays indexed by series. process stores the series no2 and then
 * asks for a repaint. Storing keeps both the parsed numbers and the typed texts, and retrieving
 * refills the fields from the texts alone, so an entry comes back as it was typed. The check boxes
 * set shared flags and rerun process only while doprocess is set. The note of the series travels
 * in row 0 of Kstext and doubles as the plot title.
 */
#include "window_ks.h"

#include "numerics/text.h"
#include "render/surface.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Module1;

namespace {

// The built-in example of a plot type: silver chloride titrated at 0.1
// mol/L, or silver iodide at the stacked concentrations.
struct SolubilityExample {
    int type;
    const char *logK;
    const char *K;
    const char *note;
    bool withConcentrations; // the stacked titration sets its own
};

// K and log K are separate texts for the same salt; fillExample picks one by the Log K box and
// nothing converts between them.
constexpr SolubilityExample examples[] = {
    {23, "-9.7", "1.8e-10", "0.1 M Ag+ titrated with 0.1 M Cl-", true},
    {24, "-16.08", "8.3e-17", "Ag+ with I-", false},
};

// Returns null for a type other than 23 or 24, so the caller has to test the result. The pointer
// leads into a constant table and does not expire.
const SolubilityExample *exampleOf(int type)
{
    for (const SolubilityExample &example : examples) {
        if (example.type == type)
            return &example;
    }
    return nullptr;
}

} // namespace

WindowKs::WindowKs()
    : InputWindow(Tool::Ks, QStringLiteral("Solubility Constant"), 370, 275, DataNote::Drawn)
{
    setObjectName(QStringLiteral("WindowKs"));
    createControls();
    // Bound last, so that the design values raise no events.
    bindNamedStandardControls({.seriesIntro = QStringLiteral("Overlay series "),
                               .activityFields = {},
                               .kCaption = QStringLiteral("K values (may use E notation)"),
                               .logKCaption = QStringLiteral("Log K values"),
                               .logKFlags = &Kslog,
                               .logConverted = {}});
    bindHandlers();
}

void WindowKs::createControls()
{
    // Label9 and the initial volume pair (StaticText15 and EditField12) occupy the same strip near
    // y = 131, so they must not show together: the pair appears when mL is ticked, Label9 when it
    // is not.
    build({
        {GroupBox2, {"GroupBox2", {220, 205, 140, 28}, QString()}},
        {PushButton2, {"PushButton2", {222, 206, 30, 22}, "<"}},
        {EditField1, {"EditField1", {145, 66, 80, 22}, QString(), Shown}},
        {EditField8, {"EditField8", {145, 98, 80, 22}, QString(), Shown}},
        {EditField12, {"EditField12", {145, 130, 80, 22}, QString()}},
        {EditField2, {"EditField2", {145, 35, 80, 22}, QString(), Shown}},
        {StaticText1, {"StaticText1", {5, 67, 130, 60}, "Total analyte, mol/L", Shown | RightAligned | MultiLine}},
        {CheckboxLogK, {"CheckboxLogK", {15, 163, 80, 20}, "Log K", Shown}},
        {StaticText9, {"StaticText9", {5, 99, 130, 20}, "Titrant, mol/L", Shown | RightAligned}},
        {CheckboxmL, {"CheckboxmL", {100, 163, 50, 20}, "mL", Shown}},
        {StaticText15, {"StaticText15", {5, 131, 130, 20}, "Initial volume, mL", RightAligned}},
        {CheckboxAnalyte, {"CheckboxAnalyte", {248, 67, 117, 20}, "Plot analyte", Shown}},
        {CheckboxTitrant, {"CheckboxTitrant", {248, 99, 117, 20}, "Plot titrant", Shown}},
        {StaticText3, {"StaticText3", {232, 35, 100, 20}, "for 1:1 reaction", Shown}},
        {BevelButtonClear, {"BevelButtonClear", {226, 237, 45, 20}, "clear", Shown}},
        {BevelButtonExample, {"BevelButtonExample", {161, 237, 65, 20}, "example", Shown}},
        {StaticText8, {"StaticText8", {15, 3, 350, 20}, "K values (may use E notation)", Shown}},
        {LabelExample, {"LabelExample", {163, 260, 200, 12}, "identify example", Hidden, 10}},
        {LabelOverlay, {"LabelOverlay", {255, 206, 72, 30}, "Overlay \nseries x of x", Centred | MultiLine, 10}},
        {PushButton3, {"PushButton3", {327, 206, 30, 22}, ">"}},
        {PushButton1, {"PushButton1", {251, 130, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {251, 161, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {238, 181, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {BevelButtonHelp, {"BevelButtonHelp", {271, 237, 45, 20}, "help", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {316, 237, 45, 20}, "keep", Shown}},
        {Label9, {"Label9", {20, 132, 204, 15}, "Graph shows fraction titrated", Hidden, 12}},
        // The "s" under the end of the constant's label reads as K with a subscript s.
        {StaticText4, {"StaticText4", {5, 38, 130, 19}, "s", Shown | RightAligned}},
        {StaticText2, {"StaticText2", {5, 35, 122, 19}, "K", Shown | RightAligned}},
    });
    // The constant comes first, as it stands at the top of the window, although its field is
    // created after the others.
    setTabStops({EditField2, EditField1, EditField8, EditField12});
}

void WindowKs::bindHandlers()
{
    // The Log K box has a handler in the base as well. Qt runs slots in the order they were
    // connected, so bindHandlers must stay after bindNamedStandardControls for the base to act
    // first.
    for (auto [box, handler] : {std::pair{CheckboxLogK, &WindowKs::CheckboxLogK_ValueChanged},
                                std::pair{CheckboxmL, &WindowKs::CheckboxmL_ValueChanged},
                                std::pair{CheckboxAnalyte, &WindowKs::CheckboxAnalyte_ValueChanged},
                                std::pair{CheckboxTitrant, &WindowKs::CheckboxTitrant_ValueChanged}})
        connect(box, &QCheckBox::toggled, this, handler);
    connect(BevelButtonExample, &QPushButton::clicked, this, &WindowKs::BevelButtonExample_Pressed);
}

// --- Series data ---

QList<SeriesRecord::Row> WindowKs::recordRows() const
{
    // Storing and retrieving share this list, which keeps a field paired with its row in both
    // directions. Row 0 is absent because it holds the note, which storeSeries and retrieveSeries
    // copy themselves.
    return {{1, EditField1}, {2, EditField8}, {3, EditField12}, {4, EditField2}};
}

void WindowKs::storeSeries(int k)
{
    trace("store", k);
    // Precipitation titrations take no activity corrections.
    ionicstrength[k] = 0;
    // The flag of series k, not the state of the check box, decides whether the text is read as K
    // or as log K.
    Ks[1][1][k] = SeriesRecord::constantOf<float>(EditField2, Kslog[k] == 1);
    C[k] = SeriesRecord::numberOf(EditField1);
    B[k] = SeriesRecord::numberOf(EditField8);
    mL[k] = SeriesRecord::numberOf(EditField12);
    Kstext[0][k] = name[PlotTypes::NoteSlot::Solubility];
    SeriesRecord::storeTexts(Kstext, k, recordRows());
}

void WindowKs::retrieveSeries(int k)
{
    trace("retrieve", k);
    // Keeps the refilling from being taken for edits, which would process the series while only
    // some of its fields are filled.
    ProcessingOff filling;
    // The note has to be restored before the title is copied from it; in the reverse order the
    // title would show the previous series.
    name[PlotTypes::NoteSlot::Solubility] = Kstext[0][k];
    // The plot's title is the series', whatever another series was cleared to.
    mytitle[PlotTypes::TitleSlot::Precipitation] = name[PlotTypes::NoteSlot::Solubility];
    SeriesRecord::retrieveTexts(Kstext, k, recordRows());
    showConstantLabel();
    requestRepaint();
}

void WindowKs::process()
{
    trace("process");
    // Stored before the repaint is requested, so that the plot is drawn from the values now in the
    // fields.
    store(no2);
    repaintAfterProcess(true);
}

// --- Opening by plot type ---

void WindowKs::configureForType()
{
    mytitle[PlotTypes::TitleSlot::Precipitation] = name[PlotTypes::NoteSlot::Solubility];
    CheckboxLogK->setChecked(Kslog[no2] == 1);
    // setChecked emits toggled only on a real change. That is enough for the volume field, which
    // starts hidden while its box starts unticked.
    CheckboxmL->setChecked(imL == 1);
    CheckboxAnalyte->setChecked(ianalyte == 1);
    CheckboxTitrant->setChecked(ititrant == 1);
    const bool stacked = PlotTypes::isStacked(itype);
    if (stacked)
        StaticText1->setText(stackedConcentrationNote());
    // In a stacked titration StaticText1 carries the concentrations over 60 pixels, from y = 67 to
    // 127, and would run across StaticText9 at 99. The hidden fields keep their text, and
    // storeSeries still reads them.
    setControlsVisible({EditField1, StaticText9, EditField8}, !stacked);
}

// --- Handlers ---

void WindowKs::CheckboxLogK_ValueChanged()
{
    // The base has recorded the choice and captioned the constants.
    showConstantLabel();
}

void WindowKs::showConstantLabel()
{
    StaticText2->setText(CheckboxLogK->isChecked() ? QStringLiteral("Log K") : QStringLiteral("K"));
}

void WindowKs::CheckboxmL_ValueChanged()
{
    const bool checked = CheckboxmL->isChecked();
    imL = checked ? 1 : 0;
    // The visibility follows the box even when doprocess is off, so that opening the window or
    // loading its state leaves the right controls showing.
    setControlsVisible({StaticText15, EditField12}, checked);
    if (doprocess)
        process();
}

void WindowKs::CheckboxAnalyte_ValueChanged()
{
    ianalyte = CheckboxAnalyte->isChecked() ? 1 : 0;
    if (doprocess)
        process();
}

void WindowKs::CheckboxTitrant_ValueChanged()
{
    ititrant = CheckboxTitrant->isChecked() ? 1 : 0;
    if (doprocess)
        process();
}

// Empties the texts, the note and the title but leaves the check boxes alone. The stored numbers
// of the series change only when it is stored again.
void WindowKs::clearFields()
{
    for (QLineEdit *field : {EditField1, EditField2, EditField8, EditField12})
        field->clear();
    name[PlotTypes::NoteSlot::Solubility].clear();
    mytitle[PlotTypes::TitleSlot::Precipitation].clear();
}

void WindowKs::BevelButtonExample_Pressed()
{
    fillAndApply([this] { fillExample(); });
}

// With type 23 and Log K ticked this gives "-9.7", 0.1 for both concentrations and a volume of 50.
// With type 24 the concentration fields stay untouched. For a type without an example only the
// volume, the scale and the analyte box are set, and the title repeats the present note.
void WindowKs::fillExample()
{
    EditField12->setText(QStringLiteral("50"));
    iscale = 0;
    if (const SolubilityExample *example = exampleOf(itype)) {
        if (example->withConcentrations) {
            EditField1->setText(QStringLiteral("0.1"));
            EditField8->setText(QStringLiteral("0.1"));
        }
        EditField2->setText(QString::fromLatin1(CheckboxLogK->isChecked() ? example->logK : example->K));
        name[PlotTypes::NoteSlot::Solubility] = QString::fromLatin1(example->note);
    }
    mytitle[PlotTypes::TitleSlot::Precipitation] = name[PlotTypes::NoteSlot::Solubility];
    // Ensures that at least one curve is switched on, even if both boxes were unticked; the
    // titrant box stays as the user left it.
    CheckboxAnalyte->setChecked(true);
}

// --- Paint and the controls that follow the state ---

void WindowKs::paint(Surface &g)
{
    // Beside the example button, where the hidden example label stands.
    paintDataNote(g, PlotTypes::NoteSlot::Solubility, LabelExample->x());
}

void WindowKs::refresh()
{
    // The counterpart of CheckboxmL_ValueChanged: the label gives up its place as soon as the
    // volume field needs it.
    Label9->setVisible(imL == 0);
}
