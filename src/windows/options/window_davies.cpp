/*
 * Turns the ionic strength in one field into six activity coefficients and a water constant, shown
 * live while the user types. A text change hands the text to SeriesInputs and then runs process,
 * which either blanks the results or has davies fill the shared array f and copies it into the
 * fields. Example and clear write only the strength field and leave the rest to that same text
 * change, while keep first reloads series no2 before it writes the record. The doprocess switch of
 * Module1 mutes the live edit.
 */
#include "window_davies.h"

#include "numerics/activity.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "services/keep.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/processing_guard.h"
#include "windows/common/series_inputs.h"
#include "windows/common/series_record.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Module1;

namespace {

// The keep-record kind of the activity corrections.
constexpr int activityRecord = PlotTypes::ActivityCorrectionsRecord;
} // namespace

WindowDavies::WindowDavies()
    : ToolWindow(Tool::Davies, QStringLiteral("Activity Corrections"), 250, 395, Keyboard::TabStopsOnly)
{
    setObjectName(QStringLiteral("WindowDavies"));
    build({
        {StaticText3, {"StaticText3", {46, 6, 150, 20}, "Chosen ionic strength", Shown}},
        {EditField3, {"EditField3", {51, 30, 120, 22}, QString(), Shown}},
        {StaticText8, {"StaticText8", {178, 23, 36, 36}, "Live Edit", Shown | MultiLine | Disabled}},
        {StaticText9, {"StaticText9", {19, 56, 195, 19}, "Davies Activity Coefficients", Shown | Bold}},
        {ImageWell1, {"ImageWell1", {14, 75, 222, 70}, QString(), Shown}},
    });
    showPicture(ImageWell1, daviesPNG());
    // Field i starts at 150 + 30 * i, so field 5 stands at 300 and the Kw row built next follows
    // at 330. paint draws the captions f0 to f5 with real subscripts, so these labels are built
    // without Shown.
    for (int i = 0; i < 6; ++i) {
        const int top = 30 * i;
        build({
            {StaticText1[i], {"StaticText1", {i == 5 ? 20 : 19, 152 + top, 30, 20},
                                   QStringLiteral("f") + QString::number(i)}},
            {EditField1[i], {"EditField1", {i == 5 ? 51 : 52, 150 + top, 120, 22}, QString(), Shown}},
        });
    }
    build({
        {StaticText80, {"StaticText80", {183, 159, 65, 32}, "Subscript \nis z-value",
                             Shown | MultiLine, 11}},
        {PushButton1, {"PushButton1", {181, 271, 60, 20}, "Close", Shown}},
        {StaticText10, {"StaticText10", {20, 330, 27, 20}, "Kw"}},
        {EditField4, {"EditField4", {51, 330, 120, 22}, QString(), Shown}},
        {BevelButtonExample, {"BevelButtonExample", {81, 356, 65, 20}, "example", Shown}},
        {BevelButtonClear, {"BevelButtonClear", {146, 356, 50, 20}, "clear", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {196, 356, 50, 20}, "keep", Shown}},
        {LabelExample, {"LabelExample", {5, 380, 240, 12},
                             "See menu Definitions/Ionic strength for details.", Shown | RightAligned, 10}},
    });
    setTabStops({EditField3, EditField1[0], EditField1[1], EditField1[2], EditField1[3],
                 EditField1[4], EditField1[5], EditField4});

    connect(PushButton1, &QPushButton::clicked, this, &WindowDavies::PushButton1_Pressed);
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowDavies::BevelButtonClear_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowDavies::BevelButtonKeep_Pressed);
    connect(BevelButtonExample, &QPushButton::clicked, this, &WindowDavies::BevelButtonExample_Pressed);
    connect(EditField3, &QLineEdit::textChanged, this, &WindowDavies::EditField3_TextChanged);
    // Runs on Enter or on leaving the field, so the message about a refused strength does not
    // interrupt typing.
    connect(EditField3, &QLineEdit::editingFinished, this, [this] {
        if (SeriesInputs::sayIfRefused(EditField3))
            process();
    });
}

