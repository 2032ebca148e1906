// Canvas1: the transparent surface over the main window that receives the
// mouse wheel and the double click, and carries the scroll bar, the slider
// and its caption. The main window draws its plot beneath it.
#pragma once

#include <QWidget>

class QLabel;
class QScrollBar;
class QSlider;

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent);

    QScrollBar *ScrollBar1;
    QSlider *Slider1;
    QLabel *Label1;

signals:
    void painting(QPainter &painter);
    void wheelMoved(int horizontal, int vertical);
    void doublePressed();
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
