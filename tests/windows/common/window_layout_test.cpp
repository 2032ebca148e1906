// Every window shows all it holds readably, at the default desktop font and
// at larger ones: each window is opened from its menu items, its companion
// windows opened and its examples pressed, then its controls and the texts
// it draws itself are measured. Every window's frame lies on the screen;
// every caption, hidden ones too, shows its whole text inside its control;
// every control lies inside its window, no two shown texts lie over each
// other or under a control or a separator line, a check box's or radio
// button's caption inside a group box ends inside its frame, every field
// shows the start of its text (a short one whole), every pop-up menu is as
// wide as its longest row needs, no drawn figure (an equilibrium arrow) lies
// under a caption or a control, no drawn text reaches past the window's
// edge, captions that read as one column and small buttons that read as one
// row show at one size, the Enter hint shows while the window is active,
// no text is smaller than 9 pixels, and no window's captions still change
// when the rounds of a fit stop. Under each dark appearance and a mid-grey
// one every label's text (a warning's too, shown or not, the intro's too)
// and every text a window draws contrasts by 4.5:1 with its ground, a
// disabled label aside, which the appearance greys.
#include "drawn_texts.h"
#include "window_fixture.h"

#include "app/dark_desktop.h"
#include "render/surface.h"
#include "windows/common/caption_fit.h"
#include "windows/common/contrast.h"
#include "windows/common/layout_pass.h"
#include "windows/common/tool_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// Below this a text is not read comfortably on a desktop.
constexpr int smallestReadPixels = 9;

// A text or control where it shows in its window, by name.
struct Piece {
    QString name;
    QRect rect;
    const QWidget *owner = nullptr;
};

// Rounded sizes may meet by a pixel.
bool overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

QString named(const QWidget *control, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(control->objectName(), QString(text).replace('\n', '|'));
}

// A label's text as the label lays it out, as far as the label shows it.
QRect labelText(const QLabel *label)
{
    return laidOut(label).text.intersected(label->rect());
}

// A check box or radio button: its mark and its caption as the style places them.
QRect markedText(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const int across = button->fontMetrics().horizontalAdvance(button->text());
    return QRect(contents.left(), contents.top(), std::min(across, contents.width()), contents.height());
}

QRect groupTitle(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// Whether a field shows the start of its text, and the whole of a text that
// a readable size would show whole.
QString fieldFault(const QLineEdit *field)
{
    const QString text = field->displayText();
    if (text.isEmpty())
        return {};
    const int room = CaptionFit::fieldRoom(field).width();
    if (field->fontMetrics().horizontalAdvance(text) <= room)
        return {};
    QFont smallest = field->font();
    smallest.setPixelSize(smallestReadPixels);
    if (QFontMetrics(smallest).horizontalAdvance(text) <= room)
        return named(field, text) + QStringLiteral(" shows part of its text, though it fits at a readable size");
    if (field->cursorPosition() != 0 && !field->hasFocus())
        return named(field, text) + QStringLiteral(" shows the end of its text");
    return {};
}

// Whether a pop-up menu is as wide as its style says its longest row needs.
QString popupMenuFault(const QComboBox *menu)
{
    QString longest;
    for (int row = 0; row < menu->count(); ++row) {
        if (menu->fontMetrics().horizontalAdvance(menu->itemText(row)) > menu->fontMetrics().horizontalAdvance(longest))
            longest = menu->itemText(row);
    }
    QStyleOptionComboBox option;
    option.initFrom(menu);
    option.currentText = longest;
    const QSize text(menu->fontMetrics().horizontalAdvance(longest), menu->fontMetrics().height());
    const int needed = menu->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, menu).width();
    if (menu->width() >= needed)
        return {};
    return named(menu, longest) + QStringLiteral(" is %1 wide, its style needs %2").arg(menu->width()).arg(needed);
}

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

