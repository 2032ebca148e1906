// A window's layout at its own level: small plain windows with controls
// placed by hand, laid out by a layout pass of their own as the program's
// windows are, and the expected sizes worked out here from the font's and
// the style's own measures.
#include "support/desktop_font.h"

#include "windows/common/layout_pass.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QTextOption>
#include <functional>
#include <type_traits>
#include <memory>
#include <ostream>

namespace {

constexpr int smallestReadPixels = 9;

// A bare window whose controls a test places by hand, in window
// coordinates also inside a group box, each in the window's font.
class FitWindow : public QWidget {
public:
    explicit FitWindow(QSize size) { setFixedSize(size); }

    template <typename Control>
    Control *add(const char *name, QRect place, const QString &text, QWidget *inside = nullptr)
    {
        QWidget *parent = inside != nullptr ? inside : this;
        Control *control = make<Control>(text, parent);
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(place.translated(-parent->mapTo(this, QPoint(0, 0))));
        pass.watch(control);
        return control;
    }

    void fitTogether(const QList<QWidget *> &captions) { pass.fitTogether(captions); }
    void setEnterHint(QLabel *hint) { pass.setEnterHint(hint); }

protected:
    void showEvent(QShowEvent *) override { pass.windowShown(); }

private:
    template <typename Control>
    static Control *make(const QString &text, QWidget *parent)
    {
        if constexpr (std::is_same_v<Control, QFrame>) {
            // An upright sunken line.
            auto *line = new QFrame(parent);
            line->setFrameShadow(QFrame::Sunken);
            line->setFrameShape(QFrame::VLine);
            return line;
        } else {
            return new Control(text, parent);
        }
    }

    LayoutPass::Steps steps()
    {
        LayoutPass::Steps steps;
        // After the desktop's font changes, every control takes the
        // window's anew.
        steps.applyDesktopFont = [this] {
            for (QWidget *control : findChildren<QWidget *>())
                control->setFont(QFont());
        };
        return steps;
    }

    LayoutPass pass{this, steps()};
};

int pixels(const QWidget *control)
{
    return QFontInfo(control->font()).pixelSize();
}

int textWidth(const QWidget *control, const QString &text)
{
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

// Whether `text` in `control`'s font is the largest, down from `own`
// pixels, that is at most `room` wide: it fits, and a pixel more would not
// (sizes are rounded, so either may miss by a pixel).
void expectLargestWithin(const QWidget *control, const QString &text, int room, int own)
{
    const int shown = pixels(control);
    EXPECT_LE(textWidth(control, text), room + 1) << shown << " px";
    if (shown < own) {
        QFont larger = control->font();
        larger.setPixelSize(shown + 1);
        EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text), room - 1) << shown << " px";
    }
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

void typeInto(QLineEdit *field, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        settle();
    }
}

void pressReturn(QLineEdit *field)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    settle();
}

// The room a field shows its text in, as its style gives it, less the two
// pixels a field keeps either side of its text.
int fieldRoom(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4;
}

// How far right of the start of its room the field drew its first
// character when it last painted. The cursor rectangle keeps the scroll of
// that paint; an empty field of the same font and size, never scrolled,
// gives the rectangle of a cursor at the room's start.
int drawnTextStart(const QLineEdit *field)
{
    QLineEdit unscrolled;
    unscrolled.setFont(field->font());
    unscrolled.resize(field->size());
    const auto cursorLeft = [](const QLineEdit *edit) {
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    return cursorLeft(field) - cursorLeft(&unscrolled) - textWidth(field, field->text().left(field->cursorPosition()));
}

// A click as the window system gives it: the focus first, then the button.
void click(QWidget *control)
{
    control->setFocus(Qt::MouseFocusReason);
    const QPointF inside(control->width() / 2, control->height() / 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, inside, control->mapToGlobal(inside), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &event);
        settle();
    }
}

// How the user leaves a field typed in.
enum class Leaving { Tab, ReturnThenClick, ReturnThenAnotherWindow };

void leave(QLineEdit *field, QLineEdit *other, QWidget *anotherWindow, Leaving leaving)
{
    if (leaving == Leaving::Tab) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(field, &tab);
        settle();
        return;
    }
    pressReturn(field);
    if (leaving == Leaving::ReturnThenClick) {
        click(other);
        return;
    }
    anotherWindow->show();
    QApplication::setActiveWindow(anotherWindow);
    settle();
}

