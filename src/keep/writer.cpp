#include "writer.h"

#include "families.h"
#include "record.h"

#include "render/output.h"
#include "services/dialogs.h"
#include "services/keep.h"
#include "services/whole_file.h"
#include "state/plot_types.h"


namespace KeepRecord {

namespace {

using Writer = void (*)(Record &, int kind);

using namespace PlotTypes;

bool isAcidBasePlot(int t)
{
    return family(t) == Family::AcidBase && !isHydrogenIonSolve(t) && !isAlphaSolve(t);
}

bool isMasterIonPlot(int t)
{
    return t == MasterDistribution || t == MasterLogConc;
}

bool isPrecipitationTitration(int t)
{
    return family(t) == Family::Precipitation;
}

bool isRedoxPlot(int t)
{
    return t == RedoxDistribution || t == RedoxLogConc || t == Frost;
}

struct Kind {
    bool (*holds)(int kind);
    Writer write;
};

const Kind kinds[] = {
    {isAcidBasePlot, acidBasePlot},
    {isHydrogenIonSolve, hydrogenIonSolve},
    {isAlphaSolve, alphaSolve},
    {isMetalLigandDiagram, metalLigandPlot},
    {isMetalTitration, metalTitration},
    {isLigandSolve, ligandSolve},
    {isDeltaSolve, deltaSolve},
    {isMasterIonPlot, masterIonPlot},
    {isPrecipitationTitration, precipitationTitration},
    {isMasterIonSolve, masterIonSolve},
    {isSpeciesSolve, speciesSolve},
    {[](int t) { return t == ActivityCorrectionsRecord; }, activityCorrections},
    {[](int t) { return t == BaseSaturationRecord; }, baseSaturation},
    {isRedoxPlot, redoxPlot},
    {isRedoxTitration, redoxTitration},
    {[](int t) { return t == CyclicVoltammetry; }, cyclicVoltammetry},
    {isRedoxFractionSolve, redoxFractions},
    {[](int t) { return t == Pourbaix; }, pourbaix},
};

Writer writerOf(int kind)
{
    for (const Kind &entry : kinds) {
        if (entry.holds(kind))
            return entry.write;
    }
    return nullptr;
}

// Written whole, so that a failure leaves no half record and any file
// already there untouched.
void save(const QString &path, const QByteArray &contents)
{
    if (const WholeFile::Failure failure = WholeFile::save(path, contents))
        Dialogs::message(WholeFile::failureMessage(path, *failure));
}

} // namespace

void registerWriter()
{
    Keep::setWriter(textfile);
}

bool hasRecord(int kind)
{
    return writerOf(kind) != nullptr;
}

QString recordText(int kind)
{
    const Writer write = writerOf(kind);
    if (!write)
        return QString();
    Record out;
    write(out, kind);
    return out.contents();
}

void textfile(int kind)
{
    if (!hasRecord(kind))
        return;
    const QString path = Dialogs::saveFile(QStringLiteral("TEXT"), Render::defaultFileName(QStringLiteral("_keep.txt")));
    if (path.isEmpty())
        return;
    save(path, recordText(kind).toUtf8());
}

} // namespace KeepRecord
