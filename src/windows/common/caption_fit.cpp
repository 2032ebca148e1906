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
#include <QTextLayout>
#include <QTextOption>
#include <QVariant>
#include <algorithm>

namespace {

// What a caption keeps clear of, in its parent's place: the controls and
// texts over it, and the inside of the frame of a group box it starts in
// (in its own place).
struct Beside {
    QList<QRect> over;
    QRect frame;
    bool operator==(const Beside &) const = default;
};

// What a control's caption was last fitted for, kept with the control.
struct Fitting {
    QFont own;
    QFont shown;
    QString caption;
    QSize size;
    QRect room;
    Beside beside;
    int largest = 0;
};

constexpr const char *fittingProperty = "captionFitting";
constexpr const char *largestProperty = "captionLargestPixels";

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

// A label's room: within its margins and inside its window, ending a
// pixel clear of the window's right edge so that a caption never reads as
// cut there.
QRect labelRoom(const QLabel *label)
{
    constexpr int clearOfEdge = 2;
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QWidget *window = label->window();
    const QSize inside(window->width() - clearOfEdge, window->height());
    return room.intersected(QRect(label->mapFrom(window, QPoint(0, 0)), inside));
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

bool isMarked(const QWidget *control)
{
    return qobject_cast<const QCheckBox *>(control) != nullptr ||
           qobject_cast<const QRadioButton *>(control) != nullptr;
}

// Whether a wrapped label breaks its lines only after spaces: "mol/L" is
// one word, though a line may break after its slash.
bool breaksBetweenWords(const QLabel *label, const QFont &font)
{
    if (!label->wordWrap())
        return true;
    const int width = labelRoom(label).width();
    for (const QString &paragraph : label->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font, label);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        bool betweenWords = true;
        for (QTextLine line = layout.createLine(); line.isValid() && betweenWords; line = layout.createLine()) {
            line.setLineWidth(width);
            const int end = line.textStart() + line.textLength();
            betweenWords = end >= paragraph.size() || paragraph.at(end - 1).isSpace();
        }
        layout.endLayout();
        if (!betweenWords)
            return false;
    }
    return true;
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
    const bool label = qobject_cast<const QLabel *>(control) != nullptr;
    if ((!label && !isMarked(control)) || parent == nullptr)
        return over;
    for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != control && isControl(other) && other->isVisibleTo(parent) &&
            other->geometry().intersects(control->geometry()))
            over << other->geometry();
    }
    // A check box's or radio button's caption keeps clear of the controls
    // beside it; a label's also of the texts and lines about it.
    if (!label)
        return over;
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
bool labelFits(const QLabel *label, const QFontMetrics &metrics, const QFont &font, const Beside &beside)
{
    const QRect room = labelRoom(label);
    const QRect laidOut = laidOutText(label, metrics);
    if (!within(laidOut.size(), room.size()) || !breaksBetweenWords(label, font))
        return false;
    const QRect shown = laidOut.translated(label->pos());
    for (const QRect &control : beside.over) {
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

// A push button's caption is one line centred beside its frame, with a
// space's room to spare, so that buttons side by side never read as one
// caption.
bool pushButtonFits(const QPushButton *button, const QFontMetrics &metrics)
{
    const QStyleOptionButton option = buttonOption(button, metrics);
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const QSize caption = metrics.size(Qt::TextShowMnemonic, button->text());
    const QSize padded(caption.width() + metrics.horizontalAdvance(QLatin1Char(' ')), caption.height());
    return within(padded, {room, button->height()});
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

Beside besideOf(const QWidget *control)
{
    return {controlsOver(control), frameAround(control)};
}

// A check box or radio button needs its mark, the spacing and its caption
// across, as its style measures them, and one line down; a caption that
// starts inside a group box's frame ends inside it, touching its line at
// most.
bool markedButtonFits(const QAbstractButton *button, const QFontMetrics &metrics, const Beside &beside)
{
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    const QStyleOptionButton option = buttonOption(button, metrics);
    QStyle *style = button->style();
    const QSize caption =
        style->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, button->text()).size();
    const int across =
        style->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &option, caption, button)
            .width();
    const QRect &frame = beside.frame;
    const int start = markedContents(button, metrics).left();
    const int end = start + metrics.horizontalAdvance(button->text()) - 1;
    const QRect shown = QRect(QPoint(start, 0), QPoint(end, button->height() - 1)).translated(button->pos());
    for (const QRect &next : beside.over) {
        // With two pixels of space: a caption that touches the next mark
        // reads as the next button's.
        if (shown.intersects(next.adjusted(-2, 0, 2, 0)))
            return false;
    }
    return within({across, metrics.height()}, button->size()) && (frame.isEmpty() || end <= frame.right() + 1);
}

// A group box needs its title and the style's margins about it across,
// and its title ends above the controls inside it.
bool groupBoxFits(const QGroupBox *box, const QFontMetrics &metrics, const Beside &beside)
{
    const QStyleOptionGroupBox option = groupBoxOption(box, metrics);
    const QSize title(metrics.horizontalAdvance(box->title()) + metrics.horizontalAdvance(QLatin1Char(' ')),
                      metrics.height());
    const int across = box->style()->sizeFromContents(QStyle::CT_GroupBox, &option, title, box).width();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    for (const QRect &inside : beside.over) {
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

int pixelsOf(const QFont &font)
{
    return font.pointSizeF() > 0 ? QFontInfo(font).pixelSize() : font.pixelSize();
}

bool aboveSmallest(const QFont &font)
{
    return pixelsOf(font) > smallestReadPixels;
}

QFont smaller(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    else
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Whether the control's caption, set in `font`, shows whole beside what
// lies about it.
bool fits(const QWidget *control, const QFont &font, const Beside &beside)
{
    const QFontMetrics metrics(font, control);
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelFits(label, metrics, font, beside);
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return pushButtonFits(button, metrics);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return markedButtonFits(button, metrics, beside);
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return groupBoxFits(box, metrics, beside);
    if (const auto *menu = qobject_cast<const QComboBox *>(control))
        return popupMenuFits(menu, metrics);
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return fieldFits(field, metrics);
    return true;
}

// `own` stepped down until the control's caption fits, or to the smallest
// size a caption is read at.
QFont fittingFont(const QWidget *control, const QFont &own, const Beside &beside)
{
    QFont font = own;
    while (!fits(control, font, beside) && aboveSmallest(font))
        font = smaller(font);
    return font;
}

// `font` stepped down to at most `largest` pixels (none: 0), not below the
// smallest size a caption is read at.
QFont atMost(QFont font, int largest)
{
    while (largest > 0 && pixelsOf(font) > largest && aboveSmallest(font))
        font = smaller(font);
    return font;
}

// A field scrolls its text only as it paints, and only as far as its cursor
// needs: with the cursor moved to the start, a paint after a smaller font
// could still keep the text's start out of sight. Painted aside at the font
// it was typed in, it has scrolled to the start before the font changes.
void scrollToCursor(QLineEdit *field)
{
    QImage aside(1, 1, QImage::Format_ARGB32_Premultiplied);
    field->render(&aside, QPoint(), QRegion(0, 0, 1, 1));
}

// A field whose text is wider than it shows the start of the text, not the
// end where filling it or typing left the cursor.
void toStart(QLineEdit *field)
{
    if (field->cursorPosition() == 0 || fieldFits(field, field->fontMetrics()))
        return;
    field->setCursorPosition(0);
    scrollToCursor(field);
}

// The same, unless the user is typing in it.
void showStart(QWidget *control)
{
    auto *field = qobject_cast<QLineEdit *>(control);
    if (field != nullptr && !field->hasFocus())
        toStart(field);
}

// Moves a field to its start as the focus leaves it: the fit that ended the
// edit ran while the field still had the focus. Where the user only looks
// at another window, the cursor comes back to where it was when the window
// is active again and the text is still the one left.
class StartWhenLeft : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn)
            return false;
        auto *field = static_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (event->type() == QEvent::FocusIn) {
            if (reason == Qt::ActiveWindowFocusReason && field->text() == leftText)
                field->setCursorPosition(leftCursor);
        } else if (reason != Qt::PopupFocusReason) {
            leftText = field->text();
            leftCursor = field->cursorPosition();
            toStart(field);
        }
        return false;
    }

private:
    QString leftText;
    int leftCursor = 0;
};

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

void showStartWhenLeft(QLineEdit *field)
{
    field->installEventFilter(new StartWhenLeft(field));
}

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) != nullptr ||
           qobject_cast<const QAbstractButton *>(widget) != nullptr ||
           qobject_cast<const QComboBox *>(widget) != nullptr;
}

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

