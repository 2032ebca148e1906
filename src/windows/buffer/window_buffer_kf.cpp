#include "window_buffer_kf.h"

#include "buffer_examples.h"

#include "numerics/activity.h"
#include "numerics/p_values.h"
#include "numerics/text.h"
#include "render/surface.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "state/text_rows.h"
#include "windows/common/metal_title.h"
#include "windows/common/series_inputs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Module1;
using namespace PlotTypes;

namespace {

// The plots against pL take another ligand, the other types a buffer.
bool otherLigandType()
{
    return isMetalLigandDiagram(itype);
}

// The activity coefficient of an ion of this charge; 1 for a charge that
// the table of coefficients does not hold (its corrections are refused
// when the series is stored).
double coefficient(int charge)
{
    return correctableCharge(charge) ? f[std::abs(charge)] : 1.0;
}

} // namespace

// --- Construction ---

WindowBufferKf::WindowBufferKf()
    : InputWindow(Tool::BufferKf, QStringLiteral("Other Metal Formation Constants"), 370, 405, DataNote::Drawn)
{
    setObjectName(QStringLiteral("WindowBufferKf"));
    createControls();
    setTabStops({EditField1, EditField2, EditField3, EditField4, EditField5, EditField6, EditField7,
                 EditField8, EditField9, EditField10, EditField11, EditField12});
    // Bound last, so that the design values raise no events. The Log K box
    // converts no typed constant: the next store reads them as the box says.
    // It is the window's own, apart from the metal window's.
    bindNamedStandardControls({.activityFields = {EditField10, EditField11, EditField12, StaticText23,
                                                  StaticText24, StaticText25, Label8},
                               .logKFlags = &Kfblog,
                               .logConverted = {}});
    connect(BevelButtonExample, &QPushButton::clicked, this, &WindowBufferKf::BevelButtonExample_Pressed);
    connect(EditField10, &QLineEdit::textChanged, this, &WindowBufferKf::EditField10_TextChanged);
    connect(EditField12, &QLineEdit::textChanged, this, &WindowBufferKf::EditField12_TextChanged);
}

