/*
 * Builds plot titles and a fraction caption from Module1's shared state as it stands at the call,
 * so a title built earlier keeps its old wording after a note changes.
 */
#include "metal_title.h"

#include "numerics/p_values.h"
#include "state/module1.h"
#include "state/plot_types.h"

QString metalLigandBaseTitle(bool withAcid)
{
    using namespace Module1;
    QString title = name[PlotTypes::NoteSlot::Metal];
    if (withAcid)
        title += QStringLiteral(", ") + name[PlotTypes::NoteSlot::Acid] + QStringLiteral(" titrant protonation");
    return title;
}

QString metalLigandTitle(bool withAcid, const QString &complexation)
{
    using namespace Module1;
    QString title = metalLigandBaseTitle(withAcid);
    // An F0prime of exactly 1 adds nothing, and the base title stands alone.
    if (F0prime[no2] > 1)
        title += QStringLiteral(", ") + name[PlotTypes::NoteSlot::Buffer] + complexation;
    return title;
}

QString ligandFractionCaption(const QString &pH, bool corrected)
{
    return QStringLiteral("Fraction of free ligand fully deprotonated at ") + Module1::pNaming(QStringLiteral("H+"), corrected) +
           QLatin1Char(' ') + pH;
}
