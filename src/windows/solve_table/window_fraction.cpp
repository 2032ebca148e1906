#include "window_fraction.h"

#include "numerics/activity.h"
#include "numerics/redox.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "services/keep.h"
#include "services/shell.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/series_record.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace Module1;
using namespace PlotTypes;

namespace {

// The highest species row of the master-ion window and the highest redox
// fraction; the table never reads past them, whatever the series count says.
constexpr int lastMasterIonRow = 9;
constexpr int lastFraction = static_cast<int>(Module1::p.size()) - 1;

// The master ion's name without its charge, for the caption of the chosen
// value: the part before the first "+", else before the first "-", else
// before the first blank of the name with a blank appended.
QString captionName(const QString &masterIon)
{
    const QString name = masterIon + QLatin1Char(' ');
    for (QChar sign : {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char(' ')}) {
        const qsizetype at = name.indexOf(sign);
        if (at >= 0)
            return name.left(at);
    }
    return name;
}

// A solid carries "(s)" in its name after at least one character.
bool namesASolid(const QString &name)
{
    return name.indexOf(QLatin1String("(s)"), 0, Qt::CaseInsensitive) >= 1;
}

// The species' product of constants G = K C^m; a power that is not a
// number counts as none.
double constantProduct(int j, int s)
{
    const float K = Ks[1][j][s];
    const float m = Ks[3][j][s];
    if (m == 0 || std::isnan(m))
        return K;
    return static_cast<float>(K * std::pow(double(constantspeciesvalue[s]), double(m)));
}

} // namespace

WindowFraction::WindowFraction()
    : InputWindow(Tool::Fraction, QStringLiteral("Species Concentrations"), 250, 450)
{
    setObjectName(QStringLiteral("WindowFraction"));
    createControls();
    // Bound last, so that the design values raise no events.
    bindStandardControls({.close = PushButton1, .activityFields = {}, .logConverted = {}});
    bindHandlers();
}

void WindowFraction::createControls()
{
    build({
        {StaticText3, {"StaticText3", {15, 13, 93, 20}, "Chosen pX", Shown}},
        {StaticText1, {"StaticText1", {158, 13, 91, 20}, "Chosen pH"}},
        {StaticText8, {"StaticText8", {112, 30, 36, 36}, "Live Edit", Shown | MultiLine}},
        {EditField3, {"EditField3", {14, 37, 80, 22}, QString(), Shown}},
        {EditField1, {"EditField1", {156, 37, 80, 22}, QString()}},
    });
    const int pitch = 30;
    for (int i = 0; i < rowCount; ++i) {
        // The row labels stay hidden: the paint draws the species names there.
        build({
            {StaticText2[i], {"StaticText2", {20, 76 + pitch * i, 75, 20}, QString::number(i)}},
            {EditField2[i], {"EditField2", {100, 74 + pitch * i, 120, 22}, QString(), Shown}},
        });
    }
    build({
        {PushButton1, {"PushButton1", {14, 405, 80, 20}, "Close", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {194, 410, 50, 20}, "keep", Shown}},
        {LabelExample, {"LabelExample", {0, 437, 245, 12}, "See menu Definitions/fractions for details.",
                        Shown | RightAligned, 10}},
    });
    StaticText8->setEnabled(false);
    QList<QWidget *> stops{EditField3, EditField1};
    stops.append(QList<QWidget *>(EditField2.begin(), EditField2.end()));
    setTabStops(stops);
}

void WindowFraction::bindHandlers()
{
    connect(EditField1, &QLineEdit::textChanged, this, &WindowFraction::EditField1_TextChanged);
    connect(EditField3, &QLineEdit::textChanged, this, &WindowFraction::EditField3_TextChanged);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowFraction::BevelButtonKeep_Pressed);
}

// --- The live-edit fields and the rows ---

void WindowFraction::retrieve(int k)
{
    trace("retrieve", k);
    ProcessingOff filling;
    EditField3->setText(cursor_pos);
    if (isSpeciesSolve(itype))
        EditField1->setText(str(ionicstrength[k]));
    else if (isRedoxFractionSolve(itype))
        EditField1->setText(str(pH[k]));
}

void WindowFraction::process()
{
    trace("process");
    // The table shows the series the owner shows and edits.
    const int s = no2;
    davies(s);
    {
        ProcessingOff filling;
        clearRows();
        if (!cursor_pos.isEmpty() && isSpeciesSolve(itype))
            fillMasterIonRows(s);
        else if (!cursor_pos.isEmpty() && isRedoxFractionSolve(itype))
            fillRedoxRows(s);
    }
    requestRepaint();
    Shell::requestMainRepaint();
}

