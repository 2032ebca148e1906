/*
 * Runs a keep as a user would, with the dialogs answered by the test, and hands back the text that
 * reached the disk. SetUp registers the record writer, keep() answers the save dialog with a path
 * in the temporary folder, and expectRecord() compares the result line by line. The folder lasts
 * as long as the fixture object, so files stay between several keeps in one test.
 */
#include "keep_fixture.h"

#include "keep/writer.h"
#include "services/keep.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

// Davies at I = 0.1: log fz = -z² (0.51 × 0.316228 / 1.316228 - 0.015) = -0.107527 z².
const QString correctionsAtTenthMolar = "Chosen ionic strength = 0.1\nf1 = 0.7806762\nf2 = 0.3714358\n"
                                        "f3 = 0.1077056\nf4 = 0.01903421\nf5 = 0.002050092\n";

void KeepFixture::SetUp()
{
    PlotFixture::SetUp();
    KeepRecord::registerWriter();
}

QString KeepFixture::pathOf(const QString &file) const
{
    return folder.filePath(file);
}

std::optional<QString> KeepFixture::keep(int kind, const QString &file)
{
    Dialogs::Answers replies;
    replies.message = [this](const QString &text) { messages << text; };
    replies.saveFile = [this, file](const QString &type, const QString &name) {
        fileType = type;
        proposedName = name;
        // An empty string is the answer of a cancelled dialog.
        return file.isEmpty() ? QString() : pathOf(file);
    };
    const Dialogs::ScopedAnswers answering(replies);
    // Cleared for each keep, so that a value afterwards means this keep opened the save dialog;
    // fileType is not cleared.
    proposedName.reset();
    Keep::textfile(kind);
    QFile written(pathOf(file.isEmpty() ? QStringLiteral("record.txt") : file));
    if (!written.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(written.readAll());
}

void KeepFixture::expectRecord(int kind, const QString &expected)
{
    const std::optional<QString> written = keep(kind);
    // Leaves only this function; the calling test goes on.
    ASSERT_TRUE(written) << "kind " << kind << " wrote no file";
    const QStringList got = written->split(QLatin1Char('\n'));
    const QStringList wanted = expected.split(QLatin1Char('\n'));
    // Stops at the shorter text; the size check below reports missing or extra lines, a lost final
    // newline among them.
    for (qsizetype i = 0; i < std::min(got.size(), wanted.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), wanted[i].toStdString()) << "kind " << kind << ", line " << i + 1;
    EXPECT_EQ(got.size(), wanted.size()) << "kind " << kind << " lines:\n" << written->toStdString();
}
