#include "text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace Module1 {

float log10(double x)
{
    if (x == 0 || std::isnan(x))
        return 0.0f;
    return static_cast<float>(std::log(x) / std::log(10.0));
}

int cpos(const QString &text, const QString &set, int start)
{
    const qsizetype from = std::max(start, 1) - 1;
    for (const QChar wanted : set) {
        const qsizetype at = text.indexOf(wanted, from);
        if (at >= 0)
            return static_cast<int>(at) + 1;
    }
    return 0;
}

int formulacharge(const QString &formula)
{
    const int at = cpos(formula, QStringLiteral("+-"));
    if (at < 1)
        return 0;
    const int sign = formula.at(at - 1) == QLatin1Char('+') ? 1 : -1;
    const double rest = val(formula.mid(at));
    if (rest <= 0)
        return sign;
    // A charge no int can hold is nonsense anyway; keep the cast defined.
    return sign * static_cast<int>(std::min(rest, static_cast<double>(INT_MAX)));
}

QString beforeCharge(const QString &formula)
{
    const QString padded = formula + QLatin1Char(' ');
    return padded.left(cpos(padded, QStringLiteral("+- ")) - 1);
}

QString acidFormName(int protons, int charge)
{
    QString name = protons == 0   ? QStringLiteral("A")
                   : protons == 1 ? QStringLiteral("HA")
                                  : QLatin1Char('H') + QString::number(protons) + QLatin1Char('A');
    if (charge == 1)
        name += QLatin1Char('+');
    else if (charge == -1)
        name += QLatin1Char('-');
    else if (charge != 0)
        name += format(charge, QStringLiteral("+#"));
    return name;
}

namespace {

// Whether a number that double cannot hold is too large rather than too
// small: its decimal order (places before the first significant digit plus
// the exponent) is positive.
bool beyondLargest(std::string_view number)
{
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    const long long lead = first < point ? static_cast<long long>(point - first)
                                         : static_cast<long long>(point) - static_cast<long long>(first) + 1;
    if (e == std::string_view::npos)
        return lead > 0;
    std::string_view exponent = number.substr(e + 1);
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '+' || negative)
        exponent.remove_prefix(1);
    long long power = 0;
    const auto parsed = std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    if (parsed.ec == std::errc::result_out_of_range)
        return !negative;
    // lead ± power > 0, without overflowing for an exponent near the limit.
    return negative ? power < lead : power > -lead;
}

// Where the number of a typed text starts, after blanks and a sign (the
// text's end when there is nothing else), and whether the sign is "-".
std::size_t numberStart(const std::string &latin, bool &negative)
{
    std::size_t at = std::min(latin.find_first_not_of(" \t"), latin.size());
    negative = at < latin.size() && latin[at] == '-';
    if (at < latin.size() && (negative || latin[at] == '+'))
        ++at;
    return at;
}

} // namespace

