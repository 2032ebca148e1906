// WindowKs: the solubility constant window, the input window of the
// precipitation titrations 23 and 24. It edits one series at a time,
// Module1::no2: the solubility constant of a 1:1 salt as K or log K, the
// analyte and titrant concentrations and the initial volume, and whether
// the analyte and titrant curves are drawn. The curves themselves are
// computed by the renderer from the series it stores.
#pragma once

#include "windows/common/input_window.h"
#include "windows/common/series_record.h"

class WindowKs : public InputWindow, public SharedWindow<WindowKs, Tool::Ks> {
    Q_OBJECT
public:
    WindowKs();

    // The controls, by their design names, in creation order.
    QGroupBox *GroupBox2;
    QPushButton *PushButton2;
    QLineEdit *EditField1;
    QLineEdit *EditField8;
    QLineEdit *EditField12;
    QLineEdit *EditField2;
    QLabel *StaticText1;
    QCheckBox *CheckboxLogK;
    QLabel *StaticText9;
    QCheckBox *CheckboxmL;
    QLabel *StaticText15;
    QCheckBox *CheckboxAnalyte;
    QCheckBox *CheckboxTitrant;
    QLabel *StaticText3;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample;
    QLabel *StaticText8;
    QLabel *LabelExample;
    QLabel *LabelOverlay;
    QPushButton *PushButton3;
    QPushButton *PushButton1;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QPushButton *BevelButtonHelp;
    QPushButton *BevelButtonKeep;
    QLabel *Label9;
    QLabel *StaticText4;
    QLabel *StaticText2;

    void process() override;

protected:
    void storeSeries(int k) override;
    void retrieveSeries(int k) override;
    void configureForType() override;
    void clearFields() override;
    void refresh() override;
    void paint(Surface &g) override;

private:
    void createControls();
    void bindHandlers();

    // Handlers of the window's own controls; the standard ones (< >, Apply,
    // Close, help, keep, clear, Log K) are the base's.
    void CheckboxLogK_ValueChanged();
    // The constant's label, "Log K" or "K", as the Log K box shows it.
    void showConstantLabel();
    void CheckboxmL_ValueChanged();
    void CheckboxAnalyte_ValueChanged();
    void CheckboxTitrant_ValueChanged();
    void BevelButtonExample_Pressed();

    // Rows of the series record Kstext and the fields they keep.
    QList<SeriesRecord::Row> recordRows() const;
    void fillExample();
};
