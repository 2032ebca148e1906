/*
 * Opens the program's windows, types into their controls and presses their buttons, then checks
 * what they show and store. Input goes in as focus changes, key events and clicks, and the event
 * queue is run afterwards so that a check sees the settled window. FakeCompanion stands in for a
 * companion window: its constructor makes the controls that others write into, and its methods
 * append to a log owned by the fixture. SetUp and TearDown bracket each test with a report that
 * turns a write to a missing control into a test failure.
 */
#include "window_fixture.h"

#include "support/desktop_font.h"

#include "app/about.h"
#include "app/menu.h"
#include "app/window_intro.h"
#include "numerics/p_values.h"
#include "numerics/text.h"
#include "windows/all_windows.h"
#include "windows/common/input_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

LabelLayout laidOut(const QLabel *label)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    QString shown = label->text();
    // Trailing line ends go first, since boundingRect would count the empty lines in the height.
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // boundingRect does not clip to the room it is given, so a text too large for its label comes
    // back larger than the room, and a caller can find the overflow by comparing the two sizes.
    return {room, label->fontMetrics().boundingRect(room, flags, shown)};
}

// The log is held by reference, so the caller's list must outlive the window.
FakeCompanion::FakeCompanion(Tool tool, const QString &windowName, QStringList &calls)
    : ToolWindow(Tools::openFlag(tool)), name(windowName), log(calls)
{
    resize(300, 200);
    // findChild matches names by case, so EditField9 and Editfield9 are two separate controls, and
    // so are the two spellings ending in 10.
    for (const char *field : {"EditField1", "EditField3", "EditField4", "EditField9", "EditField10",
                              "EditField11", "EditField12", "EditField13", "EditField16",
                              "Editfield10", "Editfield9", "EditField5", "EditField6"}) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(field));
    }
    auto *caption = new QLabel(this);
    caption->setObjectName(QStringLiteral("StaticText10"));
}

void FakeCompanion::process()
{
    log << name + QStringLiteral(".process");
}

void FakeCompanion::retrieve(int k)
{
    // The number follows one space: a window named WindowKa asked for 2 logs "WindowKa.retrieve
    // 2".
    log << name + QStringLiteral(".retrieve ") + QString::number(k);
}

void FakeCompanion::wDavies(int k)
{
    log << name + QStringLiteral(".wDavies ") + QString::number(k);
}

// Looks among the fields first, then the labels. The name must be one the constructor gave, as the
// label found is used at once.
QString FakeCompanion::text(const char *control) const
{
    const QString controlName = QString::fromLatin1(control);
    if (auto *field = findChild<QLineEdit *>(controlName))
        return field->text();
    return findChild<QLabel *>(controlName)->text();
}

void InputWindowFixture::SetUp()
{
    WindowFixture::SetUp();
    // A port into a control the companion lacks is a fault, never a no-op.
    Companions::setMissingControlReport(
        [](const Port &port) { ADD_FAILURE() << "an open window has no " << port.control; });
}

void InputWindowFixture::TearDown()
{
    // Cleared before the base fixture tears down, the reverse of the order in SetUp, so that the
    // report does not outlast the test.
    Companions::setMissingControlReport({});
    WindowFixture::TearDown();
}

void InputWindowFixture::chooseAnew(const char *item)
{
    // A second choice of a checked item would only clear its mark.
    menuItem(QString::fromLatin1(item))->setChecked(false);
    choose(item);
    QApplication::processEvents();
}

