// The records of the reduction equilibria (plots, Frost diagram and the
// redox-fraction solve) and of the redox titrations.
#include "families.h"
#include "record.h"

#include "numerics/chosen_value.h"
#include "numerics/concentration_table.h"
#include "numerics/redox.h"
#include "numerics/text.h"
#include "render/redox.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <algorithm>

namespace KeepRecord {

using namespace Module1;

namespace {

constexpr int redoxTitle = PlotTypes::TitleSlot::Redox;
constexpr int titrationTitle = PlotTypes::TitleSlot::RedoxTitration;

// The column of a redox window's numbers that holds the number the plot
// draws from a text row (the electrons, the protons, the E°); -1 for any
// other row.
int drawnColumn(int row)
{
    switch (row) {
    case RedoxText::Potential: return 0;
    case RedoxText::Electrons: return 1;
    case RedoxText::Protons: return 2;
    default: return -1;
    }
}

// A number as typed where that reads as the number the series holds; else
// the number held, which the plot draws: the window refused the text.
QString asDrawn(const QString &typed, float held)
{
    const double value = val(typed);
    return fits<float>(typed, value) && static_cast<float>(value) == held ? typed : single(held);
}

// Half-reaction j of series s, joining species ox and red, from a redox
// window's texts and numbers: every piece as typed, but a count and the E°
// as drawn.
template <typename Texts, typename Numbers>
QString halfReaction(const Texts &texts, const Numbers &numbers, int ox, int red, int j, int s)
{
    using namespace RedoxText;
    const int lastRow = int(texts.size()) - 1;
    QString line;
    for (const RecordPiece &piece : halfReactionRecord) {
        if (piece.row > lastRow)
            continue;
        const int member = piece.of == Of::Oxidised ? ox : piece.of == Of::Reduced ? red : j;
        const QString &typed = texts[piece.row][member][s];
        const int column = drawnColumn(piece.row);
        line += QLatin1String(piece.words) + (column < 0 ? typed : asDrawn(typed, numbers[column][j][s]));
    }
    return line;
}

// The half-reactions of a series of the reduction window: up to the last
// one whose oxidised species is named, and before the first that holds no
// electron count, where the series' chain stops.
int namedHalfReactions(int s)
{
    for (int k = RedoxText::reductionHalfReactions; k >= 1; --k) {
        if (!EEtext[RedoxText::Species][k + 1][s].isEmpty())
            return chainedCouples(EE, 1, k, s);
    }
    return 0;
}

void writeReductionSeries(Record &out, int s)
{
    out.line(EEtext[RedoxText::Series][NoteName][s]);
    out.line(QStringLiteral("Lowest to highest oxidation state"));
    const int reactions = namedHalfReactions(s);
    for (int j = 1; j <= reactions + 1; ++j)
        out.line(EEtext[RedoxText::Species][j][s]);
    for (int k = 1; k <= reactions; ++k)
        out.line(halfReaction(EEtext, EE, k + 1, k, k, s));
}

void writeReductant(Record &out, int s)
{
    out.line(QStringLiteral("Reductant (gets oxidized)"));
    const int reactions = std::clamp(nK[s], 0, 3);
    for (int j = 1; j <= reactions + 1; ++j)
        out.line(ERtext[RedoxText::Species][j][s]);
    out.line(labelled(QStringLiteral("Concentration "), single(C[s])));
    for (int j = 1; j <= reactions; ++j)
        out.line(halfReaction(ERtext, ER, j + 1, j, j, s));
    out.separator();
}

// The oxidant's chain is listed from its highest state (species 5) down;
// its first row joins the last named species and the one before it.
void writeOxidant(Record &out, int s)
{
    out.line(QStringLiteral("Oxidant (gets reduced)"));
    for (int j = 1; j <= std::clamp(nK2[s], 0, 3) + 1; ++j)
        out.line(ERtext[RedoxText::Species][j + 4][s]);
    out.line(labelled(QStringLiteral("Concentration "), single(B[s])));
    int lastNamed = 8;
    while (lastNamed > 5 && ERtext[RedoxText::Species][lastNamed][s].isEmpty())
        --lastNamed;
    const int lastRow = 3 + std::clamp(nK2[s], 0, 3);
    for (int ox = lastNamed - 1, row = 4; ox >= 5 && row <= lastRow; --ox, ++row)
        out.line(halfReaction(ERtext, ER, ox, ox + 1, row, s));
    out.separator();
}

} // namespace

void redoxPlot(Record &out, int kind)
{
    using PlotTypes::Chart;
    const Chart chart = PlotTypes::chart(kind);
    const QString title = heading(kind);
    out.title(redoxTitle);
    eachSeries(out, title, title + QStringLiteral(", series "), [&](int s) {
        writeReductionSeries(out, s);
        if (chart != Chart::Frost)
            out.separator();
        out.line(labelled(QStringLiteral("pH "), single(pH[s])));
        if (chart == Chart::LogConc)
            out.line(labelled(QStringLiteral("Concentration "), single(C[s])));
        if (chart == Chart::Frost)
            out.line(QStringLiteral("Element is species ") + QString::number(frostElement(s) + 1));
        out.separator();
    });
}

void redoxFractions(Record &out, int kind)
{
    showTable(Tool::Fraction);
    const int n = shownSeries();
    const SpeciesTableRows rows = speciesTableRows(kind, n);
    out.title(redoxTitle);
    out.line(heading(kind));
    out.line(name[PlotTypes::NoteSlot::Redox]);
    // Only a chosen E whose fractions can be worked out is listed, as in the
    // species table; for any other the plot says it cannot be used.
    const bool chosen = usableChosenValue(cursor_pos, kind, n).has_value();
    if (chosen)
        out.line(labelled(QStringLiteral("E"), cursor_pos));
    out.line(labelled(QStringLiteral("pH"), single(pH[n])));
    if (!chosen)
        return;
    for (int j = 0; j <= namedHalfReactions(n); ++j)
        out.line(labelled(speciesname[j][n], rows[j]));
}

void redoxTitration(Record &out, int kind)
{
    const QString title = heading(kind);
    out.title(titrationTitle);
    eachSeries(out, title, title + QStringLiteral(", series "), [&](int s) {
        out.line(ERtext[RedoxText::Series][NoteName][s]);
        writeReductant(out, s);
        writeOxidant(out, s);
        const QString pHLabel = QStringLiteral("pH ");
        writeTypedOrDrawn(out, kind, {pHLabel, Render::Redox::stackedPH, Render::Redox::stackedCopies},
                          {{pHLabel, pH[s]}});
        out.line(labelled(QStringLiteral("reference voltage "), single(ref[s])));
        if (imL == 1)
            out.line(labelled(QStringLiteral("initial mL "), single(mL[s])));
        out.separator();
        out.separator();
    });
}

} // namespace KeepRecord
