// The layout of a window's controls, worked out when something it depends
// on changes, never on a repaint that changes nothing: the window grown to
// hold its controls, the "(keyboard = enter)" hint under the default button
// shown where it has room while the window is active, and every caption
// fitted to its control. The pass belongs to its window as a layout does:
// it is the window's child and watches the window and its controls as their
// event filter, so that any window (a plain widget too) can have one.
#pragma once

#include "caption_fit.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QWidget;

class LayoutPass : public QObject {
    Q_OBJECT
public:
    // What the window adds to the pass; any may be left empty.
    struct Steps {
        // Run at the start of every repaint, ahead of the pass: brings the
        // controls that follow the shared state up to date.
        std::function<void()> beforeRepaint;
        // The controls' own fonts taken anew after the desktop's changed.
        std::function<void()> applyDesktopFont;
        // Places the controls whose places follow what the window shows (a
        // text's width, a form of its rows), before it grows to hold them.
        std::function<void()> placeControls;
        // The height the window keeps free below its lowest control for
        // what it draws there.
        std::function<int()> roomBelow;
        // Keeps the window's frame on the screen after it grew.
        std::function<void()> keepOnScreen;
    };

    LayoutPass(QWidget *window, Steps steps);

    // Tells the pass of the changes of a control of the window.
    void watch(QWidget *control);
    // Something the layout depends on changed: it is worked out again
    // before the next repaint.
    void layoutChanged();
    // The Enter hint, placed under the default button, that shows while the
    // window is active (none: nullptr).
    void setEnterHint(QLabel *hint);
    // Captions that belong together show at one size: the largest at which
    // each of them fits.
    void fitTogether(const QList<QWidget *> &captions);
    // The window is showing: the controls made outside the design are
    // watched too, and the layout is worked out before the first paint.
    void windowShown();

    // The top of the first shown field, button or pop-up menu at or below
    // the top of `from` and across part of it, or the window's bottom.
    int firstControlBelow(const QRect &from) const;

    // Where the captions of a window still change when the rounds of a fit
    // stop: nothing is said, unless a test sets its own check here (an
    // empty function takes it away).
    static void setUnsettledReport(std::function<void(const QWidget *window)> report);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowEvent(QEvent *event);
    void controlEvent(QEvent *event);
    // The window's layout, worked out once per change: the controls that
    // follow what the window shows placed, the window grown to its
    // controls, the hint, and the captions fitted.
    void fitLayout();
    // Fits each caption to its control, a field being typed in excepted,
    // until none changes size, in four rounds at most; captions fitted
    // together last.
    void fitCaptions();
    struct Group {
        QList<QWidget *> captions;
        int largest = 0; // 0: not fitted yet
    };
    // A group keeps its size until one of its captions, or what lies over
    // or about one, changes.
    bool fitGroups(const QList<QRect> &changed);
    // The groups as they stand now, each keeping the size it was fitted at
    // while its members stay the same.
    void takeGroups();
    bool fitGroup(Group &group, const QList<QRect> &changed);
    // What a control of the window showed at the last round of a fit.
    struct Seen {
        QRect place; // in the window
        QRect room;  // a label's, inside the window
        bool shown = false;
        QString caption;
        QFont font;
        bool operator==(const Seen &) const = default;
    };
    // The controls that changed since the last round, and their places in
    // the window before and after; a caption clear of all of them keeps
    // what lies over and about it.
    struct Changes {
        QSet<const QWidget *> controls; // shown or hidden
        QList<QRect> places;            // of those shown, before and after
    };
    Changes changedSinceLastRound();
    CaptionFit::Surroundings surroundings(const QWidget *control, const QList<QRect> &changed) const;
    // The window's font or style, or the desktop's font, changed: every
    // caption and group is measured anew.
    void forgetWhatWasSeen();
    // Widens or heightens the window, where a shown field, button or pop-up
    // menu or the room below the controls reaches past its edge, to hold
    // them with a margin, and where the Enter hint's line does, to hold it;
    // a window never shrinks here, nor grows past the screen.
    void growToControls();
    // The window itself and its group boxes: the parents of its controls,
    // which their caption changes ask for a new layout.
    QList<QWidget *> controlParents();
    // A field's or pop-up menu's text changed: it is fitted again before
    // the next repaint.
    void textChanged(QWidget *control);
    // Works out before the next repaint what changed, once however many
    // changes ask for it.
    void scheduleFit();
    void fitWhatChanged();
    // The layout requests that captions set since the last fit posted to
    // their parents are taken now.
    void takeLayoutRequests();
    // Runs a fit whose own changes of fonts and sizes ask for no new one.
    void withoutAskingAgain(const std::function<void()> &fit);
    // The Enter hint shows while the window is active, where a line of the
    // smallest read size (hintLine high) fits under its button, clear of the
    // controls below.
    int hintLine() const;
    bool hintHasRoom() const;
    void showHint();
    // The hint shows or goes as the window becomes active or not: only the
    // labels its line overlaps have another room.
    void activationChanged();

    QWidget *window;
    Steps steps;
    bool layoutStale = true;
    bool fitScheduled = false;
    bool fittingLayout = false;
    // The fields and pop-up menus whose texts changed since the last fit.
    QSet<QWidget *> retexted;
    bool desktopFontStale = false;
    // The fields the user is typing in keep their font until editing ends.
    QSet<const QWidget *> typedIn;
    QHash<const QWidget *, Seen> seen;
    // The captions the window named to show at one size; with the columns
    // its labels stand in, they make the groups fitted last.
    QList<QList<QWidget *>> together;
    QList<Group> groups;
    QList<QGroupBox *> groupBoxes;
    QLabel *hint = nullptr;
};
