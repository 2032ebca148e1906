// WindowEData: "Cyclic Voltammetry Data", the table of the simulated
// voltammograms (index, seconds, applied volts and current of every time
// step of every series), filled by each drawing of the plot while it is
// open. It computes nothing itself.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

class CyclicTableModel;
class QPushButton;
class QTableView;

class WindowEData : public ToolWindow, public SharedWindow<WindowEData, Tool::EData> {
    Q_OBJECT
public:
    WindowEData();

    // The table's cells, tab between columns and a line feed after each row.
    QString text() const;

    QTableView *Listbox1;
    QPushButton *PushButton1;

protected:
    void Event_Opening() override;
    void Event_Closing() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PushButton1_Pressed();

    CyclicTableModel *model;
};
