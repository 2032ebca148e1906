#include "caption_fit.h"

#include "render/formula.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QVariant>

namespace {

// What a control's caption was last fitted for, kept with the control.
struct Fitting {
    QFont own;
    QFont shown;
    QString caption;
    QSize size;
    QList<QRect> over;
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

// The shown fields, buttons and pop-up menus that lie over part of a
// label: its text keeps clear of them.
QList<QRect> controlsOver(const QWidget *control)
{
    QList<QRect> over;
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
    return over;
}

// A label's text as the label lays it out, within its margins and clear of
// the controls over it.
bool labelFits(const QLabel *label, const QFontMetrics &metrics)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    QString text = label->text();
    // Line ends after the last line show nothing.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect laidOut = metrics.boundingRect(room, flags, text);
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

// A check box or radio button needs its mark, the spacing and its caption
// across, as its style measures them, and one line down.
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
    return within({across, metrics.height()}, button->size());
}

// A group box needs its title and the style's margins about it across.
bool groupBoxFits(const QGroupBox *box, const QFontMetrics &metrics)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.fontMetrics = metrics;
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QSize title(metrics.horizontalAdvance(box->title()) + metrics.horizontalAdvance(QLatin1Char(' ')),
                      metrics.height());
    const int across = box->style()->sizeFromContents(QStyle::CT_GroupBox, &option, title, box).width();
    return within({across, metrics.height()}, box->size());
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
    return font.pointSizeF() > 0 ? QFontInfo(font).pixelSize() > Module1::smallestFittedPixels
                                 : font.pixelSize() > Module1::smallestFittedPixels;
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
// or the row a pop-up menu shows; empty for any other control.
QString captionOf(const QWidget *control)
{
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

} // namespace

void fit(QWidget *control)
{
    const QString caption = captionOf(control);
    if (caption.isEmpty())
        return;
    const QVariant kept = control->property(fittingProperty);
    Fitting fitting = kept.isValid() ? kept.value<Fitting>() : Fitting{control->font(), {}, {}, {}, {}};
    const QList<QRect> over = controlsOver(control);
    if (kept.isValid() && control->font() != fitting.shown) {
        // The window gave the control a font of its own.
        fitting.own = control->font();
    } else if (caption == fitting.caption && control->size() == fitting.size && over == fitting.over) {
        return;
    }
    fitting.caption = caption;
    fitting.size = control->size();
    fitting.over = over;
    fitting.shown = fittingFont(control, fitting.own);
    control->setProperty(fittingProperty, QVariant::fromValue(fitting));
    if (control->font() != fitting.shown)
        control->setFont(fitting.shown);
}

} // namespace CaptionFit
