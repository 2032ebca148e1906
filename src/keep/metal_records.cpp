// The records of the metal-ligand plots, pMetal titrations and solves.
#include "blocks.h"
#include "families.h"
#include "record.h"

#include "numerics/activity.h"
#include "numerics/chosen_value.h"
#include "numerics/fractions.h"
#include "numerics/p_values.h"
#include "numerics/text.h"
#include "render/titrations.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <cmath>
#include <optional>

namespace KeepRecord {

using namespace Module1;

namespace {

constexpr int metalTitle = PlotTypes::TitleSlot::Metal;
// The second ligand's texts: its formation constants 1..6 stand in 4..9.
constexpr int otherConstantsBefore = 3;
constexpr int otherCharge = 11;

void writeCharges(Record &out, int s, const QString &metal, const QString &ligand)
{
    out.line(labelled(metal, QString::number(chargeM[s])));
    out.line(labelled(ligand, QString::number(chargeL[s])));
}

// The label of a second ligand's or buffer's constant as the series typed
// it: "Other Log Kf" or "Other Kf".
QString typedConstant(const QString &whose, const QString &constant, int s)
{
    return whose + (Kfblog[s] == 1 ? QStringLiteral(" Log ") : QStringLiteral(" ")) + constant;
}

// The second ligand's or buffer's constants that were typed, as typed.
void writeOtherConstants(Record &out, int s, const QString &whose)
{
    for (int j = 1; j <= 6; ++j) {
        const QString &typed = Kfbtext[j + otherConstantsBefore][s];
        if (!typed.isEmpty())
            out.line(labelled(typedConstant(whose, QStringLiteral("Kf"), s) + QString::number(j), typed));
    }
}

// A concentration of the second ligand or buffer (row 1 or 2 of Kfbtext) as
// the series takes it: the number its text reads as, "abc" as 0.
QString concentrationInUse(int row, int s)
{
    return single(static_cast<float>(val(Kfbtext[row][s])));
}

void writeOtherLigand(Record &out, int s)
{
    out.line(Kfbtext[0][s]);
    out.line(labelled(QStringLiteral("Other formation function"), number(F0prime[s])));
    out.line(labelled(QStringLiteral("Other ligand, mol/L"), concentrationInUse(1, s)));
    writeOtherConstants(out, s, QStringLiteral("Other"));
    if (iDavies[s] == 1)
        out.line(labelled(QStringLiteral("other ligand charge"), Kfbtext[otherCharge][s]));
}

void writeBuffer(Record &out, int s)
{
    out.line(QStringLiteral("Buffer pH"));
    out.line(Kfbtext[0][s]);
    out.line(labelled(typedConstant(QStringLiteral("Buffer"), QStringLiteral("Ka"), s), Kfbtext[3][s]));
    out.line(labelled(QStringLiteral("Buffer base form, mol/L"), concentrationInUse(1, s)));
    out.line(labelled(QStringLiteral("Buffer acid form, mol/L"), concentrationInUse(2, s)));
    if (iDavies[s] == 1)
        out.line(labelled(QStringLiteral("Buffer ligand charge"), Kfbtext[otherCharge][s]));
    out.line(labelled(QStringLiteral("Buffer -log[H+]"), single(-Module1::log10(H[s]))));
    out.separator();
    out.line(QStringLiteral("Buffer complexation"));
    out.line(Kfbtext[0][s]);
    writeOtherConstants(out, s, QStringLiteral("Buffer"));
    out.line(labelled(QStringLiteral("Buffer formation function"), number(F0prime[s])));
    out.separator();
}

void writeTitrantAcid(Record &out, int s)
{
    out.line(QStringLiteral("Titrant acid dissociation"));
    out.line(Katext[KaText::Name][s]);
    for (int j = 1; j <= 6; ++j) {
        if (Ka[j][s] > 0)
            out.line(labelled(QStringLiteral("Titrant Log Ka") + QString::number(j),
                              single(Module1::log10(Ka[j][s]))));
    }
    out.line(labelled(QStringLiteral("Fraction full deprotonated"), single(aN[s])) + CR);
}

// The fraction table's caption of the chosen ligand value, as its paint sets
// it for the delta solve.
QString chosenLigandCaption()
{
    return QStringLiteral("Chosen ") + pNaming(QStringLiteral("L"), iDavies[no2] == 1);
}

// The free ligand solve leaves its message in the cursor text when it found nothing.
QString chosenLigandValue(int kind)
{
    return PlotTypes::isLigandSolve(kind) && !readsAsNumber(cursor_pos) ? noAnswer : cursor_pos;
}

// The free ligand the fractions are listed at: the delta solve's chosen
// value, which the fraction table makes the series' [L]; the free ligand
// solve's answer, which is not written into the series. None where the
// fraction table lists nothing: the solve found nothing, or the chosen pL
// is no number or gives no usable [L].
std::optional<float> listedLigand(int kind, int s)
{
    const std::optional<double> pL = usableChosenValue(cursor_pos, kind, s);
    if (!pL)
        return std::nullopt;
    return PlotTypes::isLigandSolve(kind) ? static_cast<float>(std::pow(10.0, -*pL)) : L[s];
}

const QString notDefined = QStringLiteral("not defined, no ligand is fully deprotonated (aN = 0)");

QString definedOrNot(const std::optional<double> &value)
{
    return value ? number(*value) : notDefined;
}

// The fractions at free ligand `ligand` and the ligand totals.
void writeFractionsAt(Record &out, int s, float ligand)
{
    const LigandTotals totals = deltaWithTotals(ligand, s);
    for (int j = 0; j <= lastConstant(s); ++j) {
        const QString index = QString::number(j);
        out.line(QStringLiteral("d") + index + QLatin1Char(' ') + number(d[j]) + QStringLiteral("    ML") +
                 index + QLatin1Char(' ') + number(d[j] * double(CM[s])));
    }
    out.line(labelled(QStringLiteral("Formation function"), number(F0)));
    out.line(labelled(QStringLiteral("Ligands gained"), single(nL[s])));
    out.line(labelled(QStringLiteral("Total L"), definedOrNot(totals.total)));
    out.line(labelled(QStringLiteral("Uncomplexed L"), definedOrNot(totals.uncomplexed)));
    out.line(labelled(QStringLiteral("[L]"), single(ligand)));
}

// The solve's inputs from the formation constants on, then its fractions
// and ligand totals at the chosen or found free ligand.
void writeSolvedFractions(Record &out, int s, int kind)
{
    for (int j = 1; j <= lastConstant(s); ++j)
        out.line(labelled(QStringLiteral("Log Kf") + QString::number(j), single(Module1::log10(Kf[j][s]))));
    out.line(labelled(QStringLiteral("CM"), single(CM[s])));
    // A delta solve's chosen pL whose fractions cannot be worked out is not
    // listed, nor is it the pL the solve is given.
    const bool chosen = PlotTypes::isLigandSolve(kind) || usableChosenValue(cursor_pos, kind, s).has_value();
    // The free ligand solve starts from the total ligand and finds pL, which
    // the chosen-value line gives; the delta solve is given the free ligand.
    if (PlotTypes::isLigandSolve(kind))
        out.line(labelled(QStringLiteral("CL"), single(CL[s])));
    else if (chosen)
        out.line(labelled(pNaming(QStringLiteral("L"), iDavies[s] == 1), single(static_cast<float>(val(cursor_pos)))));
    out.line(labelled(QStringLiteral("aN"), single(aN[s])));
    out.line(labelled(QStringLiteral("F0prime"), number(F0prime[s])));
    out.empty();
    if (chosen)
        out.line(labelled(chosenLigandCaption(), chosenLigandValue(kind)));
    if (const std::optional<float> ligand = listedLigand(kind, s))
        writeFractionsAt(out, s, *ligand);
    out.separator();
}

} // namespace

void metalLigandPlot(Record &out, int kind)
{
    const QString title = heading(kind);
    out.title(metalTitle);
    eachSeries(out, title, title + QStringLiteral(", series "), [&](int s) {
        out.line(Kftext[KfText::Name][s]);
        if (PlotTypes::chart(kind) == PlotTypes::Chart::LogConc)
            out.line(labelled(QStringLiteral("Total metal, mol/L"), single(CM[s])));
        writeKf(out, s);
        if (iDavies[s] == 1) {
            writeCharges(out, s, QStringLiteral("metal charge"), QStringLiteral("ligand charge"));
            writeDavies(out, s);
        }
        writeOtherLigand(out, s);
        out.separator();
    });
}

void metalTitration(Record &out, int kind)
{
    const QString title = heading(kind);
    out.title(metalTitle);
    eachSeries(out, title, title + QStringLiteral(", series "), [&](int s) {
        out.line(Kftext[KfText::Name][s]);
        // The stacked titration's metal and ligand are alike in each copy.
        writeTypedOrDrawn(out, kind,
                          {QStringLiteral("initial metal and ligand titrant, mol/L"), Render::stackedConcentration,
                           Render::stackedSeries},
                          {{QStringLiteral("initial metal, mol/L"), CM[s]},
                           {QStringLiteral("ligand titrant, mol/L"), CL[s]}});
        out.line(QStringLiteral("Titrant"));
        writeKf(out, s);
        if (iDavies[s] == 1) {
            writeCharges(out, s, QStringLiteral("Metal charge"), QStringLiteral("Ligand charge"));
            writeDavies(out, s);
        }
        out.separator();
        writeBuffer(out, s);
        writeTitrantAcid(out, s);
    });
}

void ligandSolve(Record &out, int kind)
{
    showTable(Tool::Alpha);
    out.title(metalTitle);
    out.line(heading(kind));
    for (int s = 1; s <= seriesCount(); ++s) {
        // The fractions below use the coefficients of this series.
        davies(s);
        out.line(Kftext[KfText::Name][s]);
        if (iDavies[s] == 1) {
            writeCharges(out, s, QStringLiteral("Metal charge"), QStringLiteral("Ligand charge"));
            writeDavies(out, s);
        }
        writeSolvedFractions(out, s, kind);
    }
}

void deltaSolve(Record &out, int kind)
{
    constexpr int s = 1;
    showTable(Tool::Alpha);
    davies(s);
    out.title(metalTitle);
    out.line(heading(kind));
    out.line(name[PlotTypes::NoteSlot::Metal]);
    if (iDavies[s] == 1) {
        writeDavies(out, s);
        writeCharges(out, s, QStringLiteral("Metal charge"), QStringLiteral("Ligand charge"));
    }
    writeSolvedFractions(out, s, kind);
}

} // namespace KeepRecord
