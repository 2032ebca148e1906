#include "menu.h"

#include "state/plot_types.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

// kind: a plain command; an item that carries a check mark; one of the
// marked choices (the plots, solves, definition pages, option windows and
// the blank canvas), of which choosing a plot, solve or page clears every
// mark; a separator; or an Edit item served by the text field that last had
// the focus.
enum class Kind { Command, Checked, Choice, Separator, Edit };

struct ItemRow {
    const char *name;
    const char *caption; // "-" for a separator
    const char *shortcut;
    Kind kind;
    // The type a Plot, Solve or Definitions item chooses; for a solve, the
    // code of its other view, chosen when series 1 is drawn in that style.
    int code = PlotTypes::NoType;
    int codeWhenDistribution = PlotTypes::NoType;
};

struct MenuRow {
    const char *name;
    const char *title;
    std::vector<ItemRow> items;
};

const std::vector<MenuRow> &menuTable()
{
    using K = Kind;
    using namespace PlotTypes;
    static const std::vector<MenuRow> table = {
        {"FileMenu", "File",
         {{"FileRun", "Run same type", "Ctrl+R", K::Command},
          {"FileOverlay", "Overlay same type", "Ctrl+O", K::Command},
          {"FileClose", "Close dialog windows", "Ctrl+W", K::Command},
          {"FileClearCanvas", "Toggle canvas", "Ctrl+K", K::Choice},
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
         {{"LogConcKa", "Log[CONC] vs pH for acid Ka", "Ctrl+1", K::Choice, AcidLogConc},
          {"DistributionKa", "Distribution vs pH for acid Ka", "Ctrl+2", K::Choice, AcidDistribution},
          {"TitrateAcid", "pH titration", "Ctrl+3", K::Choice, AcidTitration},
          {"TitrateDistributionAcid", "Distribution during titration", "", K::Choice, AcidTitrationDistribution},
          {"TitrateLogCONCacid", "Log[CONC] during titration", "", K::Choice, AcidTitrationLogConc},
          {"StackedTitrationpH", "Stacked pH titration (M)", "", K::Choice, AcidStackedTitration},
          {"UntitledItem", "-", "", K::Separator},
          {"LogConc", "Log[CONC] vs pX (with Ks)", "", K::Choice, MasterLogConc},
          {"Distribution", "Distribution vs pX (with Ks)", "", K::Choice, MasterDistribution},
          {"TitrateKs", "Precipitation titration", "", K::Choice, PrecipitationTitration},
          {"StackedTitrateKs", "Stacked precipitation titration (M)", "", K::Choice, PrecipitationStackedTitration},
          {"UntitledItem", "-", "", K::Separator},
          {"LogConcKf", "Log[CONC] vs pL for metal Kf", "Ctrl+4", K::Choice, MetalLogConc},
          {"DistributionKf", "Distribution vs pL for metal Kf", "Ctrl+5", K::Choice, MetalDistribution},
          {"TitrateKf", "pMetal titration", "Ctrl+6", K::Choice, MetalTitration},
          {"TitrateDistributionLigand", "Distribution during titration", "", K::Choice, MetalTitrationDistribution},
          {"StackedTitrateKf", "Stacked pMetal titration (M)", "", K::Choice, MetalStackedTitration},
          {"UntitledItem", "-", "", K::Separator},
          {"LogConcE", "Log[CONC] vs E for redox", "", K::Choice, RedoxLogConc},
          {"DistributionE", "Distribution vs E for redox", "", K::Choice, RedoxDistribution},
          {"TitrateE", "Redox titration", "Ctrl+7", K::Choice, RedoxTitration},
          {"TitrateDistributionVolts", "Distribution during titration", "", K::Choice, RedoxTitrationDistribution},
          {"StackedTitrateE", "Stacked redox titration (pH)", "", K::Choice, RedoxStackedTitration},
          {"CyclicVoltammetry", "Cyclic voltammetry", "Ctrl+8", K::Choice, PlotTypes::CyclicVoltammetry},
          {"Frost", "Frost oxidation state diagram", "Ctrl+9", K::Choice, Frost},
          {"Pourbaix", "E vs pH (Pourbaix)", "", K::Choice, Pourbaix}}},
        {"SolveMenu", "Solve   ",
         {{"SolveAlpha", "Alpha fractions", "Ctrl+A", K::Choice, AlphaSolveDistribution, AlphaSolveLogConc},
          {"SolveHydrogen", "Hydrogen ion concentration", "Ctrl+J", K::Choice,
           HydrogenIonSolveLogConc, HydrogenIonSolveDistribution},
          {"UntitledItem", "-", "", K::Separator},
          {"SolveSpecies", "Species concentrations", "Ctrl+G", K::Choice,
           SpeciesSolveDistribution, SpeciesSolveLogConc},
          {"SolveMaster", "Master ion concentration", "Ctrl+M", K::Choice,
           MasterIonSolveDistribution, MasterIonSolveLogConc},
          {"UntitledItem", "-", "", K::Separator},
          {"SolveDelta", "Delta fractions", "Ctrl+D", K::Choice, DeltaSolveDistribution, DeltaSolveLogConc},
          {"SolveLigand", "Ligand concentration", "Ctrl+L", K::Choice, LigandSolveLogConc, LigandSolveDistribution},
          {"UntitledItem", "-", "", K::Separator},
          {"SolveRho", "Redox fractions", "Ctrl+E", K::Choice, RedoxFractionSolveDistribution}}},
        {"OptionsMenu", "Options   ",
         {{"OptionTitle", "Title", "Ctrl+T", K::Choice},
          {"OptionIndicatorRange", "Show indicator range", "Ctrl+I", K::Choice},
          {"OptionDavies", "Davies f (ionic strength)", "Ctrl+F", K::Choice},
          {"OptionBaseSaturation", "Base saturation", "Ctrl+B", K::Choice},
          {"OptionPreferences", "Settings Preferences", "Ctrl+Y", K::Checked},
          {"UntitledSeparator0", "-", "", K::Separator},
          {"Aboutthisprogram", "About this program", "", K::Command},
          {"OptionCheckforupdates", "Check for updates...", "Ctrl+U", K::Command}}},
        {"DefinitionsMenu", "Definitions   ",
         {{"DefinitionLogC", "Log concentration diagrams", "", K::Choice, DefinitionLogC},
          {"DefinitionAlpha", "Acid alpha fractions", "", K::Choice, DefinitionAlpha},
          {"DefinitionSolvepH", "Solving for pH using alpha", "", K::Choice, DefinitionSolvepH},
          {"DefinitionTitration", "pH titrations using alpha", "", K::Choice, DefinitionTitration},
          {"DefinitionBuffer", "Buffer capacity", "", K::Choice, DefinitionBuffer},
          {"Definitions", "-", "", K::Separator},
          {"DefinitionDelta", "Metal ligand delta fractions", "", K::Choice, DefinitionDelta},
          {"DefinitionKfTable", "Kf Table", "", K::Choice, DefinitionKfTable},
          {"UntitledItem01", "-", "", K::Separator},
          {"DefinitionRedox", "Redox fractions", "", K::Choice, DefinitionRedox},
          {"DefinitionCyclic", "Cyclic voltammetry", "", K::Choice, DefinitionCyclic},
          {"DefinitionFrost", "Frost oxidation state diagrams", "", K::Choice, DefinitionFrost},
          {"DefinitionEHpH", "E vs pH (Pourbaix)", "", K::Choice, DefinitionEHpH},
          {"UntitledItem02", "-", "", K::Separator},
          {"DefinitionBaseSaturation", "Base saturation", "", K::Choice, DefinitionBaseSaturation},
          {"DefinitionIonicStrength", "Ionic strength", "", K::Choice, DefinitionIonicStrength},
          {"UntitledItem03", "-", "", K::Separator},
          {"DefinitionChemDraw", "ChemDraw labelling", "", K::Choice, DefinitionChemDraw}}},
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
                action->setCheckable(item.kind == Kind::Checked || item.kind == Kind::Choice);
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

namespace {

// The rows of every menu that pass the test, in menu order.
std::vector<const ItemRow *> rowsWhere(bool (*passes)(const ItemRow &))
{
    std::vector<const ItemRow *> found;
    for (const MenuRow &menu : menuTable()) {
        for (const ItemRow &row : menu.items) {
            if (passes(row))
                found.push_back(&row);
        }
    }
    return found;
}

} // namespace

const std::vector<TypeItem> &typeItems()
{
    static const std::vector<TypeItem> items = [] {
        std::vector<TypeItem> found;
        for (const ItemRow *row : rowsWhere([](const ItemRow &r) { return r.code != PlotTypes::NoType; })) {
            const bool twoViews = row->codeWhenDistribution != PlotTypes::NoType;
            found.push_back({row->name, row->code, twoViews ? row->codeWhenDistribution : row->code});
        }
        return found;
    }();
    return items;
}

const std::vector<const char *> &choiceItems()
{
    static const std::vector<const char *> items = [] {
        std::vector<const char *> found;
        for (const ItemRow *row : rowsWhere([](const ItemRow &r) { return r.kind == Kind::Choice; }))
            found.push_back(row->name);
        return found;
    }();
    return items;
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
