/*
 * Edits one line of text and writes it to the plot title, to the data notes of open input windows,
 * or to both. The apply button and the check boxes end in process, which calls writeNotes and
 * writeTitle as the shared switches plotnote and plottitle ask; both pass their text through
 * marked, which puts a colon in front while formatting is off. The way back is refreshControls,
 * which loads the fields from the shared notes. Where code sets the Title and Note boxes itself,
 * it holds a ProcessingOff, so that filling the window applies nothing.
 */
#include "window_title.h"

#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/processing_guard.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Module1;
namespace TitleSlot = PlotTypes::TitleSlot;
namespace NoteSlot = PlotTypes::NoteSlot;

namespace {

constexpr int designWidth = 500;
constexpr int widestWindow = 32000;
// The marker is part of the stored title or note, not a setting beside it: marked adds it, and
// refreshControls takes it off before the text is shown.
const QString plainMarker = QStringLiteral(":");

bool metalLigand(int type)
{
    return PlotTypes::family(type) == PlotTypes::Family::MetalLigand;
}

// The data note shown for a plot type: the note of its input window, the
// acid window's for a type without a title.
int noteSlot(int type)
{
    if (PlotTypes::titleSlot(type) == TitleSlot::None)
        return NoteSlot::Acid;
    return PlotTypes::dataNoteSlot(type);
}

// An input window that carries a data note, the note it shows and whether
// that note comes from the complexation field.
struct NoteRow {
    Tool window;
    int slot;
    bool fromComplexation;
};

// writeNotes walks this table. Four windows share the Redox note, so one text serves them all, and
// BufferKf is the one row read from EditField2.
const NoteRow noteRows[] = {
    {Tool::Ka, NoteSlot::Acid, false},       {Tool::Kf, NoteSlot::Metal, false},
    {Tool::BufferKf, NoteSlot::Buffer, true}, {Tool::K, NoteSlot::Master, false},
    {Tool::E, NoteSlot::Redox, false},        {Tool::R, NoteSlot::Redox, false},
    {Tool::Cyclic, NoteSlot::Redox, false},   {Tool::P, NoteSlot::Redox, false},
    {Tool::Ks, NoteSlot::Solubility, false},
};

bool anyInputWindowOpen()
{
    for (const NoteRow &row : noteRows) {
        if (*Tools::openFlag(row.window))
            return true;
    }
    return false;
}

} // namespace

WindowTitle::WindowTitle()
    : ToolWindow(Tool::Title, QStringLiteral("Edit Plot Title and Data Note"), designWidth, 162, Keyboard::TabStopsOnly)
{
    setObjectName(QStringLiteral("WindowTitle"));
    build({
        {StaticText1, {"StaticText1", {10, 32, 332, 39},
                            "Text will be treated as a chemical formula with + or -\n"
                            "superscripted and non-decimal numbers subscripted.",
                            Shown | MultiLine}},
        {EditField1, {"EditField1", {9, 5, 485, 22}, QString(), Shown}},
        {PushButton1, {"PushButton1", {356, 32, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {354, 64, 80, 20}, "Apply to", Shown}},
        {LabelEnter, {"LabelEnter", {343, 84, 109, 15}, "(keyboard = enter)", Centred, 10}},
        {CheckBoxOff, {"CheckBoxOff", {10, 71, 310, 20},
                               "Turn off all formatting (or use \\ before a word) ", Shown}},
        {EditField2, {"EditField2", {115, 110, 380, 22}, QString(), Shown}},
        {EditField3, {"EditField3", {115, 136, 380, 22}, QString(), Shown}},
        {StaticText40, {"StaticText40", {10, 112, 100, 16}, "Complexation", Shown | RightAligned}},
        {Label01, {"Label01", {10, 136, 100, 16}, "Protonation", Shown | RightAligned}},
        {CheckBox3, {"CheckBox3", {443, 74, 55, 20}, "Note", Shown}},
        {CheckBox2, {"CheckBox2", {443, 54, 55, 20}, "Title", Shown}},
    });

    connect(PushButton1, &QPushButton::clicked, this, &WindowTitle::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowTitle::PushButton4_Pressed);
    connect(CheckBoxOff, &QCheckBox::toggled, this, &WindowTitle::CheckBoxOff_ValueChanged);
    connect(CheckBox2, &QCheckBox::toggled, this, &WindowTitle::CheckBox2_ValueChanged);
    connect(CheckBox3, &QCheckBox::toggled, this, &WindowTitle::CheckBox3_ValueChanged);
}

// --- Opening and closing ---

void WindowTitle::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowTitle.Opening"));
    setUpButtons(PushButton4, LabelEnter, {PushButton1, PushButton4});
    fitHeightAndTabStops();
    placeAtMainBottom();
    fillFromTitle();
    {
        // The toggled handlers still run and store the same switches again, but with doprocess off
        // they skip process, so opening the window rewrites no title or note.
        ProcessingOff filling;
        CheckBox2->setChecked(plottitle);
        CheckBox3->setChecked(plotnote);
    }
    requestRepaint();
}

