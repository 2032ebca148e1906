// The menu bar as the user sees it: menus, captions, shortcuts, hidden and
// checked items, and the one bar shared by the application and the window.
#include "support/shell_fixture.h"

#include "app/menu.h"
#include "app/window1.h"
#include "services/menu_items.h"
#include "services/shell.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <set>

using MenuBarTest = ShellFixture;

// Reads the bar from the window and checks its titles, captions, shortcuts and counts, then how
// the items behave. Items are found by name, since several share a caption. The later tests deal
// with the keyboard: which shortcuts reach every window, which keys a focused text field keeps for
// itself, and which field the edit items act on once a click on the bar has taken the focus away.
// Marks are set through one way in and read through another, to show that there is a single bar
// behind them.
TEST_F(MenuBarTest, SixMenusWithTheirTitlesInOrder)
{
    QStringList titles;
    for (QAction *title : window->menuBar()->actions())
        titles << title->text();
    // The spaces after the titles belong to them and are compared too.
    EXPECT_EQ(titles, QStringList({"File", "Edit  ", "Plot   ", "Solve   ", "Options   ",
                                   "Definitions   "}));
}

TEST_F(MenuBarTest, ItemsCarryTheirCaptionsAndShortcuts)
{
    struct Row { const char *name; const char *caption; const char *shortcut; };
    const Row rows[] = {
        {"FileRun", "Run same type", "Ctrl+R"},
        {"FileOverlay", "Overlay same type", "Ctrl+O"},
        {"FileClose", "Close dialog windows", "Ctrl+W"},
        {"FileClearCanvas", "Toggle canvas", "Ctrl+K"},
        {"FileSavepng", "Save plot as png", "Ctrl+S"},
        {"FileSavepdf", "Save plot as pdf", "Ctrl+N"},
        {"FilePrint", "Print...", "Ctrl+P"},
        {"FileQuit", "E&xit", "Ctrl+Q"},
        {"EditCopy", "Copy", "Ctrl+C"},
        {"EditPaste", "Paste", "Ctrl+V"},
        {"EditUndo", "Undo", "Ctrl+Z"},
        {"LogConcKa", "Log[CONC] vs pH for acid Ka", "Ctrl+1"},
        {"DistributionKa", "Distribution vs pH for acid Ka", "Ctrl+2"},
        {"TitrateAcid", "pH titration", "Ctrl+3"},
        {"TitrateDistributionAcid", "Distribution during titration", ""},
        {"TitrateLogCONCacid", "Log[CONC] during titration", ""},
        {"StackedTitrationpH", "Stacked pH titration (M)", ""},
        {"LogConc", "Log[CONC] vs pX (with Ks)", ""},
        {"StackedTitrateKs", "Stacked precipitation titration (M)", ""},
        {"LogConcKf", "Log[CONC] vs pL for metal Kf", "Ctrl+4"},
        {"DistributionKf", "Distribution vs pL for metal Kf", "Ctrl+5"},
        {"TitrateKf", "pMetal titration", "Ctrl+6"},
        {"TitrateE", "Redox titration", "Ctrl+7"},
        {"StackedTitrateE", "Stacked redox titration (pH)", ""},
        {"CyclicVoltammetry", "Cyclic voltammetry", "Ctrl+8"},
        {"Frost", "Frost oxidation state diagram", "Ctrl+9"},
        {"Pourbaix", "E vs pH (Pourbaix)", ""},
        {"SolveAlpha", "Alpha fractions", "Ctrl+A"},
        {"SolveHydrogen", "Hydrogen ion concentration", "Ctrl+J"},
        {"SolveSpecies", "Species concentrations", "Ctrl+G"},
        {"SolveMaster", "Master ion concentration", "Ctrl+M"},
        {"SolveDelta", "Delta fractions", "Ctrl+D"},
        {"SolveLigand", "Ligand concentration", "Ctrl+L"},
        {"SolveRho", "Redox fractions", "Ctrl+E"},
        {"OptionTitle", "Title", "Ctrl+T"},
        {"OptionIndicatorRange", "Show indicator range", "Ctrl+I"},
        {"OptionDavies", "Davies f (ionic strength)", "Ctrl+F"},
        {"OptionBaseSaturation", "Base saturation", "Ctrl+B"},
        {"OptionPreferences", "Settings Preferences", "Ctrl+Y"},
        {"Aboutthisprogram", "About this program", ""},
        {"OptionCheckforupdates", "Check for updates...", "Ctrl+U"},
        {"DefinitionLogC", "Log concentration diagrams", ""},
        {"DefinitionKfTable", "Kf Table", ""},
        {"DefinitionChemDraw", "ChemDraw labelling", ""},
    };
    for (const Row &row : rows) {
        QAction *item = window->item(row.name);
        // Stops the test at an unknown name, before the null item is used below.
        ASSERT_NE(item, nullptr) << row.name;
        EXPECT_EQ(item->text(), row.caption) << row.name;
        EXPECT_EQ(item->shortcut(), QKeySequence(row.shortcut)) << row.name;
    }
}