void WindowBufferKf::createControls()
{
    const QString empty;
    build({
        {PushButton1, {"PushButton1", {229, 229, 80, 20}, "Close", Shown}},
        {StaticText8, {"StaticText8", {9, 5, 358, 20}, "Log K values (leave blank if no value)", Shown}},
        {EditField1, {"EditField1", {200, 70, 80, 22}, empty, Shown}},
        {EditField2, {"EditField2", {200, 140, 80, 22}, empty, Shown}},
        {EditField3, {"EditField3", {70, 35, 80, 22}, empty, Shown}},
        {EditField4, {"EditField4", {70, 70, 80, 22}, empty, Shown}},
        {EditField5, {"EditField5", {70, 105, 80, 22}, empty, Shown}},
        {CheckboxLogK, {"CheckboxLogK", {9, 276, 88, 20}, "Log K", Shown}},
        {StaticText1, {"StaticText1", {193, 46, 182, 20}, "Buffer base form, mol/L", Shown}},
        {StaticText9, {"StaticText9", {193, 116, 173, 20}, "Buffer acid form, mol/L", Shown}},
        {StaticText10, {"StaticText10", {193, 189, 114, 17}, "Buffer pH =", Shown | MultiLine}},
        {StaticText13, {"StaticText13", {10, 303, 333, 17}, "Buffer formation function =",
                        Shown | Bold | Centred | MultiLine}},
        {BevelButtonClear, {"BevelButtonClear", {265, 367, 50, 20}, "clear", Shown}},
        {BevelButtonExample, {"BevelButtonExample", {200, 367, 65, 20}, "example", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {315, 367, 50, 20}, "keep", Shown}},
        {StaticText24, {"StaticText24", {196, 322, 100, 38}, "charge on the\nbuffer ligand", RightAligned | MultiLine}},
        {StaticText25, {"StaticText25", {2, 361, 90, 38}, "Chosen ionic\nstrength", RightAligned | MultiLine}},
        {StaticText23, {"StaticText23", {2, 334, 90, 17}, "Metal charge", RightAligned | MultiLine}},
        {EditField10, {"EditField10", {98, 332, 37, 22}, "0"}},
        {EditField11, {"EditField11", {303, 331, 37, 22}, "0"}},
        {EditField12, {"EditField12", {98, 366, 80, 22}, "0"}},
        {Checkboxf, {"Checkboxf", {98, 276, 37, 20}, "f", Shown | Italic}},
        {StaticText15, {"StaticText15", {15, 105, 52, 20}, "Log Kf2"}},
        {StaticText14, {"StaticText14", {15, 70, 52, 20}, "Log Kf1"}},
        {StaticText20, {"StaticText20", {15, 35, 52, 20}, "Log Ka", Bold}},
        {StaticText16, {"StaticText16", {16, 140, 52, 20}, "Log Kf3"}},
        {StaticText17, {"StaticText17", {16, 175, 52, 20}, "Log Kf4"}},
        {StaticText18, {"StaticText18", {16, 210, 52, 20}, "Log Kf5"}},
        {StaticText19, {"StaticText19", {16, 245, 52, 20}, "Log Kf6"}},
        {EditField9, {"EditField9", {70, 245, 80, 22}, empty, Shown}},
        {EditField8, {"EditField8", {70, 210, 80, 22}, empty, Shown}},
        {EditField7, {"EditField7", {70, 174, 80, 22}, empty, Shown}},
        {EditField6, {"EditField6", {70, 140, 80, 22}, empty, Shown}},
        {LabelExample, {"LabelExample", {203, 390, 163, 12}, "identify example", Hidden, 10}},
        {Label8, {"Label8", {264, 353, 101, 15}, "0 = unchanged K", Centred, 10}},
        {PushButton4, {"PushButton4", {230, 260, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {217, 280, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {Label9, {"Label9", {193, 205, 167, 25}, "This buffer controls solution pH.", Shown, 10}},
        {Label4, {"Label4", {200, 95, 154, 21}, "mol/L required", Bold | MultiLine | Warning}},
        {Label5, {"Label5", {200, 165, 154, 21}, "mol/L required", Bold | MultiLine | Warning}},
    });
}

// --- Series data ---

QList<SeriesRecord::Row> WindowBufferKf::recordRows() const
{
    return {{1, EditField1}, {2, EditField2},  {3, EditField3},   {4, EditField4},
            {5, EditField5}, {6, EditField6},  {7, EditField7},   {8, EditField8},
            {9, EditField9}, {10, EditField10}, {11, EditField11}, {12, EditField12}};
}

void WindowBufferKf::storeSeries(int k)
{
    trace("store", k);
    Kfbtext[0][k] = name[NoteSlot::Buffer];
    const bool typedAsLog = Kfblog[k] == 1;
    // An empty Ka field means no buffer acid: no constant left from before.
    Ka[0][0] = SeriesRecord::constantOf<float>(EditField3, typedAsLog);
    nK[0] = SeriesRecord::storeConstants(Kf, 0, {EditField4, EditField5, EditField6, EditField7,
                                                  EditField8, EditField9},
                                         typedAsLog);
    F0prime[0] = 1;
    chargeM[0] = SeriesRecord::chargeOf(EditField10->text());
    chargeL[0] = SeriesRecord::chargeOf(EditField11->text());
    if (iDavies[k] == 1)
        storeCorrections(k);
    ionicstrength[k] = SeriesInputs::storedStrength(k, EditField12, Checkboxf->isChecked());
    iDavies[0] = iDavies[k];
    SeriesRecord::showChargesInUse({EditField10, EditField11});
    for (const SeriesRecord::Row &each : recordRows()) {
        QString &kept = Kfbtext[each.row][k];
        // A refused concentration leaves the one the series took before,
        // whose formation function and pH stay in use, as the number taken;
        // its field shows it.
        if (!refusedConcentration(each.field)) {
            kept = each.field->text();
            continue;
        }
        kept = str(val(kept));
        each.field->setText(kept);
    }
    SeriesInputs::afterStore(k, strengthBeforeStore());
}

bool WindowBufferKf::refusedConcentration(const QLineEdit *field) const
{
    return (field == EditField1 || field == EditField2) && !SeriesRecord::usableConcentration(field->text());
}

void WindowBufferKf::storeCorrections(int k)
{
    const auto tooLarge = [](const QString &what, const QString &charge) {
        return what + charge + QStringLiteral(" is too large for activity corrections!");
    };
    // The acid form carries one charge more than the base form.
    SeriesRecord::checkCorrections(
        k, Checkboxf,
        {{chargeM[0], tooLarge(QStringLiteral("A metal charge of "), EditField10->text())},
         {chargeL[0], tooLarge(QStringLiteral("A ligand charge of "), EditField11->text())},
         {chargeL[0] + 1, tooLarge(QStringLiteral("A buffer acid charge of "), str(chargeL[0] + 1))}});
}

void WindowBufferKf::retrieveSeries(int k)
{
    trace("retrieve", k);
    {
        ProcessingOff filling;
        name[NoteSlot::Buffer] = Kfbtext[0][k];
        // The metal charge and the strength are shown as in use, not as kept here.
        QList<SeriesRecord::Row> rows = recordRows();
        rows.removeIf([this](const SeriesRecord::Row &row) { return row.field == EditField10 || row.field == EditField12; });
        SeriesRecord::retrieveTexts(Kfbtext, k, rows);
        seedMirroredFields(k);
    }
    process();
}

void WindowBufferKf::seedMirroredFields(int k)
{
    // The metal charge and the ionic strength are the series' own, typed
    // here or in the metal window: shown as the series has them, so that
    // the copies into the partner windows never put back an older one.
    const QString &metalCharge = Kftext[KfText::ChargeM][k];
    EditField10->setText(metalCharge.isEmpty() ? str(chargeM[k]) : metalCharge);
    EditField12->setText(str(ionicstrength[k]));
    // A series never stored here types its constants as the metal window's are.
    if (Kfbtext[10][k].isEmpty()) {
        Kfblog[k] = Kflog[k];
        showLogKBox(Kfblog[k]);
    }
}

void WindowBufferKf::wDavies(int k)
{
    InputWindow::wDavies(k);
    if (Companion *metal = Companions::open(Tool::Kf))
        metal->wDavies(k);
}

// --- Processing ---

void WindowBufferKf::process()
{
    trace("process");
    // Said under the field, which shows the concentration in use after the store.
    const bool baseRefused = refusedConcentration(EditField1);
    const bool acidRefused = refusedConcentration(EditField2);
    store(no2);
    Label4->setVisible(visible(EditField1) && baseRefused);
    Label5->setVisible(visible(EditField2) && acidRefused);
    // From the concentration the series took; without a usable formation
    // function the line shows no number.
    const std::optional<double> formation = otherFormation(no2, val(Kfbtext[1][no2]));
    const QString caption = otherLigandType() ? QStringLiteral("Other formation function =")
                                              : QStringLiteral("Buffer formation function =");
    StaticText13->setText(formation ? caption + QLatin1Char(' ') + str(*formation) : caption);
    std::optional<QString> pH;
    if (const std::optional<double> hydrogen = bufferHydrogen()) {
        H[no2] = *hydrogen;
        pH = bufferpHText(*hydrogen);
    }
    // Without a usable [H+] the line shows no number.
    const QString named = QStringLiteral("Buffer ") + pNaming(QStringLiteral("H+"), iDavies[no2] == 1);
    setLabelText(StaticText10, pH ? named + QStringLiteral(" = ") + *pH : named + QStringLiteral(" ="));
    handOn(formation, pH);
    repaintAfterProcess(false);
}

std::optional<double> WindowBufferKf::bufferHydrogen() const
{
    // From the concentrations the series took: a refused one leaves the one before.
    const double hydrogen = val(Kfbtext[2][no2]) * Ka[0][0] / val(Kfbtext[1][no2]);
    if (hydrogen > 0 && std::isfinite(hydrogen) && std::isfinite(static_cast<float>(hydrogen)))
        return hydrogen;
    return std::nullopt;
}

QString WindowBufferKf::bufferpHText(double hydrogen) const
{
    // The activities of H+ and of the base form over that of the acid form.
    const int zL = chargeL[0];
    double x = hydrogen * coefficient(zL + 1);
    x = x / coefficient(zL);
    x = x / coefficient(1);
    return pHTextOf(x);
}

void WindowBufferKf::handOn(const std::optional<double> &formation, const std::optional<QString> &pH)
{
    if (Companion *metal = Companions::open(Tool::Kf)) {
        if (formation) {
            F0prime[no2] = *formation;
            // Read back by the metal window: in full single precision.
            Companions::setText(Ports::metalOtherFormation, str(*formation, 9));
        }
        if (pH) {
            Companions::setText(Ports::metalLigandFractionCaption, ligandFractionCaption(*pH, iDavies[no2] == 1));
        }
        metal->wDavies(no2);
    }
    if (Companion *acid = Companions::open(Tool::Ka)) {
        // A buffer without a pH never overwrites the acid window's fixed pH.
        if (pH) {
            Companions::setText(Ports::acidChosenpH, *pH);
            Companions::requestRepaint(Tool::Ka);
        }
        acid->wDavies(no2);
    }
}

void WindowBufferKf::applyProcess()
{
    process();
    Companions::processOpen({Tool::Ka, Tool::Kf});
}

// --- Opening and closing ---

void WindowBufferKf::placeOnOpening()
{
    if (placeBesideFirstOpen({Tool::Ka, Tool::Kf}) == Tool::Ka)
        Companions::setVisible(Ports::acidBufferNote, true);
}

void WindowBufferKf::configureForType()
{
    if (otherLigandType()) {
        StaticText1->setText(QStringLiteral("Other ligand, mol/L"));
        StaticText24->setText(QStringLiteral("Charge on          other ligand"));
        hideControls({StaticText10, Label9, StaticText9, EditField2, EditField3});
    } else if (isMetalTitration(itype)) {
        setWindowTitle(QStringLiteral("Metal and Buffer Equilibria"));
    }
}

void WindowBufferKf::Event_Closing()
{
    Companions::setVisible(Ports::acidBufferNote, false);
}

// --- Handlers ---

void WindowBufferKf::clearFields()
{
    for (QLineEdit *field : {EditField1, EditField2, EditField3, EditField4, EditField5, EditField6,
                             EditField7, EditField8, EditField9})
        field->clear();
    iDavies[no2] = 0;
    Checkboxf->setChecked(false);
    name[NoteSlot::Buffer].clear();
    mytitle[TitleSlot::Metal] = metalLigandBaseTitle(aN[no2] < 1);
}

void WindowBufferKf::BevelButtonExample_Pressed()
{
    nameleft[5] = BevelButtonExample->x() + 2;
    const std::optional<BufferExample> example = bufferExample(itype);
    if (!example)
        return;
    fillAndApply([this, &example] {
        const QStringList &texts = CheckboxLogK->isChecked() ? example->logK : example->K;
        const QList<SeriesRecord::Row> rows = recordRows();
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i].field->setText(texts[i]);
        if (example->trimsMetalNote) {
            QString &metalNote = name[NoteSlot::Metal];
            const qsizetype plus = metalNote.indexOf(QLatin1String(" plus"), 0, Qt::CaseInsensitive);
            if (plus >= 0)
                metalNote.truncate(plus);
            const qsizetype comma = metalNote.indexOf(QLatin1String(", "));
            if (comma >= 0)
                metalNote.truncate(comma);
        }
        name[NoteSlot::Buffer] = example->name;
        mytitle[TitleSlot::Metal] = metalLigandBaseTitle(aN[no2] < 1) + QStringLiteral(", ") + name[NoteSlot::Buffer] + example->complexation;
    });
}

void WindowBufferKf::EditField10_TextChanged()
{
    Companions::setText(Ports::metalCharge, EditField10->text());
}

void WindowBufferKf::EditField12_TextChanged()
{
    SeriesInputs::showStrength(EditField12->text());
}

// --- Paint ---

void WindowBufferKf::paint(Surface &g)
{
    paintConstantLabels(g, otherLigandType() ? QString() : QStringLiteral("Ka"), 1, QStringLiteral("Kf"), 6,
                        CheckboxLogK->isChecked() ? 1 : 0);
    paintDataNote(g, NoteSlot::Buffer);
}