QRect roomInWindow(const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    return label != nullptr ? labelRoom(label) : QRect();
}

bool fit(QWidget *control, Surroundings surroundings)
{
    const QString caption = captionOf(control);
    const QVariant kept = control->property(fittingProperty);
    // A caption emptied takes back its own font.
    if (caption.isEmpty() && !kept.isValid())
        return false;
    Fitting fitting;
    if (kept.isValid())
        fitting = kept.value<Fitting>();
    else
        fitting.own = control->font();
    // The window's size changes the room of a caption that reaches its edge
    // only.
    const QRect room = roomInWindow(control);
    const int largest = control->property(largestProperty).toInt();
    // The window gave the control a font of its own.
    const bool ownFont = kept.isValid() && control->font() != fitting.shown;
    const bool sameRoom = kept.isValid() && !ownFont && caption == fitting.caption &&
                          control->size() == fitting.size && room == fitting.room && largest == fitting.largest;
    if (sameRoom && surroundings == Surroundings::Kept) {
        showStart(control);
        return false;
    }
    const Beside beside = besideOf(control);
    if (sameRoom && beside == fitting.beside) {
        showStart(control);
        return false;
    }
    if (ownFont)
        fitting.own = control->font();
    fitting.caption = caption;
    fitting.size = control->size();
    fitting.room = room;
    fitting.beside = beside;
    fitting.largest = largest;
    fitting.shown = atMost(fittingFont(control, fitting.own, beside), largest);
    control->setProperty(fittingProperty, QVariant::fromValue(fitting));
    const bool changed = control->font() != fitting.shown;
    if (changed)
        control->setFont(fitting.shown);
    showStart(control);
    return changed;
}