TEST_F(MenuBarTest, CountsOfItemsCommandsAndShortcuts)
{
    int items = 0, separators = 0;
    // A set keeps one copy of each shortcut, so its size falls behind withShortcut as soon as two
    // items share one.
    std::set<QString> shortcuts;
    int withShortcut = 0;
    for (QAction *title : window->menuBar()->actions()) {
        for (QAction *action : title->menu()->actions()) {
            ++items;
            // A separator adds 1 here and has already been counted as an item above, so the 76
            // items include the 13 separators.
            separators += action->isSeparator();
            if (!action->shortcut().isEmpty()) {
                ++withShortcut;
                shortcuts.insert(action->shortcut().toString());
            }
        }
    }
    EXPECT_EQ(items, 76);
    EXPECT_EQ(separators, 13);
    EXPECT_EQ(withShortcut, 34);
    // Two enabled items with the same keys would be ambiguous to Qt, and neither would be
    // triggered.
    EXPECT_EQ(shortcuts.size(), 34u) << "every shortcut is different";
    EXPECT_EQ(window->menuBar()->commandItems().size(), 59u);
}

TEST_F(MenuBarTest, EditMenuShowsCopyPasteAndUndoWithCutHidden)
{
    QStringList shown;
    for (QAction *action : window->item("EditMenu")->menu()->actions()) {
        // Hidden items are left out and separators written as a dash, so the list reads as the
        // open menu does.
        if (action->isVisible())
            shown << (action->isSeparator() ? QString("-") : action->text());
    }
    EXPECT_EQ(shown, QStringList({"Copy", "Paste", "-", "Undo"}));
    // Hidden or not, the item still carries its keys.
    EXPECT_EQ(window->item("EditCut")->shortcut(), QKeySequence("Ctrl+X"));
}

TEST_F(MenuBarTest, NoMarksAtStartAndOneBarForApplicationAndWindow)
{
    // Has to come before the test sets a mark of its own.
    EXPECT_TRUE(checkedItems().empty());
    EXPECT_EQ(menuItem("LogConcKa"), window->item("LogConcKa"));
    // Marked through the application's lookup and read through the window's: with two bars the
    // mark would not be seen on the other side.
    menuItem("Frost")->setChecked(true);
    EXPECT_TRUE(window->item("Frost")->isChecked());
    EXPECT_EQ(Menu(), window->menuBar());
}

TEST_F(MenuBarTest, ItemsSharingACaptionAreSeparateCommands)
{
    const char *distributions[] = {"TitrateDistributionAcid", "TitrateDistributionLigand",
                                   "TitrateDistributionVolts"};
    // Holds the items' addresses, so three names leading to fewer than three items would leave it
    // smaller.
    std::set<QAction *> distinct;
    for (const char *name : distributions) {
        QAction *item = window->item(name);
        EXPECT_EQ(item->text(), "Distribution during titration");
        distinct.insert(item);
    }
    EXPECT_EQ(distinct.size(), 3u);
    // The Solve item and the definition page are both captioned "Redox fractions" and must stay
    // two commands.
    EXPECT_NE(window->item("SolveRho"), window->item("DefinitionRedox"));
    EXPECT_EQ(window->item("DefinitionRedox")->text(), "Redox fractions");
}

