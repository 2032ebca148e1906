// WindowAlpha: the fraction table of the alpha-fraction solve (types 7 and
// 8, beside the acid window) and of the delta-fraction solve (17 and 18,
// beside the metal window); the free ligand solve (15 and 16) lists its
// delta fractions at the pL it found. It lists, for the series shown, the
// fraction and concentration of each form at the chosen pH or pL with a few
// derived values; the chosen value, the total and the ionic strength are
// live fields that write the shared state and the partner windows. It keeps
// no data of its own.
#pragma once

#include "windows/common/table_window.h"

#include <array>
#include <optional>

class WindowAlpha : public TableWindow, public SharedWindow<WindowAlpha, Tool::Alpha> {
    Q_OBJECT
public:
    WindowAlpha();

    // Recomputes the table of the series shown.
    void process() override;

    // The controls, by their design names; StaticText2 has members 2 to 8 only.
    std::array<QLineEdit *, 8> EditField1{};
    std::array<QLineEdit *, 8> EditField2{};
    std::array<QLabel *, 7> StaticText1{};
    std::array<QLabel *, 9> StaticText2{};
    QLabel *StaticText6;
    QLabel *StaticText7;
    QLabel *StaticText8;
    QLabel *StaticText9;
    QLabel *Label3;
    QLabel *StaticText4;
    QLabel *StaticText3;
    QLabel *StaticText5;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *EditField5;
    QLineEdit *EditField6;
    QLineEdit *EditField7;
    QLineEdit *EditField8;
    QLineEdit *EditField9;
    QLineEdit *EditField3;
    QLineEdit *EditField4;
    QPushButton *PushButton1;
    QPushButton *BevelButtonKeep;
    QLabel *StaticText10;
    QLineEdit *Editfield10;
    QLabel *LabelExample;
    QLabel *StaticText11;

protected:
    // The chosen value, ionic strength and total of series k into the live fields.
    void retrieveSeries(int k) override;
    void placeOnOpening() override;
    void refresh() override;
    void paint(Surface &g) override;

private:
    void createControls();
    void createRows();

    // Live edits and the two buttons.
    void EditField3_TextChanged();
    void EditField4_TextChanged();
    void Editfield10_TextChanged();
    void BevelButtonKeep_Pressed();

    // Fill the rows of series s; return how many rows they filled.
    int fillAlphaTable(int s);
    int fillDeltaTable(int s);
    // Empties the values below the rows, as the rows are emptied.
    void clearResults();
    // Whether series s can be worked out at the typed ionic strength.
    bool workable(int s) const;
    // The [H+] or free ligand the table stands at, from the chosen-value field.
    std::optional<double> chosenConcentration() const;
    void writeRow(int row, double fraction, double total);
    void refreshAlphaCaptions(int s);
    void refreshDeltaCaptions(int s);
    void showIonicStrength(bool shown);
    // Rows 0..nK of the series shown (never past the last row of the table).
    static int rowsInUse(int s);
    // The labels of the rows, whose first baseline is `baseline`.
    void paintAlphaLabels(Surface &g, int s, int baseline);
    void paintDeltaLabels(Surface &g, int s, int baseline);
    // Each row's symbol and number, before its fields.
    static void paintSymbols(Surface &g, const QString &symbol, qsizetype rows, int baseline);
    // The species names of the rows from `left`, in the size fittedSize
    // left; then the window's font again.
    void paintNames(Surface &g, const QStringList &names, double left, int baseline) const;
};
