/*
 * Runs the input window for cyclic voltammetry: fifteen text fields and a scan direction for each
 * series, a choice of three views and four ready examples. The controls are made and preset first
 * and bound afterwards; from then on the switches lead to process, which stores the series no2 and
 * then asks for a repaint. The checks read the shared table cyclic rather than the fields, so
 * storing has to come first. View, species and axis choices sit in shared variables outside that
 * table and are not kept per series.
 */
#include "window_cyclic.h"

#include "numerics/cyclic_examples.h"

#include "numerics/cyclic_voltammetry.h"
#include "numerics/text.h"
#include "render/cyclic_voltammetry.h"
#include "render/formula.h"
#include "render/surface.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

using namespace Module1;

namespace {

// The note slot and title slot of this window.
constexpr int noteSlot = PlotTypes::NoteSlot::Redox;
// The data note starts beside the example buttons.
constexpr int noteLeft = 173;
constexpr int titleSlot = PlotTypes::TitleSlot::Cyclic;

// The drawn captions of the left column, which ends where its fields begin.
constexpr int captionLeft = 15;

// The main window's time slider of the profiles and the caption under it,
// by their design names; nullptr while there is no main window.
template <typename Control>
Control *mainWindowControl(const char *name)
{
    QWidget *main = Shell::mainWindow();
    return main != nullptr ? main->findChild<Control *>(QString::fromLatin1(name)) : nullptr;
}

// The slider and its caption change together or not at all: if either cannot be found in the main
// window, both are left as they are. A slider being shown also takes the keyboard focus, so the
// arrow keys move it at once.
void showTimeSlider(bool shown)
{
    auto *slider = mainWindowControl<QSlider>("Slider1");
    auto *caption = mainWindowControl<QLabel>("Label1");
    if (slider == nullptr || caption == nullptr)
        return;
    slider->setVisible(shown);
    if (shown)
        slider->setFocus();
    caption->setVisible(shown);
}

QString twoLines(const char *first, const char *second)
{
    return QString::fromUtf8(first) + CR + QString::fromUtf8(second);
}

// Whether a formal potential that was typed lies within 0.1 V of the
// initial potential.
bool closeToFormalPotential(int series, float initial)
{
    // Rows 1 and 3 hold the texts of EditField1 and EditField3, the two formal potentials. An
    // empty text is skipped, so a potential nobody typed cannot match. With an initial potential
    // of 0.3, a typed 0.25 differs by 0.05 and counts as close, while 0.5 differs by 0.2 and does
    // not.
    for (int j : {1, 3}) {
        const QString &text = cyclic[j][series];
        if (!text.isEmpty() && std::abs(val(text) - double(initial)) < 0.1)
            return true;
    }
    return false;
}

} // namespace

WindowCyclic::WindowCyclic()
    : InputWindow(Tool::Cyclic, QStringLiteral("Electrochemical Parameters"), 370, 520, DataNote::Drawn)
{
    setObjectName(QStringLiteral("WindowCyclic"));
    // Everything below uses the control pointers that this call fills in, so it has to run first.
    createControls();
    // Bound last, so that the design values raise no events.
    bindNamedStandardControls(
        {.seriesIntro = QStringLiteral("Overlay series "), .activityFields = {}, .logConverted = {}});
    bindHandlers();
    // The profile view names the species buttons while this window is open.
    const QPointer<WindowCyclic> window(this);
    // The sink is handed to the renderer and may be called after this window is gone. It therefore
    // holds a QPointer, which turns null when the window is destroyed, instead of a bare this.
    Render::Cyclic::setSpeciesCaptionSink([window](const std::array<QString, 3> &captions) {
        if (window == nullptr)
            return;
        // Only the three single-species buttons are renamed; the fourth, for all three species,
        // keeps its design caption.
        for (int i = 0; i < 3; ++i)
            window->RadioButton3[i]->setText(captions[i]);
    });
}