TEST_F(MenuBarTest, ShortcutsActFromEveryWindow)
{
    for (QAction *action : window->menuBar()->commandItems()) {
        if (!action->shortcut().isEmpty()) {
            // Qt's default context is the window that holds the action, and with it the keys would
            // do nothing while a dialog window is active.
            EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut)
                << action->objectName().toStdString();
        }
    }
}

namespace {

// A text field in a window of its own, holding the keyboard focus.
struct FocusedField {
    // The field is a child of host, which deletes it. host is declared first because it has to
    // exist when the field is made.
    FocusedField() : field(new QLineEdit(&host))
    {
        host.show();
        // A field gets the keyboard focus only in the active window, so the window is activated
        // before setFocus and the events are processed after it.
        QApplication::setActiveWindow(&host);
        field->setFocus();
        QApplication::processEvents();
    }
    QWidget host;
    QLineEdit *field;
};

// Whether the focused field keeps these keys for itself, as it is asked
// before any shortcut is matched.
bool fieldKeeps(QWidget *field, const QKeySequence &keys)
{
    QKeyEvent override(QEvent::ShortcutOverride, keys[0].key(), keys[0].keyboardModifiers());
    QApplication::sendEvent(field, &override);
    return override.isAccepted();
}

} // namespace

TEST_F(MenuBarTest, EditItemsChosenWithTheMouseActOnTheLastFocusedField)
{
    struct Row { const char *item; const char *fieldAfter; const char *clipboardAfter; };
    // Each row starts from the field at 0.15, all selected, and 7 on the clipboard. Copy puts 0.15
    // on the clipboard, Paste replaces the selection with 7, and Undo takes back the typed 5 and
    // leaves 0.1.
    const Row rows[] = {{"EditCopy", "0.15", "0.15"},
                        {"EditPaste", "7", "7"},
                        {"EditUndo", "0.1", "7"}};
    FocusedField typed;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.item);
        // setText clears the undo history while insert adds to it, so one undo takes back just the
        // 5.
        typed.field->setText("0.1");
        typed.field->insert("5");
        typed.field->selectAll();
        // Set anew for each row, as Copy has replaced it.
        QApplication::clipboard()->setText("7");
        // Clicking the main window's menu bar activates the main window.
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        // If the field still had the focus, the test would not show that the items remember the
        // last focused field.
        ASSERT_NE(QApplication::focusWidget(), typed.field);
        menuItem(row.item)->trigger();
        EXPECT_EQ(typed.field->text(), row.fieldAfter);
        EXPECT_EQ(QApplication::clipboard()->text(), row.clipboardAfter);
    }
}

TEST_F(MenuBarTest, AFocusedFieldKeepsOnlyItsEditingKeys)
{
    struct Row { const char *keys; bool fieldKeeps; };
    // A text field would normally take Ctrl+A to select all and Ctrl+Y to redo; here they must get
    // through to Alpha fractions and Settings Preferences. Ctrl+X stays with the field even though
    // Cut is hidden in the menu.
    const Row rows[] = {{"Ctrl+A", false}, {"Ctrl+Y", false}, {"Ctrl+X", true},
                        {"Ctrl+C", true},  {"Ctrl+V", true},  {"Ctrl+Z", true}};
    FocusedField typed;
    typed.field->setText("0.1");
    for (const Row &row : rows)
        EXPECT_EQ(fieldKeeps(typed.field, QKeySequence(row.keys)), row.fieldKeeps) << row.keys;
}

TEST_F(MenuBarTest, EveryItemThatWindowsMarkIsOnTheBar)
{
    // Goes through the list that Shell's marks are named from, so a name added there without an
    // item on the bar fails here.
    for (const MenuItem &named : MenuItems::all) {
        SCOPED_TRACE(named.name);
        QAction *item = window->item(QString::fromLatin1(named.name));
        ASSERT_NE(item, nullptr);
        // Set by name through Shell and read on the item itself. Taking the mark off is checked
        // too, and leaves the bar unmarked for the next name.
        Shell::setMenuMark(named, true);
        EXPECT_TRUE(item->isChecked());
        Shell::setMenuMark(named, false);
        EXPECT_FALSE(item->isChecked());
    }
}
