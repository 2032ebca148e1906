/*
 * Carries the work the input windows share: it moves one series at a time between the window's
 * controls and the arrays of Module1, answers the standard buttons and boxes, and draws the
 * constant labels and the data note. A window binds its standard controls first; their bodies then
 * call back into the window's own virtual steps. Module1::no2 is the series on show, so it must be
 * stored before no2 moves and retrieved afterwards. Module1::doprocess gates the computing:
 * controls are filled under a ProcessingOff object, and Apply is pressed once that object is gone.
 */
#include "input_window.h"

#include "caption_fit.h"
#include "cut_short.h"

#include "numerics/p_values.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/labels.h"
#include "render/surface.h"
#include "services/keep.h"
#include "services/shell.h"
#include "state/module1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

InputWindow::InputWindow(Tool tool, const QString &title, int width, int height, DataNote note)
    : ToolWindow(tool, title, width, height, Keyboard::TabStopsOnly), dataNote(note)
{
}

void InputWindow::refreshControls()
{
    refresh();
    overlay();
}

void InputWindow::repaintAfterProcess(bool plotToo)
{
    if (Module1::doprocess)
        requestRepaint();
    // The other windows are asked whether processing is on or not; only this window's own repaint
    // waits for it.
    Companions::requestRepaint(Tool::Title);
    if (plotToo)
        Shell::requestMainRepaint();
}

void InputWindow::fillAndApply(const std::function<void()> &fill)
{
    {
        // The block must end before the click below: applyPressed does nothing while processing is
        // off, so a click inside it would compute nothing.
        ProcessingOff filling;
        fill();
    }
    controls.apply->click();
}

namespace {

// The left edge of the constant fields, beside their drawn labels.
constexpr int constantFieldsLeft = 70;

} // namespace

void InputWindow::buildConstantColumn(std::array<QLineEdit *, 6> &fields,
                                      const std::array<QLabel **, 6> &sixthToFirstLabel,
                                      const char *symbol, int labelLeft, int top)
{
    const int pitch = 35;
    for (int row = 0; row < 6; ++row)
        build({{fields[row], {"EditField2", {constantFieldsLeft, top + row * pitch, 80, 22}, QString(), Shown}}});
    // The labels are built from the sixth row up, while the array also starts at the sixth. Row 5
    // gives StaticText7, "Log " + symbol + "6", at top + 175 and goes to entry 0; row 0 gives
    // StaticText2 and goes to entry 5.
    for (int row = 5; row >= 0; --row) {
        const QByteArray name = QStringLiteral("StaticText%1").arg(row + 2).toLatin1();
        build({{*sixthToFirstLabel[5 - row],
                {name.constData(), {labelLeft, top + row * pitch, 52, 20},
                 QStringLiteral("Log %1%2").arg(QLatin1String(symbol)).arg(row + 1)}}});
    }
}

void InputWindow::paintConstantLabels(Surface &g, const QString &name1, int count1, const QString &name2,
                                      int count2, int logFlag) const
{
    const int size = fontPixels();
    // The labels may reach to 70 - 2 = 68 pixels, two short of the fields. The size is set before
    // the labels are drawn and put back afterwards, so later drawing on the surface keeps the
    // window's font.
    g.setFontSize(Module1::labelSize(g, name1, count1, name2, count2, logFlag, constantFieldsLeft - 2, size,
                                     CaptionFit::smallestReadPixels));
    Module1::label(g, name1, count1, name2, count2, logFlag);
    g.setFontSize(size);
}

QString InputWindow::stackedConcentrationNote()
{
    return QStringLiteral("Titrant and analyte") + Module1::CR + QStringLiteral("will have same mol/L") +
           Module1::CR + QStringLiteral("(see key on plot)");
}

bool InputWindow::showSolveCursor(std::optional<float> found, const QString &noAnswer)
{
    // The optional itself is tested, not its number, so a value of 0 that was found still gives a
    // line. cursor_pos holds either the value's text or the message, and icursor says which.
    Module1::icursor = found ? 1 : 2;
    Module1::cursor_pos = found ? Module1::pValueText(*found) : noAnswer;
    return found.has_value();
}

void InputWindow::markChosenValue(const QString &chosen)
{
    // The text is kept even where it is no number. icursor then becomes 0, not the 2 that
    // showSolveCursor sets for a message.
    Module1::cursor_pos = chosen;
    Module1::icursor = Module1::readsAsNumber(chosen) ? 1 : 0;
}

