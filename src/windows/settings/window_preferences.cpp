/*
 * Puts the shared drawing and output settings of Module1 on screen and writes each change straight
 * back to them. The constructor builds the controls, selects starting values and only then binds
 * the handlers; each opening refills the controls from the shared state under a ProcessingOff
 * guard. A radio handler receives the zero-based index of the chosen button and maps it to the
 * stored value, and Event_Opening applies the reverse mapping, so the two must change together.
 * Handlers store first and then repaint the main window, which happens only while doprocess is
 * set.
 */
#include "window_preferences.h"

#include "render/geometry.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"
#include "windows/common/processing_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

struct SizeRow {
    const char *text;
    QSize size; // invalid: leave the main window as it is
};

// The position in this table is also the index in the pop-up. rowFor returns 3 and 7 literally for
// the two rows 1200 wide, so adding or moving a row means updating those numbers and
// nonStandardRow as well.
const SizeRow sizeTable[] = {
    {"640x480 (16:12)", {640, 480}},    {"800x600 (16:12)", {800, 600}},
    {"1024x768 (16:12)*", {1024, 768}}, {"1200x800 (16:10)", {1200, 800}},
    {"1440x900 (16:10)", {1440, 900}},  {"1280x720 (16:9)", {1280, 720}},
    {"1920x1080 (16:9)", {1920, 1080}}, {"1200x600 (16:8)", {1200, 600}},
    {"non-standard", {}},
};
constexpr int nonStandardRow = 8;

void repaintMainWhileProcessing()
{
    if (Module1::doprocess)
        Shell::requestMainRepaint();
}

} // namespace

const std::vector<QString> &WindowPreferences::sizeRows()
{
    // Built once, on the first call, in table order; the returned reference stays valid for the
    // life of the program.
    static const std::vector<QString> rows = [] {
        std::vector<QString> texts;
        for (const SizeRow &row : sizeTable)
            texts.push_back(QString::fromLatin1(row.text));
        return texts;
    }();
    return rows;
}

QSize WindowPreferences::rowSize(int row)
{
    // An index of -1, which a combo box gives when nothing is selected, and the last row both
    // yield an invalid size, which callers take as "do not resize".
    const bool listed = row >= 0 && row < nonStandardRow;
    return listed ? sizeTable[row].size : QSize();
}

// The height counts only at width 1200: 1200x600 gives row 7, while 1200x800 and 1200x700 both
// give row 3. A width of 1280 gives row 5 at any height, and an unlisted width such as 1000 gives
// the non-standard row, 8.
int WindowPreferences::rowFor(QSize size)
{
    // Only the width picks the row, except 1200, which two rows share.
    if (size.width() == 1200)
        return size.height() == 600 ? 7 : 3;
    for (int row = 0; row < nonStandardRow; ++row) {
        if (sizeTable[row].size.width() == size.width())
            return row;
    }
    return nonStandardRow;
}

WindowPreferences::WindowPreferences()
    : ToolWindow(Tool::Preferences, QStringLiteral("Settings Preferences"), 275, 390, Keyboard::AsUsual)
{
    setObjectName(QStringLiteral("WindowPreferences"));
    createControls();
    // Bound last, so that the layout's selections raise no events.
    bindHandlers();
}

