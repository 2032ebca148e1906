// The records of the activity-correction and base-saturation windows.
#include "blocks.h"
#include "families.h"
#include "record.h"

#include "numerics/activity.h"
#include "numerics/text.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <cmath>

namespace KeepRecord {

using namespace Module1;

namespace {

// The record of the activity corrections carries the title of the master-ion plots.
constexpr int activityTitle = PlotTypes::TitleSlot::Master;

// The ion product of water in concentrations, as the window shows it: the
// series' own Kw over f1 squared at its strength.
QString correctedKw(int k)
{
    return number(concentrationKw(k, daviesCoefficients(k, Corrections::Forced)[1]));
}

// Nothing for a constant not given (held as 0) or one with no logarithm,
// as the window shows none.
QString logConstant(int j)
{
    return formatFinite(std::log10(double(KBS[j])), QStringLiteral("0.000"));
}

} // namespace

void activityCorrections(Record &out, int)
{
    out.title(activityTitle);
    out.line(QStringLiteral("Davies Activity Corrections"));
    writeDavies(out, no2);
    out.line(labelled(QStringLiteral("Kw"), correctedKw(no2)));
}

// A result that could not be worked out is written as the window shows it:
// with no number.
void baseSaturation(Record &out, int)
{
    const QString threeDecimals = QStringLiteral("0.000");
    out.line(labelled(QStringLiteral("Base saturation"), single(CaX[0])));
    out.line(labelled(QStringLiteral("log KAl "), logConstant(1)));
    out.line(labelled(QStringLiteral("log KAl/Ca"), logConstant(2)));
    out.line(labelled(QStringLiteral("log KH/Ca"), logConstant(3)));
    out.line(labelled(QStringLiteral("HX"), formatFinite(CaX[1], threeDecimals)));
    out.line(labelled(QStringLiteral("AlX3"), formatFinite(CaX[2], threeDecimals)));
    out.line(QStringLiteral("[Ca+2] = 10^") + formatFinite(CaX[3], QStringLiteral("+0.000")) +
             QStringLiteral(" [H+]2"));
}

} // namespace KeepRecord
