// WindowBaseSaturation: the soil base-saturation calculator. The base
// saturation and three exchange constants (as K or log K, by the window's
// own entry mode) give the fractions of the sites held as HX and AlX3 and
// the calcium exponent, recomputed at every keystroke. The texts outlive
// the window in the shared state.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowBaseSaturation : public ToolWindow, public SharedWindow<WindowBaseSaturation, Tool::BaseSaturation> {
    Q_OBJECT
public:
    WindowBaseSaturation();

    // Solves the exchange model from the fields into the shared state.
    void process();
    QPushButton *PushButton1;
    QLabel *StaticText8;
    QLineEdit *EditField1;
    QLineEdit *EditField3;
    QLineEdit *EditField4;
    QLineEdit *EditField5;
    QLabel *StaticText1;
    QLabel *StaticText22;
    QLabel *ImageWell1;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample;
    QPushButton *BevelButtonKeep;
    QLabel *LabelExample;
    QLabel *StaticText26;
    QCheckBox *CheckboxLogK;
    QLabel *LabelX;

protected:
    void Event_Opening() override;
    void Event_Closing() override;
    // Draws the row labels and the results.
    void paint(Surface &g) override;

private:
    void PushButton1_Pressed();
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed();
    void BevelButtonKeep_Pressed();
    void CheckboxLogK_ValueChanged();

    // The four texts into the shared state and back; not kept per series.
    void store();
    void retrieve();
    // The fields in the order of Module1::KBStext.
    std::array<QLineEdit *, 4> textFields() const;
    void fill(const QString &bs, const QString &k1, const QString &k2, const QString &k3);
    void showEntryMode();
    void paintRowLabels(Surface &g, int h);
    void paintCalcium(Surface &g, int h);
};
