#include "window_ka.h"

#include "acid_examples.h"
#include "ph_solve.h"

#include "services/dialogs.h"
#include "services/keep.h"
#include "state/module1.h"
#include "services/shell.h"
#include "services/tools.h"
#include "numerics/activity.h"
#include "numerics/fractions.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/labels.h"
#include "render/surface.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegion>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

using namespace Module1;

namespace {

// The water constant shown for a series that never stored one, so that
// Apply never takes log Kw = 0 (Kw = 1) from an empty series.
constexpr double defaultKw = 1e-14;
// The largest ion charge for which activity coefficients exist (last index of f).
constexpr int largestCorrectedCharge = 10;

// The whole-number part of a typed number, dropping the fraction toward zero.
int wholePart(const QString &text)
{
    const double value = std::trunc(val(text));
    return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

// A typed constant as K: ten to its power when typed as log K.
double constantOf(const QString &text, bool typedAsLog)
{
    return typedAsLog ? std::pow(10.0, val(text)) : val(text);
}

bool between(int code, int low, int high)
{
    return code >= low && code <= high;
}

bool ligandAcidRole()
{
    return between(itype, 13, 19);
}

bool titration()
{
    return itype == 3 || itype == 4 || itype == 9 || itype == 10;
}

bool hydrogenIonSolve()
{
    return itype == 5 || itype == 6;
}

bool alphaSolve()
{
    return itype == 7 || itype == 8;
}

// The metal-ligand plot title from the data notes of the metal window, this
// window's acid (when named) and the buffer acting on the metal.
QString metalTitle(const QString &acid)
{
    QString title = name[1];
    if (!acid.isEmpty())
        title += QStringLiteral(", ") + acid + QStringLiteral(" titrant protonation");
    if (F0prime[no2] > 1)
        title += QStringLiteral(", ") + name[5] + QStringLiteral(" buffer complexation");
    return title;
}

QString exampleKey()
{
    const auto gap = [](int blanks) { return QString(blanks, QLatin1Char(' ')); };
    return QStringLiteral("Examples") + gap(60) + QStringLiteral("H3PO4: 0,0") + gap(56) +
           QStringLiteral("K2HPO4: 0,2") + gap(57) + QStringLiteral("NH4Cl: 1,-1") + gap(67) +
           QStringLiteral("NH3: 1,0") + gap(74) + QStringLiteral("H3NCH2COO: 1,0") +
           QStringLiteral("\nHCl: 0,-1\nNaOH: 0,1");
}

} // namespace

// --- The shared instance ---

void WindowKa::registerWindow()
{
    Tools::registerWindow(Tool::Ka, [] { return new WindowKa; });
}

WindowKa *WindowKa::instance()
{
    return qobject_cast<WindowKa *>(Tools::instance(Tool::Ka));
}

// --- Construction ---

WindowKa::WindowKa()
    : InputWindow(Tool::Ka, QStringLiteral("Acid Dissociation Constants"), 370, 510)
{
    setObjectName(QStringLiteral("WindowKa"));
    createControls1to30();
    createControls31to60();
    setTabStops({EditField1, EditField8, EditField11, EditField12, EditField2[0], EditField2[1],
                 EditField2[2], EditField2[3], EditField2[4], EditField2[5], EditFieldKw,
                 EditField9, EditField10, EditField13});
    // Bound last, so that the design values raise no events.
    bindHandlers();
}

void WindowKa::createControls1to30()
{
    StaticText1 = addLabel({"StaticText1", {214, 48, 144, 105}, "Total acid, mol/L", MultiLine});
    GroupBox2 = addGroupBox({"GroupBox2", {215, 437, 141, 31}, QString()});
    PushButton2 = addButton({"PushButton2", {217, 439, 30, 22}, "<"});
    PushButton3 = addButton({"PushButton3", {322, 439, 30, 22}, ">"});
    GroupBox1 = addGroupBox({"GroupBox1", {7, 422, 205, 46}, "Titrate with"});
    RadioButton1[0] = addRadioButton({"RadioButton1", {12, 442, 100, 19}, "strong acid"});
    RadioButton1[1] = addRadioButton({"RadioButton1", {113, 442, 100, 19}, "strong base"});
    RadioButton1[0]->setChecked(true);
    BevelButtonClear = addButton({"BevelButtonClear", {230, 473, 50, 20}, "clear", Shown});
    BevelButtonExample2 = addButton({"BevelButtonExample2", {78, 473, 77, 20}, "example 2", Shown});
    BevelButtonHelp = addButton({"BevelButtonHelp", {279, 473, 45, 20}, "help", Shown});
    CheckboxKw = addCheckBox({"CheckboxKw", {80, 277, 20, 20}, QString()});
    EditField12 = addField({"EditField12", {214, 212, 80, 22}, QString()});
    StaticText15 = addLabel({"StaticText15", {214, 188, 131, 20}, "Initial volume, mL"});
    EditField11 = addField({"EditField11", {214, 177, 80, 22}, QString()});
    StaticText13 = addLabel({"StaticText13", {214, 153, 134, 20}, "Chosen pH"});
    EditField8 = addField({"EditField8", {214, 142, 80, 22}, QString()});
    StaticText9 = addLabel({"StaticText9", {214, 118, 126, 20}, "Titrant, mol/L"});
    for (int i = 0; i < 6; ++i)
        EditField2[i] = addField({"EditField2", {70, 37 + 35 * i, 80, 22}, QString(), Shown});
    EditFieldKw = addField({"EditFieldKw", {70, 246, 100, 22}, QString(), Shown});
    Checkboxf = addCheckBox({"Checkboxf", {200, 277, 35, 20}, "f", Shown | Italic});
    EditField9 = addField({"EditField9", {160, 333, 37, 22}, "0"});
    StaticText14 = addLabel({"StaticText14", {15, 366, 316, 20}, "Fraction fully deprotonated =",
                             Bold | MultiLine});
    StaticText20 = addLabel({"StaticText20", {15, 387, 90, 40}, "Chosen ionic\nstrength",
                             RightAligned | MultiLine});
    EditField13 = addField({"EditField13", {110, 395, 87, 22}, "0"});
    StaticText11 = addLabel({"StaticText11", {15, 325, 140, 40},
                             "Charge on the fully \nprotonated species", RightAligned | MultiLine});
}

void WindowKa::createControls31to60()
{
    CheckboxLogK = addCheckBox({"CheckboxLogK", {13, 277, 66, 20}, "Log K", Shown});
    StaticText17 = addLabel({"StaticText17", {15, 246, 52, 20}, "Log Kw", Bold});
    // The row labels from the sixth up; the paint draws them instead.
    QLabel **rows[] = {&StaticText7, &StaticText6, &StaticText5, &StaticText4, &StaticText3,
                       &StaticText2};
    for (int row = 6; row >= 1; --row) {
        const QByteArray rowName = "StaticText" + QByteArray::number(row + 1);
        *rows[6 - row] = addLabel({rowName.constData(), {15, 37 + 35 * (row - 1), 52, 20},
                                   QStringLiteral("Log Ka") + QString::number(row)});
    }
    StaticText8 = addLabel({"StaticText8", {9, 6, 358, 20},
                            "K values (may use E notation, leave blank if no value)", Shown});
    EditField10 = addField({"EditField10", {160, 365, 37, 22}, "0"});
    StaticText10 = addLabel({"StaticText10", {15, 365, 140, 22}, "Spectator ion charge",
                             RightAligned | MultiLine});
    LabelExample = addLabel({"LabelExample", {80, 495, 283, 12}, "identify example", Hidden, 10});
    CheckboxBuffer = addCheckBox({"CheckboxBuffer", {13, 301, 197, 20}, "Plot buffer capacity", Shown});
    CheckboxmL = addCheckBox({"CheckboxmL", {153, 277, 46, 20}, "mL"});
    StaticText12 = addLabel({"StaticText12", {211, 318, 145, 118}, exampleKey(), MultiLine, 11});
    PushButton1 = addButton({"PushButton1", {245, 246, 80, 20}, "Close", Shown});
    PushButton4 = addButton({"PushButton4", {245, 277, 80, 20}, "Apply", Shown});
    LabelEnter = addLabel({"LabelEnter", {232, 297, 109, 15}, "(keyboard = enter)", Shown | Centred, 10});
    BevelButtonKeep = addButton({"BevelButtonKeep", {323, 473, 45, 20}, "keep", Shown});
    Label4 = addLabel({"Label4", {215, 95, 154, 21}, "mol/L required", Bold | MultiLine | Warning});
    Label5 = addLabel({"Label5", {214, 166, 154, 21}, "mol/L required", Bold | MultiLine | Warning});
    Label8 = addLabel({"Label8", {101, 277, 50, 20}, "Plot Kw"});
    Label9 = addLabel({"Label9", {182, 216, 188, 15}, "Graph shows fraction titrated", Hidden, 12});
    Label10 = addLabel({"Label10", {173, 199, 193, 25}, "Solution pH controlled by buffer.", Centred, 10});
    EditField1 = addField({"EditField1", {214, 72, 80, 22}, QString()});
    Label3 = addLabel({"Label3", {173, 19, 197, 38}, "Log Ka are usually negative ",
                       Bold | Centred | Warning});
    BevelButtonExample1 = addButton({"BevelButtonExample1", {2, 473, 77, 20}, "example 1", Shown});
    BevelButtonExample3 = addButton({"BevelButtonExample3", {154, 473, 77, 20}, "example 3", Shown});
    LabelOverlay = addLabel({"LabelOverlay", {248, 440, 72, 30}, "Equilibrium \nseries x of x",
                             Centred | MultiLine, 10});
    PushButton6 = addButton({"PushButton6", {235, 442, 100, 20}, "Show Table", Bold});
}

void WindowKa::bindHandlers()
{
    connect(PushButton2, &QPushButton::clicked, this, &WindowKa::PushButton2_Pressed);
    connect(PushButton3, &QPushButton::clicked, this, &WindowKa::PushButton3_Pressed);
    // One run per change: only the member that becomes selected reports it.
    for (int i = 0; i < 2; ++i) {
        connect(RadioButton1[i], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                RadioButton1_ValueChanged(i);
        });
    }
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowKa::BevelButtonClear_Pressed);
    const QPushButton *examples[] = {BevelButtonExample1, BevelButtonExample2, BevelButtonExample3};
    for (int button = 1; button <= 3; ++button) {
        connect(examples[button - 1], &QPushButton::clicked, this,
                [this, button] { BevelButtonExample_Pressed(button); });
    }
    connect(BevelButtonHelp, &QPushButton::clicked, this, &WindowKa::BevelButtonHelp_Pressed);
    connect(CheckboxKw, &QCheckBox::toggled, this, &WindowKa::CheckboxKw_ValueChanged);
    connect(Checkboxf, &QCheckBox::toggled, this, &WindowKa::Checkboxf_ValueChanged);
    connect(CheckboxLogK, &QCheckBox::toggled, this, &WindowKa::CheckboxLogK_ValueChanged);
    connect(CheckboxBuffer, &QCheckBox::toggled, this, &WindowKa::CheckboxBuffer_ValueChanged);
    connect(CheckboxmL, &QCheckBox::toggled, this, &WindowKa::CheckboxmL_ValueChanged);
    connect(EditField1, &QLineEdit::textChanged, this, &WindowKa::EditField1_TextChanged);
    connect(EditField11, &QLineEdit::textChanged, this, &WindowKa::EditField11_TextChanged);
    connect(EditField13, &QLineEdit::textChanged, this, &WindowKa::EditField13_TextChanged);
    connect(PushButton1, &QPushButton::clicked, this, &WindowKa::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowKa::PushButton4_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowKa::BevelButtonKeep_Pressed);
    connect(PushButton6, &QPushButton::clicked, this, &WindowKa::PushButton6_Pressed);
}