void InputWindowFixture::openEveryWindow(const std::function<void(double points)> &look, Fonts fonts)
{
    // Shared by the lambdas below: openAll sets it at the start of a pass and lookNow hands it to
    // the caller's look.
    double points = 0;
    const auto lookNow = [&] {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        look(points);
    };
    // The buttons that open a companion window: the fraction tables, the
    // second ligand or buffer, the acid of the ligand, the voltammetry data.
    const struct {
        const char *window;
        const char *button;
    } companionOpeners[] = {
        {"WindowKa", "PushButton6"}, {"WindowKf", "PushButton5"}, {"WindowKf", "PushButton6"},
        {"WindowKf", "PushButton7"}, {"WindowK", "PushButton6"},  {"WindowE", "PushButton6"},
        {"WindowCyclic", "PushButton7"},
    };
    // Each companion shown opens, so that the examples fill it too.
    const auto openCompanions = [&] {
        // topLevelWidgets returns a list of its own, so a window first made by one of these clicks
        // is not visited until the next call.
        for (QWidget *open : QApplication::topLevelWidgets()) {
            for (const auto &opener : companionOpeners) {
                auto *button = open->findChild<QPushButton *>(QString::fromLatin1(opener.button));
                // Button names repeat from window to window (PushButton6 opens a companion in
                // three of them), so the window's name has to match as well.
                if (open->isVisible() && open->objectName() == QLatin1String(opener.window) &&
                    button != nullptr && button->isVisibleTo(open))
                    button->click();
            }
        }
    };
    const auto pressEveryExample = [&] {
        for (QWidget *open : QApplication::topLevelWidgets()) {
            if (!open->isVisible())
                continue;
            for (QPushButton *example : open->findChildren<QPushButton *>()) {
                // Visibility is asked when each button's turn comes, because an example pressed
                // earlier may have changed what the window shows.
                if (example->objectName().startsWith("BevelButtonExample") && example->isVisibleTo(open)) {
                    example->click();
                    openCompanions();
                    lookNow();
                }
            }
        }
    };
    // Each input window's activity box ticked, so that it shows what it
    // shows for a corrected series.
    const auto tickActivity = [&] {
        for (QWidget *open : QApplication::topLevelWidgets()) {
            auto *activity = open->findChild<QCheckBox *>(QStringLiteral("Checkboxf"));
            // A click toggles the box, so one already ticked is left alone; clicking it would
            // untick it.
            if (open->isVisible() && qobject_cast<InputWindow *>(open) != nullptr && activity != nullptr &&
                activity->isVisibleTo(open) && !activity->isChecked()) {
                activity->click();
                lookNow();
            }
        }
    };
    // Every field of each input window refilled and applied.
    const auto applyRefilled = [&](const std::function<void(QLineEdit *)> &refill) {
        for (QWidget *open : QApplication::topLevelWidgets()) {
            auto *apply = open->findChild<QPushButton *>(QStringLiteral("PushButton4"));
            if (!open->isVisible() || qobject_cast<InputWindow *>(open) == nullptr || apply == nullptr)
                continue;
            // Hidden fields are refilled too, as nothing here asks whether a field is shown.
            for (QLineEdit *field : open->findChildren<QLineEdit *>())
                refill(field);
            apply->click();
            lookNow();
        }
    };
    // The fields that hold names, not numbers, given a long formula, so
    // that the window draws the longest names it has to.
    const auto giveLongName = [](QLineEdit *field) {
        if (!field->text().isEmpty() && !Module1::readsAsNumber(field->text()))
            field->setText(QStringLiteral("Fe(C2O4)3(OH)-4"));
    };
    const auto openAll = [&](double desktopPoints) {
        points = desktopPoints;
        Windows::registerAll();
        for (const char *menu : {"PlotMenu", "SolveMenu", "OptionsMenu"}) {
            for (QAction *item : menuItem(menu)->menu()->actions()) {
                if (!item->isCheckable())
                    continue;
                // The temporary byte array lives until the end of this statement, so the pointer
                // stays valid throughout the call.
                chooseAnew(item->objectName().toLatin1().constData());
                openCompanions();
                lookNow();
                pressEveryExample();
                tickActivity();
                // Long names must come before the emptying: giveLongName passes over empty fields,
                // so in the other order no name would be filled in.
                applyRefilled(giveLongName);
                // Emptied, so that the window shows what it warns of.
                applyRefilled([](QLineEdit *field) { field->clear(); });
            }
        }
        // Walks the tools by number, both ends included, so a tool placed outside Ka to Download
        // in the enumeration would not be opened here. The one look after the loop covers all
        // these windows and the intro together.
        for (int tool = int(Tool::Ka); tool <= int(Tool::Download); ++tool)
            Tools::instance(Tool(tool));
        Module1::about();
        lookNow();
        windowIntro()->close();
        Tools::reset();
    };
    if (fonts == Fonts::DefaultAndLarger)
        atEachDesktopFont(openAll);
    else
        openAll(QFontInfo(QApplication::font()).pointSizeF());
}

