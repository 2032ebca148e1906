// WindowDavies: "Activity Corrections". It shows the ionic strength of the
// series shown, the Davies coefficients of the charges 0 to 5, and the
// series' water ion product in concentrations, its Kw over f1 squared. A typed strength becomes the
// series' and is worked out as every input of the series is (series_inputs);
// one beyond the range of the equation, negative or not a number is
// refused: nothing is stored, the results stay blank, and the message says
// why once the editing ends.
#pragma once

#include "windows/common/companion.h"
#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class WindowDavies : public ToolWindow, public Companion, public SharedWindow<WindowDavies, Tool::Davies> {
    Q_OBJECT
public:
    WindowDavies();

    // The coefficients of the strength shown into the result fields.
    void process() override;
    // The strength of series k into its field.
    void retrieve(int k) override;

    QPushButton *PushButton1;
    QLabel *StaticText10;
    QLineEdit *EditField4;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonKeep;
    QLineEdit *EditField3;
    std::array<QLineEdit *, 6> EditField1;
    QLabel *StaticText3;
    std::array<QLabel *, 6> StaticText1;
    QLabel *StaticText8;
    QLabel *StaticText9;
    QLabel *ImageWell1;
    QLabel *StaticText80;
    QPushButton *BevelButtonExample;
    QLabel *LabelExample;

protected:
    void Event_Opening() override;
    void Event_Closing() override;
    // Draws the row captions f0 to f5 and Kw.
    void paint(Surface &g) override;

private:
    void PushButton1_Pressed();
    void BevelButtonClear_Pressed();
    void BevelButtonKeep_Pressed();
    void EditField3_TextChanged();
    void BevelButtonExample_Pressed();

    void clearResults();
};
