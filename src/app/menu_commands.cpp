#include "menu_commands.h"

#include "about.h"
#include "canvas.h"
#include "services/dialogs.h"
#include "menu.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "services/shell.h"
#include "window1.h"

#include "render/output.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <map>

namespace Module1 {

namespace {

// The windows closewindows closes, in its order, with the Options item whose
// mark it clears after the close.
struct Closing {
    Tool tool;
    const char *item;
};
const Closing closingOrder[] = {
    {Tool::Ka, nullptr},          {Tool::Kf, nullptr},
    {Tool::Alpha, nullptr},       {Tool::BufferKf, nullptr},
    {Tool::BaseSaturation, "OptionBaseSaturation"},
    {Tool::K, nullptr},           {Tool::Title, nullptr},
    {Tool::Indicator, "OptionIndicatorRange"},
    {Tool::Davies, "OptionDavies"},
    {Tool::Fraction, nullptr},    {Tool::Ks, nullptr},
    {Tool::E, nullptr},           {Tool::R, nullptr},
    {Tool::Cyclic, nullptr},      {Tool::EData, nullptr},
    {Tool::P, nullptr},           {Tool::Preferences, "OptionPreferences"},
    {Tool::Color, nullptr},
};

// The Options items that a Plot, Solve or Definitions command unmarks, and
// the windows that their marks say are meant to be open.
struct OptionWindow {
    const char *item;
    Tool tool;
};
const OptionWindow optionWindows[] = {
    {"OptionTitle", Tool::Title},
    {"OptionIndicatorRange", Tool::Indicator},
    {"OptionDavies", Tool::Davies},
    {"OptionBaseSaturation", Tool::BaseSaturation},
};

// What closing an option window does to the shared state besides its flag
// and its mark: the indicator's closing stops the band from being drawn.
void closingEffect(Tool tool)
{
    if (tool == Tool::Indicator && ind == 1)
        ind = 2;
}

// An option item has lost its mark. Its window, when open, closes later in
// closewindows; one that is not open (one the program lacks) leaves the
// state as its closing would.
void markCleared(const QString &item)
{
    for (const OptionWindow &option : optionWindows) {
        if (item == QLatin1String(option.item) && Tools::existing(option.tool) == nullptr)
            closingEffect(option.tool);
    }
}

} // namespace

void clearmenucheck(QAction *item, bool formerMark)
{
    iscale = 0;
    for (const char *name : choiceItems()) {
        QAction *marked = menuItem(QString::fromLatin1(name));
        if (marked == nullptr)
            continue;
        if (marked->isChecked())
            markCleared(marked->objectName());
        marked->setChecked(false);
    }
    item->setChecked(!formerMark);
}

void closewindows()
{
    Shell::trace(QStringLiteral("Module1.closewindows"));
    doprocess = false;
    for (const Closing &entry : closingOrder) {
        if (!Tools::isOpen(entry.tool))
            continue;
        Tools::close(entry.tool);
        if (entry.item != nullptr)
            menuItem(QString::fromLatin1(entry.item))->setChecked(false);
    }
    doprocess = true;
}

int choice(const QString &message, const QString &explanation, const QString &action,
           const QString &alternate, const QString &cancel)
{
    return Dialogs::choice(message, explanation, action, alternate, cancel);
}

} // namespace Module1

