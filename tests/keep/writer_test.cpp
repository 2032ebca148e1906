// The frame of every keep record: the proposed file name, the dialog, the
// kinds that have no record, and writing that fails or is refused.
#include "keep_fixture.h"

#include "keep/writer.h"
#include "services/keep.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "support/file_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <sys/stat.h>

using namespace Module1;

namespace {

// Runs the keep command with prepared dialog answers and checks the file name proposed, the text
// that reaches the disk, the messages shown and what is left in the folder. Two tests walk the
// whole PlotTypes table, so a type added there is checked without a new row here. The later ones
// make writing fail or be refused, through a missing folder, a size limit or a pipe, and check
// that what was there before survives. Inputs go through the shared Module1 state (name, itype,
// mytitle), which a test must set before it calls keep.
class KeepWriter : public KeepFixture {};

} // namespace

TEST_F(KeepWriter, ProposesTheDataNoteOfThePlotFamily)
{
    struct Row {
        const char *what;
        int plotType, kind;
        std::array<QString, 5> notes; // name(0) .. name(4)
        QString expected;
    };
    // The note is cut to at most 200 bytes of UTF-8 before "_keep.txt" is added, never inside a
    // character. 150 two-byte letters become 100; "x" with four-byte signs keeps 49 of them, 1 +
    // 49 x 4 = 197 bytes, since a fiftieth would make 201. A leading colon is dropped, while
    // separators and control characters each become an underscore.
    const Row rows[] = {
        {"no note", 1, 1, {}, "Tavix_keep.txt"},
        {"acid note", 2, 2, {"acetic acid"}, "acetic acid_keep.txt"},
        {"type 10, acid note first", 10, 10, {"acid", "metal"}, "acid_keep.txt"},
        {"type 10, else the metal note", 10, 10, {"", "metal"}, "metal_keep.txt"},
        {"precipitation, solubility note", 23, 23, {"", "", "master", "", "silver"}, "silver_keep.txt"},
        {"stacked precipitation, solubility note", 24, 24, {"", "", "master", "", "iodide"}, "iodide_keep.txt"},
        {"stacked redox titration, redox note", 40, 40, {"", "", "", "iron", "silver"}, "iron_keep.txt"},
        {"activity window, the plot family's note", 0, 29, {"acid"}, "acid_keep.txt"},
        {"folders and control characters", 1, 1, {"a/b\\c\td"}, "a_b_c_d_keep.txt"},
        {"blank note", 1, 1, {"   "}, "Tavix_keep.txt"},
        {"the plain-text marker", 1, 1, {":a/b\\c"}, "a_b_c_keep.txt"},
        {"a direction override", 1, 1, {"acid\u202etxt.exe"}, "acid_txt.exe_keep.txt"},
        {"line and paragraph separators", 1, 1, {"a\u2028b\u2029c"}, "a_b_c_keep.txt"},
        {"a note of 300 characters", 1, 1, {QString(300, 'x')}, QString(200, 'x') + "_keep.txt"},
        {"a long note of two-byte letters, cut between letters", 1, 1, {QString(150, QChar(0x3b1))},
         QString(100, QChar(0x3b1)) + "_keep.txt"},
        {"a long note of four-byte signs, cut between signs", 1, 1,
         {"x" + QString::fromUcs4(U"\U0001F600").repeated(60)},
         "x" + QString::fromUcs4(U"\U0001F600").repeated(49) + "_keep.txt"},
    };
    for (const Row &row : rows) {
        // All five notes are copied every time, the ones a row leaves out as empty strings, so no
        // note of the row before can decide the name.
        std::copy(row.notes.begin(), row.notes.end(), name.begin());
        itype = row.plotType;
        // Must hold before proposedName is read below, which has a value only once the dialog has
        // been asked.
        ASSERT_TRUE(keep(row.kind)) << row.what;
        EXPECT_EQ(proposedName->toStdString(), row.expected.toStdString()) << row.what;
        EXPECT_EQ(fileType, "TEXT") << row.what;
    }
}