QFont ownFont(const QWidget *control)
{
    const QVariant kept = control->property(fittingProperty);
    return kept.isValid() ? kept.value<Fitting>().own : control->font();
}

int fittingPixelsTogether(const QList<QWidget *> &captions)
{
    // Each caption's room depends on the others' texts, so the sizes are
    // tried on all of them at once, then the shown fonts put back.
    QList<QFont> shown;
    QList<QFont> own;
    int largest = smallestReadPixels;
    for (const QWidget *caption : captions) {
        shown << caption->font();
        own << ownFont(caption);
        largest = std::max(largest, pixelsOf(own.back()));
    }
    const auto allFit = [&captions] {
        return std::all_of(captions.begin(), captions.end(),
                           [](const QWidget *caption) { return fits(caption, caption->font(), besideOf(caption)); });
    };
    int pixels = largest;
    for (; pixels > smallestReadPixels; --pixels) {
        for (qsizetype i = 0; i < captions.size(); ++i)
            captions[i]->setFont(atMost(own[i], pixels));
        if (allFit())
            break;
    }
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (captions[i]->font() != shown[i])
            captions[i]->setFont(shown[i]);
    }
    return pixels;
}

bool setLargestPixels(QWidget *control, int pixels)
{
    if (control->property(largestProperty).toInt() == pixels)
        return false;
    control->setProperty(largestProperty, pixels);
    return true;
}

} // namespace CaptionFit
