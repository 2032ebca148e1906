// The menu bar: six menus built once from a table and shared by the
// application and the main window. Items are found by their names.
#pragma once

#include <QMenuBar>
#include <vector>

class QAction;

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    MenuBar();

    // The menu title or item of that name (the first, for names several
    // separators share), or nullptr.
    QAction *item(const QString &name) const;

    // Every item that carries a command, in menu order.
    std::vector<QAction *> commandItems() const;

signals:
    // Raised before a menu opens and before a key is matched against the
    // shortcuts, so that the items can be enabled first.
    void menuBarSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the keys are the shortcut of an enabled command item.
    bool isCommandShortcut(const QKeySequence &keys) const;
};

// A Plot, Solve or Definitions item and the type it chooses: for a solve,
// the code of its other view when series 1 is drawn as a distribution.
struct TypeItem {
    const char *item;
    int code;
    int codeWhenDistribution;
};
const std::vector<TypeItem> &typeItems();

// The marked choices: the items whose marks a Plot, Solve or Definitions
// command clears.
const std::vector<const char *> &choiceItems();

// The one menu bar, built on first use.
MenuBar *Menu();

// The item of that name in the shared menu bar.
QAction *menuItem(const QString &name);
