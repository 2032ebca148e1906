#include "half_reaction.h"

#include "numerics/text.h"

#include <cmath>

namespace {

// A number as one word drawn plainly: a word with a decimal point and no
// sign already is; any other takes a backslash, which is not drawn.
QString plainNumber(const QString &number)
{
    const bool hasSign = number.contains(QLatin1Char('+')) || number.contains(QLatin1Char('-'));
    if (number.contains(QLatin1Char('.')) && !hasSign)
        return number;
    return QLatin1Char('\\') + number;
}

struct Term {
    QString typed; // the coefficient as typed
    QString name;

    // A coefficient beyond the range of numbers takes no part, as one not typed.
    double value() const
    {
        const double v = Module1::val(typed);
        return std::isfinite(v) ? v : 0;
    }

    // " + n name" on the side its sign puts it: a positive coefficient as
    // typed, a negative one as its magnitude, 1 as the bare name, 0 not at all.
    QString text() const
    {
        const double v = value();
        if (v == 0)
            return QString();
        const QString plus = QStringLiteral(" \\+ ");
        if (std::fabs(v) == 1)
            return plus + name;
        const QString number = v > 0 ? typed : Module1::str(-v);
        return plus + plainNumber(number) + QLatin1Char(' ') + name;
    }
};

QString termsOfSign(std::initializer_list<Term> terms, bool positive)
{
    QString text;
    for (const Term &term : terms) {
        const double v = term.value();
        if (positive ? v > 0 : v < 0)
            text += term.text();
    }
    return text;
}

} // namespace

QString halfReaction(const BalancedRow &row)
{
    const Term other{row.otherCoefficient, row.other};
    const Term master{row.masterCoefficient, row.master};
    const Term electrons{row.electrons, QStringLiteral("e-")};
    const QString equals = QStringLiteral(" = ");
    if (electrons.value() < 0) {
        return row.species + termsOfSign({other, master, electrons}, false) + equals + row.element +
               termsOfSign({other, master}, true);
    }
    QString text = row.element + termsOfSign({other, master, electrons}, true);
    if (!row.species.isEmpty())
        text += equals + row.species;
    return text + termsOfSign({other, master}, false);
}
