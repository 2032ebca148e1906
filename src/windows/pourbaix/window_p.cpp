/*
 * Takes redox equations as rows of typed coefficients and keeps them per series. storeSeries turns
 * the fields into texts in EHtext and speciesname and into numbers in EH, nK, maxy and miny;
 * retrieveSeries brings the texts back, and process stores series no2 before it repaints. The
 * names between the fields and the half-reactions are not controls: paint draws them from the
 * present texts, so an edit needs only a repaint to show. Rows count from 1, and EditField1 holds
 * the element at 0, the species from 1 on, the master ion at 8 and the other species at 9.
 */
#include "window_p.h"

#include "half_reaction.h"
#include "pourbaix_examples.h"

#include "numerics/redox.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Module1;

namespace {

// Row i of the grid stands this far down; its fields are 35 pixels apart.
int rowTop(int row)
{
    // Row 1 starts at 58 and row 7 at 268. paint uses the same 23 and 35 for its baselines, so
    // both have to change together.
    return 23 + 35 * row;
}

// The labels of a grid row, left to right: "+" before each coefficient
// field, "=" and "E° =".
struct RowLabels {
    const char *plusOther;
    const char *plusMaster;
    const char *plusElectrons;
    const char *equals;
    const char *potential;
};

// Row i takes entry i - 1. Too many entries would not compile, but too few would leave null names
// in the last rows.
constexpr std::array<RowLabels, WindowP::rows> rowLabels{{
    {"StaticText38", "StaticText2", "StaticText23", "StaticText14", "StaticText21"},
    {"StaticText39", "StaticText3", "StaticText44", "StaticText16", "StaticText50"},
    {"StaticText40", "StaticText4", "StaticText25", "StaticText18", "StaticText51"},
    {"StaticText41", "StaticText5", "StaticText26", "StaticText20", "StaticText52"},
    {"StaticText42", "StaticText6", "StaticText27", "StaticText22", "StaticText53"},
    {"StaticText43", "StaticText7", "StaticText8", "StaticText24", "StaticText54"},
    {"StaticText75", "StaticText73", "StaticText29", "StaticText74", "StaticText76"},
}};

// The left edges of a grid row's labels: "+" before each coefficient
// field, "=" and "E° =".
constexpr int plusOtherLeft = 48;
constexpr int plusMasterLeft = 126;
constexpr int plusElectronsLeft = 203;
constexpr int equalsLeft = 273;
constexpr int potentialLeft = 642;
// The line between the species and the half-reactions.
constexpr int separatorLeft = 359;

// Where the paint writes the names the grid leaves out: the element ends
// at its right edge, the rest fill a column up to what follows it, in a
// smaller size where they would not fit.
constexpr double elementRight = 45;
// The text starts at left, and next is the left edge of whatever follows it; TextRoom takes both
// to find the width there is.
struct Column {
    double left;
    double next;
};
// The first three columns start 3 pixels after the field before them: 64 + 30 + 3 = 97 here, then
// 143 + 30 + 3 = 176 and 220 + 30 + 3 = 253. Moving a field in createGridRow means moving its
// column too.
constexpr Column otherColumn{97, plusMasterLeft};
constexpr Column masterColumn{176, plusElectronsLeft};
constexpr Column electronColumn{253, equalsLeft};
constexpr Column speciesColumn{290, separatorLeft};
constexpr Column reactionColumn{365, potentialLeft};

} // namespace

// --- Construction ---

WindowP::WindowP()
    : InputWindow(Tool::P, QStringLiteral("Pourbaix Diagrams"), 750, 410, DataNote::Drawn)
{
    setObjectName(QStringLiteral("WindowP"));
    createControls();
    QList<QWidget *> tabOrder(EditField1.begin(), EditField1.end());
    // The names come first, then each row from left to right, then the two limits. EditField6 is
    // built without Shown and is no tab stop.
    for (int i = 1; i <= rows; ++i)
        tabOrder << EditField2[i] << EditField3[i] << EditField4[i] << EditField5[i];
    tabOrder << EditField7 << EditField8;
    setTabStops(tabOrder);
    // Bound last, so that the design values raise no events.
    bindStandardControls({.previous = PushButton2,
                          .next = PushButton3,
                          .seriesCaption = Label01,
                          .seriesFrame = GroupBox2,
                          .seriesIntro = QStringLiteral("Overlay series "),
                          .apply = PushButton4,
                          .close = PushButton1,
                          .help = BevelButtonHelp,
                          .keep = BevelButtonKeep,
                          .clear = BevelButtonClear,
                          .enterHint = LabelEnter,
                          .activityFields = {},
                          .logConverted = {}});
    bindHandlers();
}