double val(const QString &text)
{
    const std::string latin = text.toLatin1().toStdString();
    bool negative = false;
    std::size_t at = numberStart(latin, negative);
    // Only digits or a point may follow: keeps "nan", "inf" and a second
    // sign from reading as numbers.
    if (at >= latin.size() || (latin[at] != '.' && !std::isdigit(static_cast<unsigned char>(latin[at]))))
        return 0.0;
    const char *begin = latin.data() + at;
    double value = 0.0;
    const auto parsed = std::from_chars(begin, latin.data() + latin.size(), value);
    if (parsed.ec == std::errc::invalid_argument)
        return 0.0;
    if (parsed.ec == std::errc::result_out_of_range)
        value = beyondLargest(std::string_view(begin, parsed.ptr - begin))
                    ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

bool readsAsNonZero(const QString &text)
{
    if (val(text) != 0)
        return true;
    // Read as 0: a digit other than 0 before the exponent means the number
    // was only too small for a double.
    const std::string latin = text.toLatin1().toStdString();
    bool negative = false;
    std::size_t at = numberStart(latin, negative);
    bool point = false;
    for (; at < latin.size(); ++at) {
        const char c = latin[at];
        if (c == '.' && !point)
            point = true;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        else if (c != '0')
            return true;
    }
    return false;
}

int wholePart(const QString &text)
{
    const double value = std::trunc(val(text));
    return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

int typedCharge(const QString &text)
{
    return std::clamp(wholePart(text), -largestTypedCharge, largestTypedCharge);
}

double constantOf(const QString &text, bool typedAsLog)
{
    return typedAsLog ? std::pow(10.0, val(text)) : val(text);
}

namespace {

// A finite number as decimal digits: |value| = 0.d1d2d3... x 10^point, so
// `point` digits stand before the decimal point. Zero has no digits.
struct Digits {
    std::string digits;
    int point = 0;
    bool negative = false;

    char at(int i) const { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0'; }
    bool showsMinus() const { return negative && !digits.empty(); }
};

// The shortest digits that read back as the same double: rounding then
// works on the number as it was typed, not on its binary neighbour.
Digits digitsOf(double value)
{
    Digits d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    char buffer[32];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific).ptr;
    const std::string_view text(buffer, end - buffer);
    const std::size_t e = text.find('e');
    d.digits = std::string(text.substr(0, e));
    std::erase(d.digits, '.');
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.point);
    ++d.point;
    return d;
}

void carry(Digits &d)
{
    int i = static_cast<int>(d.digits.size()) - 1;
    while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
    if (i < 0) {
        d.digits.insert(0, 1, '1');
        ++d.point;
    } else {
        ++d.digits[i];
    }
}

// Keeps the first `keep` digits, rounding half away from zero.
void roundTo(Digits &d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    const bool up = keep >= 0 && d.digits[keep] >= '5';
    d.digits.resize(std::max(keep, 0));
    if (up)
        carry(d);
}

QString exponentText(int exponent)
{
    return (exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) + QString::number(std::abs(exponent));
}

// Integer digits (at least minInt, zeros in front) and `decimals` decimals;
// the point only when there are decimals.
QString fixed(Digits d, int minInt, int decimals)
{
    roundTo(d, d.point + decimals);
    QString out;
    for (int i = 0; i < d.point; ++i)
        out += QLatin1Char(d.at(i));
    if (out.size() < minInt)
        out.prepend(QString(minInt - out.size(), QLatin1Char('0')));
    if (decimals > 0)
        out += QLatin1Char('.');
    for (int i = d.point; i < d.point + decimals; ++i)
        out += QLatin1Char(d.at(i));
    return (d.showsMinus() ? QStringLiteral("-") : QString()) + out;
}

// One leading digit, `decimals` decimals and the exponent.
QString scientific(Digits d, int decimals)
{
    roundTo(d, 1 + decimals);
    const int exponent = d.digits.empty() ? 0 : d.point - 1;
    d.point = 1;
    return fixed(d, 1, decimals) + exponentText(exponent);
}

struct Pattern {
    bool plus = false;
    int minInt = 0;
    int decimals = 0;
    bool scientific = false;
};

Pattern parse(const QString &text)
{
    Pattern p;
    QStringView rest(text);
    if (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-'))) {
        p.plus = rest.front() == QLatin1Char('+');
        rest = rest.mid(1);
    }
    if (rest.endsWith(QLatin1Char('e'), Qt::CaseInsensitive)) {
        p.scientific = true;
        rest.chop(1);
    }
    const qsizetype point = rest.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? rest : rest.left(point);
    const QStringView fraction = point < 0 ? QStringView() : rest.mid(point + 1);
    p.minInt = static_cast<int>(whole.count(QLatin1Char('0')));
    p.decimals = static_cast<int>(fraction.count(QLatin1Char('0')) + fraction.count(QLatin1Char('#')));
    return p;
}

} // namespace

QString format(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        return QString();
    const Pattern p = parse(pattern);
    QString body = p.scientific ? scientific(digitsOf(value), p.decimals) : fixed(digitsOf(value), p.minInt, p.decimals);
    // A value that rounds to zero has lost its minus sign and takes the "+".
    if (p.plus && !body.startsWith(QLatin1Char('-')))
        body.prepend(QLatin1Char('+'));
    return body;
}

QString formatFinite(double value, const QString &pattern)
{
    return format(value, pattern);
}

QString str(double value)
{
    return str(value, 7);
}

QString str(double value, int significant)
{
    if (!std::isfinite(value))
        return QString();
    Digits d = digitsOf(value);
    roundTo(d, significant);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        return QStringLiteral("0");
    const int exponent = d.point - 1;
    const int decimals = static_cast<int>(d.digits.size()) - 1;
    if (exponent < -4 || exponent >= 7)
        return scientific(d, decimals);
    return fixed(d, 1, std::max(decimals - exponent, 0));
}

} // namespace Module1
