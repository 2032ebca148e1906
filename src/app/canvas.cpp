#include "canvas.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

namespace {
// Distances of the controls from the edges they keep, from a 1024 x 768 layout.
constexpr int scrollBarRight = 1024 - 1006;
constexpr int sliderLeft = 666, sliderRight = 1024 - (666 + 256), sliderBottom = 768 - 468;
constexpr int labelBottom = 768 - 482;
} // namespace

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas1"));
    setFocusPolicy(Qt::NoFocus);

    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(10);
    ScrollBar1->setTracking(true);
    ScrollBar1->setGeometry(1006, 0, 15, 768);
    ScrollBar1->hide();

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 50);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::NoTicks);
    Slider1->setTracking(true);
    Slider1->setGeometry(666, 468, 256, 23);
    Slider1->hide();

    Label1 = new QLabel(QStringLiteral("0 seconds, 0 volts"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    Label1->setGeometry(666, 482, 256, 20);
    Label1->hide();
}

void Canvas::paintEvent(QPaintEvent *)
{
    // Only the drawing area is white; the menu bar and the controls on it
    // keep the desktop's colours.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    emit painting(painter);
}

void Canvas::wheelEvent(QWheelEvent *event)
{
    // The wheel's movement in steps of the scroll bar: three for each notch,
    // positive downwards.
    const QPoint steps = event->angleDelta() / 40;
    emit wheelMoved(steps.x(), -steps.y());
    event->accept();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent *)
{
    emit doublePressed();
}

void Canvas::resizeEvent(QResizeEvent *)
{
    const int w = width(), h = height();
    ScrollBar1->setGeometry(w - scrollBarRight, 0, ScrollBar1->width(), h);
    Slider1->setGeometry(sliderLeft, h - sliderBottom, std::max(0, w - sliderLeft - sliderRight),
                         Slider1->height());
    Label1->setGeometry(sliderLeft, h - labelBottom, std::max(0, w - sliderLeft - sliderRight),
                        Label1->height());
    emit resized();
}
