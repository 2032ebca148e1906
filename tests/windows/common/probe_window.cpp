/*
 * Builds a small window out of the common base's controls and logs in calls, in order, which hooks
 * the base invokes. A text change in a constant runs process(), which stores the current series
 * no2 through the base. Storing moves the controls into the Module1 arrays at index k, and
 * retrieving fills the controls again from the saved texts. The shared flag doprocess decides
 * whether text changes reach process().
 */
#include "probe_window.h"

#include "numerics/fractions.h"
#include "numerics/text.h"
#include "state/module1.h"
#include "windows/common/series_inputs.h"
#include "windows/common/series_record.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Module1;

ProbeWindow::ProbeWindow() : InputWindow(Tool::K, QStringLiteral("Probe"), 300, 300)
{
    setObjectName(QStringLiteral("WindowProbe"));
    // The member pointers are filled here, so this must come before the tab order, the bindings
    // and the connections that use them.
    build({
        {StaticText1, {"StaticText1", {5, 5, 290, 20}, "K values", Shown}},
        {EditField2[0], {"EditField2", {5, 30, 80, 22}, QString(), Shown}},
        {EditField2[1], {"EditField2", {5, 60, 80, 22}, QString(), Shown}},
        {EditField2[2], {"EditField2", {5, 90, 80, 22}, QString(), Shown}},
        {EditField3, {"EditField3", {100, 30, 40, 22}, "0", Shown}},
        {EditField4, {"EditField4", {100, 60, 40, 22}, "0", Shown}},
        {EditField5, {"EditField5", {100, 90, 40, 22}, "0"}},
        {Checkboxf, {"Checkboxf", {5, 120, 35, 20}, "f", Shown}},
        {CheckboxLogK, {"CheckboxLogK", {50, 120, 66, 20}, "Log K", Shown}},
        {Label1, {"Label1", {150, 120, 140, 20}, "required", Warning | Shown}},
        {GroupBox1, {"GroupBox1", {150, 200, 141, 31}, QString()}},
        {LabelOverlay, {"LabelOverlay", {180, 202, 72, 30}, QString()}},
        {PushButton2, {"PushButton2", {152, 202, 30, 22}, "<"}},
        {PushButton3, {"PushButton3", {255, 202, 30, 22}, ">"}},
        {PushButton1, {"PushButton1", {5, 150, 80, 20}, "Close", Shown}},
        {PushButton4, {"PushButton4", {100, 150, 80, 20}, "Apply", Shown}},
        {LabelEnter, {"LabelEnter", {90, 170, 109, 15}, "(keyboard = enter)", Shown | Centred, 10}},
        {BevelButtonHelp, {"BevelButtonHelp", {5, 270, 45, 20}, "help", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {50, 270, 45, 20}, "keep", Shown}},
        {BevelButtonClear, {"BevelButtonClear", {95, 270, 45, 20}, "clear", Shown}},
    });
    setTabStops({EditField2[0], EditField2[1], EditField2[2], EditField3, EditField4, EditField5});
    // Kalog goes in by address, so the base and storeSeries work on the same per-series flags.
    // Only the third constant is listed as log-converted.
    bindStandardControls({.previous = PushButton2,
                          .next = PushButton3,
                          .seriesCaption = LabelOverlay,
                          .seriesFrame = GroupBox1,
                          .seriesIntro = QStringLiteral("Overlay series "),
                          .apply = PushButton4,
                          .close = PushButton1,
                          .help = BevelButtonHelp,
                          .keep = BevelButtonKeep,
                          .clear = BevelButtonClear,
                          .enterHint = LabelEnter,
                          .activity = Checkboxf,
                          .activityFields = {EditField5},
                          .logK = CheckboxLogK,
                          .constantsCaption = StaticText1,
                          .kCaption = QStringLiteral("K values"),
                          .logKCaption = QStringLiteral("Log K values"),
                          .logKFlags = &Kalog,
                          .logConverted = {EditField2[2]}});
    // Every text change of a constant asks for a computation, which the
    // guard must hold off; the charges, as in the program's windows, wait
    // for Apply.
    for (QLineEdit *field : {EditField2[0], EditField2[1], EditField2[2]}) {
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (doprocess)
                process();
        });
    }
}

void ProbeWindow::process()
{
    calls << QStringLiteral("process");
    store(no2);
}

// The charges are stored first because the correction check below reads chargeH[k] and counter[k],
// not the fields. Its messages quote the field texts, so the user sees what was typed.
void ProbeWindow::storeSeries(int k)
{
    calls << QStringLiteral("store ") + QString::number(k);
    chargeH[k] = SeriesRecord::chargeOf(EditField3->text());
    counter[k] = SeriesRecord::chargeOf(EditField4->text());
    const QList<QLineEdit *> constants(EditField2.begin(), EditField2.end());
    // Kalog[k] is the flag of the series being stored, so one series can hold logarithms while
    // another holds plain constants.
    nK[k] = SeriesRecord::storeConstants(Ka, k, constants, Kalog[k] == 1);
    if (iDavies[k] == 1) {
        SeriesRecord::checkCorrections(
            k, Checkboxf,
            {{chargeH[k], QStringLiteral("First charge ") + EditField3->text() + QStringLiteral(" too large")},
             {counter[k], QStringLiteral("Second charge ") + EditField4->text() + QStringLiteral(" too large")}});
    }
    ionicstrength[k] = SeriesInputs::storedStrength(k, EditField5, Checkboxf->isChecked());
    SeriesRecord::showChargesInUse({EditField3, EditField4});
    // The slot numbers 2, 3, 4, 9 and 10 must match those in retrieveSeries, or a step would put a
    // text into the wrong control. The ionic strength has no slot here; it is kept as a number in
    // ionicstrength[k].
    SeriesRecord::storeTexts(Katext, k, {{2, EditField2[0]}, {3, EditField2[1]}, {4, EditField2[2]},
                                         {9, EditField3}, {10, EditField4}});
}

void ProbeWindow::retrieveSeries(int k)
{
    calls << QStringLiteral("retrieve ") + QString::number(k);
    // Holds processing off until the function returns. Otherwise the first constant filled in
    // would start process() while the other fields still show the series just left.
    ProcessingOff filling;
    SeriesRecord::retrieveTexts(Katext, k, {{2, EditField2[0]}, {3, EditField2[1]}, {4, EditField2[2]},
                                            {9, EditField3}, {10, EditField4}});
}

void ProbeWindow::configureForType()
{
    // Logs doprocess as it stands at the moment of the call, so a test can tell whether the base
    // had processing off around this hook.
    calls << QStringLiteral("configure, processing ") + (doprocess ? "on" : "off");
}

void ProbeWindow::clearFields()
{
    // The state is logged before the fields are emptied, because clearing a field that holds text
    // emits textChanged. With processing on, three filled constants would add three "process"
    // entries after this one; an empty field adds none. The charges are left as they are.
    calls << QStringLiteral("clear, processing ") + (doprocess ? "on" : "off");
    for (QLineEdit *field : EditField2)
        field->clear();
}

void ProbeWindow::beforeKeep()
{
    calls << QStringLiteral("before keep");
}
