// The common base of the input windows, on the tool window's floor. A
// window built on it gives its design table, names its standard controls
// and overrides the steps that are its own; the base does the rest alike
// for every input window: the series record in and out, the standard
// buttons and their bodies (< and >, Apply, Close, help, keep, clear, the
// "f" box, Log K / K), series stepping, the opening sequence, the series
// caption, tracing, and a refresh step that updates the controls which
// follow the shared state before every repaint, never while painting.
#pragma once

#include "companion.h"
#include "processing_guard.h"
#include "shared_window.h"
#include "tool_window.h"

#include "state/plot_types.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QCheckBox;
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
    // The solve cursor: a line at the found value, or the no-answer text
    // printed in the plot; true when a value was found.
    static bool showSolveCursor(std::optional<float> found, const QString &noAnswer);

protected:
    // Whether the window draws a data note in a strip below its controls.
    enum class DataNote { None, Drawn };
    InputWindow(Tool tool, const QString &title, int width, int height, DataNote note = DataNote::None);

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

    // --- Helpers ---
    // The window's data note Module1::name[slot], with its formulas, at
    // nameleft[slot] in the strip at the bottom of the window, below the
    // controls, two pixels smaller than the window's font and, where it
    // would be wider than the window, smaller still down to the smallest
    // read size (cut short past that), then moved left as far as it must;
    // the surface is left at the window's font.
    void paintDataNote(Surface &g, int slot);
    // The same at a fixed x.
    void paintDataNote(Surface &g, int slot, int left);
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
    // The solve cursor at a chosen value: a line where it is a number, none
    // where it is not (nothing chosen, or a solve's message carried over).
    static void markChosenValue(const QString &chosen);
    // The plot-style pair of a solve as its radio pair shows it, member 0
    // the distribution: records -1 or 1 in `style`, resets the scale toggle,
    // turns the plot type into the chosen view of its solve (the log view
    // of the solve `withTotal` also shows the total concentration, which
    // its distribution hides), then processes while processing is on.
    void switchSolveView(const std::array<QRadioButton *, 2> &radio, int &style,
                         int withTotal = PlotTypes::NoType, std::initializer_list<QWidget *> total = {});

    // The design visibility, whether the window itself is shown or not.
    static bool visible(const QWidget *control);

    // Updates of controls that follow the shared state; run, with overlay,
    // before every repaint of the window.
    virtual void refresh() {}
    void refreshControls() override;

    void Event_Opening() override;
    // The strip of the data note, where the window draws one.
    int roomBelowControls() const override;
    void paintEvent(QPaintEvent *event) override;
    // Every repaint, whoever asked for it, refreshes the controls first.
    void beforeRepaint() override { refreshControls(); }

private:
    // The bodies of the standard controls.
    void stepSeries(int step);
    void applyPressed();
    void helpPressed();
    void keepPressed();
    void clearPressed();
    void activityChanged();
    void logKChanged();

    int notePixels() const;
    // Where a data note drawn from `left` may start, clear of what lies
    // left of it on its line.
    double noteStart(int left) const;
    // The strip along the window's bottom edge that the data note takes.
    int noteHeight() const;

    StandardControls controls;
    DataNote dataNote;
};
