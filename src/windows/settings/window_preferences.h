// WindowPreferences: "Settings Preferences", the live editor of the drawing
// and output settings of the shared state (line thickness, font-size step,
// resolution, saving factor, main window size, time stamp, beep, plot type
// on the plot). Every change is applied at once; nothing is saved.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

#include <QSize>
#include <initializer_list>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class WindowPreferences : public ToolWindow, public SharedWindow<WindowPreferences, Tool::Preferences> {
    Q_OBJECT
public:
    WindowPreferences();

    // The rows of the window-size pop-up and the size each sets; the last
    // row, "non-standard", sets none.
    static const std::vector<QString> &sizeRows();
    static QSize rowSize(int row);
    // The row that names a main window of this size.
    static int rowFor(QSize size);

    QPushButton *PushButton1;
    QGroupBox *GroupBox1;
    QLabel *StaticText3;
    std::vector<QRadioButton *> RadioButton1;
    QGroupBox *GroupBox2;
    QLabel *StaticText4;
    std::vector<QRadioButton *> RadioButton2;
    QGroupBox *GroupBox3;
    QLabel *StaticText5;
    QLabel *Label1;
    std::vector<QRadioButton *> RadioButton3;
    QCheckBox *CheckBoxTimestamp;
    QLabel *StaticText8;
    QCheckBox *CheckBoxTrack;
    QComboBox *PopupMenu1;
    QLabel *Label2;
    QCheckBox *CheckBoxSilent;
    QPushButton *PushButton2;
    QLabel *Label9;
    QLabel *LabelEnter;
    QGroupBox *GroupBox4;
    std::vector<QRadioButton *> RadioButton4;
    QLabel *Label8;
    QCheckBox *CheckBoxType;

protected:
    void Event_Opening() override;
    void Event_Closing() override;

private:
    // One member of a row of radio buttons: its caption, left edge and width.
    struct RadioMember {
        const char *caption;
        int left;
        int width;
    };
    void createControls();
    // A row of radio buttons in a group box, at `top` in the window.
    void buildRadioRow(QGroupBox *group, std::vector<QRadioButton *> &set,
                       std::initializer_list<RadioMember> members, int top);
    void bindHandlers();

    void RadioButton1_ValueChanged(int k);
    void RadioButton2_ValueChanged(int k);
    void RadioButton3_ValueChanged(int k);
    void RadioButton4_ValueChanged(int k);
    void PopupMenu1_SelectionChanged();
    void CheckBoxSilent_ValueChanged();
    void PushButton2_Pressed();
};
