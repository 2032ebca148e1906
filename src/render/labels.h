// The column of constant labels ("Log Ka1" ... "Log Kw") beside the
// constant fields of the input windows.
#pragma once

#include <QString>

class Surface;

namespace Module1 {

// Rows of name1 (count1 of them) then of name2 (count2): a count of 1 makes
// one bold row without a number, any other count that many numbered rows.
// logFlag 1 puts "Log " before every row.
void label(Surface &g, const QString &name1, int count1, const QString &name2, int count2,
           int logFlag);

// The largest size, up to `size` pixels and not below `smallest`, at which
// every row of that column ends left of x `right`; the surface is left at
// `size`.
int labelSize(Surface &g, const QString &name1, int count1, const QString &name2, int count2, int logFlag,
              double right, int size, int smallest);

} // namespace Module1
