// WindowBufferKf: the second-ligand window, companion of the metal window.
// For the plots against pL (types 11 and 12) it holds another ligand of the
// metal; for the other metal-ligand types a pH buffer whose base form also
// binds the metal. It works its constants out as series 0 of the shared
// state and hands the other formation function of the metal to the metal
// window and the buffer pH to the acid and metal windows. Its texts are
// kept per series in Module1::Kfbtext.
#pragma once

#include "windows/common/input_window.h"
#include "windows/common/series_record.h"

#include <optional>

class WindowBufferKf : public InputWindow, public SharedWindow<WindowBufferKf, Tool::BufferKf> {
    Q_OBJECT
public:
    WindowBufferKf();

    void process() override;
    void store(int k) override;
    void retrieve(int k) override;
    void wDavies(int k) override;
    // The window shows no series caption: it follows the metal window's series.
    void overlay() override {}

    // The controls, by their design names, in creation order.
    QPushButton *PushButton1;
    QLabel *StaticText8;
    QLineEdit *EditField1;
    QLineEdit *EditField2;
    QLineEdit *EditField3;
    QLineEdit *EditField4;
    QLineEdit *EditField5;
    QCheckBox *CheckboxLogK;
    QLabel *StaticText1;
    QLabel *StaticText9;
    QLabel *StaticText10;
    QLabel *StaticText13;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample;
    QPushButton *BevelButtonKeep;
    QLabel *StaticText24;
    QLabel *StaticText25;
    QLabel *StaticText23;
    QLineEdit *EditField10;
    QLineEdit *EditField11;
    QLineEdit *EditField12;
    QCheckBox *Checkboxf;
    QLabel *StaticText15;
    QLabel *StaticText14;
    QLabel *StaticText20;
    QLabel *StaticText16;
    QLabel *StaticText17;
    QLabel *StaticText18;
    QLabel *StaticText19;
    QLineEdit *EditField9;
    QLineEdit *EditField8;
    QLineEdit *EditField7;
    QLineEdit *EditField6;
    QLabel *LabelExample;
    QLabel *Label8;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QLabel *Label9;
    // "mol/L required" under the base form (or other ligand) and the acid form.
    QLabel *Label4;
    QLabel *Label5;

protected:
    void placeOnOpening() override;
    void configureForType() override;
    void applyProcess() override;
    void clearFields() override;
    void paint(Surface &g) override;
    void Event_Closing() override;

private:
    void createControls();

    void BevelButtonExample_Pressed();
    void EditField10_TextChanged();
    void EditField12_TextChanged();

    // Rows of the series record Kfbtext and the fields they keep.
    QList<SeriesRecord::Row> recordRows() const;
    // Whether a field is a concentration field holding a concentration the
    // series does not take; the warning under it says so.
    bool refusedConcentration(const QLineEdit *field) const;
    void storeCorrections(int k);
    void seedMirroredFields(int k);
    // [H+] set by the buffer's acid and base forms in use, when it is a
    // usable concentration.
    std::optional<double> bufferHydrogen() const;
    QString bufferpHText(double hydrogen) const;
    // The formation function and the buffer pH into the open partners; a
    // missing one is handed nowhere.
    void handOn(const std::optional<double> &formation, const std::optional<QString> &pH);
};
