// WindowKf: the metal-ligand formation constants window, the input window of
// the metal-ligand plots 11 to 19 (the delta-fraction and free-ligand solves
// among them). The ligand's acid constants come from the acid window, a
// second ligand or buffer from the second-ligand window. It shows one
// equilibrium series at a time, Module1::no2, and keeps its state in its
// controls and the shared state.
#pragma once

#include "windows/common/input_window.h"
#include "windows/common/series_record.h"

#include <array>

class WindowKf : public InputWindow, public SharedWindow<WindowKf, Tool::Kf> {
    Q_OBJECT
public:
    WindowKf();

    // The controls, by their design names, in creation order.
    QLabel *Label5;
    QLabel *StaticText1;
    QGroupBox *GroupBox2;
    QPushButton *PushButton2;
    QPushButton *PushButton3;
    QLabel *StaticText8;
    QLineEdit *EditField1;
    QLineEdit *EditField8;
    QLineEdit *EditField13;
    QLineEdit *EditField12;
    std::array<QLineEdit *, 6> EditField2;
    QLineEdit *EditField10;
    QCheckBox *CheckboxLogK;
    QLabel *StaticText9;
    QLabel *StaticText10;
    QLabel *StaticText11;
    QPushButton *PushButton5;
    QLabel *StaticText13;
    QCheckBox *CheckboxmL;
    QGroupBox *GroupBox1;
    std::array<QRadioButton *, 2> RadioButton1;
    QLabel *StaticText14;
    QLabel *StaticText15;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample2;
    QCheckBox *Checkboxf;
    QLineEdit *EditField14;
    QLineEdit *EditField15;
    QLabel *StaticText17;
    QLabel *StaticText18;
    QLineEdit *EditField16;
    QLabel *StaticText19;
    QPushButton *BevelButtonKeep;
    QLabel *StaticText7, *StaticText6, *StaticText5, *StaticText4, *StaticText3, *StaticText2;
    QLineEdit *EditField9;
    QPushButton *PushButton6;
    QPushButton *BevelButtonHelp;
    QLabel *LabelExample;
    QLabel *LabelOverlay;
    QPushButton *PushButton1;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QLabel *Label8;
    QLabel *StaticText20;
    QLabel *Label9;
    QLabel *Label4;
    QLabel *Label10;
    QCheckBox *CheckboxpL;
    QPushButton *BevelButtonExample1;
    QPushButton *BevelButtonExample3;
    QPushButton *PushButton7;
    QPushButton *BevelButtonExample4;
    QPushButton *BevelButtonExample5;

    void process() override;
    // Also names the pH of the ligand's fraction for the corrections as
    // they now stand.
    void wDavies(int k) override;

protected:
    void storeSeries(int k) override;
    void retrieveSeries(int k) override;
    void configureForType() override;
    void finishOpening() override { process(); }
    void applyProcess() override;
    void clearFields() override;
    void afterSeriesStep() override;
    void refresh() override;
    bool offersSeriesCaption() const override;
    void paint(Surface &g) override;

private:
    // The design table, then the handlers of the window's own controls.
    void createControls();
    void bindHandlers();

    // Handlers of the window's own controls; the standard ones (< >, Apply,
    // Close, help, keep, clear, f, Log K) are the base's.
    void CheckboxpL_ValueChanged();
    void CheckboxmL_ValueChanged();
    void RadioButton1_ValueChanged(int index);
    void EditField1_TextChanged();
    void EditField14_TextChanged();
    void EditField16_TextChanged();
    void PushButton5_Pressed();
    void PushButton6_Pressed();
    void PushButton7_Pressed();
    // "example 1" to "example 5": the five buttons share one procedure.
    void BevelButtonExample_Pressed(int button);

    // Steps of the methods above.
    // Rows of the series record Kftext and the fields they keep.
    QList<SeriesRecord::Row> recordRows() const;
    void storeNumbers(int k);
    void storePHText(int k);
    void placeDeltaCursor();
    void selectPlotStyle(int k);
    void configureConcentrations();
    void configureLigandAcid();
    void configureTitration();
    void fillExample(int button);
};