// --- Series data ---

void WindowKa::store(int k)
{
    Shell::trace(QStringLiteral("WindowKa.store, ") + QString::number(k));
    Kalog[k] = CheckboxLogK->isChecked() ? 1 : 0;
    C[k] = static_cast<float>(val(EditField1->text()));
    B[k] = static_cast<float>(val(EditField8->text()));
    chargeH[k] = wholePart(EditField9->text());
    counter[k] = wholePart(EditField10->text());
    // The metal window keeps its own solve cursor.
    if (itype <= 10)
        cursor_pos = EditField11->text();
    mL[k] = static_cast<float>(val(EditField12->text()));
    ionicstrength[k] = static_cast<float>(val(EditField13->text()));
    if (Checkboxf->isChecked())
        storeCorrections(k);
    storeConstants(k);
    storeTexts(k);
    {
        ProcessingOff mirroring;
        Companions::setText(Tool::BufferKf, "EditField12", EditField13->text());
        Companions::setText(Tool::Kf, "EditField16", EditField13->text());
        Companions::setText(Tool::Alpha, "Editfield10", EditField13->text());
    }
    davies(k);
    // The acids of the hydrogen-ion solve share one solution.
    if (hydrogenIonSolve() && no >= 2) {
        for (int l = 1; l <= no; ++l) {
            ionicstrength[l] = ionicstrength[k];
            iDavies[l] = iDavies[k];
        }
    }
}

