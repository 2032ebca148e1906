// WindowIntro: the first window the user sees, also the about window: the
// program icon, what the program plots, usage notes and the version line,
// with OK (shows the main window) and Quit.
#pragma once

#include "windows/common/tool_window.h"

class QLabel;
class QPushButton;

class WindowIntro : public ToolWindow {
    Q_OBJECT
public:
    WindowIntro();

    QLabel *Canvas1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
    QLabel *LabelEnter;

protected:
    void Event_Opening() override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Keeps the black labels readable on a light or dark desktop.
    void followAppearance();
    void PushButton1_Pressed();
    void PushButton2_Pressed();
};

// The shared instance: creates and shows the window when none is open.
WindowIntro *windowIntro();
