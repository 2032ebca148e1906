// The title of the metal-ligand plots (title slot Metal), which the acid,
// metal and second-ligand windows rebuild from their data notes.
#pragma once

#include <QString>

// The metal window's note; then, when withAcid, the acid window's note and
// " titrant protonation".
QString metalLigandBaseTitle(bool withAcid);

// The metal window's note; then, when withAcid, the acid window's note and
// " titrant protonation"; then, when a second ligand acts on the metal of
// the series shown (F0prime above 1), its note and `complexation`.
QString metalLigandTitle(bool withAcid,
                         const QString &complexation = QStringLiteral(" buffer complexation"));
