// The common base of the input windows: a fixed-size tool window built from
// its design one control per call, placed beside the main window, with its
// warnings coloured for the desktop's appearance, the series caption with
// < and > of overlay mode, and a refresh step that updates the controls
// which follow the shared state before every repaint, never while painting.
#pragma once

#include "companion.h"
#include "tool_window.h"

#include <QRect>
#include <QRegion>
#include <QString>
#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class Surface;

// Holds the processing guard off while a window fills its controls from
// code, so that their change handlers compute nothing, and turns it on at
// the end whatever it was before.
class ProcessingOff {
public:
    ProcessingOff();
    ~ProcessingOff();
    ProcessingOff(const ProcessingOff &) = delete;
    ProcessingOff &operator=(const ProcessingOff &) = delete;
};

class InputWindow : public ToolWindow, public Companion {
    Q_OBJECT
public:
    // The fields into series k of the shared state.
    virtual void store(int k) = 0;
    // The series caption and the < and > buttons of overlay mode.
    virtual void overlay() = 0;

    // Refreshes the controls that follow the shared state, then repaints.
    void requestRepaint();

protected:
    InputWindow(Tool tool, const QString &title, int width, int height);

    enum Style : unsigned {
        Hidden = 0,
        Shown = 1u << 0,
        Bold = 1u << 1,
        Italic = 1u << 2,
        Centred = 1u << 3,
        RightAligned = 1u << 4,
        MultiLine = 1u << 5,
        Warning = 1u << 6, // red text, yellow under a dark appearance
    };

    // One control of the design: its name, place in the window, caption or
    // text, style flags and font size (0: the system size), in points on a
    // desktop whose system font has 13, scaled to this desktop's.
    struct Design {
        const char *name;
        QRect place;
        QString text;
        unsigned style = Hidden;
        int fontSize = 0;
    };

    QLabel *addLabel(const Design &design);
    QLineEdit *addField(const Design &design);
    QPushButton *addButton(const Design &design);
    QCheckBox *addCheckBox(const Design &design);
    QRadioButton *addRadioButton(const Design &design);
    QGroupBox *addGroupBox(const Design &design);

    // The Tab key visits these in this order; no other control is a tab stop.
    void setTabStops(const QList<QWidget *> &order);

    // To the right of the main window, at its top, kept on the screen.
    void placeBesideMain();
    // windowgapside pixels to the left of a partner window, at its top.
    void placeLeftOf(const QWidget *partner);

    // The warnings turn yellow under a dark appearance; tested at opening.
    void colourWarnings();
    // Drawn texts are white under a dark appearance.
    static void setInk(Surface &g);

    struct SeriesControls {
        QLabel *caption;
        QWidget *frame;
        QPushButton *previous;
        QPushButton *next;
    };
    // Shows the caption intro + "n of m" for the series shown, with < unless
    // it is the first and > unless it is the last, or hides them all.
    static void showSeriesCaption(const SeriesControls &controls, bool shown, const QString &intro);

    static void setControlsVisible(std::initializer_list<QWidget *> controls, bool shown);
    static void showControls(std::initializer_list<QWidget *> controls);
    static void hideControls(std::initializer_list<QWidget *> controls);
    // The design visibility, whether the window itself is shown or not.
    static bool visible(const QWidget *control);

    // Updates of controls that follow the shared state; run before every
    // repaint of the window.
    virtual void refresh() {}
    // Where the window's own paint draws: a repaint request updates only
    // that, since the controls repaint themselves when they change.
    virtual QRegion drawnRegion() const { return rect(); }

    bool event(QEvent *event) override;

private:
    template <typename Control>
    Control *place(Control *control, const Design &design);

    QList<QLabel *> warnings;
};
