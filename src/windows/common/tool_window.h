// What every floating tool window of the program shares: a tool window
// with a close box, its controls made from a design table at the desktop's
// font, 30-pixel push buttons, the "(keyboard = enter)" hint under the
// default button shown while the window is active, Enter pressing the
// default button, its open flag in the shared state, placement beside the
// main window kept on the screen, texts inked by contrast with their ground,
// captions that fit their controls at any desktop font, a size that holds
// every control shown, and the paint preamble. The layout (captions, field
// fonts, the window's growth, the hint) is the window's LayoutPass's.
#pragma once

#include "services/tools.h"

#include <QList>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class LayoutPass;
namespace ScreenArea {
class FrameKeeper;
}
class PictureSet;
class Surface;

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // The height of the main push buttons and pop-up menus.
    static constexpr int buttonHeight = 30;

    // openFlag: the window's open flag in the shared state, or nullptr.
    explicit ToolWindow(bool *openFlag = nullptr, QWidget *parent = nullptr);

    // Left edge so that the window's right edge lies windowgapside pixels
    // inside the main window's right edge, never left of the screen.
    void placeInsideMainRightEdge();

    // Moves the window so that its content (frame excluded) starts at left,
    // top, then keeps it on the screen.
    void moveContentTo(int left, int top);
    // Moves the window left or up as far as its frame reaches past the
    // screen's available area, and right or down where it starts outside.
    void keepOnScreen();

    // Refreshes the controls that follow the shared state, then repaints.
    void requestRepaint();
    // Gives one of the window's labels a text. A hidden label tells the
    // layout nothing of a new text, so the layout is worked out anew then:
    // the caption is fitted before it shows.
    void setLabelText(QLabel *label, const QString &text);
    // Draws the window's own texts on `g` as its repaint does: at the
    // window's font size, in the ink a label takes on the window's ground
    // (Contrast::ink).
    void paintOn(Surface &g);