void WindowDavies::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowDavies.Opening"));
    setUpButtons(nullptr, nullptr, {PushButton1});
    placeAtMainBottom();
    retrieve(no2);
    // The explicit call does not rely on retrieve raising a text change: setting a field to the
    // text it already holds raises none.
    process();
}

void WindowDavies::Event_Closing()
{
    Shell::setMenuMark(MenuItems::optionDavies, false);
}

// --- The live edit ---

void WindowDavies::retrieve(int k)
{
    SeriesInputs::showNumberIn(EditField3, ionicstrength[k]);
}

void WindowDavies::EditField3_TextChanged()
{
    // While doprocess is off, code can fill the field without its text coming back as an edit of
    // the series.
    if (!doprocess)
        return;
    // Storing comes first, because davies is given only the series number and not the text.
    SeriesInputs::takeStrength(EditField3->text());
    process();
}

void WindowDavies::process()
{
    Shell::trace(QStringLiteral("WindowDavies.process"));
    // The field is tested, not the stored strength: a refused text leaves the old strength stored,
    // and its coefficients would otherwise stand beside a text they do not belong to.
    if (!SeriesRecord::usableIonicStrength(EditField3->text())) {
        clearResults();
        return;
    }
    // f is shared with the painting of the plot, so it is worked out anew right before it is
    // copied out.
    davies(no2, Corrections::Forced);
    for (int i = 0; i < 6; ++i)
        EditField1[i]->setText(str(f[i]));
    EditField4->setText(str(concentrationKw(no2)));
}

void WindowDavies::clearResults()
{
    for (QLineEdit *field : EditField1)
        field->clear();
    EditField4->clear();
}

// --- Buttons ---

void WindowDavies::BevelButtonExample_Pressed()
{
    // Setting the text is enough, as the change signal stores the strength and shows its
    // coefficients.
    EditField3->setText(str(0.1));
}

void WindowDavies::BevelButtonClear_Pressed()
{
    // Clearing means zero strength, not an empty field; at zero the Davies equation gives a
    // coefficient of 1 for every charge.
    EditField3->setText(QStringLiteral("0"));
}

void WindowDavies::BevelButtonKeep_Pressed()
{
    // A strength that cannot be used has no record. The record is that of
    // the series shown, at its own strength (a field left from a series
    // shown before shows it first), with the coefficients of that strength,
    // whatever a repaint of the plot has left in the shared table since.
    if (SeriesInputs::sayIfRefused(EditField3)) {
        process();
        return;
    }
    retrieve(no2);
    process();
    Keep::textfile(activityRecord);
}

void WindowDavies::PushButton1_Pressed()
{
    close();
}

// --- Painting ---

void WindowDavies::paint(Surface &g)
{
    // The baseline of row 0, one text height below the label top of 152, cut to whole pixels. A
    // text height of 15.6 gives 167, and row 5 then stands at 317.
    const int y0 = static_cast<int>(g.textHeight() + 152);
    // The labels end before their fields.
    constexpr int left = 27;
    // f5 and Kw serve as samples for the size of all the captions. That size stays set on g until
    // the last line puts the window's own back.
    fittedSize(g, {{{QStringLiteral("f5"), QStringLiteral("Kw")}, left, EditField4}});
    for (int i = 0; i < 6; ++i)
        subscript(g, QStringLiteral("f") + QString::number(i), left, y0 + 30 * i);
    const QString k = QStringLiteral("K");
    subscript(g, k, left, y0 + 180);
    // The w starts where the K ends, so the K is measured at the fitted size; 3 pixels more lower
    // it as a subscript.
    subscript(g, QStringLiteral("w"), static_cast<float>(left + g.textWidth(k)), y0 + 183);
    g.setFontSize(fontPixels());
}