void WindowKa::storeCorrections(int k)
{
    iDavies[k] = 0;
    if (std::abs(chargeH[k]) > largestCorrectedCharge) {
        Dialogs::message(QStringLiteral("A charge on the fully protonated species of ") +
                         EditField9->text() +
                         QStringLiteral(" is too large for activity corrections!"));
        Checkboxf->setChecked(false);
    } else if (std::abs(counter[k]) > largestCorrectedCharge) {
        Dialogs::message(QStringLiteral("A spectator ion charge of ") + EditField10->text() +
                         QStringLiteral(" is too large for acitivty corrections!"));
        Checkboxf->setChecked(false);
    } else {
        iDavies[k] = 1;
    }
}

void WindowKa::storeConstants(int k)
{
    const bool typedAsLog = Kalog[k] == 1;
    nK[k] = 0;
    for (int j = 1; j <= 6; ++j) {
        const QString text = EditField2[j - 1]->text();
        Ka[j][k] = text.isEmpty() ? 0.0f : static_cast<float>(constantOf(text, typedAsLog));
        if (Ka[j][k] > 0)
            nK[k] = j;
    }
    // An empty Kw field keeps the series' water constant.
    if (!EditFieldKw->text().isEmpty())
        Kw[k] = constantOf(EditFieldKw->text(), typedAsLog);
}