// All positions are in window coordinates, also for controls inside a group box. Each radio row
// lies 24 pixels below the top of its box (5 and 29, 74 and 98, 143 and 167, 240 and 264) and each
// "default" caption 44 below, so a box that moves must take both along.
void WindowPreferences::createControls()
{
    constexpr unsigned greyed = Shown | Disabled;
    build({{GroupBox1, {"GroupBox1", {9, 5, 257, 64}, "Line thickness", Shown | Bold}}});
    buildRadioRow(GroupBox1, RadioButton1, {{"1", 15, 32}, {"2", 66, 32}, {"3", 117, 32}, {"4", 168, 32}, {"5", 220, 32}}, 29);
    build(GroupBox1, {{StaticText3, {"StaticText3", {64, 49, 59, 20}, "default", greyed}}});
    build({{GroupBox2, {"GroupBox2", {9, 74, 257, 64}, "Font size", Shown | Bold}}});
    buildRadioRow(GroupBox2, RadioButton2, {{"-2", 15, 43}, {"-1", 63, 43}, {"+0", 112, 50}, {"+1", 160, 45}, {"+2", 209, 43}}, 98);
    build(GroupBox2, {{StaticText4, {"StaticText4", {108, 118, 59, 20}, "default", greyed}}});
    build({{GroupBox3, {"GroupBox3", {9, 143, 257, 64}, "Plotting resolution", Shown | Bold}}});
    buildRadioRow(GroupBox3, RadioButton3, {{"-1", 15, 43}, {"+0", 63, 50}, {"+1", 112, 45}, {"+2", 160, 43}, {"+3", 209, 43}}, 167);
    build(GroupBox3, {
        {StaticText5, {"StaticText5", {64, 187, 59, 20}, "default", greyed}},
        // A second caption in the same place: one shows.
        {Label1, {"Label1", {64, 187, 59, 20}, "default", Disabled}},
    });
    build({
        {Label2, {"Label2", {20, 215, 88, 20}, "Window size", greyed | Bold}},
        // As high as the buttons when opened, clear of the group below.
        {PopupMenu1, {"PopupMenu1", {111, 209, 150, 20}, QStringList(sizeRows().begin(), sizeRows().end()).join(QLatin1Char('\n')), Shown}},
        {GroupBox4, {"GroupBox4", {9, 240, 257, 64}, "Saving size times window size", Shown | Bold}},
    });
    buildRadioRow(GroupBox4, RadioButton4,
                  {{"1/2", 15, 43}, {"1", 60, 43}, {"2", 100, 43}, {"3", 140, 43}, {"4", 180, 43}, {"5", 220, 43}}, 264);
    build(GroupBox4, {{Label8, {"Label8", {176, 284, 59, 20}, "default", greyed}}});
    build({
        {PushButton2, {"PushButton2", {9, 310, 150, 20}, "Color Palette", Shown}},
        {StaticText8, {"StaticText8", {172, 311, 36, 36}, "Live Edit", greyed | MultiLine}},
        {PushButton1, {"PushButton1", {206, 319, 60, 20}, "Close", Shown}},
        // Below the Color Palette button, which opens 30 pixels high.
        {CheckBoxTimestamp, {"CheckBoxTimestamp", {9, 341, 163, 20}, "Time stamp printing", Shown}},
        {LabelEnter, {"LabelEnter", {175, 342, 100, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        // The trace switch has a box, but no one is meant to see it.
        {CheckBoxTrack, {"CheckBoxTrack", {210, 351, 65, 20}, "Track"}},
        {Label9, {"Label9", {9, 366, 70, 15}, "Debug tools:", Shown, 10}},
        {CheckBoxSilent, {"CheckBoxSilent", {80, 363, 65, 20}, "Beep", Shown}},
        {CheckBoxType, {"CheckBoxType", {143, 363, 132, 20}, "Show plot type", Shown}},
    });
    // Starting selections only: no handler is bound yet, so neither Module1 nor the main window
    // changes, and Event_Opening replaces them with the shared values.
    PopupMenu1->setCurrentIndex(1);
    CheckBoxTimestamp->setChecked(true);
    CheckBoxSilent->setChecked(true);
    RadioButton1[1]->setChecked(true);
    RadioButton2[2]->setChecked(true);
    RadioButton3[1]->setChecked(true);
    RadioButton4[4]->setChecked(true);
}

void WindowPreferences::buildRadioRow(QGroupBox *group, std::vector<QRadioButton *> &set,
                                      std::initializer_list<RadioMember> members, int top)
{
    // Sized before the iterator is taken, because a later resize could move the elements and leave
    // the iterator dangling. The order of the members becomes the index that the handlers receive.
    set.resize(members.size());
    auto member = set.begin();
    for (const auto &[caption, left, width] : members)
        build(group, {{*member++, {"RadioButton", {left, top, width, 20}, caption, Shown}}});
}

void WindowPreferences::bindHandlers()
{
    bindRadioSet({RadioButton1.begin(), RadioButton1.end()}, [this](int k) { RadioButton1_ValueChanged(k); });
    bindRadioSet({RadioButton2.begin(), RadioButton2.end()}, [this](int k) { RadioButton2_ValueChanged(k); });
    bindRadioSet({RadioButton3.begin(), RadioButton3.end()}, [this](int k) { RadioButton3_ValueChanged(k); });
    bindRadioSet({RadioButton4.begin(), RadioButton4.end()}, [this](int k) { RadioButton4_ValueChanged(k); });
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this,
            [this] { PopupMenu1_SelectionChanged(); });
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Pressed(); });
    connect(CheckBoxTimestamp, &QCheckBox::toggled, this,
            [](bool checked) { Module1::istamp = checked ? 1 : 0; });
    connect(CheckBoxTrack, &QCheckBox::toggled, this, [](bool checked) { Module1::track = checked; });
    connect(CheckBoxSilent, &QCheckBox::toggled, this, [this] { CheckBoxSilent_ValueChanged(); });
    connect(CheckBoxType, &QCheckBox::toggled, this, [](bool checked) {
        Module1::btype = checked;
        repaintMainWhileProcessing();
    });
}