// What a caption needs beyond its control, or an empty text when its
// control holds it whole. Sizes are whole pixels rounded up, so a pixel
// more is still inside.
QString captionFault(const QWidget *control)
{
    const Need n = need(control);
    if (n.caption.isEmpty() || (n.needed.width() <= n.room.width() + 1 && n.needed.height() <= n.room.height() + 1))
        return {};
    return named(control, n.caption) + QStringLiteral(" needs %1 x %2 in %3 x %4")
        .arg(n.needed.width()).arg(n.needed.height()).arg(n.room.width()).arg(n.room.height());
}

// Everything a window shows, in window coordinates.
struct Survey {
    std::vector<Piece> texts;    // captions of labels, check boxes, radio buttons and group boxes
    std::vector<Piece> controls; // fields, buttons, pop-up menus, tables, the marks of check boxes, separator lines
    std::vector<QRect> frames;   // the insides of the group boxes' frame lines
    std::vector<QString> small;  // texts below the readable size
    std::vector<QString> faults;
};

void checkReadable(Survey &survey, const QWidget *control, const QString &text)
{
    if (!text.isEmpty() && QFontInfo(control->font()).pixelSize() < smallestReadPixels)
        survey.small.push_back(named(control, text) + QStringLiteral(" at %1 px").arg(QFontInfo(control->font()).pixelSize()));
}

Survey survey(QWidget *window)
{
    Survey s;
    const auto inWindow = [window](const QWidget *control, const QRect &rect) {
        return QRect(control->mapTo(window, rect.topLeft()), rect.size());
    };
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        // Hidden captions too, warnings among them, as they will show.
        const QString cut = captionFault(control);
        if (!cut.isEmpty())
            s.faults.push_back(cut);
        if (!control->isVisibleTo(window))
            continue;
        const QRect place = inWindow(control, control->rect());
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            if (label->text().isEmpty())
                continue;
            s.texts.push_back({named(label, label->text()), inWindow(label, labelText(label)), label});
            checkReadable(s, label, label->text());
        } else if (const auto *field = qobject_cast<const QLineEdit *>(control)) {
            s.controls.push_back({named(field, field->text()), place, field});
            checkReadable(s, field, field->text());
            const QString fault = fieldFault(field);
            if (!fault.isEmpty())
                s.faults.push_back(fault);
        } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
            s.controls.push_back({named(button, button->text()), place, button});
            checkReadable(s, button, button->text());
        } else if (qobject_cast<const QCheckBox *>(control) != nullptr ||
                   qobject_cast<const QRadioButton *>(control) != nullptr) {
            const auto *marked = static_cast<const QAbstractButton *>(control);
            const QRect caption = inWindow(marked, markedText(marked));
            s.controls.push_back({named(marked, marked->text()), QRect(place.topLeft(), QPoint(caption.left() - 1, place.bottom())), marked});
            if (!marked->text().isEmpty())
                s.texts.push_back({named(marked, marked->text()), caption, marked});
            checkReadable(s, marked, marked->text());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
            if (!box->title().isEmpty())
                s.texts.push_back({named(box, box->title()), inWindow(box, groupTitle(box)), box});
            s.frames.push_back(inWindow(box, CaptionFit::frameInside(box)));
            checkReadable(s, box, box->title());
        } else if (const auto *menu = qobject_cast<const QComboBox *>(control)) {
            s.controls.push_back({named(menu, menu->currentText()), place, menu});
            checkReadable(s, menu, menu->currentText());
            const QString fault = popupMenuFault(menu);
            if (!fault.isEmpty())
                s.faults.push_back(fault);
        } else if (const auto *table = qobject_cast<const QTableView *>(control)) {
            s.controls.push_back({control->objectName(), place, table});
            checkReadable(s, table, QStringLiteral("table"));
        } else if (const QRect line = CaptionFit::separatorLine(control); !line.isEmpty()) {
            // A text keeps a pixel clear of a separator's thin line.
            s.controls.push_back({named(control, QStringLiteral("line")), inWindow(control, line.adjusted(-1, -1, 1, 1)), control});
        } else if (const auto *header = qobject_cast<const QHeaderView *>(control)) {
            for (int section = 0; section < header->count(); ++section) {
                const QString heading = header->model() == nullptr ? QString() : header->model()->headerData(section, header->orientation()).toString();
                if (header->orientation() == Qt::Horizontal &&
                    header->fontMetrics().horizontalAdvance(heading) + 8 > header->sectionSize(section))
                    s.faults.push_back(named(header->parentWidget(), heading) + QStringLiteral(" heading is cut"));
            }
        }
    }
    return s;
}

