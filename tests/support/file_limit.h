// Writing onto a disk that fills up part way: the work runs in a child
// process whose files may grow to a few bytes only. A write beyond them
// fails with "File too large", as on a full disk, only where the program's
// start-up has run in the test; without it the signal for the limit ends
// the child and the test fails.
#pragma once

#include <QStringList>
#include <functional>
#include <initializer_list>

class QTemporaryDir;

// Runs the current test again in a child process up to this call, then
// `work` under a file-size limit of `bytes`. The test passes when work
// reports no problem; the problems it reports are shown. The child removes
// the scratch folders that its run of the test made.
void expectWithFileLimit(long bytes, const std::function<QStringList()> &work,
                         std::initializer_list<QTemporaryDir *> scratch);