void WindowFraction::clearRows()
{
    for (QLineEdit *row : EditField2)
        row->clear();
}

void WindowFraction::showValue(int row, double value)
{
    if (row >= 0 && row < rowCount && std::isfinite(value) && value >= 0)
        EditField2[row]->setText(str(value));
}

void WindowFraction::fillMasterIonRows(int s)
{
    const double pX = val(cursor_pos);
    const int last = std::min(nK[s], lastMasterIonRow);
    // [S] = G [X]^n, with [X] = 10^-pX: a product of 0 gives 0, a negative
    // one no concentration.
    for (int j = 0; j <= last; ++j)
        showValue(j, constantProduct(j, s) * std::pow(10.0, -pX * double(Ks[2][j][s])));
    showValue(last + 1, std::pow(10.0, -pX));
}

void WindowFraction::fillRedoxRows(int s)
{
    p.fill(0.0);
    rhoE(static_cast<float>(val(cursor_pos)), s);
    if (namesASolid(speciesname[0][s]))
        EditField2[0]->setText(QStringLiteral("solid"));
    const int last = std::min(nK[s] - iMs[s], lastFraction);
    for (int l = 0; l <= last; ++l)
        showValue(iMs[s] + l, p[l]);
}

void WindowFraction::EditField1_TextChanged()
{
    if (!doprocess)
        return;
    const QString typed = EditField1->text();
    if (isSpeciesSolve(itype)) {
        ionicstrength[no2] = SeriesRecord::ionicStrengthOf(typed, ionicstrength[no2]);
        Companions::setText(Ports::masterIonicStrength, typed);
    } else if (isRedoxFractionSolve(itype)) {
        pH[no2] = SeriesRecord::finiteSingleOf(typed, pH[no2]);
        Companions::setText(Ports::reductionpH, typed);
    }
    process();
}

void WindowFraction::EditField3_TextChanged()
{
    if (!doprocess)
        return;
    cursor_pos = EditField3->text();
    if (isRedoxFractionSolve(itype))
        Companions::setText(Ports::reductionChosenE, cursor_pos);
    else if (isSpeciesSolve(itype))
        Companions::setText(Ports::masterChosenpX, cursor_pos);
    process();
}

void WindowFraction::BevelButtonKeep_Pressed()
{
    // The record takes the rows as they stand.
    Keep::textfile(itype);
}

// --- Opening, captions and paint ---

void WindowFraction::placeOnOpening()
{
    const std::optional<Tool> owner = placeBesideFirstOpen({Tool::K, Tool::E});
    LabelExample->setText(owner == Tool::E ? QStringLiteral("See menu Definitions/Redox fractions for details.")
                                           : QString());
}

void WindowFraction::refresh()
{
    // The plot marks the chosen value with a line.
    icursor = 1;
    const int v = no2;
    if (isSpeciesSolve(itype)) {
        captionMasterIon(v);
    } else if (isRedoxFractionSolve(itype)) {
        StaticText3->setText(QStringLiteral("Chosen E"));
        showControls({StaticText1, EditField1});
        setWindowTitle(QStringLiteral("Species Fractions"));
    }
}

void WindowFraction::captionMasterIon(int v)
{
    const bool corrected = iDavies[v] == 1;
    const QString X = masterion[v].isEmpty() ? QStringLiteral("X") : captionName(masterion[v]);
    if (corrected) {
        StaticText3->setText(QStringLiteral("Chosen -log[") + X + QLatin1Char(']'));
        StaticText1->setText(QStringLiteral("Ionic strength"));
    } else {
        StaticText3->setText(QStringLiteral("Chosen p") + X);
    }
    setControlsVisible({StaticText1, EditField1}, corrected);
}

void WindowFraction::paint(Surface &g)
{
    const int s = no2;
    const auto top = static_cast<int>(g.textHeight());
    QStringList names;
    if (isSpeciesSolve(itype)) {
        const int last = std::min(nK[s], lastMasterIonRow);
        for (int i = 0; i <= last; ++i)
            names << Ktext[2][i][s];
        names << masterion[s];
        paintNames(g, names, 10, top + 76);
    } else if (isRedoxFractionSolve(itype)) {
        const int last = std::min(nK[s], rowCount - 1);
        for (int i = 0; i <= last; ++i)
            names << speciesname[i][s];
        paintNames(g, names, 15, top + 77);
    }
}

void WindowFraction::paintNames(Surface &g, const QStringList &names, int left, int baseline)
{
    const int pitch = 30;
    for (qsizetype i = 0; i < names.size(); ++i)
        subscript(g, QLatin1Char('[') + names[i] + QLatin1Char(']'), left, baseline + pitch * int(i));
}
