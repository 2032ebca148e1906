/*
 * Builds a tool window's controls from design rows and looks after their fonts, ink, places and
 * focus until the window closes. Controls made by add all pass through place, which keeps each
 * one's design font with the control so that applyDesignFonts can take it anew from the desktop's
 * font. Fitting of captions and layout is left to layoutPass, which calls back into the window,
 * and keeping the frame on the screen to frameKeeper. The first show raises the open flag and runs
 * Event_Opening; closing lowers the flag and runs Event_Closing. The keyboard mode must be set
 * before controls are placed, and setTabStops must come after.
 */
#include "tool_window.h"

#include "caption_fit.h"
#include "contrast.h"
#include "layout_pass.h"
#include "screen_area.h"

#include "render/formula.h"
#include "render/surface.h"
#include "services/resources.h"
#include "services/shell.h"
#include "state/module1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <type_traits>

// With CustomizeWindowHint the title bar has just what is named here, a title and a close button.
// `flag` may be null, for a window whose open state is not tracked; showEvent and closeEvent test
// for that.
ToolWindow::ToolWindow(bool *flag, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      openFlag(flag),
      frameKeeper(new ScreenArea::FrameKeeper(this, ScreenArea::FrameKeeper::Size::Kept)),
      layoutPass(new LayoutPass(this, {.beforeRepaint = [this] { beforeRepaint(); },
                                       .applyDesktopFont = [this] { applyDesignFonts(); },
                                       .placeControls = [this] { placeControls(); },
                                       .roomBelow = [this] { return roomBelowControls(); },
                                       .keepOnScreen = [this] { frameKeeper->keepGrownInside(); }}))
{
}

ToolWindow::ToolWindow(Tool tool, const QString &title, int width, int height, Keyboard keys)
    : ToolWindow(Tools::openFlag(tool))
{
    // place reads this for each control, so it has to be set before build runs.
    keyboard = keys;
    setWindowTitle(title);
    setFixedSize(width, height);
}

// --- The design table ---

namespace {

// The design's sizes are points on a desktop whose system font has 13.
constexpr double designSystemFontSize = 13;

// Scales the desktop's font by the design's proportion: for a design size of 11, a desktop font of
// 10 points becomes 10 * 11 / 13, about 8.5 points. A font set in pixels reports a point size of
// -1, so it is scaled in pixels instead, rounded and never below 1.
void scaleFont(QFont &font, int designSize)
{
    const double scale = designSize / designSystemFontSize;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
}

// A control's font as its design gives it, kept with the control so that it
// can be taken anew from the desktop's font when that changes.
struct DesignFont {
    bool bold = false;
    bool italic = false;
    bool points = false; // the size in points as given, whatever the desktop's
    int size = 0;        // 0: the system size
};

// The key under which place stores the DesignFont and applyDesignFonts finds it again.
constexpr const char *designFontProperty = "designFont";

} // namespace

// Lets a QVariant hold a DesignFont. The macro specialises a Qt template and so must stand outside
// every namespace, which is why the unnamed namespace is closed around it.
Q_DECLARE_METATYPE(DesignFont)

namespace {

// The font the design gives the control, from the font it inherits now.
void applyDesignFont(QWidget *control, const DesignFont &design)
{
    // Starts from the parent's font, not the control's own, so that applying the design again does
    // not compound the scale: at a 13-point desktop font a design size of 11 stays 11, where
    // scaling the control's own font would give 9.3 the second time.
    QFont font = control->parentWidget()->font();
    font.setBold(design.bold);
    font.setItalic(design.italic);
    if (design.points)
        font.setPointSize(design.size);
    else if (design.size > 0)
        scaleFont(font, design.size);
    control->setFont(font);
}

} // namespace

// The branch is chosen at compile time. Push buttons, check boxes and radio buttons share the
// QAbstractButton branch, as their constructors take a text and a parent; the last branch is for
// controls built from a parent alone, such as the progress bar.
template <typename Control>
Control *ToolWindow::add(QWidget *parent, const Design &design)
{
    if constexpr (std::is_same_v<Control, QLabel>)
        return addLabel(parent, design);
    else if constexpr (std::is_same_v<Control, QLineEdit>)
        return addField(parent, design);
    else if constexpr (std::is_same_v<Control, QGroupBox>)
        return addGroupBox(parent, design);
    else if constexpr (std::is_same_v<Control, QFrame>)
        return addSeparator(parent, design);
    else if constexpr (std::is_same_v<Control, QComboBox>)
        return addPopupMenu(parent, design);
    else if constexpr (std::is_base_of_v<QAbstractButton, Control>)
        return place(new Control(design.text, parent), design);
    else
        return place(new Control(parent), design);
}

// The template's body is in this source file, so a control class that other sources pass to add
// needs its line here, or the program does not link.
template QLabel *ToolWindow::add<QLabel>(QWidget *, const Design &);
template QLineEdit *ToolWindow::add<QLineEdit>(QWidget *, const Design &);
template QPushButton *ToolWindow::add<QPushButton>(QWidget *, const Design &);
template QCheckBox *ToolWindow::add<QCheckBox>(QWidget *, const Design &);
template QRadioButton *ToolWindow::add<QRadioButton>(QWidget *, const Design &);
template QGroupBox *ToolWindow::add<QGroupBox>(QWidget *, const Design &);
template QFrame *ToolWindow::add<QFrame>(QWidget *, const Design &);
template QComboBox *ToolWindow::add<QComboBox>(QWidget *, const Design &);
template QProgressBar *ToolWindow::add<QProgressBar>(QWidget *, const Design &);

void ToolWindow::build(std::initializer_list<Placed> table)
{
    build(this, table);
}

// Rows are made in table order, all with `inside` as parent. Their places remain window
// coordinates even when `inside` is a group box, as place converts them.
void ToolWindow::build(QWidget *inside, std::initializer_list<Placed> table)
{
    for (const Placed &row : table)
        row.make(*this, inside, row.design);
}

// Gives a control what every kind has in common: name, place, font, visibility and focus. A
// control designed at (25, 60) inside a group that stands at (10, 40) in the window is set at (15,
// 20) of the group.
template <typename Control>
Control *ToolWindow::place(Control *control, const Design &design)
{
    control->setObjectName(QString::fromLatin1(design.name));
    // The design gives window coordinates, also inside a group.
    control->setGeometry(design.place.translated(-control->parentWidget()->mapTo(this, QPoint(0, 0))));
    const DesignFont font{(design.style & Bold) != 0, (design.style & Italic) != 0,
                          (design.style & PointSize) != 0, design.fontSize};
    // Stored as well as applied: a control without this property is passed over when the desktop's
    // font changes.
    control->setProperty(designFontProperty, QVariant::fromValue(font));
    applyDesignFont(control, font);
    layoutPass->watch(control);
    // Nothing is done for a shown control, since a child appears with its window. One hidden
    // explicitly stays hidden when the window is shown.
    if ((design.style & Shown) == 0)
        control->setVisible(false);
    if ((design.style & Disabled) != 0)
        control->setEnabled(false);
    // Takes every control out of the Tab order but leaves it clickable; setTabStops then puts the
    // chosen ones back.
    if (keyboard == Keyboard::TabStopsOnly)
        control->setFocusPolicy(Qt::ClickFocus);
    return control;
}

QLabel *ToolWindow::addLabel(QWidget *parent, const Design &design)
{
    QLabel *label = place(new QLabel(design.text, parent), design);
    const bool multiLine = (design.style & MultiLine) != 0;
    label->setWordWrap(multiLine);
    Qt::Alignment across = Qt::AlignLeft;
    if ((design.style & Centred) != 0)
        across = Qt::AlignHCenter;
    else if ((design.style & RightAligned) != 0)
        across = Qt::AlignRight;
    const bool top = multiLine || (design.style & Top) != 0;
    label->setAlignment(across | (top ? Qt::AlignTop : Qt::AlignVCenter));
    // Set after place, which may have given the label click focus.
    label->setFocusPolicy(Qt::NoFocus);
    // A warning starts in plain red and is inked for its ground by colourWarnings. Any other label
    // is inked at once, and again by changeEvent when the window's palette changes.
    if ((design.style & Warning) != 0) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setPalette(palette);
        warnings << label;
    } else {
        inkedLabels << label;
        inkOnItsGround(label, Contrast::ink);
    }
    return label;
}

