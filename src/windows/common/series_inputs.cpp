#include "series_inputs.h"

#include "companion.h"
#include "ports.h"
#include "processing_guard.h"
#include "series_record.h"
#include "solve_cursor.h"

#include "numerics/master_series.h"
#include "numerics/p_values.h"
#include "numerics/text.h"
#include "services/dialogs.h"
#include "services/shell.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "state/text_rows.h"

#include <QLineEdit>
#include <algorithm>

namespace SeriesInputs {

using namespace Module1;
using PlotTypes::Family;

namespace {

// The handed-on values just worked out again, into the metal window's
// fields, which its store reads.
void showHandedOn(int k, HandedOn replaced)
{
    if (replaced.formation)
        Companions::mirror(Kftext[KfText::OtherFormation][k], {Ports::metalOtherFormation});
    if (replaced.fraction)
        Companions::mirror(Kftext[KfText::LigandFraction][k], {Ports::metalLigandFraction});
}

// The series of the plot worked out together with the series shown: all of
// them where they are one solution.
int lastSeriesWith(int shown)
{
    return PlotTypes::sharesOneSolution(itype) ? std::max(no, 1) : shown;
}

int firstSeriesWith(int shown)
{
    return PlotTypes::sharesOneSolution(itype) ? 1 : shown;
}

// The input window of the plot family, which solves; processOpen runs the
// open windows of the family in the order its Apply does.
Tool ownerOf(Family family)
{
    switch (family) {
    case Family::MetalLigand: return Tool::Kf;
    case Family::MasterIon: return Tool::K;
    default: return Tool::Ka;
    }
}

void processFamily(Family family)
{
    switch (family) {
    case Family::AcidBase: Companions::processOpen({Tool::Ka}); break;
    case Family::MetalLigand: Companions::processOpen({Tool::Ka, Tool::BufferKf, Tool::Kf}); break;
    case Family::MasterIon: Companions::processOpen({Tool::K}); break;
    default: break;
    }
}

} // namespace

void showStrength(const QString &text)
{
    Companions::mirror(text, {Ports::acidIonicStrength, Ports::metalIonicStrength, Ports::bufferIonicStrength,
                              Ports::tableIonicStrength, Ports::masterIonicStrength});
    // The species table's field holds the pH of a redox-fraction solve.
    if (PlotTypes::isSpeciesSolve(itype))
        Companions::mirror(text, {Ports::fractionIonicStrength});
    Companions::refresh(Tool::Davies);
}

float storedStrength(int k, QLineEdit *field, bool asked)
{
    const QString typed = field->text();
    if (SeriesRecord::usableIonicStrength(typed))
        return static_cast<float>(val(typed));
    if (asked)
        Dialogs::message(SeriesRecord::unusableIonicStrength(typed));
    showNumberIn(field, ionicstrength[k]);
    showStrength(field->text());
    return ionicstrength[k];
}

void afterStore(int k, SeriesStrength before)
{
    if (PlotTypes::family(itype) == Family::MetalLigand)
        showHandedOn(k, reworkHandedOn(k, before));
    Companions::refresh(Tool::Davies);
    // The indicator names its value for the corrections as they now stand.
    Companions::requestRepaint(Tool::Indicator);
}

bool takeStrength(const QString &text)
{
    // A field emptied to type anew holds no strength yet.
    if (text.trimmed().isEmpty() || !SeriesRecord::usableIonicStrength(text))
        return false;
    const SeriesStrength before = strengthOf(no2);
    const auto strength = static_cast<float>(val(text));
    for (int k = firstSeriesWith(no2); k <= lastSeriesWith(no2); ++k)
        ionicstrength[k] = strength;
    showStrength(text);
    if (!(strengthOf(no2) == before))
        workOut(before);
    return true;
}

void workOut(SeriesStrength before)
{
    const Family family = PlotTypes::family(itype);
    if (family == Family::MetalLigand)
        showHandedOn(no2, reworkHandedOn(no2, before));
    if (family == Family::MasterIon) {
        for (int k = 1; k <= std::max(no, 1); ++k)
            workOutConstants(k);
    }
    processFamily(family);
    if (Companions::open(ownerOf(family)) != nullptr)
        return;
    SolveCursor::solveShown();
    Companions::refresh(Tool::Alpha);
    Companions::refresh(Tool::Fraction);
    Shell::requestMainRepaint();
}

bool sayIfRefused(QLineEdit *field)
{
    const QString typed = field->text();
    const bool empty = typed.trimmed().isEmpty();
    if (!empty && SeriesRecord::usableIonicStrength(typed))
        return false;
    if (!empty)
        Dialogs::message(SeriesRecord::unusableIonicStrength(typed));
    showNumberIn(field, ionicstrength[no2]);
    return true;
}

} // namespace SeriesInputs
