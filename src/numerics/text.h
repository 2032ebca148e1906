// Text and number helpers shared by the renderers, the formula drawing and
// the input windows. They keep no state.
#pragma once

#include <QString>
#include <cmath>
#include <limits>

namespace Module1 {

// Base-10 logarithm; 0 for 0 or NaN, so that an empty value never poisons a
// plot position.
float log10(double x);

// 1-based position in text, at or after start, of the first character of
// set that occurs at all (the set is tried character by character, not the
// text position by position); 0 when none occurs.
int cpos(const QString &text, const QString &set, int start = 1);

// The ionic charge written at the end of a formula: "Fe+3" 3, "Cl-" -1,
// "H2O" 0. A fractional charge is cut towards zero.
int formulacharge(const QString &formula);

// A formula cut before its charge: the text before its first "+", else
// before its first "-", else before its first blank ("Cl-" Cl, "Fe+3" Fe,
// "NH3" NH3; "+" first gives an empty name).
QString beforeCharge(const QString &formula);

// The formula of an acid form holding `protons` protons (0 to 6) with
// charge z, as the fraction table names its rows: "A-3", "HA-2", "H2A-",
// "H3A".
QString acidFormName(int protons, int charge);

// The number a typed text begins with: optional blanks, optional sign,
// digits with an optional decimal point (".1" reads), an optional exponent
// ("1.8E-5"). Trailing text is ignored; a text that does not begin with a
// number reads as 0. Beyond the range of double it reads as an infinity of
// its sign, below it as 0.
double val(const QString &text);

// The whole-number part of a typed number: the fraction dropped toward
// zero, beyond the range of int the nearest end of it.
int wholePart(const QString &text);

// The largest charge magnitude a typed charge keeps: far past any ion, yet
// small enough that no sum or product of charges overflows an int.
inline constexpr int largestTypedCharge = 1000;

// A typed charge as every series keeps it: its whole part, bounded to
// +-largestTypedCharge.
int typedCharge(const QString &text);

// A typed constant as K: ten to its power when typed as log K.
double constantOf(const QString &text, bool typedAsLog);

// Whether a typed text reads as a number other than 0, however small:
// "1e-400" does, though val gives 0 for it.
bool readsAsNonZero(const QString &text);

// Whether a table of `Value` holds the value read from a typed text as the
// number typed: finite, within the range of `Value`, and not 0 in `Value`
// where the text reads as a number other than 0 ("1e-46" as a float). A K
// typed as log K is never 0, so one that underflows is refused too.
template <typename Value>
bool fits(const QString &text, double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<Value>::max()))
        return false;
    return static_cast<Value>(value) != 0 || !readsAsNonZero(text);
}

// The value of a typed text as a table of `Value` stores it. A value that
// does not fit `Value` is refused: the text is emptied and 0 stored, as for
// a text left empty, so that no series holds a value that is not finite nor
// a 0 that was not typed.
template <typename Value>
Value storedText(QString &text, double value)
{
    if (fits<Value>(text, value))
        return static_cast<Value>(value);
    text.clear();
    return Value(0);
}

// A number by a pattern: an optional leading "+" (sign always shown) or "-"
// (same as none: sign only for negatives), digits "0" (always shown) and
// "#" (shown only when significant) before an optional point, the count of
// "0"/"#" after the point giving the decimals, and an optional trailing "e"
// for scientific notation with one leading digit and an exponent written as
// "e", a sign and at least one digit ("1.80e-5"). Rounding is half away from
// zero on the shortest decimal form of the value; a value that rounds to
// zero is printed without a minus sign. A value that is not finite could not
// be worked out and shows no number: nothing is printed.
QString format(double value, const QString &pattern);
// The same, named where a caller counts on a value that is not finite
// showing nothing.
QString formatFinite(double value, const QString &pattern);

// The default text of a number: rounded to 7 significant digits, trailing
// zeros dropped, fixed notation for decimal exponents -4..6 ("0.0314",
// "14", "-1") and otherwise scientific as in format() ("1e-14", "1.5e+7");
// nothing for a value that is not finite, as format().
QString str(double value);
// The same with `significant` digits: 9 give back every float exactly, so a
// value read back from its text keeps single precision.
QString str(double value, int significant);

} // namespace Module1
