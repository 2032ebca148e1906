// Every caption of every window shows its whole text inside its control and
// clear of the fields and buttons beside it, at the default desktop font and
// at larger ones: each window is opened from its menu items, its examples
// pressed, and every caption measured; and the drawn labels of the constant
// fields end before their fields.
#include "window_fixture.h"

#include "support/desktop_font.h"

#include "render/surface.h"
#include "windows/all_windows.h"
#include "windows/common/input_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <set>

namespace {

// The width a push button's caption is centred in, beside its frame.
int captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// What a caption needs, by the control's own account of its size, and the
// room its control gives it.
struct Need {
    QString caption;
    QSize needed;
    QSize room;
};

Need need(const QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const LabelLayout layout = laidOut(label);
        return {label->text(), layout.text.size(), layout.room.size()};
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return {button->text(), metrics.size(Qt::TextShowMnemonic, button->text()),
                {captionRoom(button), button->height()}};
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return {button->text(), {button->sizeHint().width(), metrics.height()}, button->size()};
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return {box->title(), {box->minimumSizeHint().width(), metrics.height()}, box->size()};
    if (const auto *menu = qobject_cast<const QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(menu);
        const QRect room =
            menu->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu);
        return {menu->currentText(), metrics.size(Qt::TextSingleLine, menu->currentText()), room.size()};
    }
    return {};
}

// The shown field, button or pop-up menu that covers part of a label's
// text, by name, or an empty text. Rounded sizes may touch one by a pixel.
QString coverOf(const QLabel *label)
{
    const QRect text = laidOut(label).text.translated(label->pos());
    const QWidget *parent = label->parentWidget();
    for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool covers = qobject_cast<const QLineEdit *>(other) != nullptr ||
                            qobject_cast<const QAbstractButton *>(other) != nullptr ||
                            qobject_cast<const QComboBox *>(other) != nullptr;
        if (covers && other->isVisibleTo(parent) && text.intersects(other->geometry().adjusted(1, 1, -1, -1)))
            return other->objectName();
    }
    return {};
}

// What a caption needs beyond its control, or what covers it, or an empty
// text when it shows whole. Sizes are whole pixels rounded up, so a pixel
// more is still inside.
QString overflow(const QWidget *control)
{
    const Need n = need(control);
    if (n.caption.isEmpty())
        return {};
    const QString caption = QStringLiteral("%1 \"%2\"").arg(control->objectName(), QString(n.caption).replace('\n', '|'));
    if (n.needed.width() > n.room.width() + 1 || n.needed.height() > n.room.height() + 1)
        return QStringLiteral("%1 needs %2 x %3 in %4 x %5")
            .arg(caption).arg(n.needed.width()).arg(n.needed.height()).arg(n.room.width()).arg(n.room.height());
    // A hidden label lies under whatever takes its place. The Enter hint
    // stands where the opening puts it, under Apply, whatever lies there.
    const auto *label = qobject_cast<const QLabel *>(control);
    const bool shown = label != nullptr && label->isVisibleTo(label->window()) &&
                       label->objectName() != QLatin1String("LabelEnter");
    const QString cover = shown ? coverOf(label) : QString();
    return cover.isEmpty() ? QString() : caption + QStringLiteral(" lies under ") + cover;
}

using CaptionFit = InputWindowFixture;

} // namespace

TEST_F(CaptionFit, EveryCaptionFitsItsControlAtTheDefaultAndLargerDesktopFonts)
{
    // Each fault once, by window, control and font.
    std::set<std::string> faults;
    std::set<QString> windowsMeasured;
    openEveryWindow([&](double points) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || qobject_cast<ToolWindow *>(window) == nullptr)
                continue;
            windowsMeasured.insert(window->objectName());
            // Hidden captions too, warnings among them, as they will show.
            for (QWidget *control : window->findChildren<QWidget *>()) {
                const QString fault = overflow(control);
                if (!fault.isEmpty())
                    faults.insert(QStringLiteral("%1 at %2 pt: %3")
                                      .arg(window->objectName()).arg(points).arg(fault).toStdString());
            }
        }
    });
    EXPECT_EQ(windowsMeasured.size(), std::size_t(int(Tool::Download) - int(Tool::Ka) + 2)) << "every window and the intro";
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
}

// The drawn labels of the constant fields ("Log Ka1" ...) end before the
// field of their row, at the default and at a larger desktop font.
TEST_F(CaptionFit, TheDrawnConstantLabelsEndBeforeTheirFields)
{
    atEachDesktopFont([this](double) {
        Windows::registerAll();
        struct Opened {
            const char *item;
            Tool tool;
        };
        for (const Opened opened : {Opened{"LogConcKa", Tool::Ka}, Opened{"LogConcKf", Tool::Kf},
                                    Opened{"LogConcKf", Tool::BufferKf}}) {
            chooseAnew(opened.item);
            auto *window = qobject_cast<InputWindow *>(Tools::instance(opened.tool));
            ASSERT_NE(window, nullptr);
            RecordingSurface g;
            window->paintOn(g);
            int labels = 0;
            for (const RecordingSurface::Item &item : g.items) {
                for (const QLineEdit *field : window->findChildren<QLineEdit *>()) {
                    const QRect box = field->geometry();
                    if (item.kind != RecordingSurface::Item::Text || box.left() != 70 || item.rect.x() >= 70 ||
                        item.rect.y() < box.top() || item.rect.y() > box.bottom())
                        continue;
                    ++labels;
                    // The recording surface's characters are 0.6 of the font size wide.
                    EXPECT_LE(item.rect.x() + 0.6 * item.fontSize * item.text.size(), box.left())
                        << window->objectName().toStdString() << " " << item.text.toStdString();
                }
            }
            EXPECT_GE(labels, 6 * 3) << window->objectName().toStdString() << ": three pieces a row";
        }
        Tools::reset();
    });
}
