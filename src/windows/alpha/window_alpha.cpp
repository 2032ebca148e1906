#include "window_alpha.h"

#include "numerics/activity.h"
#include "numerics/fractions.h"
#include "numerics/p_values.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "services/keep.h"
#include "services/shell.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "state/text_rows.h"
#include "windows/common/series_inputs.h"
#include "windows/common/series_record.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Module1;
using namespace PlotTypes;

namespace {

constexpr int tableRows = 8;
constexpr int rowPitch = 30;
constexpr int firstRowTop = 77;
// Beyond six constants the species have no name (nor a field to fill).
constexpr int mostConstants = 6;

// Rewriting a field with the text it holds would only relayout and repaint it.
void showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

QString complexName(int ligands)
{
    if (ligands == 0)
        return QStringLiteral("[M]");
    if (ligands == 1)
        return QStringLiteral("[ML]");
    return QStringLiteral("[ML") + QString::number(ligands) + QStringLiteral("]");
}

} // namespace

// --- Construction ---

WindowAlpha::WindowAlpha()
    : TableWindow(Tool::Alpha, QStringLiteral("Acid Dissociation"), 370, 510)
{
    setObjectName(QStringLiteral("WindowAlpha"));
    createControls();
    QList<QWidget *> tabOrder{EditField3, EditField4};
    for (int row = 0; row < tableRows; ++row)
        tabOrder << EditField1[row] << EditField2[row];
    tabOrder << EditField5 << EditField6 << EditField7 << EditField8 << EditField9 << Editfield10;
    setTabStops(tabOrder);
    // Connected last, so that the design values raise no events.
    connect(EditField3, &QLineEdit::textChanged, this, &WindowAlpha::EditField3_TextChanged);
    connect(EditField4, &QLineEdit::textChanged, this, &WindowAlpha::EditField4_TextChanged);
    connect(Editfield10, &QLineEdit::textChanged, this, &WindowAlpha::Editfield10_TextChanged);
    connect(Editfield10, &QLineEdit::editingFinished, this, [this] {
        if (SeriesInputs::sayIfRefused(Editfield10))
            process();
    });
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowAlpha::BevelButtonKeep_Pressed);
}

void WindowAlpha::createRows()
{
    const auto top = [](int row) { return firstRowTop + rowPitch * row; };
    for (int row = 0; row < tableRows; ++row)
        build({{EditField1[row], {"EditField1", {50, top(row), 120, 22}, QString(), Shown}}});
    for (int row = 0; row < tableRows; ++row)
        build({{EditField2[row], {"EditField2", {226, top(row), 120, 22}, QString(), Shown}}});
    // The hidden row numbers, in the design's order; StaticText2 numbers
    // rows 0 and 1 as members 7 and 8.
    const auto number = [&](QLabel *&label, const char *set, int left, int row, int width) {
        build({{label, {set, {left, top(row) + 2, width, 20}, QString::number(row)}}});
    };
    number(StaticText1[0], "StaticText1", 22, 0, 30);
    for (int row = 2; row <= 6; ++row)
        number(StaticText2[row], "StaticText2", 194, row, 30);
    for (int row = 1; row <= 6; ++row)
        number(StaticText1[row], "StaticText1", 22, row, row == 1 ? 32 : 30);
    number(StaticText2[7], "StaticText2", 194, 0, 30);
    number(StaticText2[8], "StaticText2", 194, 1, 30);
}

