// WindowMessage: the help window. A fixed tool window that draws the help
// page of the current plot type on every paint, so that it follows the plot
// type while it stays open; it closes itself for the master-ion types,
// whose input window has no help.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

class QLabel;
class QPushButton;

class WindowMessage : public ToolWindow, public SharedWindow<WindowMessage, Tool::Message> {
    Q_OBJECT
public:
    WindowMessage();

    QLabel *Canvas1;
    QPushButton *PushButton1;
    QLabel *LabelEnter;

    void PushButton1_Pressed();

protected:
    void Event_Opening() override;
    // Draws the page of the current plot type, fitted inside the window
    // above the Close button.
    void paint(Surface &g) override;
};
