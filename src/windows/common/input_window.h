// The common base of the input windows. A window built on it gives its
// design table, names its standard controls and overrides the steps that
// are its own; the base does the rest alike for every input window: the
// standard buttons and their bodies (< and >, Apply, Close, help, keep,
// clear, the "f" box, Log K / K), the opening sequence, placement beside
// the main window or a partner, coloured warnings, the series caption, the
// paint preamble, tracing, and a refresh step that updates the controls
// which follow the shared state before every repaint, never while painting.
#pragma once

#include "companion.h"
#include "processing_guard.h"
#include "shared_window.h"
#include "tool_window.h"

#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QFrame;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Surface;

class InputWindow : public ToolWindow, public Companion {
    Q_OBJECT
public:
    // The fields into series k of the shared state.
    virtual void store(int k) = 0;
    // The series caption and the < and > buttons of overlay mode: shown in
    // overlay mode with two or more series where the window offers them.
    virtual void overlay();
    // The "f" box and the activity fields from the corrections of series k.
    void wDavies(int k) override;

    // Refreshes the controls that follow the shared state, then repaints.
    void requestRepaint();
    // Draws the window's own texts on `g` as its repaint does: at the
    // window's font size, in white ink under a dark appearance.
    void paintOn(Surface &g);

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
    // text (a pop-up menu's rows joined by line feeds, row 0 selected),
    // style flags and font size (0: the system size), in points on a
    // desktop whose system font has 13, scaled to this desktop's.
    struct Design {
        const char *name;
        QRect place;
        QString text;
        unsigned style = Hidden;
        int fontSize = 0;
    };

    // One row of a design table: the control made from the design and the
    // member pointer that receives it.
    class Placed {
    public:
        template <typename Control>
        Placed(Control *&target, Design design)
            : design(std::move(design)),
              make([&target](InputWindow &window, const Design &d) { target = window.add<Control>(d); })
        {
        }

    private:
        friend class InputWindow;
        Design design;
        std::function<void(InputWindow &, const Design &)> make;
    };
    // Creates the controls of a design table, in its order.
    void build(std::initializer_list<Placed> table);

    // The column of the six constant fields at x 70, the first at `top`,
    // 35 pixels apart, and the six hidden row labels "Log " + symbol + "6"
    // up to "1" that the design keeps beside them at x `labelLeft` (the
    // paint draws the rows instead).
    void buildConstantColumn(std::array<QLineEdit *, 6> &fields,
                             const std::array<QLabel **, 6> &sixthToFirstLabel, const char *symbol,
                             int labelLeft, int top);
    // The column of constant labels ("Log Ka1" ...) beside the constant
    // fields at x 70, in a smaller size where a row would reach the fields.
    void paintConstantLabels(Surface &g, const QString &name1, int count1, const QString &name2, int count2,
                             int logFlag) const;

    // The standard controls of an input window, bound by bindStandardControls.
    // A button left out has no body bound; the series caption, frame, < and
    // > and Apply are always given; the Log K box comes with its caption,
    // flags and converted fields.
    struct StandardControls {
        QPushButton *previous = nullptr; // <
        QPushButton *next = nullptr;     // >
        QLabel *seriesCaption = nullptr;
        QWidget *seriesFrame = nullptr;
        QString seriesIntro{};           // "Equilibrium series " or "Overlay series "
        QPushButton *apply = nullptr;
        QPushButton *close = nullptr;
        QPushButton *help = nullptr;
        QPushButton *keep = nullptr;
        QPushButton *clear = nullptr;
        QLabel *enterHint = nullptr;
        QCheckBox *activity = nullptr;   // "f"
        QList<QWidget *> activityFields; // shown while the series is corrected
        QCheckBox *logK = nullptr;
        QLabel *constantsCaption = nullptr; // says how the constants are typed
        QString kCaption{};
        QString logKCaption{};
        Module1::Arr<int, 20> *logKFlags = nullptr; // Kalog, Kflog ...: 1 while typed as log K
        QList<QLineEdit *> logConverted; // fields turned between K and log K with the box
    };
    // Connects the standard controls to the base's bodies.
    void bindStandardControls(const StandardControls &controls);
    // The same for a window whose standard controls have their usual design
    // names: < PushButton2, > PushButton3, the series caption LabelOverlay in
    // GroupBox2, Apply PushButton4, Close PushButton1, BevelButtonHelp,
    // BevelButtonKeep, BevelButtonClear, LabelEnter, "f" Checkboxf and Log K
    // CheckboxLogK with its caption StaticText8, "Equilibrium series " and the
    // usual constants captions, unless `own` gives its own. `own` gives the rest.
    void bindNamedStandardControls(StandardControls own);

    // Ticks the Log K box from a series' flag, with its caption, also when
    // the box already showed it (and so raised no change).
    void showLogKBox(int logFlag);

    // Example buttons 1, 2, ... each run `pressed` with their number.
    void bindExampleButtons(std::initializer_list<QPushButton *> buttons,
                            const std::function<void(int)> &pressed);
    // A pair of radio buttons runs `changed` with the member that becomes
    // selected, once per change.
    void bindRadioPair(const std::array<QRadioButton *, 2> &pair,
                       const std::function<void(int)> &changed);
    // The same for a set of any size; the set is one exclusive group of its
    // own, apart from the window's other radio buttons.
    void bindRadioSet(const QList<QRadioButton *> &set, const std::function<void(int)> &changed);

