/*
 * Shows the species concentrations or fractions of the series no2 as a table that follows each
 * edit. The plot type chooses the mode: in a species solve EditField1 holds the ionic strength, in
 * a redox fraction solve the pH. An edit handler puts the typed value into the shared state,
 * passes a chosen value or pH on to a companion field, and calls process, which updates the
 * activity corrections, fills the rows and requests a repaint of this window and the main one.
 * Fields are filled under ProcessingOff, and the edit handlers return at once while doprocess is
 * off, so filling does not come back as an edit.
 */
#include "window_fraction.h"

#include "numerics/activity.h"
#include "numerics/concentration_table.h"
#include "numerics/table_rows.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "services/keep.h"
#include "services/shell.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/caption_fit.h"
#include "windows/common/cut_short.h"
#include "windows/common/series_inputs.h"
#include "windows/common/series_record.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

using namespace Module1;
using namespace PlotTypes;

WindowFraction::WindowFraction()
    : TableWindow(Tool::Fraction, QStringLiteral("Species Concentrations"), 250, 480)
{
    setObjectName(QStringLiteral("WindowFraction"));
    createControls();
    // Bound last, so that the design values raise no events.
    bindStandardControls({.close = PushButton1, .activityFields = {}, .logConverted = {}});
    bindHandlers();
}

void WindowFraction::createControls()
{
    build({
        {StaticText3, {"StaticText3", {15, 13, 93, 20}, "Chosen pX", Shown}},
        {StaticText1, {"StaticText1", {158, 13, 91, 20}, "Chosen pH"}},
        {StaticText8, {"StaticText8", {112, 30, 36, 36}, "Live Edit", Shown | MultiLine}},
        {EditField3, {"EditField3", {14, 37, 80, 22}, QString(), Shown}},
        {EditField1, {"EditField1", {156, 37, 80, 22}, QString()}},
    });
    // paintNames steps by its own pitch of 30, and the two must stay equal. Field i starts at 74 +
    // 30 * i, so row 3 lies at 164, and its name is drawn beside it.
    const int pitch = 30;
    for (int i = 0; i < rowCount; ++i) {
        // The row labels stay hidden: the paint draws the species names there.
        build({
            {StaticText2[i], {"StaticText2", {20, 76 + pitch * i, 75, 20}, QString::number(i)}},
            {EditField2[i], {"EditField2", {100, 74 + pitch * i, 120, 22}, QString(), Shown}},
        });
    }
    build({
        {PushButton1, {"PushButton1", {14, 435, 80, 20}, "Close", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {194, 440, 50, 20}, "keep", Shown}},
        {LabelExample, {"LabelExample", {0, 467, 245, 12}, "See menu Definitions/Redox fractions for details.",
                        Shown | RightAligned, 10}},
    });
    StaticText8->setEnabled(false);
    QList<QWidget *> stops{EditField3, EditField1};
    stops.append(QList<QWidget *>(EditField2.begin(), EditField2.end()));
    setTabStops(stops);
}

void WindowFraction::bindHandlers()
{
    connect(EditField1, &QLineEdit::textChanged, this, &WindowFraction::EditField1_TextChanged);
    connect(EditField3, &QLineEdit::textChanged, this, &WindowFraction::EditField3_TextChanged);
    // textChanged already recomputes at each keystroke. This one waits for Enter or loss of focus,
    // so that a refused strength is reported once the entry is finished, not while it is being
    // typed.
    connect(EditField1, &QLineEdit::editingFinished, this, [this] {
        if (isSpeciesSolve(itype) && SeriesInputs::sayIfRefused(EditField1))
            process();
    });
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowFraction::BevelButtonKeep_Pressed);
}

// --- The live-edit fields and the rows ---

void WindowFraction::retrieveSeries(int k)
{
    trace("retrieve", k);
    // Without the guard, setting EditField1 would run its edit handler, which writes to the series
    // no2 even when k is another one.
    ProcessingOff filling;
    // The chosen value is one text shared by all series, whereas the strength and the pH below
    // belong to series k.
    EditField3->setText(cursor_pos);
    if (isSpeciesSolve(itype))
        SeriesInputs::showNumberIn(EditField1, ionicstrength[k]);
    else if (isRedoxFractionSolve(itype))
        EditField1->setText(str(pH[k]));
}

void WindowFraction::process()
{
    trace("process");
    // The table shows the series the owner shows and edits.
    const int s = no2;
    // The corrections must be current before the rows are computed from them.
    davies(s);
    {
        ProcessingOff filling;
        // A strength the corrections cannot use leaves the rows empty.
        const bool workable = !isSpeciesSolve(itype) || SeriesRecord::workableAt(s, EditField1->text());
        // The default rows overwrite the fields too, so that results for an earlier strength do
        // not remain on show. A redox fraction solve skips the test, since its EditField1 holds a
        // pH.
        const SpeciesTableRows rows = workable ? speciesTableRows(itype, s) : SpeciesTableRows();
        for (int i = 0; i < rowCount; ++i)
            EditField2[i]->setText(rows[i]);
    }
    requestRepaint();
    Shell::requestMainRepaint();
}