void InputWindow::switchSolveView(const std::array<QRadioButton *, 2> &radio, int &style, int withTotal,
                                  std::initializer_list<QWidget *> total)
{
    using Module1::itype;
    const bool distribution = radio[0]->isChecked();
    style = distribution ? -1 : 1;
    Module1::iscale = 0;
    const int chosen = PlotTypes::solveView(itype, distribution);
    // The total's controls are switched only when the view really changes. The type and style are
    // recorded even with processing off; only the computing is left out then.
    if (chosen != itype) {
        itype = chosen;
        if (PlotTypes::solvesAlike(itype, withTotal))
            setControlsVisible(total, !distribution);
    }
    if (Module1::doprocess)
        process();
}

bool InputWindow::visible(const QWidget *control)
{
    // isVisible() would be false for every control until the window is on the screen, so a choice
    // based on it would go wrong during opening. isHidden() asks only about the control itself.
    return !control->isHidden();
}

void InputWindow::paintDataNote(Surface &g, int slot)
{
    paintDataNote(g, slot, Module1::nameleft[slot]);
}

int InputWindow::notePixels() const
{
    // A window font of 13 pixels gives a note of 11, unless the smallest read size is larger.
    return std::max(CaptionFit::smallestReadPixels, fontPixels() - 2);
}

int InputWindow::noteHeight() const
{
    QFont noteFont = font();
    noteFont.setPixelSize(notePixels());
    // A raised charge reaches a quarter line above the line.
    return static_cast<int>(std::ceil(1.25 * QFontMetricsF(noteFont).height())) + 2;
}

int InputWindow::roomBelowControls() const
{
    // The room depends on the kind of window, not on whether a note has been typed, so an empty
    // note still has its strip.
    return dataNote == DataNote::None ? 0 : noteHeight();
}

void InputWindow::paintDataNote(Surface &g, int slot, int left)
{
    const QString &typed = Module1::name[slot];
    if (!typed.isEmpty() && repaints(QRect(0, height() - noteHeight(), width(), noteHeight()))) {
        // The note is fitted to the strip's width left free, then moved
        // left from `left` as far as it must.
        const double start = noteStart(left);
        const TextRoom strip({typed}, start, double(width() - 2));
        fittedSize(g, {strip}, notePixels());
        const QString note = CutShort::formula(g, typed, strip.width);
        const double across = width() - 4;
        // In a window 300 wide `across` is 296. A note 80 wide with `left` 200 stays at 200; one
        // 150 wide moves to 146. It never moves left of `start`, where it would run into a
        // control.
        const double x = std::max(start, std::min<double>(left, across - g.textWidth(note)));
        // The descent is taken off so that the letters' tails end 2 pixels above the edge: height
        // 200, text height 13 and ascent 10 give a baseline of 195.
        const double baseline = height() - 2 - (g.textHeight() - g.ascent());
        Module1::subscript(g, note, static_cast<float>(x), static_cast<float>(baseline));
    }
    g.setFontSize(fontPixels());
}

double InputWindow::noteStart(int left) const
{
    // Clear of what lies left of the note on its line.
    QFont noteFont = font();
    // The unfitted note size is used because the start must be known before the note can be fitted
    // to the room right of it.
    noteFont.setPixelSize(notePixels());
    const QRect line(0, height() - 2 - static_cast<int>(std::ceil(QFontMetricsF(noteFont).height())), left, height());
    double start = 2;
    for (const QWidget *child : findChildren<QWidget *>()) {
        const QRect place(child->mapTo(this, QPoint(0, 0)), child->size());
        // The last control on the line decides. One at x 10 and 60 wide ends at pixel 69, so the
        // note may start at 72. Controls that begin at `left` or beyond do not count.
        if (child->isVisibleTo(this) && place.intersects(line) && place.left() < left)
            start = std::max<double>(start, place.right() + 3);
    }
    return start;
}

void InputWindow::trace(const char *handler) const
{
    Shell::trace(objectName() + QLatin1Char('.') + QLatin1String(handler));
}

void InputWindow::trace(const char *handler, int k) const
{
    Shell::trace(objectName() + QLatin1Char('.') + QLatin1String(handler) +
                 QStringLiteral(", ") + QString::number(k));
}

// --- The standard controls ---

void InputWindow::bindStandardControls(const StandardControls &standardControls)
{
    // The record is copied, since the bodies read it at every press. Bind once only: connect adds
    // to earlier connections, so a second call with the same buttons would run each body twice.
    controls = standardControls;
    const auto bind = [this](QPushButton *button, void (InputWindow::*body)()) {
        if (button != nullptr)
            connect(button, &QPushButton::clicked, this, body);
    };
    bind(controls.apply, &InputWindow::applyPressed);
    bind(controls.help, &InputWindow::helpPressed);
    bind(controls.keep, &InputWindow::keepPressed);
    bind(controls.clear, &InputWindow::clearPressed);
    if (controls.previous != nullptr)
        connect(controls.previous, &QPushButton::clicked, this, [this] { stepSeries(-1); });
    if (controls.next != nullptr)
        connect(controls.next, &QPushButton::clicked, this, [this] { stepSeries(1); });
    if (controls.close != nullptr)
        connect(controls.close, &QPushButton::clicked, this, &QWidget::close);
    if (controls.activity != nullptr)
        connect(controls.activity, &QCheckBox::toggled, this, &InputWindow::activityChanged);
    if (controls.logK != nullptr)
        connect(controls.logK, &QCheckBox::toggled, this, &InputWindow::logKChanged);
}