void WindowKa::storeTexts(int k)
{
    const QLineEdit *typed[] = {EditField1, EditField2[0], EditField2[1], EditField2[2],
                                EditField2[3], EditField2[4], EditField2[5], EditField8,
                                EditField9, EditField10, EditField11, EditField12, EditFieldKw};
    Katext[0][k] = name[0];
    for (int j = 1; j <= 13; ++j)
        Katext[j][k] = typed[j - 1]->text();
    Katext[14][k] = str(nameleft[0]);
}

void WindowKa::retrieve(int k)
{
    Shell::trace(QStringLiteral("WindowKa.retrieve, ") + QString::number(k));
    ProcessingOff filling;
    CheckboxLogK->setChecked(Kalog[k] == 1);
    Checkboxf->setChecked(iDavies[k] == 1);
    setControlsVisible({StaticText20, EditField13}, iDavies[k] == 1);
    name[0] = Katext[0][k];
    mytitle[0] = name[0];
    EditField1->setText(Katext[1][k]);
    for (int j = 1; j <= 6; ++j)
        EditField2[j - 1]->setText(Katext[j + 1][k]);
    EditField8->setText(Katext[8][k]);
    EditField9->setText(Katext[9][k]);
    EditField10->setText(Katext[10][k]);
    EditField11->setText(format(-Module1::log10(H[k]), QStringLiteral("-##.000")));
    if (between(itype, 11, 40))
        EditField11->setText(Kftext[11][k]);
    EditField12->setText(Katext[12][k]);
    EditField13->setText(str(ionicstrength[k]));
    EditFieldKw->setText(Katext[13][k].isEmpty() ? kwText(k) : Katext[13][k]);
    nameleft[0] = wholePart(Katext[14][k]);
    selectRadioForType(k);
    requestRepaint();
}

void WindowKa::selectRadioForType(int k)
{
    if (titration())
        RadioButton1[ab[k] == -1 ? 0 : 1]->setChecked(true);
    else if (between(itype, 5, 8))
        RadioButton1[dlc[k] == -1 ? 0 : 1]->setChecked(true);
}

QString WindowKa::kwText(int k) const
{
    const double kw = Kw[k] == 0 ? defaultKw : Kw[k];
    return Kalog[k] == 1 ? str(Module1::log10(kw)) : str(kw);
}

// --- Processing ---

void WindowKa::process()
{
    Shell::trace(QStringLiteral("WindowKa.process"));
    store(no2);
    showHints();
    if (hydrogenIonSolve()) {
        showSolvedpH();
    } else if (alphaSolve()) {
        icursor = 1;
        cursor_pos = EditField11->text();
    } else if (ligandAcidRole()) {
        showLigandFraction();
    }
    if (Companion *table = Companions::open(Tool::Alpha)) {
        table->retrieve(no2);
        table->process();
    }
    if (Companion *buffer = Companions::open(Tool::BufferKf))
        buffer->wDavies(no2);
    if (doprocess)
        requestRepaint();
    if (windowTitleisopen)
        Companions::requestRepaint(Tool::Title);
    // The metal window repaints the plot of its own types.
    if (itype <= 10)
        Shell::requestMainRepaint();
}

void WindowKa::showHints()
{
    Label4->setVisible(C[no2] <= 0 && visible(EditField1));
    Label3->setVisible(val(EditField2[0]->text()) > 0 && Kalog[no2] == 1);
    Label5->setVisible(B[no2] <= 0 && visible(EditField8));
}

