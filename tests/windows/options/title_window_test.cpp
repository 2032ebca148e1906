// The plot title and data note window: opened for the plot type, its
// fields in step with the notes on a refresh request, and "Apply to"
// writing the title of the type and the note of every open input window.
#include "option_fixture.h"

#include "windows/options/window_title.h"

#include "state/module1.h"
#include "windows/common/companion.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Module1;

namespace {

const Tool noteWindows[] = {Tool::Ka, Tool::Kf, Tool::BufferKf, Tool::K, Tool::E,
                            Tool::R, Tool::Cyclic, Tool::P, Tool::Ks};

class TitleWindowTest : public OptionWindowTest {
protected:
    // The base registers the real title window first; the nine input tools then get fake windows,
    // so a test can open any of them and have its slot written without building the real one.
    void SetUp() override
    {
        OptionWindowTest::SetUp();
        registerFakeWindows({Tool::Ka, Tool::Kf, Tool::BufferKf, Tool::K, Tool::E, Tool::R,
                             Tool::Cyclic, Tool::P, Tool::Ks});
    }

    // itype is set before the menu command runs, because the window takes its height and title
    // slot from the plot type. The command also closes a window that is open, so a caller that
    // loops must run it again before the next call.
    WindowTitle *open(int type)
    {
        itype = type;
        run("OptionTitle");
        settle();
        return qobject_cast<WindowTitle *>(Tools::existing(Tool::Title));
    }

    static void openInput(Tool tool)
    {
        Tools::instance(tool);
        settle();
    }

    static void apply(WindowTitle *w, const QString &text)
    {
        type(w->EditField1, text);
        w->PushButton4->click();
    }
};

TEST_F(TitleWindowTest, OpensForThePlotTypeWithItsTitleAndHeight)
{
    struct Row {
        int type;
        int titleSlot;
        int height;
    };
    // The Enter hint's line under Apply to, then a row for each note shown.
    const Row rows[] = {{2, 0, 112},  {10, 0, 112}, {12, 1, 137}, {15, 1, 162}, {22, 2, 112},
                        {24, 4, 112}, {32, 3, 112}, {40, 5, 112}, {36, 6, 112}, {39, 7, 112}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.type);
        openInput(Tool::Ka);
        // Every slot is emptied, so a "T" left by the row before, as in slot 0 for types 2 and 10,
        // cannot pass for this row's.
        mytitle.fill(QString());
        mytitle[row.titleSlot] = QStringLiteral("title ") + QString::number(row.titleSlot);
        WindowTitle *w = open(row.type);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Edit Plot Title and Data Note");
        EXPECT_EQ(w->height(), row.height);
        EXPECT_EQ(w->PushButton4->height(), 30);
        apply(w, QStringLiteral("T"));
        EXPECT_EQ(mytitle[row.titleSlot], "T");
        // A second run of the command closes the window, which also leaves the next row free to
        // open it for its own type.
        run("OptionTitle");
        settle();
        EXPECT_FALSE(windowTitleisopen);
    }
}

TEST_F(TitleWindowTest, ANoteReachesEveryOpenInputWindowsSlot)
{
    struct Row {
        Tool window;
        int slot;
        const char *expected; // the top field, or the complexation field for the buffer
    };
    const Row rows[] = {{Tool::Ka, 0, "note"}, {Tool::Kf, 1, "note"}, {Tool::BufferKf, 5, "buffer"},
                        {Tool::K, 2, "note"},  {Tool::E, 3, "note"},  {Tool::R, 3, "note"},
                        {Tool::Cyclic, 3, "note"}, {Tool::P, 3, "note"}, {Tool::Ks, 4, "note"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.window));
        // A note goes to every open input window, so the others are closed first and one slot is
        // left to change.
        for (Tool tool : noteWindows)
            Tools::close(tool);
        settle();
        name.fill(QStringLiteral("old"));
        openInput(row.window);
        WindowTitle *w = open(2);
        w->EditField2->setText(QStringLiteral("buffer"));
        plottitle = false;
        w->CheckBox2->setChecked(false);
        apply(w, QStringLiteral("note"));
        // For BufferKf slot 5 must read "buffer", from EditField2, while slots 0 to 4 stay "old";
        // E, R, Cyclic and P share slot 3.
        for (int slot = 0; slot <= 5; ++slot)
            EXPECT_EQ(name[slot], slot == row.slot ? row.expected : "old") << slot;
        run("OptionTitle");
        settle();
    }
}

TEST_F(TitleWindowTest, MetalLigandTitleNamesTheSideReactions)
{
    struct Row {
        float aN;
        double F0prime;
        const char *title;
    };
    // An aN[1] of 0.5 instead of 1 adds the text of EditField3, an F0prime[1] of 2 adds that of
    // EditField2, and with both the protonation part comes first.
    const Row rows[] = {
        {1, 1, "EDTA"},
        {0.5f, 1, "EDTA, acid titrant protonation"},
        {1, 2, "EDTA, buf buffer complexation"},
        {0.5f, 2, "EDTA, acid titrant protonation, buf buffer complexation"},
    };
    openInput(Tool::Kf);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.title);
        aN[1] = row.aN;
        F0prime[1] = row.F0prime;
        WindowTitle *w = open(13);
        w->EditField3->setText(QStringLiteral("acid"));
        w->EditField2->setText(QStringLiteral("buf"));
        apply(w, QStringLiteral("EDTA"));
        EXPECT_EQ(mytitle[1], row.title);
        run("OptionTitle");
        settle();
    }
}

TEST_F(TitleWindowTest, FormattingOffMarksEveryTextWritten)
{
    openInput(Tool::Ka);
    WindowTitle *w = open(3);
    type(w->EditField1, QStringLiteral("HCl"));
    // PushButton4 is not pressed here: switching the box is enough to write both texts, with a
    // leading colon while it is on and without one once it is off again.
    w->CheckBoxOff->setChecked(true);
    EXPECT_EQ(mytitle[0], ":HCl");
    EXPECT_EQ(name[0], ":HCl");
    w->CheckBoxOff->setChecked(false);
    EXPECT_EQ(mytitle[0], "HCl");
    EXPECT_EQ(name[0], "HCl");
}

TEST_F(TitleWindowTest, EnterPressesApplyTo)
{
    openInput(Tool::Ka);
    WindowTitle *w = open(2);
    type(w->EditField1, QStringLiteral("acetic acid"));
    pressEnter(w->EditField1);
    EXPECT_EQ(mytitle[0], "acetic acid");
    EXPECT_EQ(name[0], "acetic acid");
}

TEST_F(TitleWindowTest, FieldsFollowTheNotesOnARefreshRequestOnly)
{
    openInput(Tool::Ka);
    name[0] = QStringLiteral(":acetic");
    // Opening strips the colon from the stored note as well as from the field: ":acetic" becomes
    // "acetic" in name[0] too.
    WindowTitle *w = open(2);
    EXPECT_EQ(w->EditField1->text(), "acetic");
    EXPECT_EQ(name[0], "acetic");
    // Typing and redrawing leave the typed text alone.
    type(w->EditField1, QStringLiteral("typed"));
    w->update();
    w->repaint();
    settle();
    EXPECT_EQ(w->EditField1->text(), "typed");
    // An input window's process asks for a refresh.
    name[0] = QStringLiteral("formic");
    // No settle follows, so the field must hold the new note by the time this call returns,
    // replacing the typed text.
    Companions::requestRepaint(Tool::Title);
    EXPECT_EQ(w->EditField1->text(), "formic");
}

TEST_F(TitleWindowTest, NoteSwitchTurnsOffWithNoInputWindowOpen)
{
    WindowTitle *w = open(2);
    EXPECT_FALSE(w->CheckBox3->isChecked());
    EXPECT_FALSE(plotnote);
    EXPECT_TRUE(w->CheckBox2->isChecked());
}

TEST_F(TitleWindowTest, ClosingClearsTheMenuMark)
{
    WindowTitle *w = open(2);
    EXPECT_TRUE(checked("OptionTitle"));
    w->PushButton1->click();
    // The close may still be queued after the click, so the mark and the flag are read once events
    // have run.
    settle();
    EXPECT_FALSE(checked("OptionTitle"));
    EXPECT_FALSE(windowTitleisopen);
}

} // namespace