FakeCompanion *InputWindowFixture::openCompanion(Tool tool, const QString &name)
{
    // The factory captures this fixture and its log, so it must not run once the fixture is gone.
    // It has to be registered before the instance is asked for.
    Tools::registerWindow(tool, [this, tool, name] { return new FakeCompanion(tool, name, companionLog); });
    // FakeCompanion declares no Q_OBJECT, which qobject_cast needs. The result is null if the
    // instance is some other kind of window.
    auto *companion = dynamic_cast<FakeCompanion *>(Tools::instance(tool));
    QApplication::processEvents();
    return companion;
}

void WindowFixture::type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    // insert replaces the selection, so an empty text empties the field, which typeConstants
    // relies on for the constants not given.
    field->insert(text);
}

void WindowFixture::pressEnter(QWidget *target)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its handler has run on return.
    QApplication::sendEvent(target, &enter);
}

QList<QWidget *> WindowFixture::tabWalk(QWidget *first)
{
    // Only an active window's control can hold the application's focus; without this focusWidget
    // could be null and the walk empty.
    QApplication::setActiveWindow(first->window());
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget *> reached;
    // Controls A, B and C in a ring give A, B, C and stop when A returns. A control that keeps the
    // Tab key for itself also ends the walk, since the focus stays on it.
    for (QWidget *now = QApplication::focusWidget(); now != nullptr && !reached.contains(now);
         now = QApplication::focusWidget()) {
        reached << now;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(now, &tab);
    }
    return reached;
}

bool WindowFixture::shown(const QWidget *window, const char *control)
{
    const QWidget *child = window->findChild<QWidget *>(QString::fromLatin1(control));
    // isHidden asks about the control's own state, not whether its window is on screen. A control
    // that is not found counts as not shown, so it also satisfies a list of hidden controls.
    return child != nullptr && !child->isHidden();
}

void WindowFixture::expectControls(const QWidget *window, const QStringList &shownControls,
                                   const QStringList &hiddenControls)
{
    for (const QString &name : shownControls)
        EXPECT_TRUE(shown(window, name.toLatin1().constData())) << name.toStdString();
    for (const QString &name : hiddenControls)
        EXPECT_FALSE(shown(window, name.toLatin1().constData())) << name.toStdString();
}

void InputWindowFixture::apply(QWidget *window)
{
    window->findChild<QPushButton *>(QStringLiteral("PushButton4"))->click();
    QApplication::processEvents();
}

void InputWindowFixture::expectBounded(QWidget *window, const BoundedField &bounded)
{
    // Copied before anything is typed, as the cell itself may change. The value must lie within
    // the bounds, because it is typed back at the end.
    const float held = *bounded.stored;
    const QLabel *label = window->findChild<QLabel *>(QString::fromLatin1(bounded.warningLabel));
    ASSERT_NE(label, nullptr);
    // With a largest of 10 this gives "10.5", and "-10.5" in the list below. The list also needs a
    // largest below 1e5, or that entry would be no excess.
    const QString pastTheEnd = QString::number(bounded.largest + 0.5f);
    const QStringList beyond{"1e999", "-1e999", "1e308", "-2147483648", "99999999999999999999",
                             "1e5", pastTheEnd, "-" + pastTheEnd};
    for (const QString &text : beyond) {
        type(bounded.field, text);
        apply(window);
        EXPECT_FLOAT_EQ(*bounded.stored, held) << text.toStdString();
        // The refused text must be gone from the field, and the next check reads the held value
        // there instead.
        EXPECT_NE(bounded.field->text(), text);
        EXPECT_FLOAT_EQ(static_cast<float>(Module1::val(bounded.field->text())), held) << text.toStdString();
        EXPECT_TRUE(shown(window, bounded.warningLabel)) << text.toStdString();
        // The sign picks the wording: for Volts, "-1e999" expects "Volts too small" and "1e5"
        // expects "Volts too large".
        const QString warning = bounded.what + (text.startsWith('-') ? " too small" : " too large");
        EXPECT_EQ(label->text().toStdString(), warning.toStdString()) << text.toStdString();
    }
    // The held value comes last, so the shared state ends as it began.
    for (float usable : {bounded.largest, -bounded.largest, held}) {
        // QString::number writes six significant digits, so the bound and the held value must
        // survive that rounding to compare equal once stored.
        type(bounded.field, QString::number(usable));
        apply(window);
        EXPECT_FLOAT_EQ(*bounded.stored, usable);
        EXPECT_FALSE(shown(window, bounded.warningLabel)) << usable;
    }
}
