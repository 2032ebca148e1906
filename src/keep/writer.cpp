/*
 * Looks up the writer function for a keep kind, then turns what it fills into a string or a file.
 * textfile asks for a path, builds the text through recordText and saves it as UTF-8. hasRecord
 * and recordText both go through writerOf, so the check and the writing always agree on which
 * kinds have a record.
 */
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

using Table::Kept;

// The writer of each record the type table names.
struct Kind {
    Kept record;
    Writer write;
};

// Keyed by record, not by plot type number: a new record needs a row here, or its kind counts as
// having none. The first match wins.
const Kind kinds[] = {
    {Kept::AcidBasePlot, acidBasePlot},
    {Kept::HydrogenIonSolve, hydrogenIonSolve},
    {Kept::AlphaSolve, alphaSolve},
    {Kept::MetalLigandPlot, metalLigandPlot},
    {Kept::MetalTitration, metalTitration},
    {Kept::LigandSolve, ligandSolve},
    {Kept::DeltaSolve, deltaSolve},
    {Kept::MasterDistribution, masterDistribution},
    {Kept::MasterLogConc, masterLogConc},
    {Kept::PrecipitationTitration, precipitationTitration},
    {Kept::MasterIonSolve, masterIonSolve},
    {Kept::SpeciesSolve, speciesSolve},
    {Kept::ActivityCorrections, activityCorrections},
    {Kept::BaseSaturation, baseSaturation},
    {Kept::RedoxPlot, redoxPlot},
    {Kept::RedoxTitration, redoxTitration},
    {Kept::CyclicVoltammetry, cyclicVoltammetry},
    {Kept::RedoxFractions, redoxFractions},
    {Kept::Pourbaix, pourbaix},
};

Writer writerOf(int kind)
{
    for (const Kind &entry : kinds) {
        // kept() reduces the kind to its record first, so kinds that share a record share one
        // writer.
        if (entry.record == kept(kind))
            return entry.write;
    }
    return nullptr;
}

// Written whole, so that a failure leaves no half record and any file
// already there untouched.
void save(const QString &path, const QByteArray &contents)
{
    // Success converts to false and passes silently; only a failure shows a message.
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
    Record out(kind);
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
    // The text is built only once a path is chosen, so a cancelled dialog runs no writer.
    save(path, recordText(kind).toUtf8());
}

} // namespace KeepRecord