void WindowFraction::EditField1_TextChanged()
{
    if (!doprocess)
        return;
    const QString typed = EditField1->text();
    if (isSpeciesSolve(itype)) {
        SeriesInputs::takeStrength(typed);
    } else if (isRedoxFractionSolve(itype)) {
        // The present pH is passed along as the fallback for text that gives no finite number,
        // while the companion field receives the text exactly as typed.
        pH[no2] = SeriesRecord::finiteSingleOf(typed, pH[no2]);
        Companions::setText(Ports::reductionpH, typed);
    }
    process();
}

void WindowFraction::EditField3_TextChanged()
{
    if (!doprocess)
        return;
    // Kept as text, not as a number, so a half-typed entry reaches the companion field and the
    // marking in refresh unchanged. The plot type decides which companion takes it.
    cursor_pos = EditField3->text();
    if (isRedoxFractionSolve(itype))
        Companions::setText(Ports::reductionChosenE, cursor_pos);
    else if (isSpeciesSolve(itype))
        Companions::setText(Ports::masterChosenpX, cursor_pos);
    process();
}

void WindowFraction::BevelButtonKeep_Pressed()
{
    // The record takes the rows as they stand.
    Keep::textfile(itype);
}

// --- Opening, captions and paint ---

void WindowFraction::placeOnOpening()
{
    // The result is empty when neither window is open. The comparison with Tool::E is then false,
    // and the hint is blanked just as it is beside the K window.
    const std::optional<Tool> owner = placeBesideFirstOpen({Tool::K, Tool::E});
    LabelExample->setText(owner == Tool::E ? QStringLiteral("See menu Definitions/Redox fractions for details.")
                                           : QString());
}

void WindowFraction::refresh()
{
    const int v = no2;
    markChosenValue(cursor_pos);
    if (isSpeciesSolve(itype)) {
        captionMasterIon(v);
        return;
    }
    if (isRedoxFractionSolve(itype)) {
        StaticText3->setText(QStringLiteral("Chosen E"));
        showControls({StaticText1, EditField1});
        setWindowTitle(QStringLiteral("Species Fractions"));
    }
}

void WindowFraction::captionMasterIon(int v)
{
    const bool corrected = iDavies[v] == 1;
    StaticText3->setText(CutShort::captionNaming(StaticText3, speciesTableName(), speciesTableCaptionNaming));
    if (corrected)
        StaticText1->setText(QStringLiteral("Ionic strength"));
    // The strength matters only with activity corrections on, so its label and field disappear
    // when iDavies of the series is not 1.
    setControlsVisible({StaticText1, EditField1}, corrected);
}

void WindowFraction::paint(Surface &g)
{
    const int s = no2;
    const auto top = static_cast<int>(g.textHeight());
    if (isSpeciesSolve(itype)) {
        paintNames(g, speciesTableNames(s), 10, top + 76);
    } else if (isRedoxFractionSolve(itype)) {
        QStringList names;
        // nK is the highest index, not a count: a value of 4 gives the five names 0 to 4. The
        // limit keeps the names from running past the last field.
        const int last = std::min(nK[s], rowCount - 1);
        for (int i = 0; i <= last; ++i)
            names << speciesname[i][s];
        paintNames(g, names, 15, top + 77);
    }
}

void WindowFraction::paintNames(Surface &g, const QStringList &names, int left, int baseline)
{
    const int pitch = 30;
    // The names end before their fields: one too wide even at the smallest
    // read size is cut short inside its brackets, so that a long name is
    // never measured or drawn whole.
    const TextRoom room({}, double(left), EditField2[0]);
    // textWidth measures in the current font, so the smallest size has to be set before the
    // brackets and names are measured. Names cut here leave fittedSize at least one size at which
    // they fit.
    g.setFontSize(CaptionFit::smallestReadPixels);
    const double nameRoom = room.width - g.textWidth(QStringLiteral("[]"));
    QStringList shown;
    for (const QString &name : names)
        shown << QLatin1Char('[') + CutShort::formula(g, name, nameRoom) + QLatin1Char(']');
    // Measures the shortened names together, so that all rows are drawn in one size.
    fittedSize(g, {{shown, double(left), EditField2[0]}});
    for (qsizetype i = 0; i < shown.size(); ++i)
        subscript(g, shown[i], left, baseline + pitch * int(i));
    // Restores the window's normal size, which later drawing on the same surface would otherwise
    // not get.
    g.setFontSize(fontPixels());
}
