// WindowFraction: the species table, the companion of the master-ion window
// (plot types 27 and 28: the concentration of each species at the chosen
// pX) and of the reduction window (37 and 38: the fraction of each
// oxidation state at the chosen E). It keeps no data of its own: every row
// is computed from the shown series of the shared state, so that either
// owner only has to store its series and ask the table to refresh. Its two
// live-edit fields store what is typed, copy it into the owner's matching
// field and recompute at once.
#pragma once

#include "numerics/concentration_table.h"
#include "windows/common/table_window.h"

#include <array>

class WindowFraction : public TableWindow, public SharedWindow<WindowFraction, Tool::Fraction> {
    Q_OBJECT
public:
    WindowFraction();

    // The number of table rows, 0 to rowCount - 1: ten species, the master
    // ion and a constant species.
    static constexpr int rowCount = std::tuple_size_v<Module1::SpeciesTableRows>;

    // The controls, by their design names.
    QLabel *StaticText3;
    QLineEdit *EditField3;
    QLabel *StaticText8;
    QLabel *StaticText1;
    QLineEdit *EditField1;
    std::array<QLabel *, rowCount> StaticText2;
    std::array<QLineEdit *, rowCount> EditField2;
    QPushButton *PushButton1;
    QPushButton *BevelButtonKeep;
    QLabel *LabelExample;

    // The chosen value and the series' ionic strength or pH into the live-edit fields.
    // Every row recomputed from the shared state.
    void process() override;

protected:
    void retrieveSeries(int k) override;
    void placeOnOpening() override;
    void refresh() override;
    void paint(Surface &g) override;

private:
    void createControls();
    void bindHandlers();

    void EditField1_TextChanged();
    void EditField3_TextChanged();
    void BevelButtonKeep_Pressed();

    void captionMasterIon(int v);
    void paintNames(Surface &g, const QStringList &names, int left, int baseline);
};
