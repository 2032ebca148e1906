#include "metal_title.h"

#include "state/module1.h"

QString metalLigandBaseTitle(bool withAcid)
{
    using namespace Module1;
    QString title = name[1];
    if (withAcid)
        title += QStringLiteral(", ") + name[0] + QStringLiteral(" titrant protonation");
    return title;
}

QString metalLigandTitle(bool withAcid, const QString &complexation)
{
    using namespace Module1;
    QString title = metalLigandBaseTitle(withAcid);
    if (F0prime[no2] > 1)
        title += QStringLiteral(", ") + name[5] + complexation;
    return title;
}
