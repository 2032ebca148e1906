/*
 * Builds the main window around a Canvas and links its signals, the menu items and the shared
 * Module1 state. A menu item runs through runCommand into a function from Commands::forItem, which
 * may change the plot type and ask for a repaint; the canvas then emits painting, and Event_Paint
 * draws whatever itype says at that moment. The constructor also hands callbacks to Shell and
 * Render, and the destructor takes them back. The menu bar has to be installed first, because
 * sizes and item lookups both go through it.
 */
#include "window1.h"

#include "canvas.h"
#include "menu.h"
#include "menu_commands.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"

#include "render/cyclic_voltammetry.h"
#include "render/geometry.h"
#include "render/plots.h"
#include "render/surface.h"

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>

namespace {

// A QPointer turns null when the window is destroyed, so mainWindow builds a new one instead of
// returning a dangling pointer.
QPointer<Window1> &sharedInstance()
{
    static QPointer<Window1> window;
    return window;
}

const QString &hintText()
{
    static const QString text = QStringLiteral("Choose a plot type from the Plot menu,\n"
                                               "or a solve type from the Solve menu.\n"
                                               "\n"
                                               "Use Run or Overlay to repeat the same type.");
    return text;
}

} // namespace

// The pointer is stored only after the constructor returns. Code run by the constructor must
// therefore not call this function, or it would find null and start a second window.
Window1 *mainWindow()
{
    if (sharedInstance().isNull())
        sharedInstance() = new Window1();
    return sharedInstance().data();
}

