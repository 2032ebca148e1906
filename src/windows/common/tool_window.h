// What every floating tool window of the program shares: a tool window
// with a close box, 30-pixel push buttons, the "(keyboard = enter)" hint
// under the default button shown while the window is active, Enter pressing
// the default button, its open flag in the shared state, and placement
// beside the main window, and captions that fit their controls at any
// desktop font.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // openFlag: the window's open flag in the shared state, or nullptr.
    explicit ToolWindow(bool *openFlag = nullptr, QWidget *parent = nullptr);

    // Left edge so that the window's right edge lies windowgapside pixels
    // inside the main window's right edge, never left of the screen.
    void placeInsideMainRightEdge();

    // Moves the window so that its content (frame excluded) starts at left, top.
    void moveContentTo(int left, int top);

protected:
    // Makes every push button 30 pixels high, makes `button` the one Enter
    // presses and puts the hint 30 pixels below it.
    void setUpButtons(QPushButton *button, QLabel *enterHint);
    // The same, enlarging only the buttons listed (the small bottom-row
    // buttons of the input windows keep their height).
    void setUpButtons(QPushButton *button, QLabel *enterHint, const QList<QPushButton *> &enlarged);

    // The opening and closing handlers of a window.
    virtual void Event_Opening() {}
    virtual void Event_Closing() {}

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Fits each caption to its control; run before every repaint, so that
    // changed texts fit too.
    void fitCaptions();

    bool *openFlag;
    bool opened = false;
    QPushButton *defaultPushButton = nullptr;
    QLabel *hint = nullptr;
};