void WindowAlpha::createControls()
{
    createRows();
    build({
        {StaticText6, {"StaticText6", {20, 355, 100, 20}, "Protons lost", Shown | RightAligned}},
        {StaticText7, {"StaticText7", {20, 385, 100, 20}, "Total L", RightAligned}},
        {StaticText8, {"StaticText8", {20, 415, 100, 20}, "Uncomplexed L", RightAligned}},
        {StaticText9, {"StaticText9", {20, 443, 100, 20}, "[L]", RightAligned}},
        {Label3, {"Label3", {265, 465, 36, 36}, "Live Edit", MultiLine}},
        {StaticText4, {"StaticText4", {226, 7, 119, 20}, "Total A, mol/L", Shown}},
        {StaticText3, {"StaticText3", {50, 7, 124, 20}, "Chosen pH", Shown}},
        {StaticText5, {"StaticText5", {20, 318, 100, 34}, "Dissociation Function, Do",
                       Shown | RightAligned | MultiLine}},
        {Label1, {"Label1", {140, 24, 36, 36}, "Live Edit", Shown | MultiLine}},
        {Label2, {"Label2", {316, 24, 36, 36}, "Live Edit", Shown | MultiLine}},
        {EditField5, {"EditField5", {133, 325, 120, 22}, QString(), Shown}},
        {EditField6, {"EditField6", {133, 354, 120, 22}, QString(), Shown}},
        {EditField7, {"EditField7", {133, 384, 120, 22}, QString()}},
        {EditField8, {"EditField8", {133, 414, 120, 22}, QString()}},
        {EditField9, {"EditField9", {133, 442, 120, 22}, QString()}},
        {EditField3, {"EditField3", {50, 31, 80, 22}, QString(), Shown}},
        {EditField4, {"EditField4", {226, 31, 80, 22}, QString(), Shown}},
        {PushButton1, {"PushButton1", {266, 341, 80, 20}, "Close", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {309, 471, 50, 20}, "keep", Shown}},
        {StaticText10, {"StaticText10", {20, 464, 100, 34}, "Chosen ionic\nstrength", RightAligned}},
        {Editfield10, {"Editfield10", {133, 471, 120, 22}, QString()}},
        // The note spans the window: the metal partner's note is the longest.
        {LabelExample, {"LabelExample", {5, 497, 360, 12},
                        "See menu Definitions/Acid alpha fractions for details.", Shown | RightAligned, 10}},
        {StaticText11, {"StaticText11", {256, 417, 114, 47},
                        "Fraction free ligand\nfully deprotonated\nwas chosen as 1.", MultiLine, 11}},
    });
    // The live-edit notes are drawn dimmed.
    for (QLabel *note : {Label1, Label2, Label3})
        note->setEnabled(false);
    // The two headings over the fields read as one row.
    fitTogether({StaticText3, StaticText4});
}

// --- Opening ---

void WindowAlpha::placeOnOpening()
{
    const std::optional<Tool> partner = placeBesideFirstOpen({Tool::Kf, Tool::Ka});
    if (partner == Tool::Kf)
        LabelExample->setText(QStringLiteral("See menu Definitions/Metal ligand delta fractions for details."));
    else if (partner == Tool::Ka)
        LabelExample->setText(QStringLiteral("See menu Definitions/Acid alpha fractions for details."));
    else
        LabelExample->clear();
}

// --- The table ---

void WindowAlpha::retrieveSeries(int k)
{
    trace("retrieve", k);
    ProcessingOff filling;
    showText(EditField3, cursor_pos);
    SeriesInputs::showNumberIn(Editfield10, ionicstrength[k]);
    if (isAlphaSolve(itype))
        SeriesInputs::showNumberIn(EditField4, C[k]);
    else if (isMetalLigandSolve(itype))
        SeriesInputs::showNumberIn(EditField4, CM[k]);
}

void WindowAlpha::process()
{
    trace("process");
    const int s = no2;
    davies(s);
    {
        ProcessingOff writing;
        int filled = 0;
        // A strength the corrections cannot use leaves the table empty.
        if (!workable(s))
            clearResults();
        else if (isAlphaSolve(itype))
            filled = fillAlphaTable(s);
        else if (isMetalLigandSolve(itype))
            filled = fillDeltaTable(s);
        for (int row = filled; row < tableRows; ++row) {
            showText(EditField1[row], QString());
            showText(EditField2[row], QString());
        }
    }
    requestRepaint();
    Shell::requestMainRepaint();
}

bool WindowAlpha::workable(int s) const
{
    return SeriesRecord::workableAt(s, Editfield10->text());
}

int WindowAlpha::rowsInUse(int s)
{
    return std::clamp(nK[s], 0, mostConstants) + 1;
}

void WindowAlpha::writeRow(int row, double fraction, double total)
{
    showText(EditField1[row], str(fraction));
    showText(EditField2[row], str(fraction * total));
}

int WindowAlpha::fillAlphaTable(int s)
{
    // A pH that gives no [H+] usable in the fractions leaves the table
    // empty and the series' [H+] as it was.
    const std::optional<double> hydrogen = chosenConcentration();
    if (!hydrogen) {
        clearResults();
        return 0;
    }
    H[s] = *hydrogen;
    alpha(static_cast<float>(H[s]), s);
    for (int i = 0; i < rowsInUse(s); ++i)
        writeRow(i, a[i], C[s]);
    showText(EditField5, str(D0));
    showText(EditField6, str(nH[s]));
    return rowsInUse(s);
}

