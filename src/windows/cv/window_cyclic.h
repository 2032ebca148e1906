// WindowCyclic: "Electrochemical Parameters", the input window of the cyclic
// voltammetry plot (type 36). It keeps the fifteen parameter texts and the
// scan direction of one series at a time, Module1::no2, in Module1::cyclic
// exactly as typed, chooses the view (current against potential, potential
// against time, concentration profiles), the species of the profiles and
// the sign convention of the axes, and warns about unusable values. It
// computes nothing: the main window's drawing simulates from the texts.
#pragma once

#include "windows/common/input_window.h"

#include <array>

class QFrame;

class WindowCyclic : public InputWindow, public SharedWindow<WindowCyclic, Tool::Cyclic> {
    Q_OBJECT
public:
    WindowCyclic();

    // The controls, by their design names, in creation order. The three
    // radio-button sets are indexed as their members.
    QGroupBox *GroupBox2;
    QPushButton *PushButton2;
    QPushButton *PushButton3;
    QGroupBox *GroupBox5;
    std::array<QRadioButton *, 2> RadioButton1; // scan direction: rising, falling
    QPushButton *PushButton1;
    QLabel *StaticText0;
    QLineEdit *EditField5;
    QLineEdit *EditField12;
    QLineEdit *EditField1;
    QLineEdit *EditField2;
    QLabel *StaticText12;
    QLabel *StaticText5;
    QLabel *Label3; // the warning of the input checks
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample1;
    QLabel *StaticText2;
    QLabel *StaticText1;
    QLabel *StaticText13;
    QLabel *StaticText14;
    QLabel *StaticText15;
    QLineEdit *EditField15;
    QLineEdit *EditField14;
    QLineEdit *EditField13;
    QLabel *LabelExample;
    QGroupBox *GroupBox1;
    std::array<QRadioButton *, 3> RadioButton2; // view: i(V), V(t), C(x)
    QLabel *StaticText3;
    QLabel *StaticText4;
    QLineEdit *EditField3;
    QLabel *LabelOverlay;
    QPushButton *BevelButtonHelp;
    QLabel *Label6;
    QPushButton *PushButton4;
    QPushButton *BevelButtonExample2;
    QPushButton *BevelButtonExample4;
    QLabel *LabelEnter;
    QLabel *Label8;
    QCheckBox *CheckBoxIUPAC;
    QPushButton *BevelButtonKeep;
    QLabel *StaticText11;
    QLabel *StaticText10;
    QLabel *StaticText9;
    QLabel *StaticText8;
    QLabel *StaticText7;
    QLabel *StaticText6;
    QLineEdit *Editfield4;
    QLineEdit *EditField11;
    QLineEdit *EditField10;
    QLineEdit *EditField9;
    QLineEdit *EditField8;
    QLineEdit *EditField7;
    QLineEdit *EditField6;
    QPushButton *BevelButtonExample3;
    QLabel *Label5;
    QLabel *Label11;
    QPushButton *PushButton7;
    QLabel *Label9;
    QFrame *Separator1;
    QFrame *Separator2;
    QFrame *Separator3;
    QGroupBox *GroupBox6;
    std::array<QRadioButton *, 4> RadioButton3; // profile species; 3 all three offset

    // Parameter field n = 1..15 (the fourth is Editfield4).
    QLineEdit *parameterField(int n) const;

    void process() override;
    void overlay() override;

protected:
    void storeSeries(int k) override;
    void retrieveSeries(int k) override;
    void configureForType() override;
    void clearFields() override;
    void beforeKeep() override;
    void refresh() override;
    void paint(Surface &g) override;
    void Event_Closing() override;

private:
    void createControls();
    void bindHandlers();

    // Handlers of the window's own controls; < >, Apply, Close, help, keep
    // and clear are the base's.
    void RadioButton1_ValueChanged(int index);
    void RadioButton2_ValueChanged(int index);
    void RadioButton3_ValueChanged(int index);
    void CheckBoxIUPAC_ValueChanged();
    void PushButton7_Pressed();
    // "example 1" to "example 4" share one procedure.
    void BevelButtonExample_Pressed(int button);

    // The controls of a view, and the main window's time slider with it.
    void showView(int view);
    // The first input check that holds, or why the series cannot be
    // simulated; empty when the values are usable.
    QString checkMessage() const;
    void paintCaptions(Surface &g) const;
};
