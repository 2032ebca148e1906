// The frame of every keep record: the proposed file name, the dialog, the
// kinds that have no record, and writing that fails or is refused.
#include "keep_fixture.h"

#include "state/module1.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>

using namespace Module1;

namespace {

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
    };
    for (const Row &row : rows) {
        std::copy(row.notes.begin(), row.notes.end(), name.begin());
        itype = row.plotType;
        ASSERT_TRUE(keep(row.kind)) << row.what;
        EXPECT_EQ(proposedName->toStdString(), row.expected.toStdString()) << row.what;
        EXPECT_EQ(fileType, "TEXT") << row.what;
    }
}

TEST_F(KeepWriter, AKindWithoutARecordAsksNothingAndWritesNothing)
{
    for (int kind : {0, 20, 41, -1}) {
        EXPECT_FALSE(keep(kind)) << "kind " << kind;
        EXPECT_FALSE(proposedName) << "kind " << kind;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(KeepWriter, ACancelledDialogWritesNothing)
{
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
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("could not write ") + pathOf(file) + QStringLiteral(": ")))
        << messages[0].toStdString();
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
    EXPECT_FALSE(replaced->contains('x'));
}
