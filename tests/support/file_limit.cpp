#include "file_limit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

[[noreturn]] void runLimited(long bytes, const std::function<QStringList()> &work,
                             std::initializer_list<QTemporaryDir *> scratch)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    rlimit limited = usual;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
    const QStringList problems = work();
    // The report itself goes to a file that must not be cut short.
    setrlimit(RLIMIT_FSIZE, &usual);
    for (QTemporaryDir *folder : scratch)
        folder->remove();
    for (const QString &problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    std::fflush(nullptr);
    std::_Exit(problems.isEmpty() ? 0 : 1);
}

} // namespace

void expectWithFileLimit(long bytes, const std::function<QStringList()> &work,
                         std::initializer_list<QTemporaryDir *> scratch)
{
    // A fresh process: the program's threads and network connections are
    // not copied half-way as a plain fork would leave them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runLimited(bytes, work, scratch), ::testing::ExitedWithCode(0), "");
}