void InputWindow::bindNamedStandardControls(StandardControls own)
{
    // The class searched for comes from the member's own type. The controls must already exist; a
    // name not found leaves null, also over a pointer the caller had put in `own`.
    const auto named = [this]<typename Control>(Control *&target, const char *name) {
        target = findChild<Control *>(QString::fromLatin1(name));
    };
    named(own.previous, "PushButton2");
    named(own.next, "PushButton3");
    named(own.seriesCaption, "LabelOverlay");
    named(own.seriesFrame, "GroupBox2");
    named(own.apply, "PushButton4");
    named(own.close, "PushButton1");
    named(own.help, "BevelButtonHelp");
    named(own.keep, "BevelButtonKeep");
    named(own.clear, "BevelButtonClear");
    named(own.enterHint, "LabelEnter");
    named(own.activity, "Checkboxf");
    named(own.logK, "CheckboxLogK");
    named(own.constantsCaption, "StaticText8");
    const auto byDefault = [](QString &text, const char *usual) {
        if (text.isEmpty())
            text = QString::fromUtf8(usual);
    };
    // The space at the end matters, because overlay() puts the number straight after it.
    byDefault(own.seriesIntro, "Equilibrium series ");
    byDefault(own.kCaption, "K values (may use E notation, leave blank if no value)");
    byDefault(own.logKCaption, "Log K values (leave blank if no value)");
    bindStandardControls(own);
}

void InputWindow::bindExampleButtons(std::initializer_list<QPushButton *> buttons,
                                     const std::function<void(int)> &pressed)
{
    int number = 0;
    for (QPushButton *button : buttons) {
        ++number;
        // Both are captured by value: each button keeps its own number, and the caller's function
        // object need not outlive this call.
        connect(button, &QPushButton::clicked, this, [pressed, number] { pressed(number); });
    }
}

void InputWindow::bindRadioPair(const std::array<QRadioButton *, 2> &pair,
                                const std::function<void(int)> &changed)
{
    bindRadioSet({pair[0], pair[1]}, changed);
}

// --- The series ---

void InputWindow::store(int k)
{
    // Before the boxes, so that a store notices the "f" box changed.
    beforeStore = Module1::strengthOf(k);
    // storeSeries therefore runs with the flags of series k already new, while beforeStore still
    // holds the strength from before them.
    storeSeriesBoxes(k);
    storeSeries(k);
}

void InputWindow::retrieve(int k)
{
    showSeriesBoxes(k);
    retrieveSeries(k);
}

void InputWindow::storeSeriesBoxes(int k)
{
    const auto ticked = [](const QCheckBox *box) { return box->isChecked() ? 1 : 0; };
    if (controls.logK != nullptr && controls.logKFlags != nullptr)
        (*controls.logKFlags)[k] = ticked(controls.logK);
    for (const SeriesBox &each : controls.seriesBoxes)
        (*each.flags)[k] = ticked(each.box);
    // Unticked is a choice too: a series never keeps corrections that an
    // earlier series or set left in its place.
    if (controls.activity != nullptr)
        Module1::iDavies[k] = ticked(controls.activity);
}

void InputWindow::showSeriesBoxes(int k)
{
    // Shown without their handlers, which would record the box for the
    // series in the window and convert its fields; the fields follow.
    if (controls.logK != nullptr && controls.logKFlags != nullptr)
        showLogKBox((*controls.logKFlags)[k]);
    for (const SeriesBox &each : controls.seriesBoxes) {
        const QSignalBlocker quiet(each.box);
        each.box->setChecked((*each.flags)[k] == 1);
    }
    // The "f" box has no signal blocker here; wDavies switches processing off instead.
    wDavies(k);
}

void InputWindow::stepSeries(int step)
{
    using Module1::no;
    using Module1::no2;
    store(no2);
    // At series 3 of 3, a step of 1 gives 4 and is held at 3. With `no` at 0 the upper bound is
    // still 1, as std::clamp needs a range that is not reversed.
    no2 = std::clamp(no2 + step, 1, std::max(no, 1));
    overlay();
    retrieve(no2);
    solveShownSeries();
    afterSeriesStep();
    // The series left is stored as the window showed it, and a cursor may
    // have moved.
    Shell::requestMainRepaint();
}

void InputWindow::applyPressed()
{
    if (Module1::doprocess)
        applyProcess();
}

