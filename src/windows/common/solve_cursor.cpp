#include "solve_cursor.h"

#include "input_window.h"

#include "numerics/ph_solve.h"
#include "numerics/pl_solve.h"
#include "numerics/px_solve.h"
#include "numerics/text.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "state/text_rows.h"

#include <cmath>

namespace SolveCursor {

using namespace Module1;

void hydrogenIon()
{
    // A refused total has no pH to find. The plot names its series, which
    // need not be the one shown beside "mol/L required".
    if (const int refused = firstRefusedTotal(); refused != 0) {
        InputWindow::showSolveCursor(
            std::nullopt, QStringLiteral(" No answer found. Equilibrium series %1: mol/L required").arg(refused));
        return;
    }
    if (!InputWindow::showSolveCursor(solvepH(no2), QStringLiteral(" No answer found.")))
        return;
    Katext[KaText::ChosenpH][no2] = cursor_pos;
    H[no2] = std::pow(10.0, -val(cursor_pos));
}

void freeLigand()
{
    const std::optional<float> pL = solvepL(no);
    if (!InputWindow::showSolveCursor(
            pL, QStringLiteral(" No answer was found in plot range. Please check entered values.")))
        return;
    // In the form the chosen-value field is read back in.
    Kftext[KfText::ChosenLigand][no] = pLog[no2] == 1 ? cursor_pos : str(std::pow(10.0, -static_cast<double>(*pL)));
}

void masterIon()
{
    InputWindow::showSolveCursor(solvepX(no2), QStringLiteral(" No answer found."));
}

void solveShown()
{
    if (PlotTypes::isHydrogenIonSolve(itype))
        hydrogenIon();
    else if (PlotTypes::isLigandSolve(itype))
        freeLigand();
    else if (PlotTypes::isMasterIonSolve(itype))
        masterIon();
}

} // namespace SolveCursor
