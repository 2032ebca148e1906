#include "blocks.h"

#include "record.h"

#include "numerics/activity.h"
#include "numerics/text.h"
#include "state/module1.h"

#include <algorithm>

namespace KeepRecord {

using namespace Module1;

namespace {

// One line per constant in use, "Log <name>j = log10" or "<name>j = value",
// or "No valid <name>" when the series has none.
template <typename Table>
void writeConstants(Record &out, const Table &constants, const QString &label, bool logForm, int k)
{
    for (int j = 1; j <= lastConstant(k); ++j) {
        const auto value = constants[j][k];
        const QString head = label + QString::number(j) + QStringLiteral(" = ");
        out.line(logForm ? QStringLiteral("Log ") + head + single(Module1::log10(value))
                         : head + number(value));
    }
    if (lastConstant(k) == 0)
        out.line(QStringLiteral("No valid ") + label);
}

} // namespace

int lastConstant(int k)
{
    return std::clamp(nK[k], 0, int(Ka.size()) - 1);
}

void writeKa(Record &out, int k)
{
    const bool logForm = Kalog[k] == 1;
    writeConstants(out, Ka, QStringLiteral("Ka"), logForm, k);
    out.line(logForm ? QStringLiteral("Log Kw = ") + single(Module1::log10(Kw[k]))
                     : QStringLiteral("Kw = ") + number(Kw[k]));
}

void writeKf(Record &out, int k)
{
    writeConstants(out, Kf, QStringLiteral("Kf"), Kflog[k] == 1, k);
}

void writeDavies(Record &out, int k)
{
    // Worked out for the series written: the shared coefficients are those
    // of whichever series was worked out last.
    const auto coefficients = daviesCoefficients(k, Corrections::Forced);
    out.line(QStringLiteral("Chosen ionic strength = ") + single(ionicstrength[k]));
    for (int z = 1; z <= 5; ++z)
        out.line(QStringLiteral("f") + QString::number(z) + QStringLiteral(" = ") + single(coefficients[z]));
}

} // namespace KeepRecord
