// The acid window driven as a user drives it: opened from the menus, typed
// into, its buttons pressed. Companion windows that are not built yet are
// stood in for by windows that record what the acid window asks of them.
#pragma once

#include "support/shell_fixture.h"

#include "windows/acid/window_ka.h"
#include "windows/common/companion.h"
#include "windows/common/tool_window.h"

#include <QString>
#include <QStringList>

class QLineEdit;

// A companion window with the fields the acid window writes into, by their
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

class AcidWindowTest : public ShellFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Chooses a Plot or Solve item, also one already checked, and returns
    // the acid window it opened.
    WindowKa *openFromMenu(const char *item);
    // Opens the acid window for a plot type set directly (the metal-ligand
    // types are reached through the metal window, which is not built yet).
    WindowKa *openForType(int type);
    // Opens a stand-in companion window.
    FakeCompanion *openCompanion(Tool tool, const QString &name);

    static void type(QLineEdit *field, const QString &text);
    // Fills the constant fields from the top, emptying the rest.
    static void typeConstants(WindowKa *w, const QStringList &constants);
    static void apply(WindowKa *w);

    QStringList companionLog;
};
