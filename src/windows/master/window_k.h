// WindowK: the master ion equilibria window, the input window of the
// master-ion plots 21 and 22 and of the master-ion (25, 26) and species
// (27, 28) solves. Up to ten species rows, each read as the equation
// [species] = K [X]^n [C]^m that the window paints around the row's fields,
// X the master ion and C an optional species held at a constant level. It
// shows one equilibrium series at a time, Module1::no2.
#pragma once

#include "windows/common/input_window.h"

#include <array>

class QFrame;
class QRegion;

class WindowK : public InputWindow, public SharedWindow<WindowK, Tool::K> {
    Q_OBJECT
public:
    WindowK();

    static constexpr int rows = 10;
    using RowFields = std::array<QLineEdit *, rows>;

    // The controls, by their design names, in creation order.
    QGroupBox *GroupBox2;
    QPushButton *PushButton2;
    QPushButton *PushButton3;
    QLineEdit *EditField5;
    QLineEdit *EditField6;
    QLineEdit *EditField7;
    QGroupBox *GroupBox1;
    std::array<QRadioButton *, 2> RadioButton1;
    QLabel *StaticText21;
    QLabel *StaticText49;
    QLabel *StaticText51;
    QLabel *StaticText52;
    QLabel *StaticText37;
    QLabel *StaticText38;
    QPushButton *BevelButtonClear;
    QPushButton *BevelButtonExample;
    QLabel *StaticText22;
    QLabel *StaticText53;
    QLabel *StaticText1;
    QLabel *StaticText9;
    QLabel *StaticText48;
    QCheckBox *CheckboxExp;
    QCheckBox *Checkboxf;
    QLineEdit *EditField10;
    QLabel *StaticText40;
    QLineEdit *Editfield9;
    QLabel *StaticText39;
    QPushButton *PushButton1;
    QPushButton *PushButton4;
    QLabel *LabelEnter;
    QPushButton *BevelButtonKeep;
    QFrame *Separator2;
    QFrame *Separator1;
    QPushButton *PushButton6;
    QLabel *LabelOverlay;
    // The equation rows: number in the distribution, name, K (or log K),
    // exponent n of X and exponent m of C.
    RowFields EditField1;
    RowFields EditField2;
    RowFields EditField3;
    RowFields EditField4;
    RowFields EditField8;
    // Design captions of the rows, kept hidden: the paint draws the rows.
    std::array<QLabel *, rows> StaticText3;
    std::array<QLabel *, rows> StaticText2;
    std::array<QLabel *, rows> StaticText4;
    std::array<QLabel *, rows> StaticText5;

    void process() override;

    // Draws the rows' brackets and factors and the data note.
    void Event_Paint(Surface &g);

protected:
    void storeSeries(int k) override;
    void retrieveSeries(int k) override;
    void solveShownSeries() override;
    void placeOnOpening() override;
    void configureForType() override;
    void clearFields() override;
    void refresh() override;
    void placeControls() override;
    void paint(Surface &g) override { Event_Paint(g); }

private:
    void createControls();
    void createRows();
    void createSeparators();
    void bindHandlers();

    // Handlers of the window's own controls; the standard ones (< >, Apply,
    // Close, keep, clear, f) are the base's.
    void EditField5_TextChanged();
    void EditField6_TextChanged();
    void RadioButton1_ValueChanged(int index);
    void BevelButtonExample_Pressed();
    void CheckboxExp_ValueChanged();
    void PushButton6_Pressed();

    // Steps of the methods above.
    void storeTexts(int k);
    void fillEmptyNumbers();
    void checkCorrections(int k);
    void storeShared(int k);
    // Empties the row fields whose texts the series refused as beyond its numbers.
    void showRefusedTexts(int k);
    // Series i's constants from its texts, corrected where it is.
    void workOut(int i);
    void emptyRows();
    void showNumberColumn();
    // The species table's caption of the chosen value, naming the master
    // ion of the series shown (cut short where it would not show whole).
    void nameChosenValue();
    // The window at that width, placed anew beside the main window unless
    // the user has placed it elsewhere.
    void setWidthBesideMain(int width);

    // Where the paint puts a row's texts and fields, the same in every row.
    struct RowLayout {
        QString closing;    // "] = 10" or "] ="
        int closingX;
        QRect kField;       // left, top of row 0, width
        int xFactorX;       // " x [X]"
        int nLeft;
        int cFactorX;       // " x [C]"
        int mLeft;
        int baseline;       // of row 0
        int textTop;        // of row 0's drawn texts, a raised charge included
        int textHeight;     // down to a lowered subscript
        QString xFactor;    // as drawn, a long name cut short
        QString cFactor;    // empty while no constant species is named
        bool operator==(const RowLayout &) const = default;
    };
    RowLayout rowLayout() const;
    // What the rows' layout follows, besides the font, whose change lays
    // out the window anew.
    struct RowInputs {
        QString masterName;
        QString constantName;
        int kForm;
        bool operator==(const RowInputs &) const = default;
    };
    RowInputs rowInputs() const;
    // A text each row draws, and where row 0's lies: from its start to the
    // field after it.
    struct DrawnText {
        QString text;
        QRect room;
    };
    static std::array<DrawnText, 4> drawnTexts(const RowLayout &layout);
    // Where the rows draw the texts that differ between two layouts.
    static QRegion changedTexts(const RowLayout &before, const RowLayout &after);
    // Where the rows' fields were last placed, and what for.
    RowLayout placedRows{};
    RowInputs placedFor{};
};