void WindowKa::showSolvedpH()
{
    const std::optional<float> pH = solvepH(no2);
    if (!pH) {
        icursor = 2;
        cursor_pos = QStringLiteral(" No answer found.");
        return;
    }
    icursor = 1;
    cursor_pos = str(*pH);
    Katext[11][no2] = cursor_pos;
    H[no2] = std::pow(10.0, -val(cursor_pos));
}

void WindowKa::showLigandFraction()
{
    H[no2] = 1;
    if (!EditField11->text().isEmpty())
        H[no2] = std::pow(10.0, -val(EditField11->text()));
    alpha(static_cast<float>(H[no2]), no2);
    const QString deprotonated = str(a[nK[no2]]);
    StaticText14->setText(QStringLiteral("Fraction fully deprotonated = ") + deprotonated);
    Companion *metal = Companions::open(Tool::Kf);
    if (metal == nullptr)
        return;
    Companions::setText(Tool::Kf, "StaticText10",
                        QStringLiteral("Fraction of free ligand fully deprotonated at pH ") +
                            str(-Module1::log10(H[no2])));
    Companions::setText(Tool::Kf, "EditField9", deprotonated);
    metal->wDavies(no2);
}

void WindowKa::wDavies(int k)
{
    Shell::trace(QStringLiteral("WindowKa.wDavies, ") + QString::number(k));
    const bool corrected = iDavies[k] == 1;
    {
        ProcessingOff filling;
        Checkboxf->setChecked(corrected);
        setControlsVisible({StaticText20, EditField13, StaticText11, EditField9}, corrected);
    }
    if (titration() || hydrogenIonSolve())
        showControls({StaticText11, EditField9, StaticText10, EditField10});
    else if (alphaSolve())
        showControls({StaticText11, EditField9});
}

// --- Opening by plot type ---

void WindowKa::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowKa.Opening"));
    setUpButtons(PushButton4, LabelEnter,
                 {PushButton1, PushButton2, PushButton3, PushButton4, PushButton6});
    colourWarnings();
    placeForPartners();
    wDavies(no2);
    retrieve(no2);
    mytitle[0] = name[0];
    {
        ProcessingOff filling;
        CheckboxLogK->setChecked(Kalog[no2] == 1);
        EditFieldKw->setText(kwText(no2));
        configureForType();
    }
    PushButton4->click();
}

void WindowKa::placeForPartners()
{
    if (windowBufferKfisopen) {
        if (const QWidget *buffer = Tools::existing(Tool::BufferKf)) {
            placeLeftOf(buffer);
            Label10->setVisible(true);
            return;
        }
    }
    if (windowKfisopen) {
        if (const QWidget *metal = Tools::existing(Tool::Kf)) {
            placeLeftOf(metal);
            return;
        }
    }
    placeBesideMain();
}

void WindowKa::configureForType()
{
    switch (itype) {
    case 1:
        hideControls({StaticText13, EditField11, StaticText11, EditField9});
        setControlsVisible({StaticText1, EditField1}, ibuffercap == 1);
        CheckboxBuffer->setChecked(ibuffercap == 1);
        break;
    case 2:
        hideControls({StaticText13, EditField11, StaticText11, EditField9});
        showControls({StaticText1, EditField1, CheckboxKw});
        CheckboxKw->setChecked(iKw == 1);
        CheckboxBuffer->setChecked(ibuffercap == 1);
        break;
    case 3:
    case 4:
    case 9:
    case 10: configureTitration(); break;
    case 5:
    case 6: configureSolve(false); break;
    case 7:
    case 8: configureSolve(true); break;
    default:
        if (ligandAcidRole())
            configureLigandAcid();
        break;
    }
}

void WindowKa::configureTitration()
{
    if (itype == 10) {
        CheckboxKw->setVisible(true);
        CheckboxKw->setChecked(iKw == 1);
    }
    if (itype == 9) {
        StaticText1->setText(QStringLiteral("Titrant and analyte") + CR +
                             QStringLiteral("will have same mol/L") + CR +
                             QStringLiteral("(see key on plot)"));
    } else {
        StaticText1->setText(QStringLiteral("Initial analyte, mol/L"));
        showControls({EditField1, StaticText9, EditField8, BevelButtonKeep});
    }
    showControls({StaticText1, StaticText10, StaticText11});
    hideControls({StaticText13, EditField11});
    showControls({EditField9, EditField10, CheckboxmL});
    GroupBox1->resize(205, GroupBox1->height());
    showControls({GroupBox1, RadioButton1[0], RadioButton1[1]});
    CheckboxmL->setChecked(imL == 1);
    if (imL == 1)
        showControls({StaticText15, EditField12});
    CheckboxBuffer->setChecked(ibuffercap == 1);
}

