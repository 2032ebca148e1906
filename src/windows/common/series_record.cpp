#include "series_record.h"

#include "numerics/activity.h"
#include "numerics/redox.h"
#include "numerics/text.h"
#include "services/dialogs.h"
#include "state/module1.h"

#include <QCheckBox>
#include <algorithm>
#include <cmath>
#include <optional>

namespace SeriesRecord {

double constantOrZero(const QString &text, bool typedAsLog)
{
    return text.isEmpty() ? 0.0 : Module1::constantOf(text, typedAsLog);
}

int chargeOf(const QString &text)
{
    return std::clamp(Module1::wholePart(text), -largestTypedCharge, largestTypedCharge);
}

namespace {

// The typed text as the float a series stores.
float singleOf(const QString &text)
{
    return static_cast<float>(Module1::val(text));
}

bool usableIonicStrength(const QString &text)
{
    const float strength = singleOf(text);
    return std::isfinite(strength) && strength >= 0;
}

// The message of the first input that rules the corrections out, if any.
std::optional<QString> refusal(std::initializer_list<ChargeCheck> checks, const QString &ionicStrength)
{
    for (const ChargeCheck &check : checks) {
        if (!Module1::correctableCharge(check.charge))
            return check.message;
    }
    if (!usableIonicStrength(ionicStrength))
        return QStringLiteral("An ionic strength of ") + ionicStrength +
               QStringLiteral(" cannot be used for activity corrections!");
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

} // namespace

float boundedSingleOf(const QString &text, double largest, float kept)
{
    return within(text, largest) ? singleOf(text) : kept;
}

QString redoxRangeWarning(const QList<QLineEdit *> &potentials, const QString &pH)
{
    const auto refused = [](const QString &what, const QString &text) {
        return what + (singleOf(text) > 0 ? QStringLiteral(" too large") : QStringLiteral(" too small"));
    };
    for (const QLineEdit *field : potentials) {
        if (!within(field->text(), Module1::largestPotential))
            return refused(QStringLiteral("Volts"), field->text());
    }
    if (!within(pH, Module1::largestRedoxpH))
        return refused(QStringLiteral("pH"), pH);
    return QString();
}

float ionicStrengthOf(const QString &text, float kept)
{
    return finiteSingleOf(text, kept);
}

void checkCorrections(int k, QCheckBox *activityBox, std::initializer_list<ChargeCheck> checks,
                      const QString &ionicStrength)
{
    Module1::iDavies[k] = 0;
    if (const std::optional<QString> message = refusal(checks, ionicStrength)) {
        Dialogs::message(*message);
        activityBox->setChecked(false);
        return;
    }
    Module1::iDavies[k] = 1;
}

} // namespace SeriesRecord
