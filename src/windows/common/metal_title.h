// The texts the acid, metal and second-ligand windows build alike: the
// title of the metal-ligand plots (title slot Metal), which they rebuild
// from their data notes, and the metal window's caption of the ligand's
// fraction at the pH they hand on.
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

// "Fraction of free ligand fully deprotonated at pH " and the pH; under
// activity corrections the pH handed on is -log[H+] and named so.
QString ligandFractionCaption(const QString &pH, bool corrected);