void WindowKa::configureSolve(bool alphaSolve)
{
    showControls({StaticText1, StaticText11, EditField1, EditField9});
    if (alphaSolve) {
        StaticText13->setText(QStringLiteral("Chosen pH"));
        showControls({PushButton6, StaticText13, EditField11});
    } else {
        showControls({StaticText10, EditField10});
        StaticText13->setVisible(false);
    }
    GroupBox1->resize(190, GroupBox1->height());
    GroupBox1->setTitle(QStringLiteral("Plot style"));
    RadioButton1[0]->setText(QStringLiteral("distribution"));
    RadioButton1[1]->setText(QStringLiteral("log conc"));
    showControls({GroupBox1, RadioButton1[0], RadioButton1[1]});
    if (itype == 7)
        hideControls({StaticText1, EditField1});
    CheckboxBuffer->setChecked(ibuffercap == 1);
}

void WindowKa::configureLigandAcid()
{
    setWindowTitle(QStringLiteral("Ligand Acid Dissociation Constants"));
    StaticText13->setText(QStringLiteral("Fixed pH"));
    showControls({StaticText13, EditField11, StaticText14, Checkboxf});
    hideControls({BevelButtonHelp, CheckboxBuffer});
}

// --- Handlers ---

void WindowKa::PushButton2_Pressed()
{
    stepSeries(-1);
}

void WindowKa::PushButton3_Pressed()
{
    stepSeries(1);
}

void WindowKa::stepSeries(int step)
{
    store(no2);
    no2 = std::clamp(no2 + step, 1, std::max(no, 1));
    overlay();
    retrieve(no2);
}

void WindowKa::RadioButton1_ValueChanged(int)
{
    iscale = 0;
    const bool first = RadioButton1[0]->isChecked();
    ab[no2] = first ? -1 : 1;
    if (first && itype == 6) {
        itype = 5;
    } else if (first && itype == 8) {
        itype = 7;
        hideControls({StaticText1, EditField1});
    } else if (!first && itype == 5) {
        itype = 6;
    } else if (!first && itype == 7) {
        itype = 8;
        showControls({StaticText1, EditField1});
    }
    if (doprocess)
        process();
}

void WindowKa::BevelButtonClear_Pressed()
{
    {
        ProcessingOff clearing;
        for (QLineEdit *field : {EditField1, EditField2[0], EditField2[1], EditField2[2],
                                 EditField2[3], EditField2[4], EditField2[5], EditField8,
                                 EditField9, EditField10, EditField12})
            field->clear();
        EditFieldKw->setText(CheckboxLogK->isChecked() ? QStringLiteral("-14")
                                                       : QStringLiteral("1e-14"));
        name[0].clear();
        mytitle[0].clear();
        if (itype >= 11)
            mytitle[1] = metalTitle(QString());
        CheckboxKw->setChecked(true);
        Checkboxf->setChecked(false);
        if (itype >= 11 && EditField11->text().isEmpty())
            EditField11->setText(QStringLiteral("14.000"));
        // The series' corrections go off with the box that shows them.
        iDavies[no2] = 0;
        wDavies(no2);
    }
    PushButton4->click();
}

void WindowKa::BevelButtonExample_Pressed(int button)
{
    const ExampleGroup group = exampleGroup(itype);
    if (group == ExampleGroup::None)
        return;
    const QPushButton *pressed[] = {BevelButtonExample1, BevelButtonExample2, BevelButtonExample3};
    nameleft[0] = pressed[button - 1]->x() + 2;
    {
        ProcessingOff filling;
        for (QLineEdit *field : EditField2)
            field->clear();
        iscale = 0;
        if (group == ExampleGroup::AcidBase || group == ExampleGroup::Stacked)
            fillAcidBase(button);
        else
            fillLigandAcid(button);
    }
    PushButton4->click();
}

void WindowKa::fillAcidBase(int button)
{
    const AcidExample &example = acidExample(exampleGroup(itype), button);
    const QString concentration = itype == 9 ? QStringLiteral("3.16") : QStringLiteral("0.1");
    const bool typedAsLog = CheckboxLogK->isChecked();
    EditField1->setText(concentration);
    const QStringList &constants = typedAsLog ? example.logK : example.K;
    for (qsizetype j = 0; j < constants.size(); ++j)
        EditField2[j]->setText(constants[j]);
    EditFieldKw->setText(typedAsLog ? QStringLiteral("-14") : QStringLiteral("1e-14"));
    name[0] = example.name;
    mytitle[0] = name[0];
    EditField8->setText(concentration);
    EditField9->setText(example.chargeH);
    EditField10->setText(QStringLiteral("0"));
    EditField11->setText(QStringLiteral("6"));
    EditField12->setText(QStringLiteral("50"));
    EditField13->setText(QStringLiteral("0.1"));
    ionicstrength[no2] = 0.1f;
    if (titration())
        RadioButton1[example.titrant]->setChecked(true);
}

