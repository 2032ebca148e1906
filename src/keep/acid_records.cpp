// The records of the acid-base plots, titrations and solves.
#include "blocks.h"
#include "families.h"
#include "record.h"

#include "numerics/activity.h"
#include "numerics/chosen_value.h"
#include "numerics/fractions.h"
#include "numerics/ph_solve.h"
#include "numerics/text.h"
#include "render/acid_base.h"
#include "render/titrations.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <cmath>
#include <optional>

namespace KeepRecord {

using namespace Module1;

namespace {

constexpr int acidTitle = PlotTypes::TitleSlot::Acid;

void writeCharges(Record &out, int s)
{
    out.line(QStringLiteral("Fully protonated charge = ") + QString::number(chargeH[s]));
    out.line(QStringLiteral("Spectator ion charge = ") + QString::number(counter[s]));
}

void writeTitrationInputs(Record &out, int s, int kind)
{
    // The stacked titration's analyte and titrant are alike in each copy.
    writeTypedOrDrawn(out, kind,
                      {QStringLiteral("Initial analyte and titrant, mol/L"), Render::AcidBase::stackedConcentration,
                       Render::stackedSeries},
                      {{QStringLiteral("Initial analyte, mol/L"), C[s]}, {QStringLiteral("Titrant, mol/L"), B[s]}});
    out.line(ab[s] == 1 ? QStringLiteral("Titrate with strong base") : QStringLiteral("Titrate with strong acid"));
    writeKa(out, s);
    writeCharges(out, s);
    if (imL == 1)
        out.line(QStringLiteral("Initial volume, mL = ") + single(mL[s]));
}

} // namespace

void acidBasePlot(Record &out, int kind)
{
    const bool titration = PlotTypes::isAcidTitration(kind);
    const QString title = heading(kind);
    out.title(acidTitle);
    eachSeries(out, title, title + QStringLiteral(", series "), [&](int s) {
        out.line(Katext[KaText::Name][s]);
        if (titration) {
            writeTitrationInputs(out, s, kind);
        } else {
            writeKa(out, s);
            if (PlotTypes::chart(kind) == PlotTypes::Chart::LogConc)
                out.line(QStringLiteral("Total acid, mol/L = ") + single(C[s]));
        }
        if (iDavies[s] == 1)
            writeDavies(out, s);
        out.separator();
    });
}

void hydrogenIonSolve(Record &out, int kind)
{
    out.title(acidTitle);
    out.line(heading(kind));
    eachSeries(out, QStringLiteral("Acid "), QStringLiteral("Acid, series  "), [&](int s) {
        out.line(Katext[KaText::Name][s]);
        writeKa(out, s);
        out.line(QStringLiteral("CA = ") + single(C[s]));
        writeCharges(out, s);
        out.separator();
    });
    const bool corrected = iDavies[no] == 1;
    if (corrected)
        writeDavies(out, no);
    // The window finds no pH for a refused total.
    if (!solvableTotals())
        return;
    out.line((corrected ? QStringLiteral("Found -log[H+] = ") : QStringLiteral("Found pH = ")) +
             solveResult(cursor_pos));
}

void alphaSolve(Record &out, int kind)
{
    constexpr int s = 1;
    // The fractions below use the coefficients of this series.
    davies(s);
    out.title(acidTitle);
    out.line(heading(kind));
    out.line(name[PlotTypes::NoteSlot::Acid]);
    writeKa(out, s);
    out.line(QStringLiteral("CA = ") + single(C[s]));
    out.line(QStringLiteral("Fully protonated charge = ") + QString::number(chargeH[s]));
    // Only a chosen pH whose fractions can be worked out is listed, as in
    // the fraction table; for any other the plot says it cannot be used.
    const std::optional<double> chosen = usableChosenValue(cursor_pos, kind, s);
    const bool corrected = iDavies[s] == 1;
    if (chosen) {
        const QString label = corrected ? QStringLiteral("Chosen -log[H+] = ") : QStringLiteral("Chosen pH = ");
        out.line(label + pValue(*chosen));
    }
    if (corrected)
        writeDavies(out, s);
    out.separator();
    if (!chosen)
        return;
    // At the chosen pH written above, which the fraction table may not have
    // turned into the series' [H+] yet.
    alpha(static_cast<float>(std::pow(10.0, -*chosen)), s);
    const int last = lastConstant(s);
    for (int j = 0; j <= last; ++j) {
        const QString form = acidFormName(last - j, chargeH[s] - j);
        out.line(QStringLiteral("a") + QString::number(j) + QStringLiteral(" = ") + number(a[j]) +
                 QStringLiteral("    [") + form + QStringLiteral("] = ") + number(a[j] * double(C[s])));
    }
    out.line(QStringLiteral("Dissociation function = ") + number(D0));
    out.line(QStringLiteral("Protons lost = ") + number(nH[s]));
    out.separator();
}

} // namespace KeepRecord