Window1::Window1()
{
    setWindowTitle(QStringLiteral("Tavix"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Must come before resizeContent and the item lookups, which dereference menuWidget().
    setMenuBar(Menu());
    canvas = new Canvas(this);
    setCentralWidget(canvas);
    resizeContent(1024, 768);

    connect(canvas, &Canvas::painting, this, [this](QPainter &painter) {
        PainterSurface g(painter);
        Event_Paint(g);
    });
    connect(canvas, &Canvas::wheelMoved, this, &Window1::Canvas1_MouseWheel);
    connect(canvas, &Canvas::doublePressed, this, &Window1::Canvas1_DoublePressed);
    connect(canvas, &Canvas::resized, this, &Window1::Event_Resizing);
    connect(canvas->ScrollBar1, &QScrollBar::valueChanged, this, &Window1::ScrollBar1_ValueChanged);
    connect(canvas->Slider1, &QSlider::valueChanged, this, &Window1::Slider1_ValueChanged);
    bindMenuHandlers();

    // These callbacks capture this, so they are valid only until the destructor clears them.
    Shell::MainWindowHooks hooks;
    hooks.window = this;
    hooks.drawingSize = [this] { return contentSize(); };
    hooks.repaint = [this] { requestRepaint(); };
    hooks.refreshMenus = [this] { Event_MenuBarSelected(); };
    hooks.resizeDrawing = [this](QSize size) { resizeContent(size.width(), size.height()); };
    hooks.markItem = [this](const QString &name, bool checked) {
        if (QAction *marked = item(name))
            marked->setChecked(checked);
    };
    Shell::setMainWindow(std::move(hooks));
    Render::setDefinitionPageRenderer([this](Surface &g) { display40(g); });
    // Enabled to fit the plot type from the start, before any menu opens.
    Event_MenuBarSelected();
    Render::Cyclic::setTimeSlider({[this] { return canvas->Slider1->value(); },
                                   [this](int left, int top, int width, int maximum, int step) {
                                       placeTimeSlider(left, top, width, maximum, step);
                                   },
                                   [this](const QString &text) { canvas->Label1->setText(text); }});
}

Window1::~Window1()
{
    // Qt drops the signal connections by itself, but not these registered lambdas, which would
    // otherwise call into a destroyed window.
    Shell::clearMainWindow();
    Render::setDefinitionPageRenderer(nullptr);
    Render::Cyclic::setTimeSlider({});
}

// The profile view places the slider and ranges it; the caption goes under it.
void Window1::placeTimeSlider(int left, int top, int width, int maximum, int step)
{
    QSlider *slider = canvas->Slider1;
    slider->setGeometry(left, top, width, slider->height());
    // Lowering the maximum can move the slider: a value of 80 with a new maximum of 50 becomes 50
    // and emits valueChanged, so Slider1_ValueChanged runs from here.
    slider->setRange(0, maximum);
    slider->setPageStep(step);
    slider->setSingleStep(step);
    canvas->Label1->setGeometry(left, top + slider->height(), width, canvas->Label1->height());
}

QScrollBar *Window1::ScrollBar1() const { return canvas->ScrollBar1; }
QSlider *Window1::Slider1() const { return canvas->Slider1; }
QLabel *Window1::Label1() const { return canvas->Label1; }

// Hides QMainWindow's own menuBar(). The cast holds only because the constructor installed Menu().
MenuBar *Window1::menuBar() const
{
    return static_cast<MenuBar *>(menuWidget());
}

QAction *Window1::item(const QString &name) const
{
    return menuBar()->item(name);
}

// The menu bar takes the top of the window; the drawing area is the rest.
QSize Window1::contentSize() const
{
    // The size hint is known even while the window is hidden and not laid out. resizeContent adds
    // the same height, so with a hint of 22 a 768 high drawing needs a 790 high window and reads
    // back as 768.
    const int menuHeight = menuWidget()->sizeHint().height();
    return QSize(width(), std::max(0, height() - menuHeight));
}

void Window1::resizeContent(int w, int h)
{
    resize(w, h + menuWidget()->sizeHint().height());
}

void Window1::requestRepaint()
{
    canvas->update();
}

// Paints before returning. Clearing the canvas relies on this: it sets itype to BlankCanvas just
// for this call and then restores it.
void Window1::repaintNow()
{
    canvas->repaint();
}

void Window1::hidescrollbar()
{
    canvas->ScrollBar1->hide();
}

void Window1::bindMenuHandlers()
{
    for (QAction *action : menuBar()->commandItems()) {
        // For an unmarked item, Qt marks it, this handler unmarks it, and the command sees
        // "unmarked" and marks it. setChecked emits toggled, not triggered, so the handler does
        // not call itself.
        connect(action, &QAction::triggered, this, [this, action] {
            // A checkable item has already turned its mark over; the command
            // reads the mark as it stood and sets it itself.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            runCommand(action);
        });
    }
    connect(menuBar(), &MenuBar::menuBarSelected, this, &Window1::Event_MenuBarSelected);
}

void Window1::runCommand(QAction *action)
{
    if (const auto command = Commands::forItem(action->objectName()))
        command(*this, action);
    // Shortcuts follow the enabling as the menus would show it.
    Event_MenuBarSelected();
}

void Window1::Event_Paint(Surface &g)
{
    using namespace Module1;
    Shell::trace(QStringLiteral("Window1.Paint"));
    g.setFontSize(textfontsize);
    g.setColor(QColor(255, 255, 255));
    g.fillRect(0, 0, canvaswidth, canvasheight);
    g.setColor(QColor(1, 1, 1));
    // BlankCanvas matches neither branch and leaves just the white ground.
    if (PlotTypes::showsHint(itype))
        g.drawText(hintText(), 10, 20);
    else if (itype != PlotTypes::BlankCanvas)
        Render::drawByType(g, itype);
    if (windowMessageisopen)
        Tools::repaint(Tool::Message);
    // Tested after the drawing, so a flag raised while drawing sounds in the same paint.
    if (ibeep) {
        if (Sound *beep = beepMP3())
            beep->play();
    }
}

void Window1::Canvas1_MouseWheel(int, int vertical)
{
    // The scroll bar clamps the sum to its range: 95 plus 10 with a maximum of 100 gives 100. The
    // repaint follows from valueChanged, so a turn at either end draws nothing.
    if (PlotTypes::isDefinitionPage(Module1::itype))
        canvas->ScrollBar1->setValue(canvas->ScrollBar1->value() + vertical);
}

void Window1::Canvas1_DoublePressed()
{
    // Flips between 0 and 1, which works only while iscale holds one of these; clearmenucheck, Run
    // and Overlay set it back to 0.
    Module1::iscale = 1 - Module1::iscale;
    requestRepaint();
}

void Window1::ScrollBar1_ValueChanged()
{
    requestRepaint();
}

void Window1::Slider1_ValueChanged()
{
    requestRepaint();
    // Tools::instance may create the window, so the flag is tested first to keep a slider move
    // from opening it.
    if (Module1::windowCyclicisopen) {
        if (QWidget *cyclic = Tools::instance(Tool::Cyclic)) {
            cyclic->show();
            cyclic->raise();
        }
    }
}

void Window1::Event_Resizing()
{
    Module1::screen();
}

void Window1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Ends the program even when tool windows are still open, which would otherwise keep the event
    // loop running.
    QCoreApplication::exit(0);
}

// The items are used without a null test, so each name here must exist in the menu.
void Window1::Event_MenuBarSelected()
{
    using namespace Module1;
    using namespace PlotTypes;
    item("OptionIndicatorRange")->setEnabled(offersIndicator(itype));
    item("FileOverlay")->setEnabled(offersOverlay(itype));
    item("FileRun")->setEnabled(offersRun(itype));
    item("OptionTitle")->setEnabled(offersRun(itype));
    item("FileSavepng")->setEnabled(offersSave(itype));
    item("FileSavepdf")->setEnabled(offersSave(itype));
    item("FilePrint")->setEnabled(offersPrint(itype));
    // Covers the windows in closingOrder plus the message window, which is what Close can shut. A
    // window added there needs its flag here, or Close stays grey while it alone is open.
    const bool anyOpen =
        windowAlphaisopen || windowBaseSaturationisopen || windowBufferKfisopen ||
        windowColorisopen || windowCyclicisopen || windowDaviesisopen || WindowEDataisopen ||
        windowEisopen || windowFractionisopen || windowIndicatorisopen || windowKaisopen ||
        windowKfisopen || windowKisopen || windowKsisopen || windowMessageisopen || windowPisopen ||
        windowPreferencesisopen || windowRisopen || windowTitleisopen;
    item("FileClose")->setEnabled(anyOpen);
}
