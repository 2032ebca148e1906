/*
 * Picks the example texts for a plot type, each example holding the same constants twice, first as
 * logarithms and then as plain values. Both lists pass through one helper, which gives them the
 * same twelve-field layout.
 */
#include "buffer_examples.h"

#include "state/plot_types.h"

namespace {

// EditField1 to EditField12 from the concentrations, the constants and the charges.
QStringList fields(const QString &base, const QString &acid, const QStringList &constants,
                   const QString &ligandCharge)
{
    QStringList texts{base, acid};
    texts << constants;
    // Pads to nine texts so that the charges start at EditField10. More than seven constants would
    // push the last three texts out of place.
    while (texts.size() < 9)
        texts << QString();
    texts << QStringLiteral("+2") << ligandCharge << QStringLiteral("0.1");
    return texts;
}

} // namespace

std::optional<BufferExample> bufferExample(int itype)
{
    const QString tenth = QStringLiteral("0.1");
    const QString chloride = QStringLiteral("Cu+2 with Cl-");
    // The empty first constant keeps 0.4 in EditField4; its plain partner is 10^0.4, about 2.5.
    if (PlotTypes::isMetalLigandDiagram(itype))
        return BufferExample{fields(tenth, QString(), {QString(), "0.4"}, "-1"),
                             fields(tenth, QString(), {QString(), "2.5"}, "-1"), chloride, false,
                             QStringLiteral(" additional complexation")};
    if (PlotTypes::isMetalTitration(itype))
        return BufferExample{
            // Change both lists together: 10^-9.244 is 5.70e-10 and 10^1.99 about 98.
            fields(tenth, tenth, {"-9.244", "1.99", "1.51", "0.93", "0.64", "0.06", "-0.74"}, "0"),
            fields(tenth, tenth, {"5.70e-10", "98", "32", "8.5", "4.4", "1.2", "0.18"}, "0"),
            QStringLiteral("Co+2 with NH3"), true, QStringLiteral(" buffer complexation")};
    if (PlotTypes::isMetalLigandSolve(itype))
        return BufferExample{fields(tenth, tenth, {QString(), "0.4"}, "-1"),
                             fields(tenth, tenth, {QString(), "2.5"}, "-1"), chloride, true,
                             QStringLiteral(" buffer complexation")};
    return std::nullopt;
}
