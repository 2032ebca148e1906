#include "window_k.h"

#include "numerics/activity.h"
#include "numerics/master_series.h"
#include "numerics/concentration_table.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "services/dialogs.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/cut_short.h"
#include "windows/common/series_inputs.h"
#include "windows/common/series_record.h"
#include "windows/common/solve_cursor.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <algorithm>
#include <climits>
#include <cmath>

using namespace Module1;
using namespace PlotTypes;

namespace {

// The window is this wide while a constant species is named, so that its
// value and the m column show, and narrower otherwise.
constexpr int wideWidth = 490;
constexpr int narrowWidth = 370;

// Rows stand 35 pixels apart; a row's name field, and its K field in the K
// form, stand at rowTop, the K field in the exponent form raised as an
// exponent is.
constexpr int rowPitch = 35;
constexpr int rowTop = 93;
constexpr int raisedTop = 82;
constexpr int bracketX = 55;
constexpr int nameLeft = 62;
constexpr int nameWidth = 90;
constexpr int fieldHeight = 22;

const QString &chargesTooLarge()
{
    static const QString text = QStringLiteral("Ion charges are too large for activity corrections!");
    return text;
}

// The built-in example: silver chloride with 0.01 mol/L of potassium.
struct ExampleRow {
    const char *number;
    const char *name;
    const char *logK;
    const char *K;
    const char *n;
};
constexpr ExampleRow silverChloride[] = {
    {"1", "Ag+", "-9.7", "1.8e-10", "-1"},   {"1", "AgCl(aq)", "-6.4", "4.0e-7", "0"},
    {"1", "AgCl2-", "-4.4", "4.0e-5", "1"},  {"1", "AgCl3-2", "-3.4", "4.0e-4", "2"},
    {"1", "AgCl4-3", "-3.7", "2.0e-4", "3"}, {"0", "K+", "-2", ".01", "0"},
};
const QString &exampleName()
{
    static const QString text = QStringLiteral("AgCl(s) with 0.01 M K+");
    return text;
}

// The factor " x [name]" that a row draws for X or C.
QString factor(const QString &name)
{
    return QStringLiteral(" x [") + name + QLatin1Char(']');
}

} // namespace

WindowK::WindowK()
    : InputWindow(Tool::K, QStringLiteral("Master ion equilibria"), wideWidth, 590, DataNote::Drawn)
{
    setObjectName(QStringLiteral("WindowK"));
    createControls();
    // Bound last, so that the design values raise no events.
    bindNamedStandardControls({.seriesIntro = QStringLiteral("Overlay series "),
                               .activityFields = {Editfield9, StaticText39},
                               .logConverted = {},
                               .seriesBoxes = {{CheckboxExp, &Kslog}}});
    bindHandlers();
}