// Captions that read as one column and small buttons that read as one row
// shown at more than one size. A column is the shown labels in one font of
// their own, aligned alike on one edge: their left edges level, their right
// edges for right-aligned ones, their centres for centred ones; or the shown
// check boxes in one font of their own with their left edges level. A row is
// the shown push buttons lower than the main ones with their tops level.
std::vector<QString> mixedSizes(const QWidget *window)
{
    std::map<QString, std::vector<const QWidget *>> lines;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QRect place(label->mapTo(window, QPoint(0, 0)), label->size());
        const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
        const int edge = across == Qt::AlignRight     ? place.right()
                         : across == Qt::AlignHCenter ? place.center().x()
                                                      : place.left();
        const QString column = QStringLiteral("column at %1, %2, %3")
                                   .arg(edge)
                                   .arg(int(across))
                                   .arg(CaptionFit::ownFont(label).toString());
        lines[column].push_back(label);
    }
    for (const QCheckBox *box : window->findChildren<QCheckBox *>()) {
        if (box->isVisibleTo(window) && !box->text().isEmpty())
            lines[QStringLiteral("check boxes at %1, %2")
                      .arg(box->mapTo(window, QPoint(0, 0)).x())
                      .arg(CaptionFit::ownFont(box).toString())]
                .push_back(box);
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(window) && button->height() < ToolWindow::buttonHeight)
            lines[QStringLiteral("row at %1").arg(button->mapTo(window, QPoint(0, 0)).y())].push_back(button);
    }
    std::vector<QString> faults;
    for (const auto &[line, members] : lines) {
        std::set<int> sizes;
        QStringList names;
        for (const QWidget *member : members) {
            sizes.insert(QFontInfo(member->font()).pixelSize());
            names << member->objectName() + QStringLiteral(" %1 px").arg(QFontInfo(member->font()).pixelSize());
        }
        if (sizes.size() > 1)
            faults.push_back(line + QStringLiteral(" shows more than one size: ") + names.join(QStringLiteral(", ")));
    }
    return faults;
}

