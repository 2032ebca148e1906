// WindowDavies: "Activity Corrections". A typed ionic strength becomes that
// of the shown series, and the Davies coefficients of the charges 0 to 5 and
// the water ion product corrected with them are shown at once. A strength
// that is negative or not a finite number is refused: nothing is stored and
// the results stay blank.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class WindowDavies : public ToolWindow, public SharedWindow<WindowDavies, Tool::Davies> {
    Q_OBJECT
public:
    WindowDavies();

    // The coefficient table into the result fields.
    void process();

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

    // The typed ionic strength, or nothing when it is refused.
    std::optional<float> chosenStrength() const;
    // Stores an accepted strength for the shown series and computes its
    // coefficients; false when the strength is refused.
    bool applyChosenStrength();
    void clearResults();
};
