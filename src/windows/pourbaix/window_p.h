// WindowP: the Pourbaix window, the input window of the E vs pH diagram
// (plot type 39). One element, up to seven species each with the balanced
// equation that forms it from the element and its E°, a master ion, an
// other species and the potential range, per equilibrium series; the rows
// are shown as reduction half-reactions while they are typed. It keeps its
// state in its controls and the shared state.
#pragma once

#include "state/text_rows.h"
#include "windows/common/half_reaction_grid.h"
#include "windows/common/input_window.h"
#include "windows/common/series_record.h"

#include <array>

class QFrame;

class WindowP : public InputWindow, public SharedWindow<WindowP, Tool::P> {
    Q_OBJECT
public:
    WindowP();

    static constexpr int rows = Module1::PourbaixText::halfReactions;

    void process() override;

    // Row 1 always, any other row while its species is typed: only these
    // show the element, the species and the half-reaction.
    bool usedRow(int row) const;
    // Row `row` as the reduction half-reaction the window shows beside it.
    QString halfReactionText(int row) const;

    // The controls by their design names. The sets read by their design
    // indexes: EditField1 0 the element, 1..7 the species, 8 the master ion,
    // 9 the other species; EditField2..5 rows 1..7 (no member 0): the
    // coefficients of the other species, the master ion and the electrons,
    // and E°. The grid's "+", "=" and "E° =" labels are reached by name.
    QGroupBox *GroupBox2;
    QLineEdit *EditField6;
    std::array<QLineEdit *, 10> EditField1{};
    std::array<QLineEdit *, rows + 1> EditField2{};
    std::array<QLineEdit *, rows + 1> EditField3{};
    std::array<QLineEdit *, rows + 1> EditField4{};
    std::array<QLineEdit *, rows + 1> EditField5{};
    QLabel *StaticText48;
    QLabel *StaticText49;
    QLabel *StaticText55;
    QLabel *StaticText1;
    QLineEdit *EditField7;
    QLabel *StaticText58;
    QLineEdit *EditField8;
    QLabel *StaticText59;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample1;
    QLabel *StaticText79;
    QLabel *StaticText80;
    QLabel *StaticText81;
    QPushButton *BevelButtonExample2;
    QPushButton *BevelButtonHelp;
    QLabel *LabelExample;
    QLabel *Label01;
    QPushButton *PushButton2;
    QPushButton *PushButton3;
    QPushButton *PushButton1;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QLabel *StaticText56;
    QPushButton *BevelButtonKeep;
    QLabel *Label02;
    QLabel *Label03;
    QFrame *Separator1;

protected:
    void storeSeries(int k) override;
    void retrieveSeries(int k) override;
    void clearFields() override;
    void paint(Surface &g) override;

private:
    void createControls();
    void createSpeciesFields();
    void createGrid();
    void createGridRow(int row);
    void bindHandlers();

    // EditField1 to EditField4 share one handler: the drawn names and
    // half-reactions follow the typing, the diagram waits for Apply.
    void EditField_TextChanged();
    // "example 1" and "example 2" share one procedure.
    void BevelButtonExample_Pressed(int button);

    // The typed columns of the half-reaction grid, kept in EHtext and EH.
    using GridColumn = HalfReaction::GridColumn<WindowP, rows + 1>;
    static const std::array<GridColumn, 4> &gridColumns();
    QList<SeriesRecord::Row> speciesRows() const;
    QList<SeriesRecord::Row> limitRows() const;
    void fillExample(int button);
    // A row's texts, its half-reaction at no more than `reactionPixels`.
    // A row's half reaction as the paint wrote it, and the column's size.
    struct Reaction {
        QString text;
        int pixels;
    };
    void paintRow(Surface &g, int row, double baseline, const Reaction &reaction);
};