// Every fault of a window as it shows now.
std::vector<QString> faultsOf(ToolWindow *window)
{
    Survey s = survey(window);
    std::vector<QString> faults = s.faults;
    for (const QString &small : s.small)
        faults.push_back(small + QStringLiteral(" is too small to read"));
    // Rounded sizes may reach a pixel past an edge.
    const QRect inside = window->rect().adjusted(-1, -1, 1, 1);
    for (const std::vector<Piece> *pieces : {&s.texts, &s.controls}) {
        for (const Piece &piece : *pieces) {
            if (!inside.contains(piece.rect))
                faults.push_back(piece.name + QStringLiteral(" reaches past the window's edge"));
        }
    }
    // A check box's or radio button's caption that starts inside a group
    // box's frame ends inside it too, touching the line at most.
    for (const Piece &text : s.texts) {
        if (qobject_cast<const QAbstractButton *>(text.owner) == nullptr)
            continue;
        const QPoint start(text.rect.left(), text.rect.center().y());
        for (const QRect &frame : s.frames) {
            if (frame.contains(start) && text.rect.right() > frame.right() + 1)
                faults.push_back(text.name + QStringLiteral(" runs %1 px past its box's frame").arg(text.rect.right() - frame.right()));
        }
    }
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        for (std::size_t j = i + 1; j < s.texts.size(); ++j) {
            if (overlap(s.texts[i].rect, s.texts[j].rect))
                faults.push_back(s.texts[i].name + QStringLiteral(" lies over ") + s.texts[j].name);
        }
        for (const Piece &control : s.controls) {
            if (control.owner != s.texts[i].owner && overlap(s.texts[i].rect, control.rect))
                faults.push_back(s.texts[i].name + QStringLiteral(" lies under ") + control.name);
        }
    }
    DrawnTexts drawn(window->font());
    window->paintOn(drawn);
    for (const DrawnTexts::Text &text : drawn.texts) {
        const QString name = QStringLiteral("drawn \"%1\"").arg(text.text);
        const QRect rect = text.rect.toAlignedRect();
        if (std::lround(text.pixels) < smallestReadPixels)
            faults.push_back(name + QStringLiteral(" at %1 px is too small to read").arg(text.pixels));
        // A drawn glyph is measured as it is inked: it ends inside the
        // window, or it reads as cut.
        if (!window->rect().contains(rect))
            faults.push_back(name + QStringLiteral(" reaches past the window's edge"));
        for (const std::vector<Piece> *pieces : {&s.texts, &s.controls}) {
            for (const Piece &piece : *pieces) {
                if (overlap(rect, piece.rect))
                    faults.push_back(name + QStringLiteral(" lies over ") + piece.name);
            }
        }
    }
    // A figure's strokes are thin: any of them across a caption or a control
    // shows, while rounded sizes may still touch by a pixel.
    const auto across = [](const QRectF &figure, const QRect &other) {
        return figure.intersects(QRectF(other.adjusted(1, 1, -1, -1)));
    };
    for (const QRectF &figure : drawn.figures) {
        const QString name = QStringLiteral("drawn figure at %1,%2").arg(figure.x()).arg(figure.y());
        if (!QRectF(inside).contains(figure))
            faults.push_back(name + QStringLiteral(" reaches past the window's edge"));
        for (const std::vector<Piece> *pieces : {&s.texts, &s.controls}) {
            for (const Piece &piece : *pieces) {
                if (across(figure, piece.rect))
                    faults.push_back(name + QStringLiteral(" lies under ") + piece.name);
            }
        }
    }
    // The whole window, frame and all, lies on the screen.
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!area.contains(frame))
        faults.push_back(QStringLiteral("its frame %1,%2 %3 x %4 reaches past the screen's %5 x %6")
                             .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                             .arg(area.width()).arg(area.height()));
    // The Enter hint shows under its button while the window is active.
    const auto *hint = window->findChild<QLabel *>(QStringLiteral("LabelEnter"));
    if (hint != nullptr && window->isActiveWindow() && !hint->isVisible())
        faults.push_back(QStringLiteral("the Enter hint is hidden"));
    for (const QString &mixed : mixedSizes(window))
        faults.push_back(mixed);
    return faults;
}

// The colour a widget is drawn on: the nearest of it and its parents that
// fills its own ground, the window at the latest.
QColor groundOf(const QWidget *widget)
{
    while (!widget->isWindow() && !widget->autoFillBackground())
        widget = widget->parentWidget();
    return widget->palette().color(widget->backgroundRole());
}

constexpr double leastContrast = 4.5;

// A text's fault where its colour reads at less than a text needs against
// its ground.
std::optional<QString> unreadable(const QString &name, const QColor &text, const QColor &ground)
{
    const double ratio = Contrast::ratio(text, ground);
    if (ratio >= leastContrast)
        return std::nullopt;
    return name + QStringLiteral(" reads %1 on %2 at %3:1").arg(text.name(), ground.name()).arg(ratio, 0, 'f', 1);
}