void WindowKa::fillLigandAcid(int button)
{
    const AcidExample &example = acidExample(exampleGroup(itype), button);
    const QStringList &constants = CheckboxLogK->isChecked() ? example.logK : example.K;
    for (qsizetype j = 0; j < constants.size(); ++j)
        EditField2[j]->setText(constants[j]);
    EditField9->setText(example.chargeH);
    EditField13->setText(QStringLiteral("0.1"));
    name[0] = example.name;
    mytitle[1] = metalTitle(name[0]);
}

void WindowKa::BevelButtonHelp_Pressed()
{
    if (QWidget *help = Tools::instance(Tool::Message))
        help->raise();
}

void WindowKa::CheckboxKw_ValueChanged()
{
    iKw = CheckboxKw->isChecked() ? 1 : 0;
    if (doprocess)
        Shell::requestMainRepaint();
}

void WindowKa::EditField11_TextChanged()
{
    if (itype <= 10)
        Companions::setText(Tool::Alpha, "EditField3", EditField11->text());
}

void WindowKa::Checkboxf_ValueChanged()
{
    if (!doprocess)
        return;
    iDavies[no2] = Checkboxf->isChecked() ? 1 : 0;
    wDavies(no2);
    process();
}

void WindowKa::EditField13_TextChanged()
{
    const QString text = EditField13->text();
    Companions::setText(Tool::Kf, "EditField16", text);
    Companions::setText(Tool::BufferKf, "EditField12", text);
    Companions::setText(Tool::Alpha, "Editfield10", text);
}

void WindowKa::CheckboxLogK_ValueChanged()
{
    const bool typedAsLog = CheckboxLogK->isChecked();
    Kalog[no2] = typedAsLog ? 1 : 0;
    StaticText8->setText(typedAsLog
                             ? QStringLiteral("Log K values (leave blank if no value)")
                             : QStringLiteral("K values (may use E notation, leave blank if no value)"));
    const QString kw = EditFieldKw->text();
    const double value = val(kw);
    // A Kw that has no logarithm keeps its text.
    if (!kw.isEmpty() && (!typedAsLog || value > 0))
        EditFieldKw->setText(typedAsLog ? str(Module1::log10(value)) : str(std::pow(10.0, value)));
    if (doprocess)
        process();
    else
        requestRepaint();
}

void WindowKa::CheckboxBuffer_ValueChanged()
{
    const bool checked = CheckboxBuffer->isChecked();
    ibuffercap = checked ? 1 : 0;
    if (itype == 1)
        setControlsVisible({StaticText1, EditField1}, checked);
    if (doprocess)
        process();
}

void WindowKa::CheckboxmL_ValueChanged()
{
    const bool checked = CheckboxmL->isChecked();
    imL = checked ? 1 : 0;
    setControlsVisible({StaticText15, EditField12}, checked);
    CheckboxBuffer->setText(checked ? QStringLiteral("Plot buffer capacity (dilution)")
                                    : QStringLiteral("Plot buffer capacity"));
    if (doprocess)
        process();
}

void WindowKa::PushButton1_Pressed()
{
    close();
}

void WindowKa::PushButton4_Pressed()
{
    if (!doprocess)
        return;
    process();
    if (Companion *metal = Companions::open(Tool::Kf))
        metal->process();
    if (Companion *buffer = Companions::open(Tool::BufferKf))
        buffer->process();
}

void WindowKa::BevelButtonKeep_Pressed()
{
    PushButton4->click();
    if (alphaSolve() && !windowAlphaisopen)
        Tools::instance(Tool::Alpha);
    Keep::textfile(itype);
}

void WindowKa::EditField1_TextChanged()
{
    Companions::setText(Tool::Alpha, "EditField4", EditField1->text());
}

void WindowKa::PushButton6_Pressed()
{
    process();
    if (!windowAlphaisopen)
        Tools::instance(Tool::Alpha);
}

// --- Paint, series caption and the controls that follow the state ---