protected:
    // How the keyboard reaches the controls made from the design.
    enum class Keyboard {
        AsUsual,      // each control as its kind has it
        TabStopsOnly, // only those setTabStops names; the rest take the focus when clicked
    };
    // A window of the shared state's tool, with its title and fixed size.
    ToolWindow(Tool tool, const QString &title, int width, int height, Keyboard keyboard);

    enum Style : unsigned {
        Hidden = 0,
        Shown = 1u << 0,
        Bold = 1u << 1,
        Italic = 1u << 2,
        Centred = 1u << 3,
        RightAligned = 1u << 4,
        MultiLine = 1u << 5,
        Warning = 1u << 6,  // red text, yellow where the appearance's text reads best (Contrast::warning)
        Disabled = 1u << 7, // drawn greyed
        Top = 1u << 9,      // a one-line label's text at its top
        PointSize = 1u << 10, // the font size in points as given, whatever the desktop's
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
              make([&target](ToolWindow &window, QWidget *parent, const Design &d) {
                  target = window.add<Control>(parent, d);
              })
        {
        }

    private:
        friend class ToolWindow;
        Design design;
        std::function<void(ToolWindow &, QWidget *, const Design &)> make;
    };
    // Creates the controls of a design table, in its order.
    void build(std::initializer_list<Placed> table);
    // The same inside a group box: the places are the window's, the
    // controls the group's, and a bold group caption leaves them plain.
    void build(QWidget *inside, std::initializer_list<Placed> table);

    // The picture, scaled to the label, at the display's scale.
    void showPicture(QLabel *label, const PictureSet *picture) const;

    static void setControlsVisible(std::initializer_list<QWidget *> controls, bool shown);
    static void showControls(std::initializer_list<QWidget *> controls);
    static void hideControls(std::initializer_list<QWidget *> controls);

    // The Tab key visits these in this order; no other control is a tab stop.
    void setTabStops(const QList<QWidget *> &order);

    // A set of radio buttons runs `changed` with the member that becomes
    // selected, once per change; the set is one exclusive group of its own,
    // apart from the window's other radio buttons, its captions fitted
    // together.
    void bindRadioSet(const QList<QRadioButton *> &set, const std::function<void(int)> &changed);

    // Makes every push button buttonHeight high, makes `button` the one
    // Enter presses and puts the hint right below it.
    void setUpButtons(QPushButton *button, QLabel *enterHint);
    // The same, enlarging only the buttons listed (the small bottom-row
    // buttons of the input windows keep their height, and show at one size).
    void setUpButtons(QPushButton *button, QLabel *enterHint, const QList<QPushButton *> &enlarged);

    // --- Placement, kept on the screen ---
    // Whether the window stands where the program last placed it, the user
    // not having dragged it since.
    bool standsWherePlaced() const;
    // To the right of the main window, at its top.
    void placeBesideMain();
    // The same with the two bottom edges level.
    void placeAtMainBottom();
    // The left edge that places the window beside the main window.
    int leftBesideMain() const;
    // windowgapside pixels to the left of a partner window, at its top.
    void placeLeftOf(const QWidget *partner);
    // Left of the first of the partners that is open, else beside the main
    // window; returns the partner placed beside.
    std::optional<Tool> placeBesideFirstOpen(const QList<Tool> &partners);

    // The warnings take their colour on their ground (Contrast::warning);
    // chosen at opening.
    void colourWarnings();
    // The pixel size of the window's font, which paint starts with.
    int fontPixels() const;
    // Drawn texts and the width each may take: from its left edge to the
    // gap it keeps before what follows it.
    struct TextRoom {
        // Texts between `left` and `next`, where what follows them starts.
        TextRoom(QStringList texts, double left, double next);
        // Texts from `left` up to a control of the window.
        TextRoom(QStringList texts, double left, const QWidget *next);
        // Texts between two controls of the window.
        TextRoom(QStringList texts, const QWidget *before, const QWidget *next);
        QStringList texts;
        double width;
    };
    // The largest size, up to the window's font (or `largest` pixels where
    // given) and not below the smallest size a text is read at, at which
    // every text is at most as wide as its room; the surface is left at it.
    int fittedSize(Surface &g, std::initializer_list<TextRoom> rooms, int largest = 0) const;
    // A drawn formula in the size that fits `width` as fittedSize finds it
    // (up to `largest` pixels where given),
    // cut short (its charge kept) where even the smallest read size is too
    // wide; the surface is left at that size. A long name is never measured
    // whole.
    QString fittedFormula(Surface &g, const QString &text, double width, int largest = 0) const;
    // The top of the first shown field, button or pop-up menu at or below
    // the top of `from` and across part of it, or the window's bottom.
    int firstControlBelow(const QRect &from) const;
    // The height a window keeps free below its lowest control for what it
    // draws there.
    virtual int roomBelowControls() const { return 0; }
    // Captions that belong together show at one size: the largest at which
    // each of them fits.
    void fitTogether(const QList<QWidget *> &captions);

    // The opening and closing handlers of a window.
    virtual void Event_Opening() {}
    virtual void Event_Closing() {}
    // Brings the controls that follow the shared state up to date; run by
    // requestRepaint.
    virtual void refreshControls() {}
    // Brings up to date, at the start of every repaint and ahead of the
    // layout, what must be current when the window paints; moves no control.
    virtual void beforeRepaint() {}
    // Places the controls whose places follow what the window shows (a
    // text's width, a form of its rows); the layout pass runs it before it
    // grows the window.
    virtual void placeControls() {}
    // What placeControls gives changed: the layout is worked out anew
    // before the next repaint.
    void placesChanged();
    // Draws the window's own texts; the font is the system size and the
    // ink a label's on the window's ground.
    virtual void paint(Surface &) {}
    // Whether `area` lies in the part of the window being repainted, so that
    // paint may leave out the texts outside it: every area does when the
    // window is drawn other than by its repaint (onto a test's surface).
    bool repaints(const QRect &area) const;

    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The design fonts taken anew from the desktop's, after it changed.
    void applyDesignFonts();

    template <typename Control>
    Control *add(QWidget *parent, const Design &design);
    template <typename Control>
    Control *place(Control *control, const Design &design);
    QLabel *addLabel(QWidget *parent, const Design &design);
    // Gives a label's text the colour `inkFor` chooses on the window's ground
    // from the appearance's text colour (greyed while disabled, as the
    // appearance has it): every label but a warning takes Contrast::ink,
    // anew when the appearance changes; a warning Contrast::warning, at
    // opening.
    void inkOnItsGround(QLabel *label, QColor (*inkFor)(const QColor &ground, const QColor &text)) const;
    QLineEdit *addField(QWidget *parent, const Design &design);
    QGroupBox *addGroupBox(QWidget *parent, const Design &design);
    // A line, horizontal when its place is wider than high.
    QFrame *addSeparator(QWidget *parent, const Design &design);
    // A pop-up menu as wide as its longest row needs, never narrower than
    // the design.
    QComboBox *addPopupMenu(QWidget *parent, const Design &design);

    bool *openFlag;
    ScreenArea::FrameKeeper *frameKeeper;
    Keyboard keyboard = Keyboard::AsUsual;
    bool opened = false;
    LayoutPass *layoutPass;
    // The part of the window its running repaint draws; empty between repaints.
    QRegion repainting;
    QPushButton *defaultPushButton = nullptr;
    QList<QLabel *> warnings;
    QList<QLabel *> inkedLabels;
};