void WindowAlpha::clearResults()
{
    for (QLineEdit *result : {EditField5, EditField6, EditField7, EditField8, EditField9})
        showText(result, QString());
}

std::optional<double> WindowAlpha::chosenConcentration() const
{
    // Only a number stands for one, as only a number is marked on the plot:
    // not an empty field, nor the free ligand solve's message when it found
    // nothing.
    return concentrationOfFoundP(EditField3->text());
}

int WindowAlpha::fillDeltaTable(int s)
{
    const std::optional<double> chosen = chosenConcentration();
    if (!chosen) {
        clearResults();
        return 0;
    }
    const auto ligand = static_cast<float>(*chosen);
    // The chosen value of the delta solve is the series' free ligand; the
    // free ligand solve's answer stays out of the series.
    if (isDeltaSolve(itype))
        L[s] = ligand;
    const LigandTotals totals = deltaWithTotals(ligand, s);
    const int rows = rowsInUse(s);
    for (int i = 0; i < rows; ++i)
        writeRow(i, d[i], CM[s]);
    // The metal bound by the second ligand or buffer.
    int filled = rows;
    if (F0prime[s] > 1)
        writeRow(filled++, (F0prime[s] - 1) / F0, CM[s]);
    const auto definedOrEmpty = [](const std::optional<double> &value) { return value ? str(*value) : QString(); };
    showText(EditField5, str(F0));
    showText(EditField6, str(nL[s]));
    showText(EditField7, definedOrEmpty(totals.total));
    showText(EditField8, definedOrEmpty(totals.uncomplexed));
    showText(EditField9, str(ligand));
    StaticText11->setVisible(aN[s] == 1);
    return filled;
}

// --- Live edits ---

void WindowAlpha::EditField3_TextChanged()
{
    if (!doprocess)
        return;
    const QString chosen = EditField3->text();
    markChosenValue(chosen);
    if (isAlphaSolve(itype)) {
        Companions::setText(Ports::acidChosenpH, chosen);
    } else if (isDeltaSolve(itype)) {
        // The metal window takes pL, or [L] while its pL box is off; a pL
        // that is no number has no [L], and the field is left empty. Its
        // record keeps it too, for the window opened again.
        const QString ligand = readsAsNumber(chosen) ? str(std::pow(10.0, -val(chosen))) : QString();
        QString &kept = Kftext[KfText::ChosenLigand][no2];
        kept = pLog[no2] == 1 ? chosen : ligand;
        Companions::setText(Ports::metalChosenLigand, kept);
    }
    process();
}

void WindowAlpha::EditField4_TextChanged()
{
    if (!doprocess)
        return;
    // The input window's record keeps the total too, so that the window,
    // closed now and opened again, shows it.
    const QString total = EditField4->text();
    if (isAlphaSolve(itype)) {
        C[no2] = SeriesRecord::finiteSingleOf(total, C[no2]);
        Katext[KaText::Acid][no2] = total;
        Companions::setText(Ports::acidTotal, total);
    } else if (isMetalLigandSolve(itype)) {
        CM[no2] = SeriesRecord::finiteSingleOf(total, CM[no2]);
        Kftext[KfText::Metal][no2] = total;
        Companions::setText(Ports::metalTotal, total);
    }
    // The solve, the values handed on and the plot follow the total.
    SeriesInputs::workOut(strengthOf(no2));
    process();
}

void WindowAlpha::Editfield10_TextChanged()
{
    if (!doprocess)
        return;
    SeriesInputs::takeStrength(Editfield10->text());
    process();
}

void WindowAlpha::BevelButtonKeep_Pressed()
{
    Keep::textfile(itype);
}

// --- Captions and row labels ---

void WindowAlpha::refresh()
{
    const int s = no2;
    if (isAlphaSolve(itype))
        refreshAlphaCaptions(s);
    else if (isMetalLigandSolve(itype))
        refreshDeltaCaptions(s);
}

void WindowAlpha::showIonicStrength(bool shown)
{
    setControlsVisible({Editfield10, StaticText10, Label3}, shown);
}

