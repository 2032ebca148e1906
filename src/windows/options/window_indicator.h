// WindowIndicator: the transition value of the indicator of a titration
// plot, per plot family, drawn by the titration plots as a band while
// Module1::ind is 1. Every edit takes effect at once; closing the window
// hides the band and clears the menu mark. Its caption names the value as
// the titration's axis does, -log of a concentration under corrections.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WindowIndicator : public ToolWindow, public SharedWindow<WindowIndicator, Tool::Indicator> {
    Q_OBJECT
public:
    WindowIndicator();

    // Asks the main window to redraw the band.
    void process();

    QPushButton *PushButton1;
    QLineEdit *EditField1;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QLabel *StaticText3;
    QLabel *LabelEnter;

protected:
    void Event_Opening() override;
    void Event_Closing() override;
    // The caption follows the series' corrections as a store changes them.
    void refreshControls() override;

private:
    void PushButton1_Pressed();
    void EditField1_TextChanged();

    void showCaptions();
    void placeUnderInputWindow();
};
