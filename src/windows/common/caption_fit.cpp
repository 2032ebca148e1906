#include "caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QVariant>

namespace {

// What a control's caption was last fitted for, kept with the control.
struct Fitting {
    QFont own;
    QFont shown;
    QString caption;
    QSize size;
    QSize window;
    QList<QRect> over;
    QRect frame;
};

constexpr const char *fittingProperty = "captionFitting";

} // namespace

Q_DECLARE_METATYPE(Fitting)

namespace CaptionFit {

namespace {

// A size fits a room that is at most a pixel smaller: the sizes are
// rounded up from fractions of a pixel.
bool within(const QSize &needed, const QSize &room)
{
    return needed.width() <= room.width() + 1 && needed.height() <= room.height() + 1;
}

// A label's room: within its margins and inside its window.
QRect labelRoom(const QLabel *label)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QWidget *window = label->window();
    return room.intersected(QRect(label->mapFrom(window, QPoint(0, 0)), window->size()));
}

int labelFlags(const QLabel *label)
{
    return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

// A label's text as the label lays it out in `metrics`, in its own place.
QRect laidOutText(const QLabel *label, const QFontMetrics &metrics)
{
    QString text = label->text();
    // Line ends after the last line show nothing.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return metrics.boundingRect(labelRoom(label), labelFlags(label), text);
}

// What a label's text keeps clear of, in its parent's place: the shown
// fields, buttons and pop-up menus over part of it, and the texts of the
// other shown labels and the lines of the shown separators of its window
// beside it. A group box's title keeps clear of the shown controls inside
// the box, in the box's place.
QList<QRect> controlsOver(const QWidget *control)
{
    QList<QRect> over;
    if (qobject_cast<const QGroupBox *>(control) != nullptr) {
        // Inside the box, or laid over it from beside it.
        for (const QWidget *inside : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (inside->isVisibleTo(control))
                over << inside->geometry();
        }
        const QWidget *parent = control->parentWidget();
        for (const QWidget *beside : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (beside != control && beside->isVisibleTo(parent) &&
                control->geometry().contains(beside->geometry()))
                over << beside->geometry().translated(-control->pos());
        }
        return over;
    }
    const QWidget *parent = control->parentWidget();
    if (qobject_cast<const QLabel *>(control) == nullptr || parent == nullptr)
        return over;
    for (const QObject *child : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        const bool covers = qobject_cast<const QLineEdit *>(child) != nullptr ||
                            qobject_cast<const QAbstractButton *>(child) != nullptr ||
                            qobject_cast<const QComboBox *>(child) != nullptr;
        if (covers && other->isVisibleTo(parent) && other->geometry().intersects(control->geometry()))
            over << other->geometry();
    }
    const QWidget *window = control->window();
    const QRect place(parent->mapTo(window, control->pos()), control->size());
    for (const QLabel *other : window->findChildren<QLabel *>()) {
        if (other == control || other->text().isEmpty() || !other->isVisibleTo(window))
            continue;
        const QPoint at = other->mapTo(window, QPoint(0, 0));
        if (QRect(at, other->size()).intersects(place)) {
            const QRect text = laidOutText(other, other->fontMetrics()).translated(at);
            over << text.translated(-parent->mapTo(window, QPoint(0, 0)));
        }
    }
    for (const QFrame *separator : window->findChildren<QFrame *>()) {
        const QRect line = separatorLine(separator).translated(separator->mapTo(window, QPoint(0, 0)));
        // With a pixel about it: a text may touch a control by a pixel,
        // but a line is too thin to lose one.
        if (!line.isEmpty() && separator->isVisibleTo(window) && line.intersects(place))
            over << line.adjusted(-1, -1, 1, 1).translated(-parent->mapTo(window, QPoint(0, 0)));
    }
    return over;
}

// A label's text as the label lays it out, within its margins, inside its
// window and clear of the controls and texts over it.
bool labelFits(const QLabel *label, const QFontMetrics &metrics)
{
    const QRect room = labelRoom(label);
    const QRect laidOut = laidOutText(label, metrics);
    if (!within(laidOut.size(), room.size()))
        return false;
    const QRect shown = laidOut.translated(label->pos());
    for (const QRect &control : controlsOver(label)) {
        // Rounded sizes may touch a control by a pixel.
        if (shown.intersects(control.adjusted(1, 1, -1, -1)))
            return false;
    }
    return true;
}

QStyleOptionButton buttonOption(const QAbstractButton *button, const QFontMetrics &metrics)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.fontMetrics = metrics;
    option.text = button->text();
    return option;
}

// A push button's caption is one line centred beside its frame.
bool pushButtonFits(const QPushButton *button, const QFontMetrics &metrics)
{
    const QStyleOptionButton option = buttonOption(button, metrics);
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    return within(metrics.size(Qt::TextShowMnemonic, button->text()), {room, button->height()});
}

QStyleOptionGroupBox groupBoxOption(const QGroupBox *box, const QFontMetrics &metrics)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.fontMetrics = metrics;
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return option;
}

