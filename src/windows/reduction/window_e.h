// WindowE: the reduction equilibria window, the input window of the redox
// plots of one element against potential (31, 32), the Frost diagram (35)
// and the redox-fraction solve (37, 38). Up to nine species, lowest
// oxidation state first, are joined by eight reduction half-reactions; the
// window draws each half-reaction row as an equation between its fields. It
// shows one series at a time, Module1::no2, and keeps its state in its
// controls and the shared state.
#pragma once

#include "state/text_rows.h"
#include "windows/common/half_reaction_grid.h"
#include "windows/common/input_window.h"

#include <array>

class QButtonGroup;

class WindowE : public InputWindow, public SharedWindow<WindowE, Tool::E> {
    Q_OBJECT
public:
    WindowE();

    static constexpr int speciesCount = Module1::RedoxText::reductionSpecies;
    static constexpr int rowCount = Module1::RedoxText::reductionHalfReactions;
    // A control set indexed as designed: members 1..9 (species) or 1..8
    // (half-reaction rows); slot 0 stays empty.
    using SpeciesSet = std::array<QLineEdit *, speciesCount + 1>;
    using RowSet = std::array<QLineEdit *, rowCount + 1>;
    using RowLabels = std::array<QLabel *, rowCount + 1>;

    // The controls, by their design names.
    QGroupBox *GroupBox2;
    QPushButton *PushButton2;
    QPushButton *PushButton3;
    QLineEdit *EditField5;
    SpeciesSet EditField1{};
    QLabel *Label3;
    QGroupBox *GroupBox1;
    std::array<QRadioButton *, 2> RadioButton1;
    QLabel *Label1;
    QLabel *Label4;
    QLabel *LabelOverlay;
    QLineEdit *EditField6;
    QLabel *Label5;
    QLineEdit *EditField7;
    QLabel *Label6;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample3;
    RowSet EditField2{}; // electrons
    RowSet EditField3{}; // protons
    RowSet EditField4{}; // E°
    QPushButton *BevelButtonHelp;
    RowSet EditField8{}; // water
    QLabel *LabelExample;
    QPushButton *PushButton1;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QLabel *Label2;
    QPushButton *BevelButtonKeep;
    QPushButton *BevelButtonExample1;
    QPushButton *BevelButtonExample2;
    std::array<QRadioButton *, speciesCount> RadioButton2;
    QPushButton *BevelButtonExample4;
    RowSet EditField9{};  // coefficient of the oxidised species
    RowSet EditField10{}; // coefficient of the reduced species
    QPushButton *BevelButtonExample5;
    QLabel *Label7;
    QPushButton *PushButton6;
    // The grid's labels of row k: StaticText30..37, 40..47, 50..57 ("+")
    // and 60..67 ("E° ="); nothing reads them after creation.
    RowLabels StaticText3x{}, StaticText4x{}, StaticText5x{}, StaticText6x{};

    void process() override;
    // Blank fields for a new data set (clear and the examples); the callers
    // hold processing off while it runs.
    void emptyfields();

    // The half-reaction rows drawn between the fields and the data note.
    void paint(Surface &g) override;

protected:
    void storeSeries(int k) override;
    void retrieveSeries(int k) override;
    void configureForType() override;
    void finishOpening() override { process(); }
    void clearFields() override { emptyfields(); }
    void refresh() override;

private:
    void createControls();
    void createSpeciesLine();
    void createGrid();
    void createLowerControls();
    void setKeyboardOrder();
    void bindHandlers();
    // Selects the element radio of series k without recording it.
    void showElement(int k);

    // Handlers of the window's own controls; the standard ones (< >, Apply,
    // Close, help, keep, clear) are the base's.
    void EditField1_TextChanged();
    void RadioButton1_ValueChanged();
    void RadioButton2_ValueChanged(int index);
    void PushButton6_Pressed();
    // The five example buttons, by the number of their caption.
    void BevelButtonExample_Pressed(int example);

    // The typed columns of the half-reaction grid, kept in EEtext and EE.
    using GridColumn = HalfReaction::GridColumn<WindowE, rowCount + 1>;
    static const std::array<GridColumn, 6> &gridColumns();

    void storeCouples(int k);
    // The warnings of Label7, the first that applies: an E°, pH or count
    // typed that the series refuses, read before the store shows the one in
    // use; then a missing concentration. Each empty when there is none.
    QString refusalText() const;
    QString concentrationText() const;
    // Index of the last species named, 0 when none is: the Frost element
    // never lies beyond it. It is also the couples up to the last one whose
    // oxidised species is named.
    int lastNamedSpecies() const;
    void selectPlotStyle();
    void fillExample(int example);

    QButtonGroup *styleGroup;
    QButtonGroup *elementGroup;
};
