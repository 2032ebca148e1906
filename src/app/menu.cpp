#include "menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

// kind: a plain command, an item that carries a check mark, a separator, or
// an Edit item served by the text field that last had the focus.
enum class Kind { Command, Checked, Separator, Edit };

struct ItemRow {
    const char *name;
    const char *caption; // "-" for a separator
    const char *shortcut;
    Kind kind;
};

struct MenuRow {
    const char *name;
    const char *title;
    std::vector<ItemRow> items;
};

const std::vector<MenuRow> &menuTable()
{
    using K = Kind;
    static const std::vector<MenuRow> table = {
        {"FileMenu", "File",
         {{"FileRun", "Run same type", "Ctrl+R", K::Command},
          {"FileOverlay", "Overlay same type", "Ctrl+O", K::Command},
          {"FileClose", "Close dialog windows", "Ctrl+W", K::Command},
          {"FileClearCanvas", "Toggle canvas", "Ctrl+K", K::Checked},
          {"UntitledSeparator", "-", "", K::Separator},
          {"FileSavepng", "Save plot as png", "Ctrl+S", K::Command},
          {"FileSavepdf", "Save plot as pdf", "Ctrl+N", K::Command},
          {"FilePrint", "Print...", "Ctrl+P", K::Command},
          {"FileQuit", "E&xit", "Ctrl+Q", K::Command}}},
        {"EditMenu", "Edit  ",
         {{"EditCut", "Cut", "Ctrl+X", K::Edit},
          {"EditCopy", "Copy", "Ctrl+C", K::Edit},
          {"EditPaste", "Paste", "Ctrl+V", K::Edit},
          {"EditSeparator", "-", "", K::Separator},
          {"EditUndo", "Undo", "Ctrl+Z", K::Edit}}},
        {"PlotMenu", "Plot   ",
         {{"LogConcKa", "Log[CONC] vs pH for acid Ka", "Ctrl+1", K::Checked},
          {"DistributionKa", "Distribution vs pH for acid Ka", "Ctrl+2", K::Checked},
          {"TitrateAcid", "pH titration", "Ctrl+3", K::Checked},
          {"TitrateDistributionAcid", "Distribution during titration", "", K::Checked},
          {"TitrateLogCONCacid", "Log[CONC] during titration", "", K::Checked},
          {"StackedTitrationpH", "Stacked pH titration (M)", "", K::Checked},
          {"UntitledItem", "-", "", K::Separator},
          {"LogConc", "Log[CONC] vs pX (with Ks)", "", K::Checked},
          {"Distribution", "Distribution vs pX (with Ks)", "", K::Checked},
          {"TitrateKs", "Precipitation titration", "", K::Checked},
          {"StackedTitrateKs", "Stacked precipitation titration (M)", "", K::Checked},
          {"UntitledItem", "-", "", K::Separator},
          {"LogConcKf", "Log[CONC] vs pL for metal Kf", "Ctrl+4", K::Checked},
          {"DistributionKf", "Distribution vs pL for metal Kf", "Ctrl+5", K::Checked},
          {"TitrateKf", "pMetal titration", "Ctrl+6", K::Checked},
          {"TitrateDistributionLigand", "Distribution during titration", "", K::Checked},
          {"StackedTitrateKf", "Stacked pMetal titration (M)", "", K::Checked},
          {"UntitledItem", "-", "", K::Separator},
          {"LogConcE", "Log[CONC] vs E for redox", "", K::Checked},
          {"DistributionE", "Distribution vs E for redox", "", K::Checked},
          {"TitrateE", "Redox titration", "Ctrl+7", K::Checked},
          {"TitrateDistributionVolts", "Distribution during titration", "", K::Checked},
          {"StackedTitrateE", "Stacked redox titration (pH)", "", K::Checked},
          {"CyclicVoltammetry", "Cyclic voltammetry", "Ctrl+8", K::Checked},
          {"Frost", "Frost oxidation state diagram", "Ctrl+9", K::Checked},
          {"Pourbaix", "E vs pH (Pourbaix)", "", K::Checked}}},
        {"SolveMenu", "Solve   ",
         {{"SolveAlpha", "Alpha fractions", "Ctrl+A", K::Checked},
          {"SolveHydrogen", "Hydrogen ion concentration", "Ctrl+J", K::Checked},
          {"UntitledItem", "-", "", K::Separator},
          {"SolveSpecies", "Species concentrations", "Ctrl+G", K::Checked},
          {"SolveMaster", "Master ion concentration", "Ctrl+M", K::Checked},
          {"UntitledItem", "-", "", K::Separator},
          {"SolveDelta", "Delta fractions", "Ctrl+D", K::Checked},
          {"SolveLigand", "Ligand concentration", "Ctrl+L", K::Checked},
          {"UntitledItem", "-", "", K::Separator},
          {"SolveRho", "Redox fractions", "Ctrl+E", K::Checked}}},
        {"OptionsMenu", "Options   ",
         {{"OptionTitle", "Title", "Ctrl+T", K::Checked},
          {"OptionIndicatorRange", "Show indicator range", "Ctrl+I", K::Checked},
          {"OptionDavies", "Davies f (ionic strength)", "Ctrl+F", K::Checked},
          {"OptionBaseSaturation", "Base saturation", "Ctrl+B", K::Checked},
          {"OptionPreferences", "Settings Preferences", "Ctrl+Y", K::Checked},
          {"UntitledSeparator0", "-", "", K::Separator},
          {"Aboutthisprogram", "About this program", "", K::Command},
          {"OptionCheckforupdates", "Check for updates...", "Ctrl+U", K::Command}}},
        {"DefinitionsMenu", "Definitions   ",
         {{"DefinitionLogC", "Log concentration diagrams", "", K::Checked},
          {"DefinitionAlpha", "Acid alpha fractions", "", K::Checked},
          {"DefinitionSolvepH", "Solving for pH using alpha", "", K::Checked},
          {"DefinitionTitration", "pH titrations using alpha", "", K::Checked},
          {"DefinitionBuffer", "Buffer capacity", "", K::Checked},
          {"Definitions", "-", "", K::Separator},
          {"DefinitionDelta", "Metal ligand delta fractions", "", K::Checked},
          {"DefinitionKfTable", "Kf Table", "", K::Checked},
          {"UntitledItem01", "-", "", K::Separator},
          {"DefinitionRedox", "Redox fractions", "", K::Checked},
          {"DefinitionCyclic", "Cyclic voltammetry", "", K::Checked},
          {"DefinitionFrost", "Frost oxidation state diagrams", "", K::Checked},
          {"DefinitionEHpH", "E vs pH (Pourbaix)", "", K::Checked},
          {"UntitledItem02", "-", "", K::Separator},
          {"DefinitionBaseSaturation", "Base saturation", "", K::Checked},
          {"DefinitionIonicStrength", "Ionic strength", "", K::Checked},
          {"UntitledItem03", "-", "", K::Separator},
          {"DefinitionChemDraw", "ChemDraw labelling", "", K::Checked}}},
    };
    return table;
}