void WindowAlpha::refreshAlphaCaptions(int s)
{
    const bool corrected = iDavies[s] == 1;
    StaticText3->setText(QStringLiteral("Chosen ") + pNaming(QStringLiteral("H+"), corrected));
    showIonicStrength(corrected);
    setControlsVisible({EditField8, StaticText8}, corrected);
    if (corrected) {
        StaticText8->setText(QStringLiteral("pH"));
        // Only beside the rows: a chosen value or a strength they cannot use shows no pH.
        const std::optional<double> hydrogen = chosenConcentration();
        showText(EditField8, hydrogen && workable(s) ? str(-Module1::log10(f[1] * *hydrogen)) : QString());
    }
    // The species names of the rows, which the keep record writes.
    const int n = rowsInUse(s) - 1;
    for (int i = 0; i <= n; ++i)
        HA[n - i][s] = acidFormName(n - i, chargeH[s] - i);
}

void WindowAlpha::refreshDeltaCaptions(int s)
{
    const bool corrected = iDavies[s] == 1;
    setWindowTitle(QStringLiteral("Metal Ligand Formation"));
    StaticText3->setText(QStringLiteral("Chosen ") + pNaming(QStringLiteral("L"), corrected));
    showIonicStrength(corrected);
    StaticText8->setText(QStringLiteral("Uncomplexed L"));
    StaticText4->setText(QStringLiteral("Total M, mol/L"));
    StaticText5->setText(QStringLiteral("Formation Function, Fo"));
    StaticText6->setText(QStringLiteral("Ligands gained"));
    showControls({EditField8, StaticText8, StaticText7, EditField7, StaticText9, EditField9});
}

void WindowAlpha::paint(Surface &g)
{
    const int s = no2;
    // The rows keep their baselines where the names take a smaller size.
    const int baseline = firstRowTop + static_cast<int>(g.textHeight());
    if (isAlphaSolve(itype))
        paintAlphaLabels(g, s, baseline);
    else if (isMetalLigandSolve(itype))
        paintDeltaLabels(g, s, baseline);
}

void WindowAlpha::paintAlphaLabels(Surface &g, int s, int baseline)
{
    const int n = rowsInUse(s) - 1;
    QStringList names;
    for (int i = 0; i <= n; ++i)
        names << QLatin1Char('[') + acidFormName(n - i, chargeH[s] - i) + QLatin1Char(']');
    paintSymbols(g, symbol_alpha, names.size(), baseline);
    // The names end before the concentrations, in a smaller size where the
    // widest would reach them.
    constexpr int nameLeft = 178;
    fittedSize(g, {{names, nameLeft, EditField2[0]}});
    paintNames(g, names, nameLeft, baseline);
}

void WindowAlpha::paintDeltaLabels(Surface &g, int s, int baseline)
{
    QStringList names;
    for (int i = 0; i < rowsInUse(s); ++i)
        names << complexName(i);
    paintSymbols(g, symbol_delta, names.size(), baseline);
    const bool buffered = F0prime[s] > 1;
    const int bufferBaseline = baseline + rowPitch * static_cast<int>(names.size());
    if (buffered)
        subscript(g, symbol_delta, 27, bufferBaseline);
    // The names end before the concentrations, and the buffer's complex,
    // longer than they, ends with them and may start after the fractions.
    constexpr int nameLeft = 190;
    const QString buffer = QStringLiteral("[MBuffer]");
    const TextRoom column(names, nameLeft, EditField2[0]);
    fittedSize(g, {column, {buffered ? QStringList{buffer} : QStringList(), EditField1[0], EditField2[0]}});
    if (buffered)
        subscript(g, buffer, static_cast<float>(nameLeft + column.width - g.textWidth(buffer)), bufferBaseline);
    paintNames(g, names, nameLeft, baseline);
}

void WindowAlpha::paintSymbols(Surface &g, const QString &symbol, qsizetype rows, int baseline)
{
    for (int i = 0; i < rows; ++i)
        subscript(g, symbol + QString::number(i), 27, baseline + rowPitch * i);
}

void WindowAlpha::paintNames(Surface &g, const QStringList &names, double left, int baseline) const
{
    for (int i = 0; i < names.size(); ++i)
        subscript(g, names[i], static_cast<float>(left), baseline + rowPitch * i);
    g.setFontSize(fontPixels());
}