// Every type typed in an input window has a keep button there, and so do
// the activity and base-saturation windows for their kinds: each must name
// its record in the type table, since a kind without one writes nothing and
// says nothing, and every record named must be written.
TEST_F(KeepWriter, EveryTypeWhoseWindowOffersKeepWritesTheRecordItsRowNames)
{
    using namespace PlotTypes;
    for (const Table::Row &row : Table::rows) {
        const bool offersKeep = titleSlot(row.code) != TitleSlot::None || row.code == ActivityCorrectionsRecord ||
                                row.code == BaseSaturationRecord;
        // Compared as an equality, so it fails both for a window that offers keep without a record
        // and for a record no window offers.
        EXPECT_EQ(row.kept != Table::Kept::Nothing, offersKeep) << "type " << row.code;
        if (row.kept == Table::Kept::Nothing)
            continue;
        // A file name for each type matters because keep returns what the file holds afterwards:
        // under a common name, the record of an earlier type could pass for one that was never
        // written.
        const std::optional<QString> written = keep(row.code, QStringLiteral("type %1.txt").arg(row.code));
        EXPECT_TRUE(written && !written->isEmpty()) << "type " << row.code << " keeps nothing";
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}

// A record that several types share is headed, for each of them, by the
// heading in that type's row: the chart drawn, never another type's. A
// heading may go on with what the chart is drawn against ("... vs pCl") or
// its series (", series 2"). Every row is looked at, so that one bad row
// hides none after it.
TEST_F(KeepWriter, EachTypeOfASharedRecordWritesTheHeadingOfItsOwnRow)
{
    using namespace PlotTypes;
    // The count includes the row itself, so a record used by one type gives 1 and a shared one 2
    // or more.
    const auto sharing = [](const Table::Row &row) {
        return std::count_if(std::begin(Table::rows), std::end(Table::rows),
                             [&row](const Table::Row &other) { return other.kept == row.kept; });
    };
    for (const Table::Row &row : Table::rows) {
        const QString own = QLatin1String(row.heading);
        if (row.kept == Table::Kept::Nothing) {
            EXPECT_TRUE(own.isEmpty()) << "type " << row.code << " keeps nothing, yet names a heading";
            continue;
        }
        if (sharing(row) >= 2) {
            EXPECT_FALSE(own.isEmpty()) << "type " << row.code << " shares its record and names no heading";
        }
        // Reached without a heading by a type that has its record to itself, where there is
        // nothing to tell apart.
        if (own.isEmpty())
            continue;
        // The current type is set along with the kind asked for, so that both name the same row
        // while the text is built, here without dialog or file.
        itype = row.code;
        const QStringList lines = KeepRecord::recordText(row.code).split(QLatin1Char('\n'));
        const auto headed = [&lines](const QString &heading) {
            return std::any_of(lines.begin(), lines.end(), [&heading](const QString &line) {
                // The heading must fill the line or be followed by a comma or a space, so a longer
                // word that merely begins the same way does not count.
                return line == heading || line.startsWith(heading + QLatin1Char(',')) ||
                       line.startsWith(heading + QLatin1Char(' '));
            });
        };
        EXPECT_TRUE(headed(own)) << "type " << row.code << " is not headed " << own.toStdString() << " in:\n"
                                 << lines.join('\n').toStdString();
        for (const Table::Row &other : Table::rows) {
            const QString theirs = QLatin1String(other.heading);
            // Types may share a heading as well as a record; equal text is passed over, or a row
            // would fail on its own heading.
            if (other.kept == row.kept && !theirs.isEmpty() && theirs != own) {
                EXPECT_FALSE(headed(theirs)) << "type " << row.code << " is headed " << theirs.toStdString()
                                             << " of type " << other.code;
            }
        }
    }
}

TEST_F(KeepWriter, AKindWithoutARecordAsksNothingAndWritesNothing)
{
    for (int kind : {0, 20, 41, -1}) {
        EXPECT_FALSE(keep(kind)) << "kind " << kind;
        // No proposed name means the dialog was never opened, which a cancelled dialog would not
        // show.
        EXPECT_FALSE(proposedName) << "kind " << kind;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(KeepWriter, ACancelledDialogWritesNothing)
{
    // A null string stands for the user cancelling. The name was still proposed, so the kind has a
    // record and the cancelling alone stopped the writing.
    EXPECT_FALSE(keep(1, QString()));
    EXPECT_TRUE(proposedName);
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(KeepWriter, AFileThatCannotBeWrittenIsReportedAndNotMade)
{
    const QString file = QStringLiteral("no such folder/record.txt");
    EXPECT_FALSE(keep(1, file));
    // Exactly one message is required, and it must exist before messages[0] is read.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("could not write ") + pathOf(file) + QStringLiteral(": ")))
        << messages[0].toStdString();
    // The reason after the colon is the system's own wording, so the test asks only that there is
    // one.
    EXPECT_GT(messages[0].size(), (QStringLiteral("could not write ") + pathOf(file) + ": ").size());
}

TEST_F(KeepWriter, AnExistingFileIsReplacedWholeOnlyWhenChosen)
{
    QFile old(pathOf("record.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();
    // Declining the replacement in the dialog is a cancelled dialog.
    keep(1, QString());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray(5000, 'x'));
    old.close();

    mytitle[0] = "acids";
    const std::optional<QString> replaced = keep(1);
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(replaced->startsWith("acids\nAcid Base Distribution\n"));
    // The old file held nothing but x, so a single x in the new text would mean that part of it
    // was left behind.
    EXPECT_FALSE(replaced->contains('x'));
}

TEST_F(KeepWriter, AShortWriteLeavesTheOldFileAsItWasAndSaysWhy)
{
    QFile old(pathOf("record.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the older record");
    old.close();
    mytitle[0] = "acids";
    // The record is far longer than the 40 bytes the disk takes.
    expectWithFileLimit(40, [this] {
        QStringList problems;
        // keep gives back what the file holds after the attempt, so a failed write must still
        // return the 16 bytes of the older record.
        const std::optional<QString> there = keep(1);
        if (there != QStringLiteral("the older record"))
            problems << "the older record was replaced by: " + there.value_or("nothing");
        const QString said = QStringLiteral("could not write ") + pathOf("record.txt") + ": File too large";
        if (messages != QStringList{said})
            problems << "said: " + messages.join(" | ");
        // Hidden files are listed too, so a partly written temporary file left beside the record
        // is found even under a dotted name.
        if (QDir(folder.path()).entryList(QDir::Files | QDir::Hidden) != QStringList{"record.txt"})
            problems << "left: " + QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(", ");
        return problems;
    }, {&folder});
}

TEST_F(KeepWriter, APipeIsNotReplacedNorOneALinkLeadsTo)
{
    // A device is refused alike; none is put at risk here.
    const QString pipe = pathOf("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, pathOf("link")));
    for (const QString file : {"pipe", "link"}) {
        SCOPED_TRACE(file.toStdString());
        Dialogs::Answers replies;
        replies.message = [this](const QString &text) { messages << text; };
        replies.saveFile = [this, file](const QString &, const QString &) { return pathOf(file); };
        const Dialogs::ScopedAnswers answering(replies);
        messages.clear();
        // Called directly, with the answers in force for this round, so the test never opens the
        // pipe for reading, which would wait for a writer.
        Keep::textfile(1);
        // The message gives the path chosen in the dialog, so for the link it names the link and
        // not the pipe behind it.
        EXPECT_EQ(messages.join(" | ").toStdString(),
                  ("could not write " + pathOf(file) + ": Not a regular file").toStdString());
    }
    struct stat status {};
    // lstat looks at the entry itself without following links, so a regular file put in the pipe's
    // place would show here.
    ASSERT_EQ(lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "still the pipe, not a file";
    EXPECT_TRUE(QFileInfo(pathOf("link")).isSymLink());
    // QDir::System is needed for a pipe to be listed at all. Two entries, the pipe and the link,
    // mean that neither attempt left a file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2);
}
