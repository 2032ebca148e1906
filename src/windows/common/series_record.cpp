#include "series_record.h"

#include "processing_guard.h"

#include "numerics/activity.h"
#include "numerics/p_values.h"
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
    return Module1::typedCharge(text);
}

namespace {

// A field shows a number in use; nothing computes on the change.
void showInField(QLineEdit *field, double value)
{
    ProcessingOff filling;
    field->setText(Module1::str(value));
}

} // namespace

void showNumberIn(QLineEdit *field, float value)
{
    const QString shown = field->text();
    if (!(Module1::readsAsNumber(shown) && static_cast<float>(Module1::val(shown)) == value))
        showInField(field, value);
}

void showChargesInUse(std::initializer_list<QLineEdit *> fields)
{
    for (QLineEdit *field : fields) {
        const QString text = field->text();
        const int charge = chargeOf(text);
        if (!text.isEmpty() && !(Module1::readsAsNumber(text) && Module1::val(text) == charge))
            showInField(field, charge);
    }
}

namespace {

// The typed text as the float a series stores; beyond the range of a float,
// the infinity of its sign, and for a number other than 0 that a float
// holds only as 0, no number. Neither is finite, so both are refused.
float singleOf(const QString &text)
{
    const double value = Module1::val(text);
    if (fits<float>(text, value))
        return static_cast<float>(value);
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value > 0 ? 1 : -1));
    return std::numeric_limits<float>::quiet_NaN();
}

// The message of the first charge that rules the corrections out, if any.
std::optional<QString> refusal(std::initializer_list<ChargeCheck> checks)
{
    for (const ChargeCheck &check : checks) {
        if (!Module1::correctableCharge(check.charge))
            return check.message;
    }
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

// The warning of a value refused as too large or too small, "Volts too
// large" and the like.
QString refusedAs(const QString &what, bool tooLarge)
{
    return what + (tooLarge ? QStringLiteral(" too large") : QStringLiteral(" too small"));
}

// The warning of a typed value beyond its range.
QString beyondRange(const QString &what, const QString &text)
{
    return refusedAs(what, singleOf(text) > 0);
}

// The warning of the first field whose typed value lies beyond ±largest,
// else an empty text.
QString firstBeyond(const QString &what, const QList<QLineEdit *> &fields, double largest)
{
    for (const QLineEdit *field : fields) {
        if (!within(field->text(), largest))
            return beyondRange(what, field->text());
    }
    return QString();
}

} // namespace

bool usableConcentration(const QString &text)
{
    const double value = Module1::val(text);
    const bool number = text.trimmed().isEmpty() || Module1::readsAsNumber(text);
    return number && fits<float>(text, value) && value >= 0;
}

float boundedSingleOf(const QString &text, double largest, float kept)
{
    return boundedSingle(text, largest).value_or(kept);
}

std::optional<float> boundedSingle(const QString &text, double largest)
{
    if (within(text, largest))
        return singleOf(text);
    return std::nullopt;
}

float boundedSingleShown(QLineEdit *field, double largest, float kept)
{
    if (const std::optional<float> typed = boundedSingle(field->text(), largest))
        return *typed;
    showInField(field, kept);
    return kept;
}

QString redoxRangeWarning(const QList<QLineEdit *> &potentials, const QString &pH)
{
    const QString volts = firstBeyond(QStringLiteral("Volts"), potentials, Module1::largestPotential);
    if (!volts.isEmpty())
        return volts;
    if (!within(pH, Module1::largestRedoxpH))
        return beyondRange(QStringLiteral("pH"), pH);
    return QString();
}

bool usableElectronCount(const QString &text, bool inUse, ElectronCount kind)
{
    if (!within(text, Module1::largestElectronCount))
        return false;
    return !inUse || Module1::takesElectrons(singleOf(text), kind);
}

QString electronCountWarning(const QList<QLineEdit *> &counts, int rowsInUse)
{
    for (int row = 1; row <= counts.size(); ++row) {
        const QString text = counts[row - 1]->text();
        if (usableElectronCount(text, row <= rowsInUse, ElectronCount::TakenUp))
            continue;
        const float count = singleOf(text);
        if (count == 0)
            return QStringLiteral("Electrons required");
        return refusedAs(QStringLiteral("Electrons"), count > Module1::largestElectronCount);
    }
    return QString();
}

QString protonCountWarning(const QList<QLineEdit *> &counts)
{
    return firstBeyond(QStringLiteral("Protons"), counts, Module1::largestProtonCount);
}

bool usableIonicStrength(const QString &text)
{
    return Module1::usableIonicStrength(singleOf(text));
}

bool workableAt(int k, const QString &ionicStrength)
{
    return Module1::iDavies[k] != 1 || usableIonicStrength(ionicStrength);
}

QString unusableIonicStrength(const QString &ionicStrength)
{
    return QStringLiteral("An ionic strength of ") + ionicStrength +
           QStringLiteral(" cannot be used for activity corrections: the Davies equation holds from 0 to ") +
           Module1::str(Module1::largestIonicStrength) + QStringLiteral(" mol/L.");
}

void checkCorrections(int k, QCheckBox *activityBox, std::initializer_list<ChargeCheck> checks)
{
    Module1::iDavies[k] = 0;
    if (const std::optional<QString> message = refusal(checks)) {
        Dialogs::message(*message);
        activityBox->setChecked(false);
        return;
    }
    Module1::iDavies[k] = 1;
}

} // namespace SeriesRecord
