#include "input_window.h"

#include "state/module1.h"
#include "services/shell.h"
#include "render/surface.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

ProcessingOff::ProcessingOff()
{
    Module1::doprocess = false;
}

ProcessingOff::~ProcessingOff()
{
    Module1::doprocess = true;
}

InputWindow::InputWindow(Tool tool, const QString &title, int width, int height)
    : ToolWindow(Tools::openFlag(tool))
{
    setWindowTitle(title);
    setFixedSize(width, height);
}

void InputWindow::requestRepaint()
{
    refresh();
    update(drawnRegion());
}

bool InputWindow::event(QEvent *event)
{
    // Every repaint, whoever asked for it, starts here before any painting.
    if (event->type() == QEvent::UpdateRequest)
        refresh();
    return ToolWindow::event(event);
}

namespace {

// The design's sizes are points on a desktop whose system font has 13.
constexpr double designSystemFontSize = 13;

void scaleFont(QFont &font, int designSize)
{
    const double scale = designSize / designSystemFontSize;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
}

} // namespace

template <typename Control>
Control *InputWindow::place(Control *control, const Design &design)
{
    control->setObjectName(QString::fromLatin1(design.name));
    control->setGeometry(design.place);
    QFont font = control->font();
    font.setBold((design.style & Bold) != 0);
    font.setItalic((design.style & Italic) != 0);
    if (design.fontSize > 0)
        scaleFont(font, design.fontSize);
    control->setFont(font);
    if ((design.style & Shown) == 0)
        control->setVisible(false);
    // Only the fields are tab stops; the rest take the focus when clicked.
    control->setFocusPolicy(Qt::ClickFocus);
    return control;
}

QLabel *InputWindow::addLabel(const Design &design)
{
    QLabel *label = place(new QLabel(design.text, this), design);
    const bool multiLine = (design.style & MultiLine) != 0;
    label->setWordWrap(multiLine);
    Qt::Alignment across = Qt::AlignLeft;
    if ((design.style & Centred) != 0)
        across = Qt::AlignHCenter;
    else if ((design.style & RightAligned) != 0)
        across = Qt::AlignRight;
    label->setAlignment(across | (multiLine ? Qt::AlignTop : Qt::AlignVCenter));
    label->setFocusPolicy(Qt::NoFocus);
    if ((design.style & Warning) != 0) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setPalette(palette);
        warnings << label;
    }
    return label;
}

QLineEdit *InputWindow::addField(const Design &design)
{
    QLineEdit *field = place(new QLineEdit(design.text, this), design);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

QPushButton *InputWindow::addButton(const Design &design)
{
    return place(new QPushButton(design.text, this), design);
}

QCheckBox *InputWindow::addCheckBox(const Design &design)
{
    return place(new QCheckBox(design.text, this), design);
}

QRadioButton *InputWindow::addRadioButton(const Design &design)
{
    return place(new QRadioButton(design.text, this), design);
}

QGroupBox *InputWindow::addGroupBox(const Design &design)
{
    QGroupBox *group = place(new QGroupBox(design.text, this), design);
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

void InputWindow::setTabStops(const QList<QWidget *> &order)
{
    for (QWidget *stop : order)
        stop->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void InputWindow::placeBesideMain()
{
    const QRect main = Shell::mainWindowRect();
    int left = main.left() + main.width();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        left = std::min(left, screen->geometry().width() - width());
    left = std::max(left, 0);
    moveContentTo(left, main.top());
}

void InputWindow::placeLeftOf(const QWidget *partner)
{
    const QRect beside = partner->geometry();
    moveContentTo(std::max(beside.left() - width() - Module1::windowgapside, 0), beside.top());
}

void InputWindow::colourWarnings()
{
    if (!Shell::isDarkAppearance())
        return;
    for (QLabel *warning : warnings) {
        QPalette palette = warning->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 225, 0));
        warning->setPalette(palette);
    }
}

void InputWindow::setInk(Surface &g)
{
    if (Shell::isDarkAppearance())
        g.setColor(Qt::white);
}

void InputWindow::showSeriesCaption(const SeriesControls &controls, bool shown, const QString &intro)
{
    using Module1::no;
    using Module1::no2;
    if (shown)
        controls.caption->setText(intro + QString::number(no2) + QStringLiteral(" of ") +
                                  QString::number(no));
    controls.caption->setVisible(shown);
    controls.frame->setVisible(shown);
    controls.previous->setVisible(shown && no2 != 1);
    controls.next->setVisible(shown && no2 != no);
}

void InputWindow::setControlsVisible(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

void InputWindow::showControls(std::initializer_list<QWidget *> controls)
{
    setControlsVisible(controls, true);
}

void InputWindow::hideControls(std::initializer_list<QWidget *> controls)
{
    setControlsVisible(controls, false);
}

bool InputWindow::visible(const QWidget *control)
{
    return !control->isHidden();
}