// A text typed into a field too narrow for it at any size read: once the
// focus has left, the field shows the text's start, a sign included.
void checkFieldLeft(FitWindow &w, const QString &text, int width, Leaving leaving)
{
    // A large desktop font: the text is typed larger than it shows.
    const DesktopFont desktop(13);
    auto *field = w.add<QLineEdit>("Typed", {10, 10, width, 22}, QString());
    auto *other = w.add<QLineEdit>("Other", {10, 40, 80, 22}, QString());
    w.show();
    QApplication::setActiveWindow(&w);
    field->setFocus();
    settle();
    typeInto(field, text);
    QWidget plot;
    leave(field, other, &plot, leaving);
    ASSERT_FALSE(field->hasFocus());
    EXPECT_EQ(pixels(field), smallestReadPixels);
    EXPECT_NEAR(drawnTextStart(field), 0, 1)
        << "cursor at " << field->cursorPosition() << " of " << text.size();
    if (leaving == Leaving::ReturnThenAnotherWindow) {
        // Back in the window, typing goes on where it stopped.
        QApplication::setActiveWindow(&w);
        settle();
        ASSERT_TRUE(field->hasFocus());
        EXPECT_EQ(field->cursorPosition(), text.size());
    }
}

struct FitCase {
    const char *name;
    // Builds the window's controls, shows it and checks what it shows.
    std::function<void(FitWindow &window)> check;
};

// A long caption and a short one laid over its end, made in either order:
// the long one ends where the short one's text starts.
void checkOverlappingLabels(FitWindow &w, bool shortOneFirst)
{
    const QString longCaption = QStringLiteral("Concentration of the acid");
    const auto addShort = [&] { return w.add<QLabel>("Second", {150, 10, 60, 20}, QStringLiteral("mol/L")); };
    QLabel *second = shortOneFirst ? addShort() : nullptr;
    auto *first = w.add<QLabel>("First", {10, 10, 200, 20}, longCaption);
    if (!shortOneFirst)
        second = addShort();
    const int own = pixels(first);
    w.show();
    settle();
    expectLargestWithin(first, longCaption, 140, own);
    EXPECT_EQ(pixels(second), own);
}

// A long caption with an upright sunken line across its end, the line
// `lineWidth` and its middle line `midLineWidth` thick. The line stands
// where the caption a pixel below its own size reaches a pixel into it: a
// line measured a pixel thinner would let the caption show at that size.
void checkLabelOverSunkenLine(FitWindow &w, int lineWidth, int midLineWidth)
{
    const QString caption = QStringLiteral("Concentration of the weak acid, mol/L");
    auto *label = w.add<QLabel>("Caption", {10, 10, 280, 20}, caption);
    auto *separator = w.add<QFrame>("Line", {0, 0, 35, 50}, QString());
    separator->setLineWidth(lineWidth);
    separator->setMidLineWidth(midLineWidth);
    const int own = pixels(label);
    QFont larger = label->font();
    larger.setPixelSize(own - 1);
    // A text may touch a line by a pixel, not reach into it.
    const int lineLeft = 10 + QFontMetrics(larger).horizontalAdvance(caption) - 1;
    // A sunken line is drawn two line widths and its middle line thick,
    // centred across the frame.
    const int thickness = 2 * lineWidth + midLineWidth;
    const QRect frame = separator->frameRect();
    separator->move(lineLeft - (frame.left() + frame.width() / 2 - thickness / 2), 0);
    w.show();
    settle();
    // The text ends a pixel clear of the line.
    expectLargestWithin(label, caption, lineLeft - 1 - 10, own);
    EXPECT_LT(pixels(label), own - 1);
}