bool isMarked(const QWidget *control)
{
    return qobject_cast<const QCheckBox *>(control) != nullptr ||
           qobject_cast<const QRadioButton *>(control) != nullptr;
}

// Where a check box's or radio button's caption starts, as its style places it.
QRect markedContents(const QAbstractButton *button, const QFontMetrics &metrics)
{
    const QStyleOptionButton option = buttonOption(button, metrics);
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    return button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                           &option, button);
}

// The inside of the frame of the shown group box that a check box's or
// radio button's caption starts in, in the button's place; empty where
// there is none or for any other control. The box may be the button's
// parent or be laid under it from beside it.
QRect frameAround(const QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!isMarked(control))
        return {};
    const QWidget *window = control->window();
    const QRect contents = markedContents(button, button->fontMetrics());
    const QPoint start = button->mapTo(window, QPoint(contents.left(), button->height() / 2));
    QRect around;
    for (const QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!box->isVisibleTo(window))
            continue;
        const QRect inside = frameInside(box).translated(box->mapTo(window, QPoint(0, 0)));
        // The innermost box holds it.
        if (inside.contains(start) && (around.isEmpty() || around.contains(inside)))
            around = inside;
    }
    return around.translated(-button->mapTo(window, QPoint(0, 0)));
}

// A check box or radio button needs its mark, the spacing and its caption
// across, as its style measures them, and one line down; a caption that
// starts inside a group box's frame ends inside it, touching its line at
// most.
bool markedButtonFits(const QAbstractButton *button, const QFontMetrics &metrics)
{
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    const QStyleOptionButton option = buttonOption(button, metrics);
    QStyle *style = button->style();
    const QSize caption =
        style->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, button->text()).size();
    const int across =
        style->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &option, caption, button)
            .width();
    const QRect frame = frameAround(button);
    const int end = markedContents(button, metrics).left() + metrics.horizontalAdvance(button->text()) - 1;
    return within({across, metrics.height()}, button->size()) && (frame.isEmpty() || end <= frame.right() + 1);
}

// A group box needs its title and the style's margins about it across,
// and its title ends above the controls inside it.
bool groupBoxFits(const QGroupBox *box, const QFontMetrics &metrics)
{
    const QStyleOptionGroupBox option = groupBoxOption(box, metrics);
    const QSize title(metrics.horizontalAdvance(box->title()) + metrics.horizontalAdvance(QLatin1Char(' ')),
                      metrics.height());
    const int across = box->style()->sizeFromContents(QStyle::CT_GroupBox, &option, title, box).width();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    for (const QRect &inside : controlsOver(box)) {
        if (label.intersects(inside.adjusted(1, 1, -1, -1)))
            return false;
    }
    return within({across, metrics.height()}, box->size());
}

bool fieldFits(const QLineEdit *field, const QFontMetrics &metrics)
{
    return metrics.horizontalAdvance(field->displayText()) <= fieldRoom(field).width();
}

// A pop-up menu shows its chosen row beside its arrow.
bool popupMenuFits(const QComboBox *menu, const QFontMetrics &metrics)
{
    QStyleOptionComboBox option;
    option.initFrom(menu);
    option.fontMetrics = metrics;
    option.currentText = menu->currentText();
    const QRect room =
        menu->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu);
    return within(metrics.size(Qt::TextSingleLine, menu->currentText()), room.size());
}

