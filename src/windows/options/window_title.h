// WindowTitle: "Edit Plot Title and Data Note". One line of text applied to
// the plot title of the current plot type, to the data notes of the open
// input windows, or to both; for the metal-ligand types two more fields name
// the buffer complexation and the titrant protonation. Its fields follow the
// notes on a refresh request from an input window, never on a mere redraw,
// so that text being typed is not replaced.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowTitle : public ToolWindow, public SharedWindow<WindowTitle, Tool::Title> {
    Q_OBJECT
public:
    WindowTitle();

    // Writes the text as the notes and the title the switches ask for.
    void process();

    QLabel *StaticText1;
    QLineEdit *EditField1;
    QPushButton *PushButton1;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QCheckBox *CheckBoxOff;
    QLineEdit *EditField2;
    QLineEdit *EditField3;
    QLabel *StaticText40;
    QLabel *Label01;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox2;

protected:
    void Event_Opening() override;
    void Event_Closing() override;
    // The fields from the notes of the current plot type, on a refresh
    // request only, never on a mere redraw (a blinking cursor included), so
    // that text being typed is not replaced.
    void refreshControls() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void CheckBoxOff_ValueChanged();
    void CheckBox2_ValueChanged();
    void CheckBox3_ValueChanged();

    void fitHeightAndTabStops();
    void fillFromTitle();
    void writeNotes();
    void writeTitle();
    // The text as written: with the plain-text marker while formatting is off.
    QString marked(const QString &text) const;
};