void WindowKa::paintEvent(QPaintEvent *)
{
    Shell::trace(QStringLiteral("WindowKa.Paint"));
    QPainter painter(this);
    PainterSurface g(painter);
    const int v = QFontInfo(font()).pixelSize();
    g.setFontSize(v);
    setInk(g);
    label(g, QStringLiteral("Ka"), 6, QStringLiteral("Kw"), 1, Kalog[no2]);
    if (visible(CheckboxKw)) {
        const QString plotK = QStringLiteral("Plot K");
        g.drawText(plotK, 100, 292);
        g.drawText(QStringLiteral("w"), 100 + g.textWidth(plotK), 295);
    }
    g.setFontSize(v - 2);
    paintExampleKey(g, static_cast<int>(g.textHeight() + 1));
    if (!name[0].isEmpty())
        subscript(g, name[0], nameleft[0], height() - g.textHeight() / 2);
    g.setFontSize(v + 1);
    paintChosenCaption(g);
}

QRegion WindowKa::drawnRegion() const
{
    QRegion drawn(0, 20, 70, 250);   // the row labels
    drawn += QRect(100, 277, 50, 22); // the Kw caption
    drawn += QRect(211, 300, 159, 135); // the key of examples
    drawn += QRect(214, 150, 156, 24); // the chosen pH caption
    drawn += QRect(0, 490, width(), height() - 490); // the example name
    return drawn;
}

void WindowKa::paintExampleKey(Surface &g, int lineStep)
{
    // After the colon: the charge on the fully protonated species and, in
    // the first key, the spectator ion charge of each substance.
    static const char *const withSpectator[] = {
        "Examples", "H3PO4: \\0,0", "K2HPO4: \\0,2", "NH4Cl: \\1,-1",
        "NH3: \\1,0", "H3NCH2COO: \\1,0", "HCl: \\0,-1", "NaOH: \\0,1"};
    static const char *const chargeOnly[] = {
        "Examples", "H3PO4: \\0", "K2HPO4: \\0", "NH4Cl: \\1",
        "NH3: \\1", "H3NCH2COO: \\1", "HCl: \\0", "NaOH: \\0"};
    const char *const *rows = nullptr;
    if (titration() || hydrogenIonSolve())
        rows = withSpectator;
    else if (alphaSolve())
        rows = chargeOnly;
    if (rows == nullptr)
        return;
    for (int k = 1; k <= 8; ++k)
        subscript(g, QString::fromLatin1(rows[k - 1]), 214, 320 + k * lineStep);
}

void WindowKa::paintChosenCaption(Surface &g)
{
    if (iDavies[no2] != 1)
        return;
    QString caption;
    if (alphaSolve())
        caption = QStringLiteral("Chosen ");
    else if (ligandAcidRole())
        caption = QStringLiteral("Fixed ");
    else
        return;
    subscript(g, caption + symbol_minus + QStringLiteral("log[H+]"), 214, 169);
}

void WindowKa::refresh()
{
    if (titration())
        Label9->setVisible(imL == 0);
    else if (alphaSolve() || ligandAcidRole())
        StaticText13->setVisible(iDavies[no2] != 1);
    overlay();
}

void WindowKa::overlay()
{
    const bool shown = (itype < 9 || itype == 10) && io == 1 && no >= 2;
    showSeriesCaption({LabelOverlay, GroupBox2, PushButton2, PushButton3}, shown,
                      QStringLiteral("Equilibrium series "));
}

// --- Input check ---

bool WindowKa::CheckInput()
{
    const int k = no2;
    QString problem;
    const auto constant = [k](int j) { return Ka[j][k]; };
    bool outOfRange = constant(1) > 1;
    bool outOfOrder = false;
    bool negative = Kw[k] < 0 || constant(1) < 0;
    for (int j = 2; j <= 6; ++j) {
        outOfRange = outOfRange || constant(j) >= 1;
        outOfOrder = outOfOrder || constant(j - 1) < constant(j);
        negative = negative || constant(j) < 0;
    }
    if (outOfRange) {
        problem = QStringLiteral("Normally Ka are smaller than 1 or log Ka <= 0.");
    } else if (outOfOrder) {
        problem = QStringLiteral("Each Ka must be larger than the next one.") + CR +
                  QStringLiteral("Is ") + str(constant(1));
        for (int j = 2; j <= nK[k]; ++j)
            problem += QStringLiteral(" > ") + str(constant(j));
        problem += QStringLiteral("?");
    } else if (negative) {
        problem = QStringLiteral("Equilibrium constants are always greater than zero");
    } else {
        return false;
    }
    return Dialogs::choice(problem,
                           QStringLiteral("Your calculation is likely incorrect.") + CR +
                               QStringLiteral("Edit values or continue with these values?"),
                           QStringLiteral("Edit"), QString(), QStringLiteral("Continue")) == 1;
}
