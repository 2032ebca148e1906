// An input window driven as a user drives it: opened from the menus, typed
// into, its buttons pressed. Companion windows that are not built yet are
// stood in for by windows that record what the window asks of them.
#pragma once

#include "support/shell_fixture.h"

#include "state/module1.h"
#include "windows/common/companion.h"
#include "windows/common/tool_window.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;

// A label's text as the label lays it out, in its own place: within its
// margins, in its alignment and wrapping, in its own font; line ends after
// the last line show nothing. `room` is the place within the margins.
struct LabelLayout {
    QRect room;
    QRect text;
};
LabelLayout laidOut(const QLabel *label);

// A companion window with the fields other windows write into, by their
// design names; it logs the methods called on it.
class FakeCompanion : public ToolWindow, public Companion {
public:
    FakeCompanion(Tool tool, const QString &name, QStringList &log);

    void process() override;
    void retrieve(int k) override;
    void wDavies(int k) override;

    QString text(const char *control) const;

private:
    QString name;
    QStringList &log;
};

// Any tool window driven from the keyboard and looked at control by control.
class WindowFixture : public ShellFixture {
protected:
    static void type(QLineEdit *field, const QString &text);
    // Presses Enter in a control or a window, as the keyboard does.
    static void pressEnter(QWidget *target);
    // The controls the Tab key reaches from `first`, `first` leading, in
    // the order it reaches them, until it comes back to one already reached.
    static QList<QWidget *> tabWalk(QWidget *first);
    // Whether the window's control of that design name is shown in the
    // design (the window itself aside).
    static bool shown(const QWidget *window, const char *control);
    // Each control of the first list is shown, each of the second hidden.
    static void expectControls(const QWidget *window, const QStringList &shownControls,
                               const QStringList &hiddenControls);

    // Runs a table of plot types, one row each with at least `item`,
    // `type`, `shownControls` and `hiddenControls`: `open(row)` opens the
    // window as the row says; the plot type is then the row's and the window
    // shows and hides the row's controls; `check(window, row)` adds what is
    // the window's own.
    template <typename Row, std::size_t N, typename Open, typename Check>
    static void expectControlsOfEachType(const Row (&rows)[N], Open open, Check check)
    {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.item) + " " + std::to_string(row.type));
            auto *window = open(row);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(Module1::itype, row.type);
            expectControls(window, row.shownControls, row.hiddenControls);
            check(window, row);
        }
    }
};

class InputWindowFixture : public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses a Plot or Solve item, also one already checked.
    void chooseAnew(const char *item);
    // Opens a stand-in companion window.
    FakeCompanion *openCompanion(Tool tool, const QString &name);
    // At the default and at larger desktop fonts, every window made anew:
    // each Plot, Solve and Options item chosen in turn, the companion
    // windows its window offers opened ("Show Table" and the like) and
    // every example shown pressed, so that the companions show each
    // example, then each input window's activity box ticked, its fields
    // that hold names given a long formula and applied, and its fields
    // emptied and applied, so that it shows its warnings, then the windows
    // no item opens and the intro.
    // `look` runs after each step, once the repaints asked for have run,
    // with the desktop font's size in points. What does not depend on the
    // font is looked at on the desktop's own font alone.
    enum class Fonts { DefaultAndLarger, DesktopOwn };
    void openEveryWindow(const std::function<void(double points)> &look, Fonts fonts = Fonts::DefaultAndLarger);

    // Fills the constant fields EditField2 from the top, emptying the rest.
    template <typename Window>
    static void typeConstants(Window *w, const QStringList &constants)
    {
        for (int i = 0; i < 6; ++i)
            type(w->EditField2[i], i < constants.size() ? constants[i] : QString());
    }
    // Presses Apply (PushButton4) and lets the repaints run.
    static void apply(QWidget *window);

    // A field whose numbers a series takes within +-largest only: the cell
    // of the shared state it is stored in, and the warning label of the
    // window, which says a number refused is what it is (`what`, "Volts"
    // or "pH") " too large" or " too small".
    struct BoundedField {
        QLineEdit *field;
        const float *stored;
        float largest;
        const char *warningLabel;
        QString what;
    };
    // Each number beyond +-largest (past the range of numbers, past single
    // precision, the lowest int, twenty nines, 1e5, just past either end),
    // typed and applied, leaves the stored value as it was, which the field
    // shows, and shows the warning; then +-largest and the value first held
    // are stored and the warning goes.
    static void expectBounded(QWidget *window, const BoundedField &bounded);

    QStringList companionLog;
};