void WindowP::createControls()
{
    // The series frame first, so that it lies beneath the row it frames.
    build({
        {GroupBox2, {"GroupBox2", {445, 334, 141, 31}, QString()}},
        {EditField6, {"EditField6", {499, 303, 60, 22}, QString()}},
    });
    createSpeciesFields();
    build({
        {StaticText48, {"StaticText48", {10, 308, 220, 77},
                        "Name is used for plot legend.\nNumbers will be subscripted\n"
                        "except those after + or -\nwhich will be superscripted.",
                        Shown | MultiLine, 11}},
        {StaticText49, {"StaticText49", {10, 2, 55, 13}, "Element", Shown | MultiLine, 11}},
        {StaticText79, {"StaticText79", {117, 2, 350, 13}, "Other species containing that element",
                        Shown | MultiLine, 11}},
        {StaticText80, {"StaticText80", {607, 2, 65, 13}, "Master ion\n", Shown | MultiLine, 11}},
        {StaticText81, {"StaticText81", {679, 2, 54, 13}, "Other", Shown | MultiLine, 11}},
        {StaticText55, {"StaticText55", {7, 38, 346, 20},
                        "Balanced equations (use positive or negative coefficients)", Shown, 11}},
        {StaticText56, {"StaticText56", {386, 38, 148, 20}, "Reduction half reactions", Shown, 11}},
        {Label03, {"Label03", {583, 38, 110, 13}, "H+ for water stability", Shown, 10}},
        {StaticText58, {"StaticText58", {253, 303, 72, 20}, "Emax", Shown | RightAligned}},
        {EditField7, {"EditField7", {330, 303, 60, 22}, QString(), Shown}},
        {StaticText1, {"StaticText1", {432, 303, 62, 20}, "activity", RightAligned}},
        {StaticText59, {"StaticText59", {253, 333, 72, 20}, "Emin", Shown | RightAligned}},
        {EditField8, {"EditField8", {330, 333, 60, 22}, QString(), Shown}},
    });
    createGrid();
    build({
        {PushButton2, {"PushButton2", {450, 336, 30, 22}, "<"}},
        {Label01, {"Label01", {479, 336, 72, 30}, "Overlay\nseries x of x", Centred | MultiLine, 10}},
        {PushButton3, {"PushButton3", {551, 336, 30, 22}, ">"}},
        {PushButton1, {"PushButton1", {638, 303, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {638, 334, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {625, 354, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {BevelButtonExample1, {"BevelButtonExample1", {445, 375, 80, 20}, "example 1", Shown}},
        {BevelButtonExample2, {"BevelButtonExample2", {525, 375, 80, 20}, "example 2", Shown}},
        {BevelButtonClear, {"BevelButtonClear", {605, 375, 45, 20}, "clear", Shown}},
        {BevelButtonHelp, {"BevelButtonHelp", {650, 375, 45, 20}, "help", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {695, 375, 45, 20}, "keep", Shown}},
        {Label02, {"Label02", {10, 395, 253, 13}, "Use Options/Preferences to increase resolution.",
                   Shown, 10}},
        {LabelExample, {"LabelExample", {457, 395, 190, 13}, "Identify", Hidden, 10}},
    });
    // The window is the frame's parent and deletes it. The line runs from 45 to 291, just past the
    // last row's fields, which end at 268 + 22 = 290.
    Separator1 = new QFrame(this);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::VLine);
    Separator1->setGeometry(separatorLeft, 45, 1, 246);
}

void WindowP::createSpeciesFields()
{
    for (int i = 0; i <= 9; ++i) {
        // The species fields stand 63 pixels apart from 117 on, so field 3 is at 243. The element,
        // the master ion and the other species have places of their own.
        int left = 117 + 63 * (i - 1);
        if (i == 0)
            left = 6;
        else if (i == 8)
            left = 605;
        else if (i == 9)
            left = 677;
        const QString text = i == 8 ? QStringLiteral("H+") : i == 9 ? QStringLiteral("H2O") : QString();
        build({{EditField1[i], {"EditField1", {left, 16, 60, 22}, text, Shown}}});
    }
}

void WindowP::createGrid()
{
    for (int i = 1; i <= rows; ++i)
        createGridRow(i);
}

void WindowP::createGridRow(int i)
{
    const int top = rowTop(i);
    const RowLabels &names = rowLabels[i - 1];
    // One local takes all five labels in turn, so no pointer to them is kept; the window never
    // changes them after this.
    QLabel *label = nullptr;
    build({
        {label, {names.plusOther, {plusOtherLeft, top, 10, 20}, "+", Shown}},
        {EditField2[i], {"EditField2", {64, top, 30, 22}, QString(), Shown}},
        {label, {names.plusMaster, {plusMasterLeft, top, 10, 20}, "+", Shown}},
        {EditField3[i], {"EditField3", {143, top, 30, 22}, QString(), Shown}},
        {label, {names.plusElectrons, {plusElectronsLeft, top, 10, 20}, "+", Shown}},
        {EditField4[i], {"EditField4", {220, top, 30, 22}, QString(), Shown}},
        {label, {names.equals, {equalsLeft, top, 10, 20}, "=", Shown}},
        {label, {names.potential, {potentialLeft, top, 30, 20}, QStringLiteral("E\u00b0 ="), Shown}},
        {EditField5[i], {"EditField5", {676, top, 60, 22}, QString(), Shown}},
    });
}

void WindowP::bindHandlers()
{
    bindExampleButtons({BevelButtonExample1, BevelButtonExample2},
                       [this](int button) { BevelButtonExample_Pressed(button); });
    // Only fields whose text paint draws are listed. The potentials and the E limits are left out,
    // as editing them changes nothing drawn in this window.
    QList<QLineEdit *> typed(EditField1.begin(), EditField1.end());
    for (int i = 1; i <= rows; ++i)
        typed << EditField2[i] << EditField3[i] << EditField4[i];
    for (QLineEdit *field : typed)
        connect(field, &QLineEdit::textChanged, this, &WindowP::EditField_TextChanged);
}

// --- Series data ---

const std::array<WindowP::GridColumn, 4> &WindowP::gridColumns()
{
    using namespace PourbaixText;
    // The E° goes to row 0 of a half-reaction's numbers, EH(0, row, k), as
    // typed: the diagram's own E limits bound what it shows.
    static const std::array<GridColumn, 4> columns{{
        {&WindowP::EditField4, Electrons, 1, HalfReaction::Reading::SignedElectrons},
        {&WindowP::EditField3, MasterIon, 2, HalfReaction::Reading::Protons},
        {&WindowP::EditField5, Potential, 0},
        {&WindowP::EditField2, Other, 3},
    }};
    // Storing the numbers, storing the texts and retrieving them all use this one table, so a
    // column's field, text slot and number row stay matched.
    return columns;
}

// Storing and retrieving both go through this list, so each text returns to the field it came
// from.
QList<SeriesRecord::Row> WindowP::speciesRows() const
{
    QList<SeriesRecord::Row> kept;
    for (int i = 0; i <= 9; ++i)
        kept.append({i, EditField1[i]});
    return kept;
}

QList<SeriesRecord::Row> WindowP::limitRows() const
{
    return {{PourbaixText::Emax, EditField7}, {PourbaixText::Emin, EditField8}};
}

void WindowP::storeSeries(int k)
{
    trace("store", k);
    EHtext[PourbaixText::Series][NoteName][k] = name[PlotTypes::NoteSlot::Redox];
    SeriesRecord::storeTexts(EHtext[PourbaixText::Species], k, speciesRows());
    // The same names go into a second table, speciesname, beside the texts kept for refilling the
    // fields.
    SeriesRecord::storeTexts(speciesname, k, speciesRows());
    // The diagram takes the rows up to the last named species.
    nK[k] = 0;
    // The last named row wins, so gaps are counted in: names in rows 1 and 4 alone give 4, and no
    // names at all give 0.
    for (int i = 1; i <= rows; ++i) {
        if (!EditField1[i]->text().isEmpty())
            nK[k] = i;
    }
    // Has to follow the count above, since the filter reads nK[k]: with 4, rows 5 to 7 do not
    // pass. The text store after it is given no filter, so coefficients typed beside an unnamed
    // row are still kept as texts.
    HalfReaction::storeGridNumbers(*this, gridColumns(), EH, k, [k](int row) { return row <= nK[k]; });
    HalfReaction::storeGridTexts(*this, gridColumns(), EHtext, k);
    // Both limits have to be in the shared maxy and miny before settleDiagramRange, which takes no
    // arguments.
    maxy = SeriesRecord::numberOf(EditField7);
    miny = SeriesRecord::numberOf(EditField8);
    // The fields show the range the diagram draws.
    settleDiagramRange();
    SeriesRecord::showNumberIn(EditField7, maxy);
    SeriesRecord::showNumberIn(EditField8, miny);
    // Comes after the fields are rewritten, so that the record keeps the settled limits. Stored
    // earlier, it would bring back the typed ones when the series is shown again.
    SeriesRecord::storeTexts(EHtext[PourbaixText::Series], k, limitRows());
}

void WindowP::retrieveSeries(int k)
{
    trace("retrieve", k);
    {
        // With doprocess off, the fields filled here ask for no repaint one by one; the single
        // request after the block serves them all. Only texts are restored, and EH and nK stay as
        // the last store of series k left them.
        ProcessingOff filling;
        name[PlotTypes::NoteSlot::Redox] = EHtext[PourbaixText::Series][NoteName][k];
        SeriesRecord::retrieveTexts(EHtext[PourbaixText::Species], k, speciesRows());
        HalfReaction::retrieveGridTexts(*this, gridColumns(), EHtext, k);
        SeriesRecord::retrieveTexts(EHtext[PourbaixText::Series], k, limitRows());
    }
    // The drawn names and half-reactions follow the series now shown.
    requestRepaint();
}

void WindowP::process()
{
    trace("process");
    // The fields go into the series before the repaint is asked for, so that the plot draws what
    // has just been typed.
    store(no2);
    repaintAfterProcess(true);
}

// --- Handlers ---

void WindowP::EditField_TextChanged()
{
    // Typing refreshes only what this window draws; the numbers of the series wait for process.
    // Code that fills fields with doprocess off asks for the repaint itself, as retrieveSeries
    // does.
    if (doprocess)
        requestRepaint();
}

// Fields 8 and 9 are left alone, so the master ion and the other species keep their names. The
// limits return to 2 and -2 instead of going blank, which gives the next store a range to work
// with.
void WindowP::clearFields()
{
    for (int i = 1; i <= rows; ++i) {
        for (QLineEdit *field : {EditField1[i], EditField2[i], EditField3[i], EditField4[i], EditField5[i]})
            field->clear();
    }
    EditField1[0]->clear();
    EditField6->setText(QStringLiteral("1"));
    EditField7->setText(QStringLiteral("2"));
    EditField8->setText(QStringLiteral("-2"));
    // The note and the title live in shared state and not in a field, so emptying the fields would
    // leave the old ones to be drawn.
    name[PlotTypes::NoteSlot::Redox].clear();
    mytitle[PlotTypes::TitleSlot::Pourbaix].clear();
}

void WindowP::BevelButtonExample_Pressed(int button)
{
    const QPushButton *pressed = button == 1 ? BevelButtonExample1 : BevelButtonExample2;
    nameleft[3] = pressed->x() + 2;
    fillAndApply([this, button] { fillExample(button); });
}

void WindowP::fillExample(int button)
{
    const PourbaixExample &example = pourbaixExample(button);
    EditField1[0]->setText(example.element);
    for (int i = 1; i <= rows; ++i) {
        // An example has five rows and the grid seven. Rows 6 and 7 get empty texts, which wipes
        // earlier entries; a name left there would raise nK and bring its row into the diagram.
        const PourbaixRowTexts row = i <= int(example.rows.size()) ? example.rows[i - 1] : PourbaixRowTexts{};
        EditField1[i]->setText(row.species);
        EditField2[i]->setText(row.other);
        EditField3[i]->setText(row.master);
        EditField4[i]->setText(row.electrons);
        EditField5[i]->setText(row.E0);
    }
    // The example's coefficients count H+ and H2O, so both names are set again in case the user
    // has changed them.
    EditField1[8]->setText(QStringLiteral("H+"));
    EditField1[9]->setText(QStringLiteral("H2O"));
    EditField6->setText(QStringLiteral("1.0"));
    EditField7->setText(QStringLiteral("2"));
    EditField8->setText(QStringLiteral("-2"));
    name[PlotTypes::NoteSlot::Redox] = example.note;
    // The title is copied from the note just set, so both read the same, such as "Sulfur".
    mytitle[PlotTypes::TitleSlot::Pourbaix] = name[PlotTypes::NoteSlot::Redox];
}

// --- Paint ---

bool WindowP::usedRow(int row) const
{
    // Row 1 counts as used even without a name, so the element and whatever half-reaction can be
    // formed are drawn there; the other rows wait for a species.
    return row == 1 || !EditField1[row]->text().isEmpty();
}

QString WindowP::halfReactionText(int row) const
{
    // Field 9 goes with the coefficient in EditField2, field 8 with the one in EditField3. The
    // first sulfur row, with 4, -7 and -6, reads HSO4- + 7 H+ + 6 e- = S(s) + 4 H2O.
    return halfReaction({.element = EditField1[0]->text(),
                         .species = EditField1[row]->text(),
                         .other = EditField1[9]->text(),
                         .master = EditField1[8]->text(),
                         .otherCoefficient = EditField2[row]->text(),
                         .masterCoefficient = EditField3[row]->text(),
                         .electrons = EditField4[row]->text()});
}

void WindowP::paint(Surface &g)
{
    // The names stand one text height below the top of their row's fields.
    const double lineStep = static_cast<int>(g.textHeight() + 23);
    // The half-reactions read as one column, at one size.
    std::array<QString, rows + 1> reactions;
    // The size common to all half-reactions has to be known before the first is drawn, so they are
    // gathered here and drawn in a second pass. An unused row keeps an empty text and is not
    // measured.
    QStringList used;
    for (int i = 1; i <= rows; ++i) {
        if (usedRow(i))
            used << (reactions[i] = halfReactionText(i));
    }
    const int reactionPixels = fittedSize(g, {TextRoom(used, reactionColumn.left, reactionColumn.next)});
    // Measuring leaves the fitted size set on g, so the window's own size is put back before the
    // rows are drawn.
    g.setFontSize(fontPixels());
    // With a text height of 15, row 1 is written at 38 + 35 = 73, which is its top of 58 plus that
    // height.
    for (int i = 1; i <= rows; ++i)
        paintRow(g, i, lineStep + 35 * i, {reactions[i], reactionPixels});
    paintDataNote(g, PlotTypes::NoteSlot::Redox);
}

void WindowP::paintRow(Surface &g, int row, double baseline, const Reaction &reaction)
{
    const auto y = static_cast<float>(baseline);
    // Each cell in the size that fits it, up to `largest` where given, cut
    // short where even the smallest read size is too wide.
    const auto write = [this, &g, y](const QString &text, const Column &column, int largest = 0) {
        const TextRoom cell({text}, column.left, column.next);
        subscript(g, fittedFormula(g, text, cell.width, largest), static_cast<float>(column.left), y);
        // fittedFormula may leave a smaller size set on g, which would carry over into the next
        // cell.
        g.setFontSize(fontPixels());
    };
    // These three names stand in each row, used or not, because the coefficient fields and plus
    // signs beside them do too.
    write(EditField1[9]->text(), otherColumn);
    write(EditField1[8]->text(), masterColumn);
    write(QStringLiteral("e-"), electronColumn);
    if (!usedRow(row))
        return;
    const TextRoom elementRoom({EditField1[0]->text()}, 0.0, elementRight);
    const QString element = fittedFormula(g, elementRoom.texts.front(), elementRoom.width);
    // The width is measured while the fitted size is still set, so that the element ends at 45:
    // one 20 pixels wide starts at 25. Putting the window's size back earlier would shift it.
    subscript(g, element, static_cast<float>(elementRight - g.textWidth(element)), y);
    g.setFontSize(fontPixels());
    write(EditField1[row]->text(), speciesColumn);
    // The common size is passed as the upper bound, so that a short half-reaction is not drawn
    // larger than the longer ones.
    write(reaction.text, reactionColumn, reaction.pixels);
}
