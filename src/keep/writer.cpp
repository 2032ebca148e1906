#include "writer.h"

#include "families.h"
#include "record.h"

#include "render/output.h"
#include "services/dialogs.h"
#include "services/keep.h"
#include "services/whole_file.h"

#include <initializer_list>

namespace KeepRecord {

namespace {

using Writer = void (*)(Record &, int kind);

struct Family {
    std::initializer_list<int> kinds;
    Writer write;
};

const Family families[] = {
    {{1, 2, 3, 4, 9, 10}, acidBasePlot},
    {{5, 6}, hydrogenIonSolve},
    {{7, 8}, alphaSolve},
    {{11, 12}, metalLigandPlot},
    {{13, 14, 19}, metalTitration},
    {{15, 16}, ligandSolve},
    {{17, 18}, deltaSolve},
    {{21, 22}, masterIonPlot},
    {{23, 24}, precipitationTitration},
    {{25, 26}, masterIonSolve},
    {{27, 28}, speciesSolve},
    {{29}, activityCorrections},
    {{30}, baseSaturation},
    {{31, 32, 35}, redoxPlot},
    {{33, 34, 40}, redoxTitration},
    {{36}, cyclicVoltammetry},
    {{37, 38}, redoxFractions},
    {{39}, pourbaix},
};

Writer writerOf(int kind)
{
    for (const Family &family : families) {
        for (int member : family.kinds) {
            if (member == kind)
                return family.write;
        }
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