// The text field that last had the keyboard focus, in any window. Choosing
// an Edit item with the mouse activates the main window, which takes the
// focus from the field, so the items act on this one.
QPointer<QLineEdit> &lastTextField()
{
    static QPointer<QLineEdit> field;
    return field;
}

// The Edit items act on the text field through its own editing.
void editLastTextField(const char *slot)
{
    if (QLineEdit *field = lastTextField().data())
        QMetaObject::invokeMethod(field, slot);
}

const char *editSlot(const QString &name)
{
    if (name == QLatin1String("EditCut"))
        return "cut";
    if (name == QLatin1String("EditCopy"))
        return "copy";
    if (name == QLatin1String("EditPaste"))
        return "paste";
    return "undo";
}

} // namespace

MenuBar::MenuBar()
{
    for (const MenuRow &row : menuTable()) {
        QMenu *menu = addMenu(QString::fromLatin1(row.title));
        menu->setObjectName(QString::fromLatin1(row.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
        connect(menu, &QMenu::aboutToShow, this, &MenuBar::menuBarSelected);
        for (const ItemRow &item : row.items) {
            QAction *action = new QAction(menu);
            action->setObjectName(QString::fromLatin1(item.name));
            if (item.kind == Kind::Separator) {
                action->setSeparator(true);
            } else {
                action->setText(QString::fromLatin1(item.caption));
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
                // Menu shortcuts act while a tool window has the focus too.
                action->setShortcutContext(Qt::ApplicationShortcut);
                action->setCheckable(item.kind == Kind::Checked);
            }
            if (item.kind == Kind::Edit) {
                // The text fields handle their own editing keys; the items
                // serve the mouse.
                action->setShortcutContext(Qt::WidgetShortcut);
                const char *slot = editSlot(action->objectName());
                connect(action, &QAction::triggered, this, [slot] { editLastTextField(slot); });
            }
            if (action->objectName() == QLatin1String("EditCut"))
                action->setVisible(false);
            menu->addAction(action);
        }
    }
    connect(qApp, &QApplication::focusChanged, this, [](QWidget *, QWidget *now) {
        if (auto *field = qobject_cast<QLineEdit *>(now))
            lastTextField() = field;
    });
    qApp->installEventFilter(this);
}

// Every key press is offered to the focused widget as a shortcut override
// before the shortcuts are matched: the enabling is brought up to date
// there, and a text field does not keep a key that is a command's shortcut
// (Ctrl+A, Ctrl+Y). Cut, Copy, Paste and Undo stay the field's own.
bool MenuBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    emit menuBarSelected();
    const auto *key = static_cast<QKeyEvent *>(event);
    if (qobject_cast<QLineEdit *>(watched) != nullptr &&
        isCommandShortcut(QKeySequence(key->keyCombination()))) {
        event->ignore();
        return true;
    }
    return false;
}

bool MenuBar::isCommandShortcut(const QKeySequence &keys) const
{
    for (QAction *action : commandItems()) {
        if (action->isEnabled() && action->shortcut() == keys)
            return true;
    }
    return false;
}

QAction *MenuBar::item(const QString &name) const
{
    return findChild<QAction *>(name);
}

std::vector<QAction *> MenuBar::commandItems() const
{
    std::vector<QAction *> commands;
    for (QAction *title : actions()) {
        if (title->menu() == nullptr || title->objectName() == QLatin1String("EditMenu"))
            continue;
        for (QAction *action : title->menu()->actions()) {
            if (!action->isSeparator())
                commands.push_back(action);
        }
    }
    return commands;
}

MenuBar *Menu()
{
    // The main window owns the bar once it shows it; a new one is built only
    // if that window is gone (between tests).
    static QPointer<MenuBar> bar;
    if (bar.isNull())
        bar = new MenuBar();
    return bar.data();
}

QAction *menuItem(const QString &name)
{
    return Menu()->item(name);
}