void WindowPreferences::Event_Opening()
{
    using namespace Module1;
    Shell::trace(QStringLiteral("WindowPreferences.Opening"));
    PopupMenu1->resize(PopupMenu1->width(), buttonHeight);
    setUpButtons(PushButton1, LabelEnter, {PushButton1, PushButton2});
    placeAtMainBottom();
    // The filling below changes controls whose handlers are bound; the handlers still store their
    // values, but the guard is there to keep this from counting as the user's edits.
    ProcessingOff filling;
    CheckBoxSilent->setChecked(ibeep);
    CheckBoxTrack->setChecked(track);
    CheckBoxType->setChecked(btype);
    CheckBoxTimestamp->setChecked(istamp == 1);
    // The chosen row always sizes the main window, even when it is already
    // the row shown.
    {
        const QSignalBlocker quiet(PopupMenu1);
        PopupMenu1->setCurrentIndex(rowFor(Shell::mainWindowSize()));
    }
    // Called by hand because the blocker swallowed the signal. A main window of 1280x700 selects
    // row 5 and is resized to 1280x720; one of 1000x700 selects row 8 and keeps its size.
    PopupMenu1_SelectionChanged();
    // The clamps keep each index inside its set whatever the shared state holds: a line thickness
    // of 3 selects button 2, and one of 9 would select button 4.
    RadioButton1[std::clamp(linethickness - 1, 0, 4)]->setChecked(true);
    // Reverses 2 * k - 4: a stored -4 gives button 0, 0 gives button 2 and 4 gives button 4.
    RadioButton2[std::clamp(static_cast<int>(ifont * 0.5 + 2), 0, 4)]->setChecked(true);
    RadioButton3[std::clamp(ires, 0, 4)]->setChecked(true);
    RadioButton4[std::clamp(ipf, 0, 5)]->setChecked(true);
}

void WindowPreferences::Event_Closing()
{
    Shell::setMenuMark(MenuItems::optionPreferences, false);
}

void WindowPreferences::RadioButton1_ValueChanged(int k)
{
    Module1::linethickness = k + 1;
    repaintMainWhileProcessing();
}

void WindowPreferences::RadioButton2_ValueChanged(int k)
{
    // The stored step is twice the caption: "-2" is k = 0 and stores -4, "+1" is k = 3 and stores
    // 2. The derived sizes have to follow before the repaint uses them.
    Module1::ifont = 2 * k - 4;
    Module1::deriveBorderAndFont();
    repaintMainWhileProcessing();
}

void WindowPreferences::RadioButton3_ValueChanged(int k)
{
    // Stores the index, not the caption: "-1" stores 0 and "+0" stores 1.
    Module1::ires = k;
    repaintMainWhileProcessing();
}

void WindowPreferences::RadioButton4_ValueChanged(int k)
{
    // An index again: 0 stands for the factor 1/2, while 1 to 5 equal the factor in the caption.
    Module1::ipf = k;
    repaintMainWhileProcessing();
}

void WindowPreferences::PopupMenu1_SelectionChanged()
{
    const QSize size = rowSize(PopupMenu1->currentIndex());
    if (size.isValid())
        Shell::resizeMainWindow(size);
    // Runs after the resize so that it meets the new window size, and also when the row sets no
    // size.
    Module1::screen();
    repaintMainWhileProcessing();
}

void WindowPreferences::CheckBoxSilent_ValueChanged()
{
    // Despite the control's name, a ticked box means that the beep is on. It sounds at once as a
    // sample, but only when switched on while processing, and stays silent if there is no sound to
    // play.
    Module1::ibeep = CheckBoxSilent->isChecked();
    if (Module1::ibeep && Module1::doprocess) {
        if (Sound *beep = beepMP3())
            beep->play();
    }
}

void WindowPreferences::PushButton2_Pressed()
{
    // Without a Color window nothing happens. The raise is needed because show alone does not
    // bring forward a window that is already visible.
    if (QWidget *colors = Tools::instance(Tool::Color)) {
        colors->show();
        colors->raise();
    }
}
