#include "window_preferences.h"

#include "controls.h"

#include "render/geometry.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"
#include "windows/common/processing_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

using namespace SettingsControls;

namespace {

struct SizeRow {
    const char *text;
    QSize size; // invalid: leave the main window as it is
};

const SizeRow sizeTable[] = {
    {"640x480 (16:12)", {640, 480}},    {"800x600 (16:12)", {800, 600}},
    {"1024x768 (16:12)*", {1024, 768}}, {"1200x800 (16:10)", {1200, 800}},
    {"1440x900 (16:10)", {1440, 900}},  {"1280x720 (16:9)", {1280, 720}},
    {"1920x1080 (16:9)", {1920, 1080}}, {"1200x600 (16:8)", {1200, 600}},
    {"non-standard", {}},
};
constexpr int nonStandardRow = 8;

// The members of a set in one row, at these lefts and widths.
std::vector<Member> members(const std::vector<QString> &captions, const std::vector<int> &lefts,
                            const std::vector<int> &widths, int top)
{
    std::vector<Member> made;
    for (std::size_t k = 0; k < captions.size(); ++k)
        made.push_back({captions[k], QRect(lefts[k], top, widths[k], 20)});
    return made;
}

void repaintMainWhileProcessing()
{
    if (Module1::doprocess)
        Shell::requestMainRepaint();
}

QGroupBox *groupBox(QWidget *parent, const QString &caption, int top)
{
    auto *box = new QGroupBox(caption, parent);
    box->setGeometry(9, top, 257, 64);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

} // namespace

const std::vector<QString> &WindowPreferences::sizeRows()
{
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
    const bool listed = row >= 0 && row < nonStandardRow;
    return listed ? sizeTable[row].size : QSize();
}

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

WindowPreferences::WindowPreferences() : ToolWindow(&Module1::windowPreferencesisopen)
{
    setObjectName(QStringLiteral("WindowPreferences"));
    setWindowTitle(QStringLiteral("Settings Preferences"));
    setFixedSize(275, 390);
    createControls();
    // Bound last, so that the layout's selections raise no events.
    bindHandlers();
}

void WindowPreferences::createControls()
{
    GroupBox1 = groupBox(this, QStringLiteral("Line thickness"), 5);
    RadioButton1 = radioSet(GroupBox1, GroupBox1->pos(),
                            members({"1", "2", "3", "4", "5"}, {15, 66, 117, 168, 220},
                                    {32, 32, 32, 32, 32}, 29));
    StaticText3 = label(GroupBox1, QStringLiteral("default"), QRect(64 - 9, 49 - 5, 59, 20), Disabled);
    GroupBox2 = groupBox(this, QStringLiteral("Font size"), 74);
    RadioButton2 = radioSet(GroupBox2, GroupBox2->pos(),
                            members({"-2", "-1", "+0", "+1", "+2"}, {15, 63, 112, 160, 209},
                                    {43, 43, 50, 45, 43}, 98));
    StaticText4 = label(GroupBox2, QStringLiteral("default"), QRect(108 - 9, 118 - 74, 59, 20), Disabled);
    GroupBox3 = groupBox(this, QStringLiteral("Plotting resolution"), 143);
    RadioButton3 = radioSet(GroupBox3, GroupBox3->pos(),
                            members({"-1", "+0", "+1", "+2", "+3"}, {15, 63, 112, 160, 209},
                                    {43, 50, 45, 43, 43}, 167));
    StaticText5 = label(GroupBox3, QStringLiteral("default"), QRect(64 - 9, 187 - 143, 59, 20), Disabled);
    Label1 = label(GroupBox3, QStringLiteral("default"), QRect(64 - 9, 187 - 143, 59, 20), Disabled);
    Label2 = label(this, QStringLiteral("Window size"), QRect(20, 215, 88, 20), Bold | Disabled);
    PopupMenu1 = new QComboBox(this);
    PopupMenu1->setGeometry(111, 214, 150, 20);
    for (const QString &row : sizeRows())
        PopupMenu1->addItem(row);
    PopupMenu1->setCurrentIndex(1);
    GroupBox4 = groupBox(this, QStringLiteral("Saving size times window size"), 240);
    RadioButton4 = radioSet(GroupBox4, GroupBox4->pos(),
                            members({"1/2", "1", "2", "3", "4", "5"}, {15, 60, 100, 140, 180, 220},
                                    {43, 43, 43, 43, 43, 43}, 264));
    Label8 = label(GroupBox4, QStringLiteral("default"), QRect(176 - 9, 284 - 240, 59, 20), Disabled);
    PushButton2 = button(this, QStringLiteral("Color Palette"), QRect(9, 310, 150, 20));
    StaticText8 = label(this, QStringLiteral("Live Edit"), QRect(172, 311, 36, 36), Disabled | Wrapped);
    PushButton1 = button(this, QStringLiteral("Close"), QRect(206, 319, 60, 20));
    CheckBoxTimestamp = checkBox(this, QStringLiteral("Time stamp printing"), QRect(9, 336, 163, 20));
    CheckBoxTimestamp->setChecked(true);
    LabelEnter = label(this, QStringLiteral("(keyboard = enter)"), QRect(175, 342, 100, 15), Centred, 10);
    // The trace switch has a box, but no one is meant to see it.
    CheckBoxTrack = checkBox(this, QStringLiteral("Track"), QRect(210, 351, 65, 20));
    CheckBoxTrack->hide();
    Label9 = label(this, QStringLiteral("Debug tools:"), QRect(9, 366, 70, 15), Plain, 10);
    CheckBoxSilent = checkBox(this, QStringLiteral("Beep"), QRect(80, 363, 65, 20));
    CheckBoxSilent->setChecked(true);
    CheckBoxType = checkBox(this, QStringLiteral("Show plot type"), QRect(143, 363, 132, 20));
    RadioButton1[1]->setChecked(true);
    RadioButton2[2]->setChecked(true);
    RadioButton3[1]->setChecked(true);
    RadioButton4[4]->setChecked(true);
}

void WindowPreferences::bindHandlers()
{
    reportSelections(RadioButton1, [this](int k) { RadioButton1_ValueChanged(k); });
    reportSelections(RadioButton2, [this](int k) { RadioButton2_ValueChanged(k); });
    reportSelections(RadioButton3, [this](int k) { RadioButton3_ValueChanged(k); });
    reportSelections(RadioButton4, [this](int k) { RadioButton4_ValueChanged(k); });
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
    PopupMenu1->resize(PopupMenu1->width(), 30);
    setUpButtons(PushButton1, LabelEnter, {PushButton1, PushButton2});
    placeAtMainBottomRight();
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
    PopupMenu1_SelectionChanged();
    RadioButton1[std::clamp(linethickness - 1, 0, 4)]->setChecked(true);
    RadioButton2[std::clamp(static_cast<int>(ifont * 0.5 + 2), 0, 4)]->setChecked(true);
    RadioButton3[std::clamp(ires, 0, 4)]->setChecked(true);
    RadioButton4[std::clamp(ipf, 0, 5)]->setChecked(true);
}

void WindowPreferences::Event_Closing()
{
    Shell::setMenuMark(MenuItems::optionPreferences, false);
}

// Against the main window's right edge with its bottom level with the main
// window's bottom, moved back onto the first screen on the right and at the
// bottom only.
void WindowPreferences::placeAtMainBottomRight()
{
    const QRect main = Shell::mainWindowRect();
    const QRect screen = QGuiApplication::screens().constFirst()->geometry();
    const int left = std::min(main.left() + main.width(), screen.width() - width());
    const int top = std::min(main.top() + main.height() - height(), screen.height() - height());
    moveContentTo(left, top);
}

void WindowPreferences::RadioButton1_ValueChanged(int k)
{
    Module1::linethickness = k + 1;
    repaintMainWhileProcessing();
}

void WindowPreferences::RadioButton2_ValueChanged(int k)
{
    Module1::ifont = 2 * k - 4;
    Module1::deriveBorderAndFont();
    repaintMainWhileProcessing();
}

void WindowPreferences::RadioButton3_ValueChanged(int k)
{
    Module1::ires = k;
    repaintMainWhileProcessing();
}

void WindowPreferences::RadioButton4_ValueChanged(int k)
{
    Module1::ipf = k;
    repaintMainWhileProcessing();
}

void WindowPreferences::PopupMenu1_SelectionChanged()
{
    const QSize size = rowSize(PopupMenu1->currentIndex());
    if (size.isValid())
        Shell::resizeMainWindow(size);
    Module1::screen();
    repaintMainWhileProcessing();
}

void WindowPreferences::CheckBoxSilent_ValueChanged()
{
    Module1::ibeep = CheckBoxSilent->isChecked();
    if (Module1::ibeep && Module1::doprocess) {
        if (Sound *beep = beepMP3())
            beep->play();
    }
}

void WindowPreferences::PushButton2_Pressed()
{
    if (QWidget *colors = Tools::instance(Tool::Color)) {
        colors->show();
        colors->raise();
    }
}