void WindowK::createControls()
{
    const QString namesNote = QStringLiteral("Numbers in names will be subscripted ") + CR +
                              QStringLiteral("except those after + or - which will be ") + CR +
                              QStringLiteral("superscripted and used for ion charges.");
    build({
        {GroupBox2, {"GroupBox2", {218, 512, 141, 31}, QString()}},
        {PushButton2, {"PushButton2", {220, 515, 30, 22}, "<"}},
        {PushButton3, {"PushButton3", {326, 515, 30, 22}, ">"}},
        {EditField5, {"EditField5", {116, 7, 70, 22}, QString(), Shown}},
        {EditField6, {"EditField6", {298, 7, 70, 22}, QString(), Shown}},
        {EditField7, {"EditField7", {388, 7, 80, 22}, QString()}},
        {GroupBox1, {"GroupBox1", {11, 497, 190, 46}, "Plot style"}},
        {RadioButton1[0], {"RadioButton1", {17, 518, 98, 19}, "distribution"}},
        {RadioButton1[1], {"RadioButton1", {120, 518, 82, 19}, "log conc"}},
        {StaticText21, {"StaticText21", {5, 3, 109, 17}, "Master ion name", Shown}},
        {StaticText49, {"StaticText49", {80, 33, 114, 14}, "Examples H+ OH- Cl-", Shown, 10}},
        {StaticText51, {"StaticText51", {197, 3, 100, 17}, "Constant name", Shown}},
        {StaticText52, {"StaticText52", {287, 32, 86, 14}, "Example CO2(g)", Shown, 10}},
        {StaticText37, {"StaticText37", {371, 4, 14, 26}, "=", Centred}},
        {StaticText38, {"StaticText38", {412, 31, 43, 14}, "value", Hidden, 10}},
        {BevelButtonClear, {"BevelButtonClear", {271, 553, 48, 20}, "clear", Shown}},
        {BevelButtonExample, {"BevelButtonExample", {206, 553, 65, 20}, "example", Shown}},
        {StaticText22, {"StaticText22", {5, 17, 109, 17}, "and charge", Shown}},
        {StaticText53, {"StaticText53", {197, 17, 100, 17}, "and charge", Shown}},
        {StaticText1, {"StaticText1", {5, 50, 88, 40}, "number in distribution", Shown | MultiLine}},
        {StaticText9, {"StaticText9", {100, 59, 50, 20}, "Name", Shown}},
        {StaticText48, {"StaticText48", {4, 545, 200, 43}, namesNote, Shown | MultiLine, 10}},
        {CheckboxExp, {"CheckboxExp", {188, 59, 92, 20}, "exponents", Shown}},
        {Checkboxf, {"Checkboxf", {201, 439, 37, 20}, "f", Shown}},
        {EditField10, {"EditField10", {109, 470, 80, 22}, "0"}},
        {StaticText40, {"StaticText40", {6, 472, 100, 16}, "Chosen pX", RightAligned}},
        {Editfield9, {"Editfield9", {109, 439, 80, 22}, "0"}},
        {StaticText39, {"StaticText39", {6, 431, 100, 38}, "Chosen ionic" + CR + "strength",
                        RightAligned | MultiLine}},
        {PushButton1, {"PushButton1", {247, 439, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {247, 470, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {234, 490, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {BevelButtonKeep, {"BevelButtonKeep", {319, 553, 48, 20}, "keep", Shown}},
        {PushButton6, {"PushButton6", {237, 517, 100, 20}, "Show Table", Bold}},
        {LabelOverlay, {"LabelOverlay", {249, 515, 72, 30}, "Overlay" + CR + "series x of x",
                        Centred | MultiLine, 10}},
    });
    createRows();
    createSeparators();
    RadioButton1[0]->setChecked(true);
    CheckboxExp->setChecked(true);
    QList<QWidget *> tabOrder{EditField5, EditField6, EditField7};
    for (int i = 0; i < rows; ++i)
        tabOrder << EditField1[i] << EditField2[i] << EditField3[i] << EditField4[i] << EditField8[i];
    setTabStops(tabOrder << Editfield9 << EditField10);
}

void WindowK::createRows()
{
    for (int i = 0; i < rows; ++i) {
        const int top = 80 + rowPitch * i;
        // Row 0's number and name fields stand a pixel higher.
        const int lowTop = i == 0 ? 90 : 91 + rowPitch * i;
        const int labelTop = 91 + rowPitch * i;
        // The design has row 1's bracket a pixel up and left.
        const QRect bracket = i == 1 ? QRect(54, 125, 10, 20) : QRect(55, labelTop, 10, 20);
        build({
            {EditField1[i], {"EditField1", {11, lowTop, 20, fieldHeight}, QString(), Shown}},
            {EditField2[i], {"EditField2", {nameLeft, lowTop, nameWidth, fieldHeight}, QString(), Shown}},
            {EditField3[i], {"EditField3", {196, top, 65, fieldHeight}, QString(), Shown}},
            {EditField4[i], {"EditField4", {307, top, 50, fieldHeight}, QString(), Shown}},
            {EditField8[i], {"EditField8", {434, top, 50, fieldHeight}, QString()}},
            {StaticText3[i], {"StaticText3", bracket, "["}},
            {StaticText2[i], {"StaticText2", {155, labelTop, 45, 20}, "] = 10"}},
            {StaticText4[i], {"StaticText4", {265, labelTop, 40, 20}, "x [H+]"}},
            {StaticText5[i], {"StaticText5", {367, labelTop + 1, 70, 20}, "x [CO2(g)]"}},
        });
    }
}

void WindowK::createSeparators()
{
    build({
        {Separator2, {"Separator2", {42, 90, 1, 338}, QString(), Shown}},
        // A pixel above the number column's caption, which starts below it.
        {Separator1, {"Separator1", {20, 49, 330, 1}, QString(), Shown}},
    });
}

void WindowK::bindHandlers()
{
    connect(EditField5, &QLineEdit::textChanged, this, &WindowK::EditField5_TextChanged);
    connect(EditField6, &QLineEdit::textChanged, this, &WindowK::EditField6_TextChanged);
    connect(Editfield9, &QLineEdit::textChanged, this, [this] { SeriesInputs::showStrength(Editfield9->text()); });
    bindRadioPair(RadioButton1, [this](int index) { RadioButton1_ValueChanged(index); });
    // Each name's two-line caption reads at one size.
    fitTogether({StaticText21, StaticText22});
    fitTogether({StaticText51, StaticText53});
    connect(BevelButtonExample, &QPushButton::clicked, this, &WindowK::BevelButtonExample_Pressed);
    connect(CheckboxExp, &QCheckBox::toggled, this, &WindowK::CheckboxExp_ValueChanged);
    connect(PushButton6, &QPushButton::clicked, this, &WindowK::PushButton6_Pressed);
}

// --- Series data ---

namespace {

// A column of row fields and the row of Ktext(row, j, k) that keeps its texts.
struct TextColumn {
    const WindowK::RowFields *fields;
    int row;
};

std::array<TextColumn, 5> textColumns(const WindowK &w)
{
    return {{{&w.EditField1, KText::Number},
             {&w.EditField2, KText::Species},
             {&w.EditField3, KText::K},
             {&w.EditField4, KText::N},
             {&w.EditField8, KText::M}}};
}

} // namespace

void WindowK::storeSeries(int k)
{
    trace("store", k);
    fillEmptyNumbers();
    storeTexts(k);
    for (int i = 1; i <= no; ++i)
        masterion[i] = EditField5->text();
    checkCorrections(k);
    ionicstrength[k] = SeriesInputs::storedStrength(k, Editfield9, iDavies[k] == 1);
    // Only the species solve's cursor is the pX chosen here; the master-ion
    // solve's is the pX found, and elsewhere the field is hidden.
    if (isSpeciesSolve(itype))
        cursor_pos = EditField10->text();
    storeShared(k);
    // The master ion is every series', so each is worked out again.
    for (int i = 1; i <= no; ++i)
        workOut(i);
    davies(k);
    showRefusedTexts(k);
    SeriesInputs::afterStore(k, strengthBeforeStore());
}

void WindowK::showRefusedTexts(int k)
{
    ProcessingOff filling;
    for (const TextColumn &column : textColumns(*this)) {
        for (int j = 0; j < rows; ++j) {
            if (Ktext[column.row][j][k].isEmpty())
                (*column.fields)[j]->clear();
        }
    }
}

void WindowK::fillEmptyNumbers()
{
    // A species in use counts once unless a number is typed.
    for (int j = 0; j < rows; ++j) {
        if (!EditField3[j]->text().isEmpty() && EditField1[j]->text().isEmpty())
            EditField1[j]->setText(QStringLiteral("1"));
    }
}

void WindowK::storeTexts(int k)
{
    Ktext[KText::Series][NoteName][k] = name[NoteSlot::Master];
    for (const TextColumn &column : textColumns(*this)) {
        for (int j = 0; j < rows; ++j)
            Ktext[column.row][j][k] = (*column.fields)[j]->text();
    }
}

void WindowK::checkCorrections(int k)
{
    // Every charge must have an activity coefficient in the table; the "f"
    // box has set the switch, and this can only turn it off.
    if (iDavies[k] == 1) {
        const long long largest = largestSpeciesCharge(k);
        const auto charge = static_cast<int>(std::min<long long>(largest, INT_MAX));
        SeriesRecord::checkCorrections(k, Checkboxf, {{charge, chargesTooLarge()}});
    }
}

void WindowK::storeShared(int k)
{
    constantspeciesname[k] = EditField6->text();
    constantspeciesvalue[k] = SeriesRecord::numberOf(EditField7);
    // The series of a master-ion solve are one solution.
    if (no >= 2 && isMasterIonSolve(itype)) {
        for (int i = 1; i <= no; ++i) {
            ionicstrength[i] = ionicstrength[k];
            iDavies[i] = iDavies[k];
        }
    }
}

void WindowK::retrieveSeries(int k)
{
    trace("retrieve", k);
    {
        ProcessingOff filling;
        name[NoteSlot::Master] = Ktext[KText::Series][NoteName][k];
        // The plot's title is the series', whatever another series was cleared to.
        mytitle[TitleSlot::Master] = name[NoteSlot::Master];
        EditField5->setText(masterion[k]);
        EditField6->setText(constantspeciesname[k]);
        EditField7->setText(str(constantspeciesvalue[k]));
        Editfield9->setText(str(ionicstrength[k]));
        EditField10->setText(cursor_pos);
        for (const TextColumn &column : textColumns(*this)) {
            for (int j = 0; j < rows; ++j)
                (*column.fields)[j]->setText(Ktext[column.row][j][k]);
        }
    }
    requestRepaint();
}

// --- Processing ---

void WindowK::process()
{
    trace("process");
    store(no2);
    if (isMasterIonSolve(itype)) {
        solveShownSeries();
    } else if (isSpeciesSolve(itype)) {
        markChosenValue(EditField10->text());
    }
    Companions::refresh(Tool::Fraction);
    repaintAfterProcess(true);
}

void WindowK::workOut(int i)
{
    // The master ion, shared by every series, may have changed since the
    // series was checked; its corrections then end with a word.
    if (iDavies[i] == 1 && !correctableCharge(largestSpeciesCharge(i))) {
        Dialogs::message(chargesTooLarge());
        iDavies[i] = 0;
    }
    // The same after Apply and after a step.
    workOutConstants(i);
}

void WindowK::solveShownSeries()
{
    if (isMasterIonSolve(itype))
        SolveCursor::masterIon();
}

// --- Opening ---

void WindowK::placeOnOpening()
{
    setFixedWidth(narrowWidth);
    placeBesideMain();
}

void WindowK::configureForType()
{
    mytitle[TitleSlot::Master] = name[NoteSlot::Master];
    CheckboxExp->setChecked(Kslog[no2] == 1);
    RadioButton1[dlc[no2] == 1 ? 1 : 0]->setChecked(true);
    // The view switch once, so that the plot code follows the selected
    // view also when the selection did not change.
    RadioButton1_ValueChanged(0);
    const bool solve = isMasterIonSolve(itype) || isSpeciesSolve(itype);
    setControlsVisible({GroupBox1, RadioButton1[0], RadioButton1[1]}, solve);
    setControlsVisible({EditField10, StaticText40, PushButton6}, isSpeciesSolve(itype));
}

void WindowK::showNumberColumn()
{
    const bool shown = family(itype) != Family::MasterIon || isMasterIonDistribution(itype);
    setControlsVisible({StaticText1, Separator2}, shown);
    for (QLineEdit *field : EditField1)
        field->setVisible(shown);
}

// --- Handlers ---

void WindowK::EditField5_TextChanged()
{
    masterion[no2] = EditField5->text();
    nameChosenValue();
    // Only the rows' factor shows the name: the layout places the rows
    // after it and repaints the texts that moved, not the whole window.
    placesChanged();
}

void WindowK::EditField6_TextChanged()
{
    const QString text = EditField6->text();
    constantspeciesname[no2] = text;
    const bool named = !text.isEmpty();
    setWidthBesideMain(named ? wideWidth : narrowWidth);
    setControlsVisible({EditField7, StaticText37, StaticText38}, named);
    for (QLineEdit *field : EditField8)
        field->setVisible(named);
    if (doprocess)
        requestRepaint();
}

void WindowK::nameChosenValue()
{
    StaticText40->setText(CutShort::captionNaming(StaticText40, speciesTableName(), speciesTableCaptionNaming));
}

void WindowK::setWidthBesideMain(int width)
{
    const int top = geometry().top();
    setFixedWidth(width);
    // A place the user chose stays.
    if (standsWherePlaced())
        moveContentTo(leftBesideMain(), top);
}

void WindowK::RadioButton1_ValueChanged(int)
{
    switchSolveView(RadioButton1, dlc[no2]);
    showNumberColumn();
}

void WindowK::CheckboxExp_ValueChanged()
{
    // The K texts stay as typed: the next store reads them the new way.
    Kslog[no2] = CheckboxExp->isChecked() ? 1 : 0;
    if (doprocess)
        requestRepaint();
}

void WindowK::PushButton6_Pressed()
{
    process();
    Companions::show(Tool::Fraction);
}

void WindowK::emptyRows()
{
    for (const TextColumn &column : textColumns(*this)) {
        for (QLineEdit *field : *column.fields)
            field->clear();
    }
}

void WindowK::clearFields()
{
    // The rows' numbers and names go with their K texts at the next store.
    emptyRows();
    for (QLineEdit *field : {EditField6, EditField7, EditField10})
        field->clear();
    name[NoteSlot::Master].clear();
    mytitle[TitleSlot::Master].clear();
}

void WindowK::BevelButtonExample_Pressed()
{
    nameleft[2] = BevelButtonExample->x() + 2;
    fillAndApply([this] {
        emptyRows();
        EditField5->setText(QStringLiteral("Cl-"));
        EditField6->clear();
        EditField7->clear();
        Editfield9->setText(QStringLiteral("0.1"));
        EditField10->setText(QStringLiteral("2"));
        const bool asLog = CheckboxExp->isChecked();
        int j = 0;
        for (const ExampleRow &row : silverChloride) {
            EditField1[j]->setText(QLatin1String(row.number));
            EditField2[j]->setText(QLatin1String(row.name));
            EditField3[j]->setText(QLatin1String(asLog ? row.logK : row.K));
            EditField4[j]->setText(QLatin1String(row.n));
            ++j;
        }
        name[NoteSlot::Master] = exampleName();
        mytitle[TitleSlot::Master] = exampleName();
    });
}

// --- Paint and the controls that follow the state ---

WindowK::RowLayout WindowK::rowLayout() const
{
    QFont measured = font();
    measured.setPixelSize(fontPixels());
    const QFontMetricsF metrics(measured);
    // Positions are whole pixels; each measured text ends in the blank that
    // is the gap before the next field.
    const auto width = [&metrics](const QString &text) {
        return static_cast<int>(metrics.horizontalAdvance(text));
    };
    // A name longer than a species field is cut short there, so that the
    // fields after it stay in the window.
    const auto widthOf = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
    const QString xFactor = factor(CutShort::formulaToWidth(EditField5->text(), nameWidth, widthOf));
    const QString cFactor = factor(CutShort::formulaToWidth(EditField6->text(), nameWidth, widthOf));
    RowLayout layout{};
    layout.xFactor = xFactor;
    if (!EditField6->text().isEmpty())
        layout.cFactor = cFactor;
    layout.closingX = static_cast<int>(bracketX + metrics.horizontalAdvance(QStringLiteral("[ ")) +
                                       nameWidth + 1);
    if (Kslog[no2] == 1) {
        layout.closing = QStringLiteral(":] = 10");
        layout.kField = {layout.closingX + width(QStringLiteral("] = 10 ")), raisedTop, 65, fieldHeight};
    } else {
        layout.closing = QStringLiteral(":] =");
        layout.kField = {layout.closingX + width(QStringLiteral("] = ")), rowTop, 70, fieldHeight};
    }
    layout.xFactorX = layout.kField.x() + layout.kField.width();
    layout.nLeft = layout.xFactorX + width(xFactor + QLatin1Char(' '));
    layout.cFactorX = layout.nLeft + EditField4[0]->width();
    layout.mLeft = layout.cFactorX + width(cFactor + QLatin1Char(' '));
    layout.baseline = static_cast<int>(metrics.height() + rowTop);
    // A charge stands a quarter line above the text, a subscript a quarter
    // line below.
    const double quarterLine = 0.25 * metrics.height();
    layout.textTop = static_cast<int>(std::floor(layout.baseline - metrics.ascent() - quarterLine));
    layout.textHeight = static_cast<int>(std::ceil(layout.baseline + metrics.descent() + quarterLine)) -
                        layout.textTop + 1;
    return layout;
}

WindowK::RowInputs WindowK::rowInputs() const
{
    return {EditField5->text(), EditField6->text(), Kslog[no2]};
}

std::array<WindowK::DrawnText, 4> WindowK::drawnTexts(const RowLayout &layout)
{
    const auto room = [&layout](int left, int next) {
        return QRect(left, layout.textTop, next - left, layout.textHeight);
    };
    return {{{QStringLiteral("["), room(bracketX, nameLeft)},
             {layout.closing, room(layout.closingX, layout.kField.x())},
             {layout.xFactor, room(layout.xFactorX, layout.nLeft)},
             {layout.cFactor, room(layout.cFactorX, layout.mLeft)}}};
}

QRegion WindowK::changedTexts(const RowLayout &before, const RowLayout &after)
{
    const std::array<DrawnText, 4> was = drawnTexts(before);
    const std::array<DrawnText, 4> is = drawnTexts(after);
    QRegion changed;
    for (std::size_t t = 0; t < was.size(); ++t) {
        if (was[t].text == is[t].text && was[t].room == is[t].room)
            continue;
        for (int i = 0; i < rows; ++i)
            changed += was[t].room.translated(0, rowPitch * i).united(is[t].room.translated(0, rowPitch * i));
    }
    return changed;
}

void WindowK::placeControls()
{
    const RowLayout layout = rowLayout();
    // The rows' texts that changed are drawn again, where they were and
    // where they go; the fields moved repaint themselves.
    if (layout != placedRows)
        update(changedTexts(placedRows, layout));
    placedRows = layout;
    placedFor = rowInputs();
    const bool constantNamed = !EditField6->text().isEmpty();
    for (int i = 0; i < rows; ++i) {
        const int down = rowPitch * i;
        EditField2[i]->setGeometry(nameLeft, rowTop + down, nameWidth, fieldHeight);
        EditField3[i]->setGeometry(layout.kField.translated(0, down));
        EditField4[i]->move(layout.nLeft, EditField4[i]->y());
        if (constantNamed)
            EditField8[i]->move(layout.mLeft, EditField8[i]->y());
    }
}

void WindowK::refresh()
{
    nameChosenValue();
    // The rows' fields follow the names and the form of K; the layout
    // places them.
    if (rowInputs() != placedFor)
        placesChanged();
}

void WindowK::Event_Paint(Surface &g)
{
    // The rows as the layout last placed them, which it does before every
    // repaint; only the texts in the part being repainted are drawn.
    const std::array<DrawnText, 4> texts = drawnTexts(placedRows);
    for (int i = 0; i < rows; ++i) {
        const int down = rowPitch * i;
        for (const DrawnText &text : texts) {
            if (!text.text.isEmpty() && repaints(text.room.translated(0, down)))
                subscript(g, text.text, static_cast<float>(text.room.x()),
                          static_cast<float>(placedRows.baseline + down));
        }
    }
    paintDataNote(g, NoteSlot::Master);
}