namespace Commands {

namespace {

using namespace Module1;

// --- Plot and Solve ---

using namespace PlotTypes;

void plotCommand(Window1 &window, QAction *item, const TypeItem &type)
{
    const bool formerMark = item->isChecked();
    clearmenucheck(item, formerMark);
    closewindows();
    window.hidescrollbar();
    itype = NoType;
    icursor = 0;
    if (item->isChecked()) {
        itype = dlc[1] == -1 ? type.codeWhenDistribution : type.code;
        no = 1;
        no2 = 1;
        Tool window;
        if (runWindow(itype, window)) {
            if (QWidget *input = Tools::instance(window))
                input->show();
        }
    }
    window.requestRepaint();
}

// --- Definitions ---

void definitionCommand(Window1 &window, QAction *item, int code)
{
    clearmenucheck(item, item->isChecked());
    if (windowMessageisopen)
        Tools::close(Tool::Message);
    closewindows();
    itype = NoType;
    if (item->isChecked()) {
        itype = code;
        window.ScrollBar1()->setValue(0);
    }
    window.requestRepaint();
}

// --- File ---

const QString &chooseTypeFirst()
{
    static const QString text = QStringLiteral("First use Plot or Solve menu to select type.");
    return text;
}

void repaintInputWindow(bool (*lookup)(int, Tool &))
{
    Tool tool;
    if (lookup(itype, tool))
        Tools::repaint(tool);
}

void fileRun(Window1 &, QAction *)
{
    no = 1;
    no2 = 1;
    io = 0;
    iscale = 0;
    if (itype == NoType) {
        Dialogs::message(chooseTypeFirst());
        return;
    }
    repaintInputWindow(runWindow);
}

// A plot that draws one series only (a stacked titration draws copies of
// series 1, the E vs pH diagram series 1 alone) takes no overlay. The menu
// greys the item, but the command refuses it too, however it is reached;
// a page without a plot asks for one.
bool refusesOverlay()
{
    if (itype == NoType || offersOverlay(itype))
        return false;
    if (isDefinitionPage(itype) || showsHint(itype))
        Dialogs::message(chooseTypeFirst());
    else
        Dialogs::message(QStringLiteral("Sorry.") + CR + QStringLiteral("This plot draws one series only.") + CR +
                         QStringLiteral("Use Run to start a new series."));
    return true;
}

void fileOverlay(Window1 &, QAction *)
{
    iscale = 0;
    if (refusesOverlay())
        return;
    ++no;
    if (no >= 21) {
        Dialogs::message(QStringLiteral("Sorry.") + CR +
                         QStringLiteral("This program has a maximum of 20 overlay series.") + CR +
                         QStringLiteral("Use Run to start a new series."));
        no = 20;
        return;
    }
    ior[no] = ior[no - 1];
    ab[no] = ab[no - 1];
    if (sharesOneSolution(itype)) {
        iDavies[no] = iDavies[no2];
        ionicstrength[no] = ionicstrength[no2];
    }
    no2 = no;
    io = 1;
    if (itype == NoType) {
        Dialogs::message(chooseTypeFirst());
        return;
    }
    repaintInputWindow(overlayWindow);
}

void fileClose(Window1 &, QAction *)
{
    if (windowMessageisopen)
        Tools::close(Tool::Message);
    closewindows();
}

void fileClearCanvas(Window1 &window, QAction *item)
{
    item->setChecked(!item->isChecked());
    if (item->isChecked()) {
        const int kept = itype;
        itype = BlankCanvas;
        window.Slider1()->hide();
        window.Label1()->hide();
        window.repaintNow();
        itype = kept;
        return;
    }
    window.requestRepaint();
    if (icyclic == 2) {
        window.Slider1()->show();
        window.Slider1()->setFocus();
        window.Label1()->show();
    }
}

// --- Options ---

// Opens or closes an option window to match its item's mark. A window that
// is not open is not created just to be closed: the state takes its closing
// effect instead, without the window flashing up and running its opening.
void followMark(QAction *item, Tool tool)
{
    if (item->isChecked()) {
        if (QWidget *window = Tools::instance(tool))
            window->show();
    } else if (QWidget *window = Tools::existing(tool)) {
        window->close();
    } else {
        closingEffect(tool);
    }
}

// Title, Davies, Base saturation, Preferences: the mark says whether the
// window is meant to be open.
void optionWindowCommand(QAction *item, Tool tool)
{
    // A window the program does not have yet gets no mark.
    if (!Tools::isRegistered(tool))
        return;
    item->setChecked(!item->isChecked());
    followMark(item, tool);
}

void optionIndicatorRange(Window1 &window, QAction *item)
{
    item->setChecked(!item->isChecked());
    ind = item->isChecked() ? 1 : 0;
    followMark(item, Tool::Indicator);
    Shell::trace(QStringLiteral("Window1.OptionIndicatorRange ") + QString::number(ind));
    window.requestRepaint();
}

const std::map<QString, Command> &commandTable()
{
    static const std::map<QString, Command> table = [] {
        std::map<QString, Command> t;
        for (const TypeItem &type : typeItems()) {
            if (isDefinitionPage(type.code))
                t[type.item] = [code = type.code](Window1 &w, QAction *i) { definitionCommand(w, i, code); };
            else
                t[type.item] = [&type](Window1 &w, QAction *i) { plotCommand(w, i, type); };
        }
        t["FileRun"] = fileRun;
        t["FileOverlay"] = fileOverlay;
        t["FileClose"] = fileClose;
        t["FileClearCanvas"] = fileClearCanvas;
        t["FileSavepng"] = [](Window1 &, QAction *) { saveplotpng(); };
        t["FileSavepdf"] = [](Window1 &, QAction *) { saveplotpdf(); };
        t["FilePrint"] = [](Window1 &, QAction *) { printer(); };
        t["FileQuit"] = [](Window1 &, QAction *) { QCoreApplication::exit(0); };
        t["OptionTitle"] = [](Window1 &, QAction *i) { optionWindowCommand(i, Tool::Title); };
        t["OptionDavies"] = [](Window1 &, QAction *i) { optionWindowCommand(i, Tool::Davies); };
        t["OptionBaseSaturation"] = [](Window1 &, QAction *i) {
            optionWindowCommand(i, Tool::BaseSaturation);
        };
        t["OptionPreferences"] = [](Window1 &, QAction *i) {
            optionWindowCommand(i, Tool::Preferences);
        };
        t["OptionIndicatorRange"] = optionIndicatorRange;
        t["Aboutthisprogram"] = [](Window1 &, QAction *) {
            closewindows();
            about();
        };
        t["OptionCheckforupdates"] = [](Window1 &, QAction *) {
            if (QWidget *download = Tools::instance(Tool::Download))
                download->show();
        };
        return t;
    }();
    return table;
}

// The input window of each title slot: the window a type is typed in.
struct SlotWindow {
    int slot;
    Tool tool;
};
const SlotWindow slotWindows[] = {
    {TitleSlot::Acid, Tool::Ka},          {TitleSlot::Metal, Tool::Kf},
    {TitleSlot::Master, Tool::K},         {TitleSlot::Redox, Tool::E},
    {TitleSlot::Precipitation, Tool::Ks}, {TitleSlot::RedoxTitration, Tool::R},
    {TitleSlot::Cyclic, Tool::Cyclic},    {TitleSlot::Pourbaix, Tool::P},
};

} // namespace

Command forItem(const QString &name)
{
    const auto &table = commandTable();
    const auto it = table.find(name);
    return it == table.end() ? Command() : it->second;
}

bool runWindow(int code, Tool &tool)
{
    // Run also reaches the reduction window for the Frost diagram, as the
    // Frost command and Overlay do.
    for (const SlotWindow &entry : slotWindows) {
        if (entry.slot == titleSlot(code)) {
            tool = entry.tool;
            return true;
        }
    }
    return false;
}

bool overlayWindow(int code, Tool &tool)
{
    // The stacked titrations set their own series count.
    if (isStacked(code))
        return false;
    return runWindow(code, tool);
}

} // namespace Commands