const FitCase fitCases[] = {
    {"TwoLabelsOverlapping", [](FitWindow &w) { checkOverlappingLabels(w, false); }},
    {"TwoLabelsOverlappingTheLaterOneFirst", [](FitWindow &w) { checkOverlappingLabels(w, true); }},
    {"CaptionsThatBelongTogether",
     [](FitWindow &w) {
         // Two lines of one caption, closer than a line of the desktop font,
         // and a radio set whose last caption is too long for its room.
         auto *upper = w.add<QLabel>("Upper", {5, 3, 109, 17}, QStringLiteral("Master ion name"));
         auto *lower = w.add<QLabel>("Lower", {5, 14, 109, 17}, QStringLiteral("and charge"));
         auto *first = w.add<QRadioButton>("First", {5, 50, 90, 20}, QStringLiteral("rising"));
         auto *second = w.add<QRadioButton>("Second", {100, 50, 70, 20}, QStringLiteral("falling potential"));
         w.fitTogether({upper, lower});
         w.fitTogether({first, second});
         const int own = pixels(upper);
         w.show();
         settle();
         EXPECT_EQ(pixels(upper), pixels(lower));
         EXPECT_LT(pixels(upper), own);
         // The lower line starts below the upper one's text.
         const QFontMetrics metrics(upper->font());
         const int upperBottom = 3 + (17 + metrics.height()) / 2;
         const int lowerTop = 14 + (17 - metrics.height()) / 2;
         EXPECT_LE(upperBottom, lowerTop + 1);
         EXPECT_EQ(pixels(first), pixels(second));
         EXPECT_LT(pixels(first), own);
     }},
    {"AWrappedCaptionBreaksOnlyBetweenWords",
     [](FitWindow &w) {
         // At the desktop's size, wide enough for the caption up to the
         // slash but not for its last letter, where it could break.
         const QString caption = QStringLiteral("Total analyte, mol/L");
         const int width = QFontMetrics(w.font()).horizontalAdvance(QStringLiteral("Total analyte, mol/")) + 2;
         auto *label = w.add<QLabel>("Wrapped", {10, 10, width, 40}, caption);
         label->setWordWrap(true);
         label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
         w.show();
         settle();
         QTextLayout layout(caption, label->font(), label);
         QTextOption option;
         option.setWrapMode(QTextOption::WordWrap);
         layout.setTextOption(option);
         layout.beginLayout();
         for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
             line.setLineWidth(width);
             const int end = line.textStart() + line.textLength();
             EXPECT_TRUE(end == caption.size() || caption.at(end - 1).isSpace())
                 << caption.left(end).toStdString() << " at " << pixels(label) << " px";
         }
         layout.endLayout();
     }},
    {"PushButtonsSideBySide",
     [](FitWindow &w) {
         // Two buttons edge to edge, each caption a space clear of its frame.
         auto *first = w.add<QPushButton>("First", {10, 10, 66, 20}, QStringLiteral("example 1"));
         auto *second = w.add<QPushButton>("Second", {76, 10, 66, 20}, QStringLiteral("example 2"));
         w.show();
         settle();
         for (const QPushButton *button : {first, second}) {
             QStyleOptionButton option;
             option.initFrom(button);
             const int room =
                 button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
             const QFontMetrics metrics(button->font());
             EXPECT_LE(metrics.horizontalAdvance(button->text()) + metrics.horizontalAdvance(QLatin1Char(' ')),
                       room + 1)
                 << pixels(button) << " px";
         }
     }},
    {"ACaptionPastTheWindowsEdge",
     [](FitWindow &w) {
         const QString caption = QStringLiteral("Buffer base form, mol/L");
         w.setFixedSize(150, 100);
         auto *label = w.add<QLabel>("Caption", {10, 10, 400, 20}, caption);
         const int own = pixels(label);
         w.show();
         settle();
         // It ends before the window's last pixel column (x 149).
         expectLargestWithin(label, caption, 148 - 10 - 1, own);
         EXPECT_LT(10 + textWidth(label, caption), 150);
     }},
    {"ACaptionThatOnlyTheEdgesClearanceStepsDown",
     [](FitWindow &w) {
         // At its own size the caption would end on the window's last pixel
         // column; it keeps two pixels clear of the edge.
         const QString caption = QStringLiteral("Buffer base form, mol/L");
         auto *label = w.add<QLabel>("Caption", {10, 10, 400, 20}, caption);
         const int own = pixels(label);
         const int width = 10 + textWidth(label, caption);
         w.setFixedSize(width, 100);
         w.show();
         settle();
         EXPECT_LT(pixels(label), own);
         expectLargestWithin(label, caption, width - 2 - 10, own);
     }},
    {"ALabelOverASunkenSeparatorLine", [](FitWindow &w) { checkLabelOverSunkenLine(w, 1, 0); }},
    {"ALabelOverAThickSunkenSeparatorLine", [](FitWindow &w) { checkLabelOverSunkenLine(w, 3, 2); }},
    {"ACaptionOverASmallerNoteOnOneLeftEdge",
     [](FitWindow &w) {
         // A heading at the desktop's size over a note in a smaller font of
         // its own, too long for its room: they read apart, so the note
         // steps down alone.
         const QString heading = QStringLiteral("Scan rate");
         const QString note = QStringLiteral("Normally unchanged (clear resets)");
         auto *above = w.add<QLabel>("Heading", {10, 10, 200, 20}, heading);
         const int own = pixels(above);
         // Room for the note at a pixel below its own size.
         QFont smaller = above->font();
         smaller.setPixelSize(own - 3);
         const int room = QFontMetrics(smaller).horizontalAdvance(note) + 1;
         auto *below = w.add<QLabel>("Note", {10, 32, room, 20}, note);
         smaller.setPixelSize(own - 2);
         below->setFont(smaller);
         w.show();
         settle();
         EXPECT_EQ(pixels(above), own);
         expectLargestWithin(below, note, room, own - 2);
         EXPECT_LT(pixels(below), own - 2);
     }},
    {"CheckBoxesInAColumn",
     [](FitWindow &w) {
         // One left edge: the longer caption steps down, and the shorter
         // one with it. A check box on another edge keeps its own size.
         const QString longer = QStringLiteral("Plot the titrant's curve");
         auto *first = w.add<QCheckBox>("Analyte", {10, 10, 110, 20}, QStringLiteral("Plot analyte"));
         auto *second = w.add<QCheckBox>("Titrant", {10, 40, 110, 20}, longer);
         auto *apart = w.add<QCheckBox>("Apart", {150, 10, 110, 20}, QStringLiteral("Log K"));
         const int own = pixels(first);
         w.show();
         settle();
         EXPECT_LT(pixels(second), own);
         EXPECT_EQ(pixels(first), pixels(second));
         EXPECT_EQ(pixels(apart), own);
     }},
    {"ACaptionInAGroupBoxSetAfterTheWindowShows",
     [](FitWindow &w) {
         auto *box = w.add<QGroupBox>("Box", {10, 10, 200, 60}, QString());
         auto *label = w.add<QLabel>("Caption", {20, 30, 120, 20}, QStringLiteral("pH"), box);
         const int own = pixels(label);
         w.show();
         settle();
         const QString caption = QStringLiteral("Chosen concentration");
         label->setText(caption);
         settle();
         expectLargestWithin(label, caption, 120, own);
         EXPECT_LT(pixels(label), own);
     }},
    {"TheEnterHintWhereItHasRoomUnderItsButton",
     [](FitWindow &w) {
         w.add<QPushButton>("Apply", {100, 10, 80, 30}, QStringLiteral("Apply"));
         auto *hint = w.add<QLabel>("LabelEnter", {90, 40, 109, 15}, QStringLiteral("(keyboard = enter)"));
         hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
         // The hint's line starts at 40: a field 4 pixels below leaves no
         // room for it.
         auto *below = w.add<QLineEdit>("Below", {100, 44, 80, 22}, QString());
         w.setEnterHint(hint);
         w.show();
         QApplication::setActiveWindow(&w);
         settle();
         EXPECT_FALSE(hint->isVisible());
         below->move(100, 70);
         settle();
         EXPECT_TRUE(hint->isVisible());
     }},
    {"ACheckBoxCaptionPastItsGroupFrame",
     [](FitWindow &w) {
         const QString caption = QStringLiteral("logarithmic concentration");
         auto *box = w.add<QGroupBox>("Style", {10, 10, 150, 60}, QStringLiteral("Plot style"));
         auto *check = w.add<QCheckBox>("Log", {20, 35, 250, 20}, caption, box);
         const int own = pixels(check);
         w.show();
         settle();
         QStyleOptionButton option;
         option.initFrom(check);
         const int start = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).left();
         QStyleOptionGroupBox frame;
         frame.initFrom(box);
         frame.text = box->title();
         frame.subControls = QStyle::SC_GroupBoxFrame;
         const int inside = box->style()->subControlRect(QStyle::CC_GroupBox, &frame, QStyle::SC_GroupBoxFrame, box)
                                .right() - 1;
         // Window coordinates: the box at 10, the check box 10 inside it.
         expectLargestWithin(check, caption, 10 + inside - (20 + start), own);
     }},
    {"AFieldTooNarrowForItsText",
     [](FitWindow &w) {
         auto *field = w.add<QLineEdit>("Narrow", {10, 10, 80, 22}, QString());
         auto *tooLong = w.add<QLineEdit>("TooLong", {10, 40, 40, 22}, QString());
         const int own = pixels(field);
         w.show();
         settle();
         // Texts the program sets.
         const QString text = QStringLiteral("0.000012345");
         field->setText(text);
         tooLong->setText(QStringLiteral("0.00001234567891234"));
         settle();
         expectLargestWithin(field, text, fieldRoom(field), own);
         EXPECT_LT(pixels(field), own);
         // Too long at any size read: the smallest, showing its start.
         EXPECT_EQ(pixels(tooLong), smallestReadPixels);
         EXPECT_EQ(tooLong->cursorPosition(), 0);
     }},
    {"AFieldsAndALabelsTextsSetTogether",
     [](FitWindow &w) {
         // The field's text is fitted on its own; the caption set after it
         // still has the whole window laid out anew.
         auto *field = w.add<QLineEdit>("Field", {10, 10, 80, 22}, QString());
         auto *label = w.add<QLabel>("Caption", {10, 40, 120, 20}, QStringLiteral("pH"));
         const int own = pixels(label);
         w.show();
         settle();
         const QString caption = QStringLiteral("Chosen concentration");
         field->setText(QStringLiteral("0.000012345"));
         label->setText(caption);
         settle();
         EXPECT_LT(pixels(field), own);
         expectLargestWithin(label, caption, 120, own);
         EXPECT_LT(pixels(label), own);
     }},
    {"TheFocusedFieldBeingTypedIn",
     [](FitWindow &w) {
         auto *field = w.add<QLineEdit>("Typed", {10, 10, 80, 22}, QString());
         w.add<QLineEdit>("Other", {10, 40, 80, 22}, QString());
         const int own = pixels(field);
         w.show();
         QApplication::setActiveWindow(&w);
         field->setFocus();
         settle();
         const QString text = QStringLiteral("0.000012345");
         typeInto(field, text);
         // The font stays under the cursor while typing.
         EXPECT_EQ(pixels(field), own);
         EXPECT_EQ(field->cursorPosition(), text.size());
         // Once editing ends, the text fits.
         pressReturn(field);
         expectLargestWithin(field, text, fieldRoom(field), own);
         EXPECT_LT(pixels(field), own);
     }},
    {"ASignedNumberLeftWithTab",
     [](FitWindow &w) { checkFieldLeft(w, QStringLiteral("-0.25"), 25, Leaving::Tab); }},
    {"ASignedNumberLeftWithReturnThenAClick",
     [](FitWindow &w) { checkFieldLeft(w, QStringLiteral("-0.25"), 25, Leaving::ReturnThenClick); }},
    {"ALongFormulaLeftWithTab",
     [](FitWindow &w) { checkFieldLeft(w, QStringLiteral("{CH2N(CH2COO)2}2-4"), 70, Leaving::Tab); }},
    {"ALongFormulaLeftWithReturnThenAClick",
     [](FitWindow &w) { checkFieldLeft(w, QStringLiteral("{CH2N(CH2COO)2}2-4"), 70, Leaving::ReturnThenClick); }},
    {"ASignedNumberLeftForAnotherWindowAndBack",
     [](FitWindow &w) { checkFieldLeft(w, QStringLiteral("-0.25"), 25, Leaving::ReturnThenAnotherWindow); }},
    {"AWindowShownAgainAfterTheDesktopFontChanges",
     [](FitWindow &w) {
         const QString caption = QStringLiteral("Total concentration");
         auto *label = w.add<QLabel>("Caption", {10, 10, 160, 20}, caption);
         const auto shownAt = [&](double points) {
             const DesktopFont desktop(points);
             w.show();
             settle();
             const int own = QFontInfo(QApplication::font()).pixelSize();
             expectLargestWithin(label, caption, 160, own);
             const int shown = pixels(label);
             w.hide();
             settle();
             return std::pair(own, shown);
         };
         const auto [smallOwn, small] = shownAt(9);
         EXPECT_EQ(small, smallOwn);
         const auto [largeOwn, large] = shownAt(20);
         EXPECT_LT(large, largeOwn);
         EXPECT_GT(large, small);
         // And back: the caption grows back to the desktop's size.
         EXPECT_EQ(shownAt(9).second, smallOwn);
     }},
};

void PrintTo(const FitCase &fitCase, std::ostream *out)
{
    *out << fitCase.name;
}

class WindowFit : public testing::TestWithParam<FitCase> {};

} // namespace

TEST_P(WindowFit, ShowsEveryCaptionWholeAtTheLargestSizeThatFits)
{
    // A desktop font whose captions fit the hand-placed rooms only in part.
    const DesktopFont desktop(10);
    auto window = std::make_unique<FitWindow>(QSize(300, 100));
    GetParam().check(*window);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowFit, testing::ValuesIn(fitCases),
                         [](const testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });
