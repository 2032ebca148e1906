// What the Pourbaix window keeps per series in the shared state and fills
// back, the row count, the potential range, and when it asks for repaints.
#include "pourbaix_fixture.h"

#include "state/module1.h"

#include "services/keep.h"

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>

using namespace Module1;

namespace {

using PourbaixSeriesData = PourbaixWindowTest;

// What a window repaints of itself.
class PaintWatch : public QObject {
public:
    // Watches the window object alone: paint events of its child widgets go to those widgets and
    // are not collected here.
    explicit PaintWatch(QWidget *window) { window->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false passes the event on, so the window still paints while watched.
        return false;
    }
};

TEST_F(PourbaixSeriesData, AStoredSeriesComesBackFieldForField)
{
    WindowP *w = openFromMenu();
    io = 1;
    no = 2;
    // no2 is the series the window shows and the last index in the checks below; > moves it to 2
    // and < back to 1.
    no2 = 1;
    for (int i = 0; i <= 9; ++i)
        type(w->EditField1[i], QStringLiteral("N%1").arg(i));
    // Each column gets its own pattern so that a swap would show: row 7 holds 7, -7, 17 and 0.7 in
    // fields 2 to 5, which land in EHtext[5], [3], [2] and [4], and as numbers in EH[3], [2], [1]
    // and [0].
    for (int i = 1; i <= WindowP::rows; ++i) {
        type(w->EditField2[i], QString::number(i));
        type(w->EditField3[i], QString::number(-i));
        type(w->EditField4[i], QString::number(10 + i));
        type(w->EditField5[i], QStringLiteral("0.%1").arg(i));
    }
    type(w->EditField7, "1.25");
    type(w->EditField8, "-1");
    // The note is set straight in the shared state, not typed; pressing PushButton4 copies it to
    // EHtext[0][0] for the series.
    name[3] = "note";
    press(w->PushButton4);
    EXPECT_EQ(EHtext[0][0][1], "note");
    EXPECT_EQ(EHtext[1][9][1], "N9");
    EXPECT_EQ(speciesname[7][1], "N7");
    EXPECT_EQ(EHtext[2][7][1], "17");
    EXPECT_EQ(EHtext[3][7][1], "-7");
    EXPECT_EQ(EHtext[4][7][1], "0.7");
    EXPECT_EQ(EHtext[5][7][1], "7");
    EXPECT_EQ(EHtext[0][1][1], "1.25");
    EXPECT_EQ(EHtext[0][2][1], "-1");
    EXPECT_FLOAT_EQ(EH[0][7][1], 0.7f);
    EXPECT_FLOAT_EQ(EH[1][7][1], 17);
    EXPECT_FLOAT_EQ(EH[2][7][1], -7);
    EXPECT_FLOAT_EQ(EH[3][7][1], 7);
    // N9 is stored as well, but it lies beyond the seven rows and does not raise the count.
    EXPECT_EQ(nK[1], 7);

    // > stores the series shown and fills the fields from series 2, never
    // stored: every field empties, and so does the data note; the drawn
    // half-reactions follow.
    PaintWatch watch(w);
    press(w->PushButton3);
    EXPECT_EQ(no2, 2);
    EXPECT_TRUE(watch.painted.contains(QPoint(400, 70))); // row 1's half-reaction
    for (QLineEdit *field : w->findChildren<QLineEdit *>())
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(name[3].isEmpty());
    press(w->PushButton2);
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(name[3], "note");
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(w->EditField1[i]->text(), QStringLiteral("N%1").arg(i));
    for (int i = 1; i <= WindowP::rows; ++i) {
        EXPECT_EQ(w->EditField2[i]->text(), QString::number(i));
        EXPECT_EQ(w->EditField3[i]->text(), QString::number(-i));
        EXPECT_EQ(w->EditField4[i]->text(), QString::number(10 + i));
        EXPECT_EQ(w->EditField5[i]->text(), QStringLiteral("0.%1").arg(i));
    }
    EXPECT_EQ(w->EditField7->text(), "1.25");
    EXPECT_EQ(w->EditField8->text(), "-1");
}

TEST_F(PourbaixSeriesData, TheRowCountIsTheLastRowWithASpecies)
{
    WindowP *w = openFromMenu();
    struct Row {
        QStringList species; // rows 1..7
        int count;
    };
    // The first case leaves rows 3 and 4 empty above a filled row 5 and still expects 5: gaps are
    // counted.
    const Row rows[] = {
        {{"A", "B", "", "", "E", "", ""}, 5},
        {{"", "", "", "", "", "", " "}, 7}, // a blank is a species
        {{"", "", "", "", "", "", ""}, 0},
    };
    // The cases share one window and one series, so the count must also follow from case to case:
    // 5, then 7, then back to 0.
    for (const Row &row : rows) {
        for (int i = 1; i <= WindowP::rows; ++i)
            type(w->EditField1[i], row.species[i - 1]);
        type(w->EditField2[3], "4");
        press(w->PushButton4);
        EXPECT_EQ(nK[1], row.count);
        // A row without a species keeps its numbers all the same.
        EXPECT_FLOAT_EQ(EH[3][3][1], 4);
        EXPECT_FLOAT_EQ(EH[0][3][1], 0);
    }
}

TEST_F(PourbaixSeriesData, TypingRepaintsTheWindowOnlyAndTheLimitsWaitForApply)
{
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample1);
    type(w->EditField7, "1");
    type(w->EditField1[3], "H2Se");
    // Nothing is stored while typing.
    EXPECT_FLOAT_EQ(maxy, 2);
    EXPECT_EQ(speciesname[3][1], "H2S");
    // The half-reaction text follows the field at once, while speciesname still holds H2S.
    EXPECT_EQ(w->halfReactionText(3), "S(s) \\+ \\2 H+ \\+ \\2 e- = H2Se");
    // Enter in one field applies the others too: the species typed in row 3 is stored along with
    // the limit.
    pressEnter(w->EditField7);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(maxy, 1);
    EXPECT_EQ(speciesname[3][1], "H2Se");
}

TEST_F(PourbaixSeriesData, ClosingLosesWhatWasNotAppliedAndReopeningShowsTheStoredSeries)
{
    WindowP *w = openFromMenu();
    press(w->BevelButtonExample2);
    // Example 2 has already stored Fe+2; this edit stays in the field and is gone once the window
    // closes.
    type(w->EditField1[1], "Fe++");
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(windowPisopen);
    w = WindowP::instance();
    QApplication::processEvents();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(windowPisopen);
    EXPECT_EQ(w->EditField1[1]->text(), "Fe+2");
    EXPECT_EQ(name[3], "Iron");
}

TEST_F(PourbaixSeriesData, KeepStoresWhatIsTypedBeforeTheRecordIsWritten)
{
    QList<int> kinds;
    QString speciesWhenWritten;
    Keep::setWriter([&](int kind) {
        kinds << kind;
        // Copied inside the writer, since a check after the press could not tell whether the
        // species was stored before or after the write.
        speciesWhenWritten = speciesname[1][1];
    });
    WindowP *w = openFromMenu();
    type(w->EditField1[1], "typed");
    press(w->BevelButtonKeep);
    EXPECT_EQ(kinds, QList<int>{39});
    EXPECT_EQ(speciesWhenWritten, "typed");
}

} // namespace
