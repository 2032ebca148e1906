// Window1: the main window. Every plot, the hint text and the definition
// pages are drawn on its white surface; it carries the menu bar, and the
// menu commands are its methods.
#pragma once

#include <QMainWindow>

class Canvas;
class MenuBar;
class QAction;
class QLabel;
class QScrollBar;
class QSlider;
class Surface;

class Window1 : public QMainWindow {
    Q_OBJECT
public:
    Window1();
    ~Window1() override;

    Canvas *Canvas1() const { return canvas; }
    QScrollBar *ScrollBar1() const;
    QSlider *Slider1() const;
    QLabel *Label1() const;
    MenuBar *menuBar() const;

    // The menu item of that name in this window's menu bar.
    QAction *item(const QString &name) const;

    // The drawing area: the window's width and height as the plots see them.
    QSize contentSize() const;
    void resizeContent(int width, int height);

    // Deferred and immediate repaint of the plot.
    void requestRepaint();
    void repaintNow();

    void hidescrollbar();

    // Draws the whole surface: white, then the plot of the current type.
    void Event_Paint(Surface &g);
    // The definition page of the current type (codes 41 to 59).
    void display40(Surface &g);

    // The menu-bar-selected event: enables the File and Options items that
    // fit the current plot type and open windows. Runs at start-up, before a
    // menu opens or a key is matched against the shortcuts, when a tool
    // window opens or closes, and after every command.
    void Event_MenuBarSelected();

    // The command of a menu item, as the menu runs it.
    void runCommand(QAction *item);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void bindMenuHandlers();
    void Canvas1_MouseWheel(int horizontal, int vertical);
    void Canvas1_DoublePressed();
    void ScrollBar1_ValueChanged();
    void Slider1_ValueChanged();
    void Event_Resizing();
    void placeTimeSlider(int left, int top, int width, int maximum, int step);

    Canvas *canvas;
};

// The main window's shared instance; created hidden on first use.
Window1 *mainWindow();