// Each text of the window that reads at less than the contrast a text
// needs against its ground: its labels, hidden ones too (a warning shows
// when its condition arises, in the colour its window gave it at opening),
// and the texts it draws itself. A disabled label is greyed as the
// appearance has it.
std::vector<QString> unreadableTexts(ToolWindow *window)
{
    std::vector<QString> faults;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QString name = named(label, label->text());
        if (!label->isEnabled()) {
            const QColor greyed = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
            if (label->palette().color(QPalette::Disabled, label->foregroundRole()) != greyed)
                faults.push_back(name + QStringLiteral(" is not greyed as the appearance greys a text"));
            continue;
        }
        const QPalette::ColorGroup group = label->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        if (auto fault = unreadable(name, label->palette().color(group, label->foregroundRole()), groundOf(label)))
            faults.push_back(*fault);
    }
    RecordingSurface drawn;
    window->paintOn(drawn);
    const QColor ground = window->palette().color(window->backgroundRole());
    for (const RecordingSurface::Item &item : drawn.items) {
        if (item.kind != RecordingSurface::Item::Text)
            continue;
        if (auto fault = unreadable(QStringLiteral("drawn \"%1\"").arg(item.text), item.color, ground))
            faults.push_back(*fault);
    }
    return faults;
}

using WindowLayout = InputWindowFixture;

} // namespace

TEST_F(WindowLayout, EveryWindowShowsAllItHoldsReadablyAtTheDefaultAndLargerDesktopFonts)
{
    // Each fault once, by window and font.
    std::set<std::string> faults;
    std::set<QString> windowsMeasured;
    LayoutPass::setUnsettledReport([&](const QWidget *window) {
        faults.insert((window->objectName() + window->windowTitle() +
                       QStringLiteral(": captions still change after the last round of a fit"))
                          .toStdString());
    });
    openEveryWindow([&](double points) {
        for (QWidget *open : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<ToolWindow *>(open);
            if (window == nullptr || !window->isVisible())
                continue;
            windowsMeasured.insert(window->objectName());
            // Active, as the user sees it, with its Enter hint.
            QApplication::setActiveWindow(window);
            QApplication::processEvents();
            for (const QString &fault : faultsOf(window))
                faults.insert(QStringLiteral("%1 at %2 pt: %3").arg(window->objectName() + window->windowTitle()).arg(points).arg(fault).toStdString());
        }
    });
    LayoutPass::setUnsettledReport({});
    EXPECT_EQ(windowsMeasured.size(), std::size_t(int(Tool::Download) - int(Tool::Ka) + 2)) << "every window and the intro";
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
}

TEST_F(WindowLayout, EveryLabelWarningAndDrawnTextReadsUnderEachDarkOrMidGreyAppearance)
{
    // Dark desktops' window grounds and texts: the desktop theme's own, a
    // darker ground with dimmer text, and a grey ground with grey text; and
    // a mid-grey ground with white text, on which black reads best (5.3:1
    // against 3.9:1) and neither warning colour reads.
    const DarkDesktop::Colours appearances[] = {
        {QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0)},
        {QColor(45, 45, 45), QColor(230, 230, 230)},
        {QColor(0x3c, 0x3f, 0x41), QColor(0xbb, 0xbb, 0xbb)},
        {QColor(0x80, 0x80, 0x80), QColor(0xff, 0xff, 0xff)},
    };
    for (const DarkDesktop::Colours &appearance : appearances) {
        const QString named = appearance.text.name() + QStringLiteral(" on ") + appearance.window.name();
        SCOPED_TRACE(named.toStdString());
        const DarkDesktop dark(appearance);
        std::set<std::string> faults;
        std::set<QString> windowsLooked;
        openEveryWindow(
            [&](double) {
                for (QWidget *open : QApplication::topLevelWidgets()) {
                    auto *window = qobject_cast<ToolWindow *>(open);
                    if (window == nullptr || !window->isVisible())
                        continue;
                    windowsLooked.insert(window->objectName());
                    for (const QString &fault : unreadableTexts(window))
                        faults.insert((window->objectName() + QStringLiteral(": ") + fault).toStdString());
                }
            },
            Fonts::DesktopOwn);
        EXPECT_TRUE(windowsLooked.count(QStringLiteral("WindowIntro")) == 1) << "the intro is looked at";
        for (const std::string &fault : faults)
            ADD_FAILURE() << fault;
    }
}