QLineEdit *ToolWindow::addField(QWidget *parent, const Design &design)
{
    QLineEdit *field = place(new QLineEdit(design.text, parent), design);
    // A typed text is never cut short.
    field->setMaxLength(std::numeric_limits<int>::max());
    // Fields are black on white in a dark appearance too. Both colours are set together, as the
    // light text of such an appearance could not be read on white.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

QGroupBox *ToolWindow::addGroupBox(QWidget *parent, const Design &design)
{
    QGroupBox *group = place(new QGroupBox(design.text, parent), design);
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

QFrame *ToolWindow::addSeparator(QWidget *parent, const Design &design)
{
    QFrame *separator = place(new QFrame(parent), design);
    // The longer side gives the direction: 200 by 2 is a horizontal line, 2 by 200 a vertical one,
    // and a square counts as horizontal.
    const bool across = design.place.width() >= design.place.height();
    separator->setFrameShape(across ? QFrame::HLine : QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFocusPolicy(Qt::NoFocus);
    return separator;
}

namespace {

// The width the menu's style gives a pop-up menu for its longest row, with
// a space to spare: a style may show the row in less than it measures.
int longestRowWidth(const QComboBox *menu)
{
    const QFontMetrics metrics = menu->fontMetrics();
    int longest = 0;
    for (int row = 0; row < menu->count(); ++row)
        longest = std::max(longest, metrics.horizontalAdvance(menu->itemText(row)));
    QStyleOptionComboBox option;
    option.initFrom(menu);
    // The size of the text alone; the style then adds its frame and arrow, which differ between
    // desktops.
    const QSize text(longest + metrics.horizontalAdvance(QLatin1Char(' ')), metrics.height());
    return menu->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, menu).width();
}

} // namespace

// The design's text holds the rows, separated by line breaks. The menu is measured after place has
// given it its font, and it is only ever widened from the design's width.
QComboBox *ToolWindow::addPopupMenu(QWidget *parent, const Design &design)
{
    auto *menu = new QComboBox(parent);
    menu->addItems(design.text.split(QLatin1Char('\n')));
    place(menu, design);
    // Every row shows whole in the menu's own font, at any desktop font.
    menu->resize(std::max(menu->width(), longestRowWidth(menu)), menu->height());
    return menu;
}

// The pixmap is chosen for the screen's pixel ratio and scaled to the label, so the label's size
// does not depend on it. A null picture leaves what the label shows.
void ToolWindow::showPicture(QLabel *label, const PictureSet *picture) const
{
    label->setScaledContents(true);
    if (picture != nullptr)
        label->setPixmap(picture->forScale(devicePixelRatioF()));
}

void ToolWindow::setControlsVisible(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

void ToolWindow::showControls(std::initializer_list<QWidget *> controls)
{
    setControlsVisible(controls, true);
}

void ToolWindow::hideControls(std::initializer_list<QWidget *> controls)
{
    setControlsVisible(controls, false);
}

// Call it after the controls are placed, as place can reset the focus policy. The stops are linked
// in pairs: for A, B, C, A to B and then B to C.
void ToolWindow::setTabStops(const QList<QWidget *> &order)
{
    for (QWidget *stop : order)
        stop->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ToolWindow::bindRadioSet(const QList<QRadioButton *> &set, const std::function<void(int)> &changed)
{
    // A set's captions read as one row: at one size.
    fitTogether({set.begin(), set.end()});
    // The group makes the buttons exclusive even where their parents differ. `changed` gets a
    // button's position in `set`: going from the first to the third gives one call, with 2. A
    // selection made by the program is reported like a click.
    auto *group = new QButtonGroup(this);
    // Only the member that becomes selected reports the change.
    for (int i = 0; i < set.size(); ++i) {
        group->addButton(set[i], i);
        connect(set[i], &QRadioButton::toggled, this, [changed, i](bool selected) {
            if (selected)
                changed(i);
        });
    }
}

// --- Buttons and keys ---

void ToolWindow::setUpButtons(QPushButton *button, QLabel *enterHint)
{
    // Every push button is enlarged here, so none is left for the row of small ones.
    setUpButtons(button, enterHint, findChildren<QPushButton *>());
}

void ToolWindow::setUpButtons(QPushButton *button, QLabel *hint, const QList<QPushButton *> &enlarged)
{
    for (QPushButton *each : enlarged)
        each->resize(each->width(), buttonHeight);
    // The small buttons that keep their height read as one row.
    QList<QWidget *> small;
    for (QPushButton *each : findChildren<QPushButton *>()) {
        if (!enlarged.contains(each))
            small << each;
    }
    if (small.size() > 1)
        fitTogether(small);
    // A null button leaves Enter without effect of its own and withdraws the hint from the layout
    // pass.
    defaultPushButton = button;
    layoutPass->setEnterHint(button != nullptr ? hint : nullptr);
    if (button != nullptr && hint != nullptr) {
        // As wide as its text, centred under the button, inside the window.
        hint->resize(std::max(hint->width(), hint->sizeHint().width()), hint->height());
        const int centred = button->x() + (button->width() - hint->width()) / 2;
        // In a window 300 wide, a hint 120 wide under a button at 210 that is 80 wide would start
        // at 190 and is moved back to 180. The inner max keeps the upper bound from falling below
        // 0 when the hint is wider than the window, as clamp needs ordered bounds.
        hint->move(std::clamp(centred, 0, std::max(0, width() - hint->width())), button->y() + buttonHeight);
        // Close under the button, whatever lies below it.
        hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

// A key arrives here when the control with the focus has not taken it. While the default button is
// disabled, Enter goes on to QWidget like any other key.
void ToolWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultPushButton != nullptr && defaultPushButton->isEnabled()) {
        defaultPushButton->click();
        return;
    }
    // Escape does not close a tool window.
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

// --- Placement ---

void ToolWindow::placeInsideMainRightEdge()
{
    const QRect main = Shell::mainWindowRect();
    const int left = main.left() + main.width() - width() - Module1::windowgapside;
    moveContentTo(left, geometry().top());
}

// `left` and `top` are meant for the content, but move() places the frame, so the frame's share is
// taken off: under a title bar 30 high, content wanted at 200 needs the frame at 170. keepOnScreen
// may then shift the window, so it need not stand exactly where asked.
void ToolWindow::moveContentTo(int left, int top)
{
    const QPoint frameOffset = geometry().topLeft() - pos();
    move(QPoint(left, top) - frameOffset);
    keepOnScreen();
}

void ToolWindow::keepOnScreen()
{
    frameKeeper->keepInside();
}

bool ToolWindow::standsWherePlaced() const
{
    return frameKeeper->standsWherePlaced();
}

void ToolWindow::placeBesideMain()
{
    moveContentTo(leftBesideMain(), Shell::mainWindowRect().top());
}

void ToolWindow::placeAtMainBottom()
{
    const QRect main = Shell::mainWindowRect();
    // Lines up the bottom edges of the two contents, whatever this window's height.
    moveContentTo(leftBesideMain(), main.top() + main.height() - height());
}

int ToolWindow::leftBesideMain() const
{
    const QRect main = Shell::mainWindowRect();
    // Not QRect::right(), which is one less than left plus width and would overlap the main window
    // by a pixel.
    return main.left() + main.width();
}

void ToolWindow::placeLeftOf(const QWidget *partner)
{
    const QRect beside = partner->geometry();
    // With too little room on the left the window starts at 0 and may cover part of the partner.
    moveContentTo(std::max(beside.left() - width() - Module1::windowgapside, 0), beside.top());
}

// The order of `partners` is their priority. Returns the one the window was placed beside, or none
// when it went beside the main window.
std::optional<Tool> ToolWindow::placeBesideFirstOpen(const QList<Tool> &partners)
{
    for (Tool partner : partners) {
        const QWidget *window = Tools::isOpen(partner) ? Tools::existing(partner) : nullptr;
        if (window != nullptr) {
            placeLeftOf(window);
            return partner;
        }
    }
    placeBesideMain();
    return std::nullopt;
}

// --- Appearance and paint ---

void ToolWindow::colourWarnings()
{
    for (QLabel *warning : std::as_const(warnings))
        inkOnItsGround(warning, Contrast::warning);
}

void ToolWindow::inkOnItsGround(QLabel *label, QColor (*inkFor)(const QColor &ground, const QColor &text)) const
{
    // The ground is the window's, as no label, nor a group box it lies in,
    // fills its own; the text colour is the appearance's, as the window
    // keeps it.
    const QColor ground = palette().color(QPalette::Window);
    QPalette own = label->palette();
    // The text colour is read from the window's palette, not the label's, so inking again never
    // builds on an earlier ink. The disabled colour is left as it is.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        own.setColor(group, QPalette::WindowText, inkFor(ground, palette().color(group, QPalette::WindowText)));
    label->setPalette(own);
}

int ToolWindow::fontPixels() const
{
    // QFontInfo gives pixels for a font set in points too, where QFont::pixelSize() would give -1.
    return QFontInfo(font()).pixelSize();
}

void ToolWindow::requestRepaint()
{
    refreshControls();
    // The whole window: cheap at its size, and nothing drawn is missed.
    update();
}

void ToolWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    PainterSurface g(painter);
    // Held just while paintOn runs, so that repaints can tell the drawing code which areas it may
    // skip.
    repainting = event->region();
    paintOn(g);
    repainting = QRegion();
}

bool ToolWindow::repaints(const QRect &area) const
{
    // Outside a paint event the region is empty and every area counts, so a drawing onto another
    // surface through paintOn comes out whole.
    return repainting.isEmpty() || repainting.intersects(area);
}

void ToolWindow::paintOn(Surface &g)
{
    // Size and ink are set before paint, so each drawing starts from the window's own whatever the
    // surface held.
    g.setFontSize(fontPixels());
    g.setColor(Contrast::ink(palette().color(QPalette::Window), palette().color(QPalette::WindowText)));
    paint(g);
}

void ToolWindow::applyDesignFonts()
{
    // Parents come before their children, so each inherits the new font.
    for (QWidget *control : findChildren<QWidget *>()) {
        const QVariant design = control->property(designFontProperty);
        if (design.isValid())
            applyDesignFont(control, design.value<DesignFont>());
    }
}

int ToolWindow::firstControlBelow(const QRect &from) const
{
    return layoutPass->firstControlBelow(from);
}

namespace {

// The pixels a drawn text keeps clear of what follows it.
constexpr double drawnTextGap = 2;

} // namespace

// From 10 to a neighbour at 100 leaves 88 pixels, the gap being kept before the neighbour.
ToolWindow::TextRoom::TextRoom(QStringList drawn, double left, double next)
    : texts(std::move(drawn)), width(next - drawnTextGap - left)
{
}

ToolWindow::TextRoom::TextRoom(QStringList drawn, double left, const QWidget *next)
    : TextRoom(std::move(drawn), left, next->mapTo(next->window(), QPoint(0, 0)).x())
{
}

// Keeps the gap on both sides: between a control that ends at 60 and one that starts at 100 the
// text has 36 pixels.
ToolWindow::TextRoom::TextRoom(QStringList drawn, const QWidget *before, const QWidget *next)
    : TextRoom(std::move(drawn), before->mapTo(before->window(), QPoint(before->width(), 0)).x() + drawnTextGap,
               next)
{
}

int ToolWindow::fittedSize(Surface &g, std::initializer_list<TextRoom> rooms, int largest) const
{
    // The size found for one text is where the next begins, so all the rooms end at one common
    // size. A `largest` of 0 or less stands for the window's font size. The surface is left at the
    // result, ready to draw.
    int size = largest > 0 ? largest : fontPixels();
    for (const TextRoom &room : rooms) {
        for (const QString &text : room.texts)
            size = Module1::fittingSize(g, text, room.width, size, CaptionFit::smallestReadPixels);
    }
    g.setFontSize(size);
    return size;
}

QString ToolWindow::fittedFormula(Surface &g, const QString &text, double width, int largest) const
{
    return Module1::fittedFormula(g, text, width, largest > 0 ? largest : fontPixels(),
                                  CaptionFit::smallestReadPixels);
}

void ToolWindow::fitTogether(const QList<QWidget *> &captions)
{
    layoutPass->fitTogether(captions);
}

void ToolWindow::placesChanged()
{
    layoutPass->layoutChanged();
}

void ToolWindow::setLabelText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    // isVisibleTo asks about the label within the window, so a label not itself hidden counts as
    // visible even before the window is shown.
    if (!label->isVisibleTo(this))
        placesChanged();
}

// --- Opening and closing ---

void ToolWindow::changeEvent(QEvent *event)
{
    // A new appearance, or a ground of the window's own, may call for the
    // other ink.
    if (event->type() == QEvent::PaletteChange) {
        // Setting a label's palette sends the change event to the label, not to this window, so
        // this does not call itself. Warnings are not in this list.
        for (QLabel *label : std::as_const(inkedLabels))
            inkOnItsGround(label, Contrast::ink);
    }
    QWidget::changeEvent(event);
}

void ToolWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event can come again for the same window, but the opening runs once. The flag is
    // raised first, so that Event_Opening and the menus find the window open.
    if (!opened) {
        opened = true;
        if (openFlag != nullptr)
            *openFlag = true;
        Event_Opening();
        Shell::refreshMenus();
    }
    // Before the first paint, at the window's final size.
    layoutPass->windowShown();
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    // Lowered before Event_Closing and the menu refresh, so that both already find the window
    // closed.
    if (openFlag != nullptr)
        *openFlag = false;
    Event_Closing();
    Shell::refreshMenus();
    QWidget::closeEvent(event);
}