void WindowTitle::fitHeightAndTabStops()
{
    // The Enter hint's line under the 30-pixel Apply to, then the rows of
    // the notes below it.
    int height = 112;
    QList<QWidget *> stops;
    // The diagram test comes first, so that a diagram gets the complexation row alone even where
    // metalLigand also holds for it.
    if (PlotTypes::isMetalLigandDiagram(itype)) {
        height = 137;
        stops = {EditField1, EditField2};
    } else if (metalLigand(itype)) {
        height = 162;
        stops = {EditField1, EditField2, EditField3};
    }
    // The rows the height leaves out are hidden, not cut off.
    setControlsVisible({StaticText40, EditField2}, height >= 137);
    // EditField3 ends at 136 + 22 = 158 and needs the height of 162; the complexation row ends at
    // 132 and fits into 137.
    setControlsVisible({Label01, EditField3}, height >= 162);
    // Equal minimum and maximum heights pin the height, while the width may grow from designWidth
    // to widestWindow.
    setMinimumSize(designWidth, height);
    setMaximumSize(widestWindow, height);
    resize(width(), height);
    setTabStops(stops);
}

void WindowTitle::fillFromTitle()
{
    // The slot is also the index into mytitle, so None has to be kept away from it; the field then
    // stays as it is.
    const int slot = PlotTypes::titleSlot(itype);
    if (slot != TitleSlot::None)
        EditField1->setText(mytitle[slot]);
    if (!metalLigand(itype))
        return;
    // This test and the next are the ones writeTitle uses, so on opening a field is filled when
    // its text would be added to a metal title.
    if (aN[no2] < 1)
        EditField3->setText(name[NoteSlot::Acid]);
    if (F0prime[no2] > 1)
        EditField2->setText(name[NoteSlot::Buffer]);
}

void WindowTitle::Event_Closing()
{
    Shell::setMenuMark(MenuItems::optionTitle, false);
}

// --- Following the notes ---

void WindowTitle::refreshControls()
{
    ProcessingOff filling;
    if (metalLigand(itype)) {
        EditField3->setText(name[NoteSlot::Acid]);
        EditField2->setText(name[NoteSlot::Buffer]);
    }
    // A reference, so the stored note itself changes here. With the box clear, ":Fe" is stored as
    // "Fe" from now on; with it ticked, the field shows "Fe" and the store gets ":Fe" back.
    QString &note = name[noteSlot(itype)];
    if (note.startsWith(plainMarker))
        note.remove(0, 1);
    EditField1->setText(note);
    if (CheckBoxOff->isChecked())
        note.prepend(plainMarker);
    // writeNotes skips closed windows, so without an open one the switch would have no effect.
    // Unticking runs the handler, which clears plotnote as well.
    if (CheckBox3->isChecked() && !anyInputWindowOpen())
        CheckBox3->setChecked(false);
}

void WindowTitle::resizeEvent(QResizeEvent *event)
{
    // The fields widen with the window.
    EditField1->resize(width() - EditField1->x() - 6, EditField1->height());
    // At the design width these sums give back the built sizes: 500 - 115 - 5 = 380 here, and 500
    // - 9 - 6 = 485 for EditField1.
    for (QLineEdit *field : {EditField2, EditField3})
        field->resize(width() - field->x() - 5, field->height());
    ToolWindow::resizeEvent(event);
}

// --- Controls ---

void WindowTitle::PushButton1_Pressed()
{
    close();
}

void WindowTitle::PushButton4_Pressed()
{
    process();
}

void WindowTitle::CheckBoxOff_ValueChanged()
{
    // Both ways of toggling rewrite the texts, since the marker has to be added to or left out of
    // what is stored.
    process();
}

void WindowTitle::CheckBox2_ValueChanged()
{
    // The switch is stored even while doprocess is off; only applying the text is held back.
    // Unticking leaves a title already written in place.
    plottitle = CheckBox2->isChecked();
    if (plottitle && doprocess)
        process();
}

void WindowTitle::CheckBox3_ValueChanged()
{
    plotnote = CheckBox3->isChecked();
    if (plotnote && doprocess)
        process();
}

// --- Writing the title and the notes ---

QString WindowTitle::marked(const QString &text) const
{
    return CheckBoxOff->isChecked() ? plainMarker + text : text;
}

void WindowTitle::process()
{
    Shell::trace(QStringLiteral("WindowTitle.process"));
    if (plotnote)
        writeNotes();
    if (plottitle)
        writeTitle();
}

void WindowTitle::writeNotes()
{
    for (const NoteRow &row : noteRows) {
        // A note is written only if a window showing it is open. With Ka and R open, the text of
        // EditField1 goes into both the Acid and the Redox note.
        if (!*Tools::openFlag(row.window))
            continue;
        name[row.slot] = marked((row.fromComplexation ? EditField2 : EditField1)->text());
        if (QWidget *window = Tools::existing(row.window))
            window->update();
    }
}

void WindowTitle::writeTitle()
{
    const int slot = PlotTypes::titleSlot(itype);
    if (slot != TitleSlot::None) {
        QString title = EditField1->text();
        if (slot == TitleSlot::Metal) {
            if (aN[no2] < 1)
                title += QStringLiteral(", ") + EditField3->text() + QStringLiteral(" titrant protonation");
            if (F0prime[no2] > 1)
                title += QStringLiteral(", ") + EditField2->text() + QStringLiteral(" buffer complexation");
        }
        // The marker goes on last, so that it leads the whole title: "A" with the protonation "B"
        // alone becomes ":A, B titrant protonation".
        mytitle[slot] = marked(title);
    }
    Shell::requestMainRepaint();
}