    // --- Steps a window overrides ---
    // Shows the controls of the plot type; run at opening with processing off.
    virtual void configureForType() {}
    // Where the window opens: beside the main window unless overridden.
    virtual void placeOnOpening() { placeBesideMain(); }
    // The last step of the opening: presses Apply unless overridden.
    virtual void finishOpening();
    // Apply's computation, with processing on: the window's process unless
    // overridden (a window also processing its open partners).
    virtual void applyProcess() { process(); }
    // Empties the fields for clear; runs with processing off, Apply follows.
    virtual void clearFields() {}
    // Run by keep between Apply and writing the record.
    virtual void beforeKeep() {}
    // Run by < and > after the new series is shown (partners following it).
    virtual void afterSeriesStep() {}
    // Whether the series caption is offered for the current plot type.
    virtual bool offersSeriesCaption() const { return true; }
    // Draws the window's own texts; the font is the system size and the
    // ink white under a dark appearance.
    virtual void paint(Surface &) {}

    // --- Helpers ---
    // The Tab key visits these in this order; no other control is a tab stop.
    void setTabStops(const QList<QWidget *> &order);

    // To the right of the main window, at its top, kept on the screen.
    void placeBesideMain();
    // The left edge that places the window so, at its present width.
    int leftBesideMain() const;
    // windowgapside pixels to the left of a partner window, at its top.
    void placeLeftOf(const QWidget *partner);
    // Left of the first of the partners that is open, else beside the main
    // window; returns the partner placed beside.
    std::optional<Tool> placeBesideFirstOpen(const QList<Tool> &partners);

    // The warnings turn yellow under a dark appearance; tested at opening.
    void colourWarnings();
    // The window's data note Module1::name[slot], with its formulas, at
    // nameleft[slot] in the strip at the bottom of the window.
    void paintDataNote(Surface &g, int slot) const;
    // The same at a fixed x.
    void paintDataNote(Surface &g, int slot, int left) const;
    // Drawn texts are white under a dark appearance.
    static void setInk(Surface &g);
    // The pixel size of the window's font, which paint starts with.
    int fontPixels() const;

    // "Tracking on: " + the window's object name + "." + handler (+ ", " + k).
    void trace(const char *handler) const;
    void trace(const char *handler, int k) const;

    // Fills controls with processing off, then presses Apply (clear and the
    // example buttons).
    void fillAndApply(const std::function<void()> &fill);
    // The end of process: this window repainted while processing is on,
    // the title window while it is open, and the plot when asked.
    void repaintAfterProcess(bool plotToo);

    // The concentration caption of the stacked titrations, which draw
    // titrant and analyte at the same concentrations.
    static QString stackedConcentrationNote();
    // The solve cursor: a line at the found value, or the no-answer text
    // printed in the plot; true when a value was found.
    static bool showSolveCursor(std::optional<float> found, const QString &noAnswer);
    // The solve cursor at a chosen value: a line where it is a number, none
    // where it is not (nothing chosen, or a solve's message carried over).
    static void markChosenValue(const QString &chosen);
    // The plot-style pair of a solve as its radio pair shows it, member 0
    // the distribution: records -1 or 1 in `style`, resets the scale toggle,
    // turns the plot type into the chosen view of its pair (distribution
    // code first, log-concentration code next; the second pair's log view
    // also shows the total concentration, which its distribution hides),
    // then processes while processing is on.
    void switchSolveView(const std::array<QRadioButton *, 2> &radio, int &style, int pair,
                         int pairWithTotal, std::initializer_list<QWidget *> total);
    // The same for a window whose one solve pair shows the total in its log view.
    void switchSolveView(const std::array<QRadioButton *, 2> &radio, int &style, int pairWithTotal,
                         std::initializer_list<QWidget *> total);

    static void setControlsVisible(std::initializer_list<QWidget *> controls, bool shown);
    static void showControls(std::initializer_list<QWidget *> controls);
    static void hideControls(std::initializer_list<QWidget *> controls);
    // The design visibility, whether the window itself is shown or not.
    static bool visible(const QWidget *control);

    // Updates of controls that follow the shared state; run, with overlay,
    // before every repaint of the window.
    virtual void refresh() {}
    // Where the window's own paint draws: a repaint request updates only
    // that, since the controls repaint themselves when they change.
    virtual QRegion drawnRegion() const { return rect(); }

    void Event_Opening() override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void refreshControls();
    QLabel *addLabel(const Design &design);
    QLineEdit *addField(const Design &design);
    QPushButton *addButton(const Design &design);
    QCheckBox *addCheckBox(const Design &design);
    QRadioButton *addRadioButton(const Design &design);
    QGroupBox *addGroupBox(const Design &design);
    // A line, horizontal when its place is wider than high.
    QFrame *addSeparator(const Design &design);
    QComboBox *addPopupMenu(const Design &design);
    template <typename Control>
    Control *add(const Design &design);
    template <typename Control>
    Control *place(Control *control, const Design &design);

    // The bodies of the standard controls.
    void switchView(const std::array<QRadioButton *, 2> &radio, int &style, std::optional<int> pair,
                    int pairWithTotal, std::initializer_list<QWidget *> total);
    void stepSeries(int step);
    void applyPressed();
    void helpPressed();
    void keepPressed();
    void clearPressed();
    void activityChanged();
    void logKChanged();

    StandardControls controls;
    QList<QLabel *> warnings;
};
