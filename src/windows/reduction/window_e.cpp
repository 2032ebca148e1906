#include "window_e.h"

#include "reduction_examples.h"

#include "numerics/redox.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/cut_short.h"
#include "windows/common/half_reaction.h"
#include "windows/common/series_record.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace Module1;
using namespace PlotTypes;

namespace {

// Tops of the half-reaction rows 1..8: rows 7 and 8 stand 1 and 2 pixels
// above the 35-pixel pitch of the others.
constexpr std::array<int, WindowE::rowCount + 1> rowTop{0, 69, 104, 139, 174, 209, 244, 278, 312};
// Lefts of the element radios, each across the lower edge of the species
// field it picks.
constexpr std::array<int, WindowE::speciesCount> elementLeft{29, 87, 147, 207, 267, 329, 387, 446, 506};

// The drawn parts of a row, on the 35-pixel pitch in every row.
constexpr int rowPitch = 35;
constexpr float oxLeft = 32, redLeft = 259;
constexpr HalfReaction::WordColumns wordColumns{131, 194, 353};

} // namespace

WindowE::WindowE()
    : InputWindow(Tool::E, QStringLiteral("Reduction equilibria"), 550, 490, DataNote::Drawn),
      styleGroup(new QButtonGroup(this)),
      elementGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("WindowE"));
    createControls();
    // Bound last, so that the design values raise no events.
    bindNamedStandardControls({.seriesIntro = QStringLiteral("Overlay series "),
                               .activityFields = {},
                               .logConverted = {}});
    bindHandlers();
}

// --- Controls ---

void WindowE::createControls()
{
    // Later controls lie above earlier ones: the element radios above the
    // species fields, the series caption and buttons above their frame,
    // "Show Table" above the whole series group.
    createSpeciesLine();
    createGrid();
    createLowerControls();
    setKeyboardOrder();
}

void WindowE::createSpeciesLine()
{
    build({{Label1, {"Label1", {10, 2, 533, 13},
                     "List species from lowest to highest oxidation state. Include (s) after solids.",
                     Shown | MultiLine, 11}},
           // Under the element buttons, above the first row.
           {Label2, {"Label2", {10, 54, 140, 15}, "Reduction half reactions", Shown, 11}}});
    for (int i = 1; i <= speciesCount; ++i)
        build({{EditField1[i], {"EditField1", {5 + 60 * (i - 1), 16, 60, 22}, QString(), Shown}}});
    for (int k = 0; k < speciesCount; ++k) {
        build({{RadioButton2[k], {"RadioButton2", {elementLeft[k], 34, 16, 20}, QString()}}});
        elementGroup->addButton(RadioButton2[k], k);
    }
    RadioButton2[0]->setChecked(true);
}

void WindowE::createGrid()
{
    const auto label = [this](QLabel *&target, int number, int left, int width, int top,
                              const QString &text) {
        const QByteArray name = QStringLiteral("StaticText%1").arg(number).toLatin1();
        build({{target, {name.constData(), {left, top, width, 20}, text, Shown}}});
    };
    const auto field = [this](QLineEdit *&target, const char *name, int left, int width, int top) {
        build({{target, {name, {left, top, width, 22}, QString(), Shown}}});
    };
    const QString plus = QStringLiteral("+");
    for (int k = 1; k <= rowCount; ++k) {
        const int top = rowTop[k];
        field(EditField9[k], "EditField9", 5, 25, top);
        label(StaticText3x[k], 29 + k, 89, 10, top, plus);
        field(EditField2[k], "EditField2", 102, 25, top);
        label(StaticText4x[k], 39 + k, 152, 10, top, plus);
        field(EditField3[k], "EditField3", 166, 25, top);
        field(EditField10[k], "EditField10", 231, 25, top);
        label(StaticText5x[k], 49 + k, 311, 10, top, plus);
        field(EditField8[k], "EditField8", 326, 25, top);
        label(StaticText6x[k], 59 + k, 400, 30, top, QStringLiteral("E\u00b0 ="));
        field(EditField4[k], "EditField4", 431, 60, top);
    }
}

