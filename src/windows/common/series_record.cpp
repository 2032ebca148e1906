#include "series_record.h"

#include "numerics/activity.h"
#include "numerics/redox.h"
#include "numerics/text.h"
#include "services/dialogs.h"
#include "state/module1.h"

#include <QCheckBox>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace SeriesRecord {

int chargeOf(const QString &text)
{
    return std::clamp(Module1::wholePart(text), -largestTypedCharge, largestTypedCharge);
}

namespace {

// The typed text as the float a series stores; beyond the range of a float,
// the infinity of its sign.
float singleOf(const QString &text)
{
    const double value = Module1::val(text);
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value > 0 ? 1 : -1));
    return static_cast<float>(value);
}

// The message of the first input that rules the corrections out, if any.
std::optional<QString> refusal(std::initializer_list<ChargeCheck> checks, const QString &ionicStrength,
                               long long largestCharge)
{
    for (const ChargeCheck &check : checks) {
        if (!Module1::correctableCharge(check.charge))
            return check.message;
    }
    if (!usableIonicStrength(ionicStrength, largestCharge))
        return unusableIonicStrength(ionicStrength);
    return std::nullopt;
}

} // namespace

float finiteSingleOf(const QString &text, float kept)
{
    const float value = singleOf(text);
    return std::isfinite(value) ? value : kept;
}

namespace {

bool within(const QString &text, double largest)
{
    const float value = singleOf(text);
    return std::isfinite(value) && std::abs(value) <= largest;
}

// The warning of a typed value beyond its range, "Volts too large" and the like.
QString beyondRange(const QString &what, const QString &text)
{
    return what + (singleOf(text) > 0 ? QStringLiteral(" too large") : QStringLiteral(" too small"));
}

} // namespace

float boundedSingleOf(const QString &text, double largest, float kept)
{
    return within(text, largest) ? singleOf(text) : kept;
}

QString redoxRangeWarning(const QList<QLineEdit *> &potentials, const QString &pH)
{
    for (const QLineEdit *field : potentials) {
        if (!within(field->text(), Module1::largestPotential))
            return beyondRange(QStringLiteral("Volts"), field->text());
    }
    if (!within(pH, Module1::largestRedoxpH))
        return beyondRange(QStringLiteral("pH"), pH);
    return QString();
}

bool usableElectronCount(const QString &text, bool inUse)
{
    return within(text, Module1::largestElectronCount) && !(inUse && singleOf(text) == 0);
}

QString electronCountWarning(const QList<QLineEdit *> &counts, int rowsInUse)
{
    for (int row = 1; row <= counts.size(); ++row) {
        const QString text = counts[row - 1]->text();
        if (usableElectronCount(text, row <= rowsInUse))
            continue;
        return within(text, Module1::largestElectronCount) ? QStringLiteral("Electrons required")
                                                           : beyondRange(QStringLiteral("Electrons"), text);
    }
    return QString();
}

bool usableIonicStrength(const QString &text, long long largestCharge)
{
    return Module1::usableIonicStrength(singleOf(text), largestCharge);
}

bool workableAt(int k, const QString &ionicStrength, long long largestCharge)
{
    return Module1::iDavies[k] != 1 || usableIonicStrength(ionicStrength, largestCharge);
}

float ionicStrengthOf(const QString &text, float kept, long long largestCharge)
{
    return usableIonicStrength(text, largestCharge) ? singleOf(text) : kept;
}

QString unusableIonicStrength(const QString &ionicStrength)
{
    return QStringLiteral("An ionic strength of ") + ionicStrength +
           QStringLiteral(" cannot be used for activity corrections!");
}

void checkCorrections(int k, QCheckBox *activityBox, std::initializer_list<ChargeCheck> checks,
                      const QString &ionicStrength, long long largestCharge)
{
    Module1::iDavies[k] = 0;
    if (const std::optional<QString> message = refusal(checks, ionicStrength, largestCharge)) {
        Dialogs::message(*message);
        activityBox->setChecked(false);
        return;
    }
    Module1::iDavies[k] = 1;
}

} // namespace SeriesRecord