void InputWindow::helpPressed()
{
    if (QWidget *help = Tools::instance(Tool::Message))
        help->raise();
}

void InputWindow::keepPressed()
{
    // click() runs the connected body before it returns, so beforeKeep and the record come after
    // Apply's work.
    controls.apply->click();
    beforeKeep();
    Keep::textfile(Module1::itype);
}

void InputWindow::clearPressed()
{
    fillAndApply([this] { clearFields(); });
}

void InputWindow::activityChanged()
{
    if (!Module1::doprocess)
        return;
    // The store takes the box itself, so that it sees the corrections change
    // and works out again what follows from them; the fields follow after.
    process();
    wDavies(Module1::no2);
}

void InputWindow::wDavies(int k)
{
    // A window without activity corrections has no "f" box.
    if (controls.activity == nullptr)
        return;
    trace("wDavies", k);
    const bool corrected = Module1::iDavies[k] == 1;
    // setChecked may still raise toggled. With processing off activityChanged returns at once, so
    // showing a series neither processes it nor comes back here.
    ProcessingOff filling;
    controls.activity->setChecked(corrected);
    for (QWidget *field : controls.activityFields)
        field->setVisible(corrected);
}

namespace {

// A constant's text turned into log K or back into K; nothing when the value
// has no finite counterpart: no logarithm, or a power of ten that is 0 or
// beyond the range of numbers. Such a text is left as typed.
std::optional<QString> convertedConstant(const QString &text, bool toLog)
{
    // A blank field means no value and stays blank.
    if (text.isEmpty())
        return std::nullopt;
    const double value = Module1::val(text);
    if (toLog) {
        // 1.8E-5 becomes about -4.74; 0 and negative numbers have no logarithm and keep their
        // text.
        if (value > 0 && std::isfinite(value))
            return Module1::str(Module1::log10(value));
        return std::nullopt;
    }
    // A typed 400 gives infinity and -400 gives 0; neither could be turned back, so both texts
    // stay.
    const double power = std::pow(10.0, value);
    if (power > 0 && std::isfinite(power))
        return Module1::str(power);
    return std::nullopt;
}

} // namespace

void InputWindow::logKChanged()
{
    // The flag is recorded even with processing off, so that it agrees with the fields converted
    // below.
    const bool typedAsLog = controls.logK->isChecked();
    (*controls.logKFlags)[Module1::no2] = typedAsLog ? 1 : 0;
    controls.constantsCaption->setText(typedAsLog ? controls.logKCaption : controls.kCaption);
    for (QLineEdit *field : controls.logConverted) {
        if (const std::optional<QString> converted = convertedConstant(field->text(), typedAsLog))
            field->setText(*converted);
    }
    if (Module1::doprocess)
        process();
    else
        requestRepaint();
}

void InputWindow::showLogKBox(int logFlag)
{
    const bool typedAsLog = logFlag == 1;
    const QSignalBlocker quiet(controls.logK);
    controls.logK->setChecked(typedAsLog);
    controls.constantsCaption->setText(typedAsLog ? controls.logKCaption : controls.kCaption);
}

void InputWindow::overlay()
{
    using Module1::no;
    using Module1::no2;
    // For series 1 of 3 the caption ends in "1 of 3" and only > shows; at 2 both buttons show, at
    // 3 only <.
    const bool shown = offersSeriesCaption() && Module1::io == 1 && no >= 2;
    if (shown)
        controls.seriesCaption->setText(controls.seriesIntro + QString::number(no2) +
                                        QStringLiteral(" of ") + QString::number(no));
    controls.seriesCaption->setVisible(shown);
    controls.seriesFrame->setVisible(shown);
    controls.previous->setVisible(shown && no2 != 1);
    controls.next->setVisible(shown && no2 != no);
}

// --- Opening and paint ---

void InputWindow::Event_Opening()
{
    trace("Opening");
    // The small bottom-row buttons keep their height.
    QList<QPushButton *> enlarged;
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("BevelButton")))
            enlarged << button;
    }
    setUpButtons(controls.apply, controls.enterHint, enlarged);
    // Pop-up menus stand as high as the main buttons.
    for (QComboBox *menu : findChildren<QComboBox *>())
        menu->resize(menu->width(), buttonHeight);
    colourWarnings();
    placeOnOpening();
    retrieve(Module1::no2);
    {
        ProcessingOff filling;
        // This follows retrieve, which shows or hides the activity fields through wDavies, so the
        // plot type has the last word on what is visible.
        configureForType();
    }
    // Processing is back on here, so the Apply pressed by finishOpening does compute.
    finishOpening();
}

void InputWindow::finishOpening()
{
    controls.apply->click();
}

void InputWindow::paintEvent(QPaintEvent *event)
{
    trace("Paint");
    ToolWindow::paintEvent(event);
}
