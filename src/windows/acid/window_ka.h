// WindowKa: the acid dissociation constants window. The input window of the
// acid-base plots 1 to 10 (the hydrogen-ion and alpha solves among them) and,
// titled "Ligand Acid Dissociation Constants", the ligand acid window of the
// metal-ligand types 13 to 19. It shows one equilibrium series at a time,
// Module1::no2, and keeps its state in its controls and the shared state.
#pragma once

#include "windows/common/input_window.h"
#include "windows/common/series_record.h"

#include <array>

class WindowKa : public InputWindow, public SharedWindow<WindowKa, Tool::Ka> {
    Q_OBJECT
public:
    WindowKa();

    void process() override;
    void retrieve(int k) override;
    void store(int k) override;
    void wDavies(int k) override;

    // Plausibility of the stored constants of the series shown, asked in a
    // caution box: true when a check failed and the user chose "Edit".
    // Kept for the record: Apply does not call it.
    bool CheckInput();

    // The controls, by their design names, in creation order.
    QLabel *StaticText1;
    QGroupBox *GroupBox2;
    QPushButton *PushButton2;
    QPushButton *PushButton3;
    QGroupBox *GroupBox1;
    std::array<QRadioButton *, 2> RadioButton1;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample2;
    QPushButton *BevelButtonHelp;
    QCheckBox *CheckboxKw;
    QLineEdit *EditField12;
    QLabel *StaticText15;
    QLineEdit *EditField11;
    QLabel *StaticText13;
    QLineEdit *EditField8;
    QLabel *StaticText9;
    std::array<QLineEdit *, 6> EditField2;
    QLineEdit *EditFieldKw;
    QCheckBox *Checkboxf;
    QLineEdit *EditField9;
    QLabel *StaticText14;
    QLabel *StaticText20;
    QLineEdit *EditField13;
    QLabel *StaticText11;
    QCheckBox *CheckboxLogK;
    QLabel *StaticText17;
    QLabel *StaticText7;
    QLabel *StaticText6;
    QLabel *StaticText5;
    QLabel *StaticText4;
    QLabel *StaticText3;
    QLabel *StaticText2;
    QLabel *StaticText8;
    QLineEdit *EditField10;
    QLabel *StaticText10;
    QLabel *LabelExample;
    QCheckBox *CheckboxBuffer;
    QCheckBox *CheckboxmL;
    QLabel *StaticText12;
    QPushButton *PushButton1;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QPushButton *BevelButtonKeep;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLineEdit *EditField1;
    QLabel *Label3;
    QPushButton *BevelButtonExample1;
    QPushButton *BevelButtonExample3;
    QLabel *LabelOverlay;
    QPushButton *PushButton6;

protected:
    void configureForType() override;
    void placeOnOpening() override;
    void applyProcess() override;
    void afterSeriesStep() override;
    void clearFields() override;
    void beforeKeep() override;
    bool offersSeriesCaption() const override;
    void paint(Surface &g) override;
    void refresh() override;

private:
    void createControls();
    void bindHandlers();

    // Handlers of the window's own controls; the standard ones (< >, Apply,
    // Close, help, keep, clear, f, Log K) are the base's.
    void RadioButton1_ValueChanged(int index);
    // "example 1" to "example 3": the three buttons share one procedure.
    void BevelButtonExample_Pressed(int button);
    void CheckboxKw_ValueChanged();
    void EditField11_TextChanged();
    void EditField13_TextChanged();
    void CheckboxBuffer_ValueChanged();
    void CheckboxmL_ValueChanged();
    void EditField1_TextChanged();
    void PushButton6_Pressed();

    // Steps of the methods above.
    // Rows of the series record Katext and the fields they keep.
    QList<SeriesRecord::Row> recordRows() const;
    void storeCorrections(int k);
    void selectRadioForType(int k);
    QString kwText(int k) const;
    void showHints();
    void showLigandFraction();
    void configureTitration();
    void configureSolve(bool alphaSolve);
    void configureLigandAcid();
    void fillAcidBase(int button);
    void fillLigandAcid(int button);
    void paintExampleKey(Surface &g);
    void paintChosenCaption(Surface &g);
};