void WindowCyclic::createControls()
{
    // Labels without the Shown flag start hidden. Among them are the captions of the left column,
    // StaticText1 to StaticText11, whose texts paintCaptions draws instead. The places of
    // GroupBox6 and Label11 overlap on purpose, since showView shows only one of them at a time.
    build({
        {GroupBox2, {"GroupBox2", {185, 332, 180, 45}, QString()}},
        {PushButton2, {"PushButton2", {205, 349, 30, 22}, "<"}},
        {PushButton3, {"PushButton3", {312, 349, 30, 22}, ">"}},
        {GroupBox5, {"GroupBox5", {187, 166, 173, 48}, "Initial scan direction", Shown}},
        {RadioButton1[1], {"RadioButton1", {277, 186, 78, 20}, "Falling", Shown}},
        {RadioButton1[0], {"RadioButton1", {203, 186, 67, 20}, "Rising", Shown}},
        {PushButton1, {"PushButton1", {233, 267, 80, 20}, "Close", Shown}},
        {StaticText0, {"StaticText0", {7, 5, 317, 20}, "Cyclic voltammetry values", Shown}},
        {EditField5, {"EditField5", {84, 39, 80, 22}, QString(), Shown}},
        {EditField12, {"EditField12", {281, 39, 80, 22}, "0.1", Shown}},
        {EditField1, {"EditField1", {85, 71, 80, 22}, QString(), Shown}},
        {EditField2, {"EditField2", {85, 103, 80, 22}, "1", Shown}},
        {StaticText12, {"StaticText12", {190, 39, 90, 20}, "Scan rate, V/s", Shown}},
        {StaticText5, {"StaticText5", {15, 39, 70, 20}, "mol/L"}},
        {Label3, {"Label3", {190, 1, 178, 38}, twoLines("Initial cannot be outside ", "upper and lower range."),
                  Bold | MultiLine | Warning}},
        {BevelButtonClear, {"BevelButtonClear", {215, 474, 50, 20}, "clear", Shown}},
        {BevelButtonExample1, {"BevelButtonExample1", {5, 472, 80, 20}, "example 1", Shown}},
        {StaticText2, {"StaticText2", {15, 103, 70, 20}, "n1"}},
        {StaticText1, {"StaticText1", {15, 71, 70, 20}, "E\u00b01, volts"}},
        {StaticText13, {"StaticText13", {190, 65, 82, 20}, "Initial volts", Shown}},
        {StaticText14, {"StaticText14", {190, 105, 82, 20}, "Upper volts", Shown}},
        {StaticText15, {"StaticText15", {190, 137, 82, 20}, "Lower volts", Shown}},
        {EditField15, {"EditField15", {281, 137, 80, 22}, QString(), Shown}},
        {EditField14, {"EditField14", {281, 105, 80, 22}, QString(), Shown}},
        {EditField13, {"EditField13", {281, 71, 80, 22}, QString(), Shown}},
        {LabelExample, {"LabelExample", {173, 498, 189, 12}, "identify example", Hidden, 10}},
        {GroupBox1, {"GroupBox1", {187, 216, 173, 46}, "Plot", Shown}},
        {RadioButton2[1], {"RadioButton2", {244, 236, 50, 20}, "V(t)", Shown}},
        {RadioButton2[2], {"RadioButton2", {299, 236, 50, 20}, "C(x)", Shown}},
        {RadioButton2[0], {"RadioButton2", {193, 236, 48, 20}, "i(V)", Shown}},
        {StaticText3, {"StaticText3", {15, 135, 70, 20}, "E\u00b02, volts"}},
        {StaticText4, {"StaticText4", {15, 167, 70, 20}, "n2"}},
        {EditField3, {"EditField3", {85, 135, 80, 22}, QString(), Shown}},
        {LabelOverlay, {"LabelOverlay", {237, 349, 72, 30}, "Overlay \nseries x of x", Centred | MultiLine, 10}},
        {BevelButtonHelp, {"BevelButtonHelp", {265, 474, 50, 20}, "help", Shown}},
        {Label6, {"Label6", {190, 84, 76, 15}, "(rest potential)", Shown, 10}},
        {PushButton4, {"PushButton4", {233, 296, 80, 20}, "Apply", Shown}},
        {BevelButtonExample2, {"BevelButtonExample2", {85, 472, 80, 20}, "example 2", Shown}},
        {BevelButtonExample4, {"BevelButtonExample4", {85, 493, 80, 20}, "example 4", Shown}},
        {LabelEnter, {"LabelEnter", {220, 317, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {Label8, {"Label8", {185, 334, 188, 15}, "Series 1 y-scale used for overlays.", Centred, 10}},
        {CheckBoxIUPAC, {"CheckBoxIUPAC", {244, 212, 100, 20}, "IUPAC axes", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {315, 474, 50, 20}, "keep", Shown}},
        {StaticText11, {"StaticText11", {15, 345, 70, 20}, "kc2, s-1", MultiLine}},
        {StaticText10, {"StaticText10", {15, 320, 70, 20}, "ke2, cm/s"}},
        {StaticText9, {"StaticText9", {15, 295, 70, 20}, "kc1, s-1", MultiLine}},
        {StaticText8, {"StaticText8", {15, 270, 70, 20}, "ke1, cm/s"}},
        {StaticText7, {"StaticText7", {15, 245, 70, 20}, "D, cm2/s"}},
        {StaticText6, {"StaticText6", {15, 220, 70, 20}, "A, cm2"}},
        {Editfield4, {"Editfield4", {85, 167, 80, 22}, QString(), Shown}},
        {EditField11, {"EditField11", {85, 349, 80, 22}, "0", Shown}},
        {EditField10, {"EditField10", {85, 324, 80, 22}, "1", Shown}},
        {EditField9, {"EditField9", {85, 299, 80, 22}, "0", Shown}},
        {EditField8, {"EditField8", {85, 274, 80, 22}, "1", Shown}},
        {EditField7, {"EditField7", {85, 249, 80, 22}, "0.00001", Shown}},
        {EditField6, {"EditField6", {85, 224, 80, 22}, "0.0314", Shown}},
        {BevelButtonExample3, {"BevelButtonExample3", {5, 493, 80, 20}, "example 3", Shown}},
        {Label5, {"Label5", {10, 450, 350, 25}, "Later-in-time concentration-lines are brighter colors.\n",
                  Bold | Centred | MultiLine}},
        {Label11, {"Label11", {10, 384, 350, 62},
                   "Set initial potential to a voltage where the distribution diagram shows the initial "
                   "chemical species to be the main species. Set upper and lower to scan through the E\u00b0.",
                   Shown | MultiLine}},
        {PushButton7, {"PushButton7", {30, 442, 310, 20}, "Show plotted Time, Volts, and Current data", Shown | Bold}},
        {Label9, {"Label9", {7, 204, 176, 15}, "Normally unchanged (clear resets)", Shown, 10}},
        {Separator1, {"Separator1", {5, 197, 170, 5}, QString(), Shown}},
        {Separator2, {"Separator2", {5, 377, 170, 5}, QString(), Shown}},
        {Separator3, {"Separator3", {175, 200, 5, 177}, QString(), Shown}},
        {GroupBox6, {"GroupBox6", {5, 385, 360, 68}, "Plot", Shown}},
        {RadioButton3[1], {"RadioButton3", {130, 404, 110, 20}, "Reduced", Shown}},
        {RadioButton3[2], {"RadioButton3", {240, 404, 120, 20}, "Twice reduced"}},
        {RadioButton3[0], {"RadioButton3", {10, 404, 120, 20}, "Initial"}},
        {RadioButton3[3], {"RadioButton3", {10, 426, 350, 20}, "All three species offset"}},
    });
    // These presets are made before bindHandlers connects anything, so they change neither the
    // shared state nor the stored series.
    RadioButton1[0]->setChecked(true);
    RadioButton2[0]->setChecked(true);
    RadioButton3[0]->setChecked(true);
    CheckBoxIUPAC->setChecked(true);
    // The right column comes first from top to bottom, scan rate to lower volts, then the left
    // column from top to bottom. EditField5 stands at the top of the left column and so precedes
    // EditField1.
    setTabStops({EditField12, EditField13, EditField14, EditField15, EditField5, EditField1, EditField2,
                 EditField3, Editfield4, EditField6, EditField7, EditField8, EditField9, EditField10,
                 EditField11});
}

void WindowCyclic::bindHandlers()
{
    // The index passed to each handler is the button's position in its array, not its position in
    // the design table. That number is stored as icyclic and icxbutton, so reordering an array
    // would change what the stored values select.
    bindRadioSet({RadioButton1.begin(), RadioButton1.end()},
                 [this](int index) { RadioButton1_ValueChanged(index); });
    bindRadioSet({RadioButton2.begin(), RadioButton2.end()},
                 [this](int index) { RadioButton2_ValueChanged(index); });
    bindRadioSet({RadioButton3.begin(), RadioButton3.end()},
                 [this](int index) { RadioButton3_ValueChanged(index); });
    connect(CheckBoxIUPAC, &QCheckBox::toggled, this, &WindowCyclic::CheckBoxIUPAC_ValueChanged);
    connect(PushButton7, &QPushButton::clicked, this, &WindowCyclic::PushButton7_Pressed);
    bindExampleButtons({BevelButtonExample1, BevelButtonExample2, BevelButtonExample3, BevelButtonExample4},
                       [this](int button) { BevelButtonExample_Pressed(button); });
}

// Maps a parameter number from 1 to 15 to its field. The same number is the row in cyclic, and one
// more than the index in an example's texts, so this order must match both. There is no range
// check: n = 0 or 16 would read outside the array.
QLineEdit *WindowCyclic::parameterField(int n) const
{
    const std::array<QLineEdit *, 15> fields = {EditField1,  EditField2,  EditField3,  Editfield4,
                                                EditField5,  EditField6,  EditField7,  EditField8,
                                                EditField9,  EditField10, EditField11, EditField12,
                                                EditField13, EditField14, EditField15};
    return fields[n - 1];
}

// --- Series data ---

void WindowCyclic::storeSeries(int k)
{
    trace("store", k);
    // Row 0 takes the note, rows 1 to 15 the field texts exactly as typed, and row 16 the scan
    // direction as a word. retrieveSeries reads the same layout, so the two must change together.
    cyclic[0][k] = name[noteSlot];
    for (int n = 1; n <= 15; ++n)
        cyclic[n][k] = parameterField(n)->text();
    cyclic[16][k] = RadioButton1[1]->isChecked() ? QStringLiteral("falling") : QStringLiteral("rising");
}

void WindowCyclic::retrieveSeries(int k)
{
    trace("retrieve", k);
    {
        // The radio button handlers test doprocess before they process, so the guard keeps them
        // from processing a series that is only partly filled in. It lasts until the end of this
        // block.
        ProcessingOff filling;
        name[noteSlot] = cyclic[0][k];
        for (int n = 1; n <= 15; ++n)
            parameterField(n)->setText(cyclic[n][k]);
        // Any text other than "falling", an empty one included, selects Rising. The fields and the
        // direction are set ahead of the axes box because a change of that box runs process, which
        // stores the series no2.
        RadioButton1[cyclic[16][k] == QLatin1String("falling") ? 1 : 0]->setChecked(true);
        // Its handler processes whatever the guard.
        CheckBoxIUPAC->setChecked(IUPAC == 1);
        // The clamp keeps a stray value from indexing past the three buttons: an icyclic of 5
        // would select button 2, the C(x) view. If that changes the selection, the handler writes
        // the clamped value back to icyclic.
        RadioButton2[std::clamp(icyclic, 0, 2)]->setChecked(true);
        // Four buttons here, so the upper bound is 3.
        RadioButton3[std::clamp(icxbutton, 0, 3)]->setChecked(true);
        requestRepaint();
    }
}

void WindowCyclic::process()
{
    trace("process");
    // Stored before the repaint, because refresh and checkMessage read the series from cyclic and
    // would otherwise judge the previous values.
    store(no2);
    repaintAfterProcess(true);
}

void WindowCyclic::overlay()
{
    InputWindow::overlay();
    // The series number matters only while overlaying with at least two series. With no = 2 and
    // no2 = 2 the title reads "Select series 2 species to appear in concentration plot"; with no =
    // 1 it names no series.
    const bool series = io == 1 && no >= 2;
    Label8->setVisible(series);
    GroupBox6->setTitle(series ? QStringLiteral("Select series ") + QString::number(no2) +
                                     QStringLiteral(" species to appear in concentration plot")
                               : QStringLiteral("Select species to appear in concentration plot"));
}

// --- Opening and closing ---

void WindowCyclic::configureForType()
{
    // Only Close, Apply, < and > grow to 30 pixels.
    PushButton7->resize(PushButton7->width(), 20);
    // Called directly because a radio button that is already selected raises no change, and the
    // visible controls must still match icyclic.
    showView(icyclic);
}

void WindowCyclic::Event_Closing()
{
    // Only the C(x) view puts the time slider into the main window, so the other two views leave
    // nothing to take away.
    if (icyclic != 2)
        return;
    showTimeSlider(false);
    if (icxbutton == 3)
        Shell::requestMainRepaint();
}

// --- Switches and buttons ---

void WindowCyclic::RadioButton1_ValueChanged(int)
{
    // The index is not needed: storeSeries reads the direction from the button itself.
    if (doprocess)
        process();
}

void WindowCyclic::RadioButton2_ValueChanged(int index)
{
    // The view is recorded and the controls are switched even while processing is off, so
    // retrieveSeries also brings the right controls up; only the processing waits for doprocess.
    icyclic = index;
    showView(index);
    if (doprocess)
        process();
}

void WindowCyclic::showView(int view)
{
    const bool profiles = view == 2;
    // The two sets share one strip of the window: GroupBox6 spans 385 to 453 from the top and
    // Label11 384 to 446. They must therefore be switched in opposite directions, never shown
    // together.
    setControlsVisible({Label5, GroupBox6, RadioButton3[0], RadioButton3[1], RadioButton3[2], RadioButton3[3]},
                       profiles);
    setControlsVisible({Label11, PushButton7}, !profiles);
    showTimeSlider(profiles);
    // The C(x) view hides PushButton7, which opens the data window, so a data window still open is
    // closed as well.
    if (profiles && WindowEDataisopen)
        Tools::close(Tool::EData);
}

void WindowCyclic::RadioButton3_ValueChanged(int index)
{
    // Values 0 to 2 choose a single species and 3 all three offset; Event_Closing tests for that
    // 3.
    icxbutton = index;
    if (doprocess)
        process();
}

void WindowCyclic::CheckBoxIUPAC_ValueChanged()
{
    // Unlike the radio handlers, this one does not test doprocess, so a changed box processes at
    // once even while retrieveSeries fills the window.
    IUPAC = CheckBoxIUPAC->isChecked() ? 1 : 0;
    process();
}

void WindowCyclic::PushButton7_Pressed()
{
    // With the data window already open, the button only processes again.
    if (!WindowEDataisopen)
        Tools::instance(Tool::EData);
    process();
}

void WindowCyclic::beforeKeep()
{
    // The C(x) view has no data table to keep, and showView closes the data window there, so it is
    // not opened again for the record.
    if (icyclic >= 2)
        return;
    if (!WindowEDataisopen)
        Tools::instance(Tool::EData);
    // The record reads the table at once, before the plot is drawn again.
    Render::Cyclic::fillTable();
}

// --- Examples and clear ---

namespace {

// Parameter numbers start at 1 and the texts at index 0: for n = 5, texts[4] goes into EditField5,
// the concentration. All fifteen fields are overwritten, so nothing of the previous series remains
// in them.
void fill(const WindowCyclic &window, const CyclicExamples::Fields &texts)
{
    for (int n = 1; n <= 15; ++n)
        window.parameterField(n)->setText(QString::fromLatin1(texts[n - 1]));
}

} // namespace

void WindowCyclic::BevelButtonExample_Pressed(int button)
{
    // Buttons count from 1 and the examples from 0, so button 3 takes examples[2].
    const CyclicExamples::Example &example = CyclicExamples::examples[button - 1];
    fillAndApply([this, &example] {
        fill(*this, example.fields);
        name[noteSlot] = QString::fromLatin1(example.note);
        mytitle[titleSlot] = name[noteSlot];
        // Direction is an index into the buttons: 0 is Rising, 1 is Falling.
        RadioButton1[example.direction]->setChecked(true);
        // An example names two species buttons, and the axis convention in force when it is chosen
        // decides between them. Both must lie within 0 to 3.
        RadioButton3[IUPAC != 0 ? example.speciesIupac : example.speciesOther]->setChecked(true);
    });
}

void WindowCyclic::clearFields()
{
    fill(*this, CyclicExamples::cleared);
    // The note becomes a single space, while the title becomes truly empty.
    name[noteSlot] = QStringLiteral(" ");
    mytitle[titleSlot].clear();
}

// --- Input checks and paint ---

QString WindowCyclic::checkMessage() const
{
    // Narrowed to float because maxx and minx are floats, so an initial value typed the same as a
    // limit compares equal to it. As a double, 0.1 would lie just below the float 0.1 of a lower
    // limit and be reported as outside. The first message that applies is the one shown, so the
    // order of the checks matters.
    const float initial = float(val(cyclic[13][no2]));
    const double rate = val(cyclic[12][no2]);
    if (rate == 0)
        return twoLines("Scan rate is required.", "Try 0.1 volts/sec.");
    // Tested before the initial value: with upper -0.5, lower 0.5 and initial 0, the next check
    // would blame the initial value although the limits are swapped.
    if (maxx < minx)
        return QStringLiteral("Upper must be more positive than lower volts.");
    if (initial > maxx || initial < minx)
        return twoLines("Initial cannot be outside", "upper and lower range.");
    // Why the series draws nothing comes before advice on values that draw.
    if (QString problem = CyclicVoltammetry::warning(no2); !problem.isEmpty())
        return problem;
    // The limits themselves are accepted: exactly 2 volts passes here, and exactly -2.5 passes the
    // next check.
    if (maxx > 2.0f)
        return twoLines("Upper volts is too large", "for a real solvent.");
    if (minx < -2.5f)
        return twoLines("Lower volts is too small", "for a real solvent.");
    // An empty initial field gets no advice, since nothing was typed that could be too close.
    if (!cyclic[13][no2].isEmpty() && closeToFormalPotential(no2, initial))
        return twoLines("Initial volts should not be", "close to a redox potential.");
    return QString();
}

void WindowCyclic::refresh()
{
    // Both limits must be set before checkMessage runs, because it compares against maxx and minx
    // instead of reading rows 14 and 15 itself.
    maxx = float(val(cyclic[14][no2]));
    minx = float(val(cyclic[15][no2]));
    const QString message = checkMessage();
    Label3->setText(message);
    Label3->setVisible(!message.isEmpty());
}

void WindowCyclic::paint(Surface &g)
{
    paintCaptions(g);
    paintDataNote(g, noteSlot, noteLeft);
}

void WindowCyclic::paintCaptions(Surface &g) const
{
    // Each y follows the design top of its field: 15 pixels below it for the upper five (39 gives
    // 54) and 17 below for the lower six (224 gives 241). Moving a field in createControls means
    // changing the number here too.
    struct Caption {
        QString text;
        int y;
    };
    const QString formal = QStringLiteral("E") + symbol_degree;
    // Each rate constant's letter is drawn 3 pixels lower into the gap its
    // caption leaves between "k" and the digit.
    const Caption captions[] = {
        {QStringLiteral("mol/L"), 54},        {formal + QStringLiteral("1, volts"), 86},
        {QStringLiteral("n1"), 118},          {formal + QStringLiteral("2, volts"), 150},
        {QStringLiteral("n2"), 182},          {QStringLiteral("A, cm+2"), 241},
        {QStringLiteral("D, cm+2/s"), 266},   {QStringLiteral("k  1, cm/s"), 291},
        {QStringLiteral("  e"), 294},         {QStringLiteral("k  1, s-1"), 316},
        {QStringLiteral("  c"), 319},         {QStringLiteral("k  2, cm/s"), 341},
        {QStringLiteral("  e"), 344},         {QStringLiteral("k  2, s-1"), 366},
        {QStringLiteral("  c"), 369},
    };
    // The column ends where the fields begin; where a caption is too wide
    // for it, the column is drawn in the size that fits the widest.
    QStringList texts;
    // All captions go into one room, so that one size is found for the whole column; measured one
    // by one, they could come out at different sizes.
    for (const Caption &caption : captions)
        texts << caption.text;
    // EditField5 starts at 84, one pixel left of the fields below it, so a caption that clears it
    // clears them all. The call leaves the surface at the size it found, and the drawing below
    // relies on that.
    fittedSize(g, {{texts, captionLeft, EditField5}});
    for (const Caption &caption : captions)
        subscript(g, caption.text, captionLeft, caption.y);
    // Puts the window's own size back, as paint draws the data note on the same surface next.
    g.setFontSize(fontPixels());
}
