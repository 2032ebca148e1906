// WindowR: the redox titration window, the input window of the redox
// titrations 33 (the curve), 34 (the species during the titration) and 40
// (the curve stacked at pH 0 to 8). A reductant's chain of up to four
// species and an oxidant's, joined by reduction half reactions, their
// concentrations, the pH, the reference electrode and which of the two is
// in the flask. It shows one equilibrium series at a time, Module1::no2,
// and keeps its state in its controls and the shared state.
#pragma once

#include "windows/common/input_window.h"

#include <array>

class QComboBox;

class WindowR : public InputWindow, public SharedWindow<WindowR, Tool::R> {
    Q_OBJECT
public:
    WindowR();

    void process() override;

    // The controls, by their design names, in creation order. The control
    // sets are indexed by member: species 1 to 8 (1 to 4 the reductant's,
    // lowest oxidation state first; 5 to 8 the oxidant's, highest first),
    // half-reaction rows 1 to 6 (1 to 3 the reductant's). No set has a
    // member 0: that slot holds no control.
    QGroupBox *GroupBox2;
    QLineEdit *EditField5;
    std::array<QLineEdit *, 9> EditField1{};
    QLineEdit *EditField7;
    QLineEdit *EditField9;
    QLabel *StaticText1;
    QLabel *LabelOverlay;
    QComboBox *PopupMenu1;
    QLabel *StaticText40;
    QLabel *StaticText60;
    QLabel *StaticText41;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample3;
    QLineEdit *EditField6;
    QLabel *StaticText78;
    std::array<QLineEdit *, 7> EditField2{};
    std::array<QLineEdit *, 7> EditField3{};
    std::array<QLineEdit *, 7> EditField4{};
    QLineEdit *EditField8;
    QLabel *StaticText2, *StaticText3, *StaticText38, *StaticText39, *StaticText21, *StaticText50;
    QLabel *StaticText58;
    QLabel *StaticText61, *StaticText63, *StaticText64;
    QComboBox *PopupMenu2;
    QLabel *StaticText65;
    QLabel *StaticText66, *StaticText67, *StaticText70, *StaticText71, *StaticText72, *StaticText73;
    QLabel *StaticText74, *StaticText76, *StaticText77;
    QPushButton *PushButton2;
    QPushButton *PushButton3;
    QPushButton *BevelButtonHelp;
    QLabel *StaticText48;
    QLabel *StaticText49;
    QLabel *StaticText79;
    std::array<QLineEdit *, 7> EditField10{};
    QLabel *Label1, *Label2, *Label01, *Label02, *Label03, *Label04;
    QPushButton *PushButton1;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QLabel *LabelExample;
    QLabel *StaticText56;
    QLabel *StaticText57;
    QPushButton *BevelButtonExample1;
    QLabel *Label3;
    QPushButton *BevelButtonKeep;
    QLabel *Label10;
    QLabel *StaticText4;
    QPushButton *BevelButtonExample2;
    QCheckBox *CheckboxmL;

protected:
    void storeSeries(int k) override;
    void retrieveSeries(int k) override;
    void configureForType() override;
    void finishOpening() override { process(); }
    void clearFields() override;
    void refresh() override;
    void paint(Surface &g) override;

private:
    // The design table in its four creation steps, then the handlers.
    void createFirstGroup();
    void createSecondGroup();
    void createThirdGroup();
    void createLastGroup();
    // Species fields first..last, each with its text-changed handler bound later.
    void buildSpeciesFields(int first, int last);
    // The electron, proton and E° fields of rows first..last.
    void buildRowFields(int first, int last);
    void bindHandlers();

    // Handlers of the window's own controls; the standard ones (< >, Apply,
    // Close, help, keep, clear) are the base's.
    void EditField1_TextChanged();
    void PopupMenu1_SelectionChanged();
    void PopupMenu2_SelectionChanged();
    void CheckboxmL_ValueChanged();
    // "example 1" to "example 3": the three buttons share one procedure.
    void BevelButtonExample_Pressed(int button);

    // Steps of the methods above.
    // Both role menus on `row`, the other one set with processing off, and
    // the direction, data note and title of the series shown following it.
    void chooseRole(QComboBox *other, int row);
    void showInitialVolume(bool shown);
    // The warnings of Label3, the first that applies: a potential, pH or
    // count typed that the series refuses, read before the store shows the
    // one in use; then an input the millilitre axis needs. Each empty when
    // there is none.
    QString refusalText() const;
    QString inputText() const;
    void storeSpeciesNames(int k);
    // The rooms of the species left and right of a row's arrow.
    struct SpeciesRooms {
        TextRoom oxidised;
        TextRoom reduced;
    };
    void paintReductantRows(Surface &g, int rowBase, const SpeciesRooms &rooms);
    void paintOxidantRows(Surface &g, int rowBase, const SpeciesRooms &rooms);
    void paintArrows(Surface &g);
    // Every field a series keeps: the species and the four fields of each row.
    QList<QLineEdit *> speciesAndRowFields() const;
};
