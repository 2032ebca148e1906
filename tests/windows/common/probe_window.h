// A small input window on the common base, with one control of each
// standard kind, two charges and three constants, that records what the
// base asks of it; the base's behaviour is tested once through it.
#pragma once

#include "windows/common/input_window.h"

#include <QStringList>
#include <array>

class ProbeWindow : public InputWindow, public SharedWindow<ProbeWindow, Tool::K> {
    Q_OBJECT
public:
    ProbeWindow();

    void process() override;

    QStringList calls;
    bool offersCaption = true;
    QList<Tool> partners; // placed beside the first open one

    QLabel *StaticText1;
    std::array<QLineEdit *, 3> EditField2;
    QLineEdit *EditField3; // charge 1
    QLineEdit *EditField4; // charge 2
    QLineEdit *EditField5; // ionic strength, an activity field
    QCheckBox *Checkboxf;
    QCheckBox *CheckboxLogK;
    QLabel *Label1; // a warning
    QLabel *LabelOverlay;
    QGroupBox *GroupBox1;
    QPushButton *PushButton1; // Close
    QPushButton *PushButton2; // <
    QPushButton *PushButton3; // >
    QPushButton *PushButton4; // Apply
    QLabel *LabelEnter;
    QPushButton *BevelButtonHelp;
    QPushButton *BevelButtonKeep;
    QPushButton *BevelButtonClear;

protected:
    void storeSeries(int k) override;
    void retrieveSeries(int k) override;
    void configureForType() override;
    void placeOnOpening() override { placeBesideFirstOpen(partners); }
    void clearFields() override;
    void beforeKeep() override;
    bool offersSeriesCaption() const override { return offersCaption; }
};