bool aboveSmallest(const QFont &font)
{
    return font.pointSizeF() > 0 ? QFontInfo(font).pixelSize() > smallestReadPixels
                                 : font.pixelSize() > smallestReadPixels;
}

QFont smaller(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    else
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// The caption of a label, button, check box, radio button or group box,
// the row a pop-up menu shows or the text a field shows; empty for any
// other control.
QString captionOf(const QWidget *control)
{
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->displayText();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (const auto *menu = qobject_cast<const QComboBox *>(control))
        return menu->currentText();
    return {};
}

// Whether the control's caption, set in `font`, shows whole.
bool fits(const QWidget *control, const QFont &font)
{
    const QFontMetrics metrics(font, control);
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelFits(label, metrics);
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return pushButtonFits(button, metrics);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return markedButtonFits(button, metrics);
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return groupBoxFits(box, metrics);
    if (const auto *menu = qobject_cast<const QComboBox *>(control))
        return popupMenuFits(menu, metrics);
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return fieldFits(field, metrics);
    return true;
}

// `own` stepped down until the control's caption fits, or to the smallest
// size a caption is read at.
QFont fittingFont(const QWidget *control, const QFont &own)
{
    QFont font = own;
    while (!fits(control, font) && aboveSmallest(font))
        font = smaller(font);
    return font;
}

// A field whose text is wider than it shows the start of the text, not the
// end where filling it left the cursor, unless the user is typing in it.
void showStart(QWidget *control)
{
    auto *field = qobject_cast<QLineEdit *>(control);
    if (field != nullptr && !field->hasFocus() && field->cursorPosition() != 0 &&
        !fieldFits(field, field->fontMetrics()))
        field->setCursorPosition(0);
}

} // namespace

QRect fieldRoom(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    // The field keeps two pixels either side of its text.
    return contents.marginsRemoved(field->textMargins()).adjusted(2, 0, -2, 0);
}

QRect separatorLine(const QWidget *control)
{
    const auto *frame = qobject_cast<const QFrame *>(control);
    if (frame == nullptr || (frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine))
        return {};
    // A shaded line is two line widths and its middle line thick, centred
    // across the frame; a frame thinner than that shows what lies in it.
    const int thickness = frame->frameShadow() == QFrame::Plain ? frame->lineWidth()
                                                                : 2 * frame->lineWidth() + frame->midLineWidth();
    const QRect r = frame->frameRect();
    const QRect line = frame->frameShape() == QFrame::HLine
                           ? QRect(r.left(), r.top() + r.height() / 2 - thickness / 2, r.width(), thickness)
                           : QRect(r.left() + r.width() / 2 - thickness / 2, r.top(), thickness, r.height());
    return line.intersected(frame->rect());
}

QRect frameInside(const QWidget *control)
{
    const auto *box = qobject_cast<const QGroupBox *>(control);
    if (box == nullptr)
        return {};
    const QStyleOptionGroupBox option = groupBoxOption(box, box->fontMetrics());
    // A group box draws its frame as a line a pixel wide.
    return box->style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box)
        .adjusted(1, 1, -1, -1);
}

void fit(QWidget *control)
{
    const QString caption = captionOf(control);
    const QVariant kept = control->property(fittingProperty);
    // A caption emptied takes back its own font.
    if (caption.isEmpty() && !kept.isValid())
        return;
    Fitting fitting = kept.isValid() ? kept.value<Fitting>() : Fitting{control->font(), {}, {}, {}, {}, {}, {}};
    const QList<QRect> over = controlsOver(control);
    const QRect frame = frameAround(control);
    if (kept.isValid() && control->font() != fitting.shown) {
        // The window gave the control a font of its own.
        fitting.own = control->font();
    } else if (caption == fitting.caption && control->size() == fitting.size &&
               control->window()->size() == fitting.window && over == fitting.over && frame == fitting.frame) {
        showStart(control);
        return;
    }
    fitting.caption = caption;
    fitting.size = control->size();
    fitting.window = control->window()->size();
    fitting.over = over;
    fitting.frame = frame;
    fitting.shown = fittingFont(control, fitting.own);
    control->setProperty(fittingProperty, QVariant::fromValue(fitting));
    if (control->font() != fitting.shown)
        control->setFont(fitting.shown);
    showStart(control);
}

} // namespace CaptionFit