void WindowE::createLowerControls()
{
    const QString note = QStringLiteral("Name is used for plot legend.\nNumbers will be subscripted\n"
                                        "except those after + or -\nwhich will be superscripted.");
    build({
        {Label3, {"Label3", {10, 342, 167, 66}, note, Shown | MultiLine, 11}},
        {Label4, {"Label4", {241, 345, 35, 20}, "pH", Shown | RightAligned}},
        {EditField5, {"EditField5", {281, 345, 60, 22}, "0", Shown}},
        {Label5, {"Label5", {204, 376, 72, 20}, "Chosen E", RightAligned}},
        {EditField6, {"EditField6", {281, 376, 60, 22}, "0"}},
        {Label6, {"Label6", {204, 407, 72, 20}, "mol/L", RightAligned}},
        {EditField7, {"EditField7", {281, 407, 60, 22}, "0"}},
        {Label7, {"Label7", {245, 430, 107, 21}, "mol/L required", Bold | MultiLine | Warning}},
        {GroupBox1, {"GroupBox1", {3, 402, 190, 46}, "Plot style"}},
        {RadioButton1[0], {"RadioButton1", {8, 423, 100, 19}, "distribution"}},
        {RadioButton1[1], {"RadioButton1", {109, 423, 84, 19}, "log conc"}},
        {GroupBox2, {"GroupBox2", {354, 414, 141, 31}, QString()}},
        {PushButton2, {"PushButton2", {358, 418, 30, 22}, "<"}},
        {PushButton3, {"PushButton3", {462, 418, 30, 22}, ">"}},
        {LabelOverlay, {"LabelOverlay", {389, 416, 72, 30}, "Overlay \nseries x of x", Centred | MultiLine, 10}},
        {PushButton1, {"PushButton1", {386, 345, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {386, 376, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {373, 396, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {BevelButtonExample1, {"BevelButtonExample1", {5, 451, 80, 20}, "example 1", Shown}},
        {BevelButtonExample3, {"BevelButtonExample3", {86, 451, 80, 20}, "example 2", Shown}},
        {BevelButtonExample2, {"BevelButtonExample2", {166, 451, 80, 20}, "example 3", Shown}},
        {BevelButtonExample4, {"BevelButtonExample4", {246, 451, 80, 20}, "example 4", Shown}},
        {BevelButtonExample5, {"BevelButtonExample5", {326, 451, 80, 20}, "example 5", Shown}},
        {BevelButtonClear, {"BevelButtonClear", {406, 451, 45, 20}, "clear", Shown}},
        {BevelButtonHelp, {"BevelButtonHelp", {451, 451, 45, 20}, "help", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {496, 451, 45, 20}, "keep", Shown}},
        {LabelExample, {"LabelExample", {5, 474, 451, 12}, "Identify example", Hidden, 10}},
        {PushButton6, {"PushButton6", {376, 418, 100, 20}, "Show Table", Bold}},
    });
    for (int i = 0; i < 2; ++i)
        styleGroup->addButton(RadioButton1[i], i);
    RadioButton1[1]->setChecked(true);
}

void WindowE::setKeyboardOrder()
{
    QList<QWidget *> order;
    for (int i = 1; i <= speciesCount; ++i)
        order << EditField1[i];
    for (int k = 1; k <= rowCount; ++k)
        order << EditField9[k] << EditField2[k] << EditField3[k] << EditField10[k] << EditField8[k]
              << EditField4[k];
    order << EditField5 << EditField6 << EditField7;
    setTabStops(order);
}

void WindowE::bindHandlers()
{
    for (int i = 1; i <= speciesCount; ++i)
        connect(EditField1[i], &QLineEdit::textChanged, this, &WindowE::EditField1_TextChanged);
    // Only the member that becomes selected reports the change.
    connect(styleGroup, &QButtonGroup::idToggled, this, [this](int, bool selected) {
        if (selected)
            RadioButton1_ValueChanged();
    });
    connect(elementGroup, &QButtonGroup::idToggled, this, [this](int index, bool selected) {
        if (selected)
            RadioButton2_ValueChanged(index);
    });
    connect(PushButton6, &QPushButton::clicked, this, &WindowE::PushButton6_Pressed);
    bindExampleButtons({BevelButtonExample1, BevelButtonExample3, BevelButtonExample2,
                        BevelButtonExample4, BevelButtonExample5},
                       [this](int example) { BevelButtonExample_Pressed(example); });
}

// --- Series data ---

const std::array<WindowE::GridColumn, 6> &WindowE::gridColumns()
{
    using namespace RedoxText;
    // The E° is column 0 of a half-reaction's numbers, EE(0, row, k).
    static const std::array<GridColumn, 6> columns{{
        {&WindowE::EditField2, Electrons, 1, HalfReaction::Reading::Electrons},
        {&WindowE::EditField3, Protons, 2, HalfReaction::Reading::Protons},
        {&WindowE::EditField4, Potential, 0, HalfReaction::Reading::Potential},
        {&WindowE::EditField8, Water, 3},
        {&WindowE::EditField9, OxCoefficient, 4},
        {&WindowE::EditField10, RedCoefficient, 5},
    }};
    return columns;
}

void WindowE::storeSeries(int k)
{
    trace("store", k);
    // A solid is marked by "(s)" after its formula, never before it.
    iMs[k] = EditField1[1]->text().indexOf(QLatin1String("(s)"), 0, Qt::CaseInsensitive) >= 1 ? 1 : 0;
    EEtext[RedoxText::Series][NoteName][k] = name[NoteSlot::Redox];
    // Every species slot is written, the empty ones too, so that no name
    // another window left there shows in this series' keys.
    for (int i = 1; i <= speciesCount; ++i) {
        EEtext[RedoxText::Species][i][k] = EditField1[i]->text();
        speciesname[i - 1][k] = EditField1[i]->text();
    }
    pH[k] = SeriesRecord::boundedSingleShown(EditField5, largestRedoxpH, pH[k]);
    cursor_pos = EditField6->text();
    C[k] = SeriesRecord::numberOf(EditField7);
    // The element goes with the species it picks, also into a series begun
    // by Overlay.
    iel[k] = std::max(elementGroup->checkedId(), 0);
    storeCouples(k);
    HalfReaction::storeGridTexts(*this, gridColumns(), EEtext, k);
}

void WindowE::storeCouples(int k)
{
    // All eight couples count, so that a ninth species takes part in the
    // plots, up to the last couple whose oxidised species is named; the
    // chain stops before a couple that holds no electron count.
    const int named = lastNamedSpecies();
    HalfReaction::storeGridNumbers(*this, gridColumns(), EE, k, [named](int row) { return row <= named; });
    nK[k] = chainedCouples(EE, 1, named, k);
}

void WindowE::retrieveSeries(int k)
{
    trace("retrieve", k);
    {
        ProcessingOff filling;
        name[NoteSlot::Redox] = EEtext[RedoxText::Series][NoteName][k];
        // The plot's title is the series', whatever another series was cleared to.
        mytitle[TitleSlot::Redox] = name[NoteSlot::Redox];
        for (int i = 1; i <= speciesCount; ++i)
            EditField1[i]->setText(EEtext[RedoxText::Species][i][k]);
        HalfReaction::retrieveGridTexts(*this, gridColumns(), EEtext, k);
        EditField5->setText(str(pH[k]));
        EditField6->setText(cursor_pos);
        EditField7->setText(str(C[k]));
        showElement(k);
    }
    requestRepaint();
}

// The element radios show the element of the series shown, whatever plot
// type the window was opened for.
void WindowE::showElement(int k)
{
    const QSignalBlocker quiet(elementGroup);
    RadioButton2[std::clamp(iel[k], 0, speciesCount - 1)]->setChecked(true);
}

void WindowE::emptyfields()
{
    for (int i = 1; i <= speciesCount; ++i)
        EditField1[i]->clear();
    for (QLineEdit *field : HalfReaction::gridFields(*this, gridColumns()))
        field->clear();
    RadioButton2[0]->setChecked(true);
    EditField5->setText(QStringLiteral("0"));
    EditField6->clear();
    EditField7->clear();
    name[NoteSlot::Redox].clear();
    mytitle[TitleSlot::Redox].clear();
}

// --- Processing ---

void WindowE::process()
{
    trace("process");
    if (isRedoxFractionSolve(itype))
        markChosenValue(EditField6->text());
    // A refused value is said as typed; the store shows the one in use.
    const QString refused = refusalText();
    store(no2);
    const QString warning = refused.isEmpty() ? concentrationText() : refused;
    Label7->setText(warning);
    Label7->setVisible(!warning.isEmpty());
    Companions::refresh(Tool::Fraction);
    repaintAfterProcess(true);
}

// --- Opening by plot type ---

void WindowE::configureForType()
{
    selectPlotStyle();
    switch (itype) {
    case RedoxDistribution:
        hideControls({Label6, EditField7, Label5, EditField6});
        break;
    case RedoxLogConc:
        showControls({Label6, EditField7});
        hideControls({Label5, EditField6});
        break;
    case Frost:
        hideControls({Label6, EditField7, Label5, EditField6});
        Label1->setText(QStringLiteral(
            "List species from lowest to highest oxidation state and select the element to be (0,0)."));
        for (QRadioButton *element : RadioButton2)
            element->setVisible(true);
        break;
    case RedoxFractionSolveDistribution:
    case RedoxFractionSolveLogConc:
        showControls({Label5, EditField6, GroupBox1, RadioButton1[0], RadioButton1[1], PushButton6});
        // The solve opens in the view its switch shows, also when the switch
        // was already selected and raised no change.
        RadioButton1_ValueChanged();
        break;
    default:
        break;
    }
}

void WindowE::selectPlotStyle()
{
    const bool logConc = dlc[no2] == 1;
    RadioButton1[logConc ? 1 : 0]->setChecked(true);
    setControlsVisible({Label6, EditField7}, logConc);
}

// --- Handlers ---

void WindowE::EditField1_TextChanged()
{
    // The species names drawn in the rows follow the typing.
    if (doprocess)
        requestRepaint();
}

void WindowE::RadioButton1_ValueChanged()
{
    // Recorded for the last series drawn, as the solve offers no overlay.
    switchSolveView(RadioButton1, dlc[no], RedoxFractionSolveDistribution, {Label6, EditField7});
}

void WindowE::RadioButton2_ValueChanged(int index)
{
    iel[no2] = index;
}

void WindowE::PushButton6_Pressed()
{
    process();
    Companions::show(Tool::Fraction);
}

// --- Examples ---

void WindowE::BevelButtonExample_Pressed(int example)
{
    fillAndApply([this, example] { fillExample(example); });
}

void WindowE::fillExample(int example)
{
    const ReductionExample &data = reductionExample(example);
    const std::array<const QPushButton *, 5> pressed{BevelButtonExample1, BevelButtonExample3,
                                                     BevelButtonExample2, BevelButtonExample4,
                                                     BevelButtonExample5};
    emptyfields();
    RadioButton2[data.elementSpecies]->setChecked(true);
    nameleft[3] = pressed[example - 1]->x() + 2;
    iscale = 0;
    for (qsizetype i = 0; i < data.species.size(); ++i)
        EditField1[i + 1]->setText(data.species[i]);
    for (qsizetype j = 0; j < data.rows.size(); ++j) {
        const ReductionExample::HalfReaction &row = data.rows[j];
        const int k = static_cast<int>(j) + 1;
        EditField9[k]->setText(row.ox);
        EditField2[k]->setText(row.electrons);
        EditField3[k]->setText(row.protons);
        EditField10[k]->setText(row.red);
        EditField8[k]->setText(row.water);
        EditField4[k]->setText(row.E0);
    }
    EditField5->setText(QStringLiteral("0"));
    EditField6->setText(QStringLiteral(".5"));
    EditField7->setText(QStringLiteral("0.1"));
    name[NoteSlot::Redox] = data.element;
    mytitle[TitleSlot::Redox] = name[NoteSlot::Redox];
}

// --- Paint and the controls that follow the state ---

void WindowE::paint(Surface &g)
{
    const int rowBase = static_cast<int>(g.textHeight() + 34);
    // The formulas end before the "+" after them and the arrow before the
    // next field, in a smaller size where the widest would reach them.
    QStringList formulas;
    for (int i = 1; i <= speciesCount; ++i)
        formulas << EditField1[i]->text();
    // A formula too wide even at the smallest read size is cut short.
    const TextRoom oxidised(formulas, oxLeft, StaticText3x[1]);
    const TextRoom reduced(formulas, redLeft, StaticText5x[1]);
    fittedSize(g, {oxidised, reduced,
                   {{HalfReaction::beforeArrow()}, double(wordColumns.protons),
                    HalfReaction::arrowLeftEndingAt(EditField10[1]->x())}});
    for (int i = 1; i <= rowCount; ++i) {
        const float y = static_cast<float>(rowBase + rowPitch * i);
        HalfReaction::drawWords(g, wordColumns, y);
        const QString &ox = EditField1[i + 1]->text();
        if (!ox.isEmpty() || i == 1) {
            subscript(g, CutShort::formula(g, ox, oxidised.width), oxLeft, y);
            subscript(g, CutShort::formula(g, EditField1[i]->text(), reduced.width), redLeft, y);
        }
    }
    const int arrowLeft = HalfReaction::arrowLeft(g, wordColumns);
    for (int j = 1; j <= rowCount; ++j)
        HalfReaction::drawEquilibriumArrow(g, arrowLeft, rowPitch * j + 44);
    paintDataNote(g, NoteSlot::Redox);
}

QString WindowE::refusalText() const
{
    QString refused = SeriesRecord::redoxRangeWarning(
        QList<QLineEdit *>(EditField4.begin() + 1, EditField4.end()), EditField5->text());
    if (refused.isEmpty())
        refused = SeriesRecord::electronCountWarning(QList<QLineEdit *>(EditField2.begin() + 1, EditField2.end()),
                                                     lastNamedSpecies());
    if (refused.isEmpty())
        refused = SeriesRecord::protonCountWarning(QList<QLineEdit *>(EditField3.begin() + 1, EditField3.end()));
    return refused;
}

QString WindowE::concentrationText() const
{
    // The plot is drawn all the same with the concentration stored.
    if (!(C[no2] > 0) && visible(EditField7))
        return QStringLiteral("mol/L required");
    return QString();
}

int WindowE::lastNamedSpecies() const
{
    for (int i = speciesCount; i >= 1; --i) {
        if (!EditField1[i]->text().isEmpty())
            return i - 1;
    }
    return 0;
}

void WindowE::refresh()
{
    const int last = lastNamedSpecies();
    for (int k = 0; k < speciesCount; ++k)
        RadioButton2[k]->setEnabled(k <= last);
}
