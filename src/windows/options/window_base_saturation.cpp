/*
 * Solves a soil exchange model from four typed texts and draws the answer beneath the fields. A
 * change in a field runs process(), which reads the fields under the KBSlog entry mode, leaves the
 * constants in KBS and the results in CaX, and requests a repaint; paint() then works from CaX and
 * KBSlog, not from the fields. The texts themselves move to and from KBStext only when the window
 * closes and opens. Code that fills several fields ends with its own process() call, so the final
 * result rests on the complete set.
 */
#include "window_base_saturation.h"

#include "numerics/base_saturation.h"
#include "numerics/text.h"
#include "render/formula.h"
#include "render/surface.h"
#include "services/keep.h"
#include "services/resources.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"
#include "windows/common/processing_guard.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Module1;

namespace {

// The keep-record kind of the calculator.
constexpr int baseSaturationRecord = PlotTypes::BaseSaturationRecord;

const QString logHeader = QStringLiteral("Log K values (leave blank if no value)");
const QString kHeader = QStringLiteral("K values (may use E notation, leave blank if no value)");
const QString plainNote = QStringLiteral("See menu Definitions/Base saturation for details.");

// A constant field as K, or nothing when it is empty.
std::optional<double> typedConstant(const QString &text, bool typedAsLog)
{
    // Blank has to stay distinct from a typed 0, which in log entry means a constant of 1.
    if (text.isEmpty())
        return std::nullopt;
    return constantOf(text, typedAsLog);
}

} // namespace

WindowBaseSaturation::WindowBaseSaturation()
    : ToolWindow(Tool::BaseSaturation, QStringLiteral("Base Saturation"), 370, 465, Keyboard::TabStopsOnly)
{
    setObjectName(QStringLiteral("WindowBaseSaturation"));
    build({
        {PushButton1, {"PushButton1", {302, 279, 65, 20}, "Close", Shown}},
        {StaticText8, {"StaticText8", {9, 5, 357, 20}, logHeader, Shown}},
        {EditField1, {"EditField1", {216, 70, 80, 22}, QString(), Shown}},
        {EditField3, {"EditField3", {90, 35, 80, 22}, QString(), Shown}},
        {EditField4, {"EditField4", {90, 70, 80, 22}, QString(), Shown}},
        {EditField5, {"EditField5", {90, 105, 80, 22}, QString(), Shown}},
        {StaticText1, {"StaticText1", {216, 46, 120, 20}, "Base Saturation", Shown}},
        {StaticText22, {"StaticText22", {323, 311, 36, 36}, "Live Edit", Shown | MultiLine | Disabled}},
        {ImageWell1, {"ImageWell1", {2, 134, 300, 220}, QString(), Shown}},
    });
    // The picture goes into ImageWell1, so the build above must have created that label first.
    showPicture(ImageWell1, eqnCaPNG());
    build({
        // The buttons sit below the answer line, with room for it to grow
        // with a larger desktop font.
        {BevelButtonClear, {"BevelButtonClear", {266, 428, 50, 20}, "clear", Shown}},
        {BevelButtonExample, {"BevelButtonExample", {201, 428, 65, 20}, "example", Shown}},
        {BevelButtonKeep, {"BevelButtonKeep", {316, 428, 50, 20}, "keep", Shown}},
        {LabelExample, {"LabelExample", {9, 449, 356, 14}, plainNote, Shown | RightAligned, 10}},
        {StaticText26, {"StaticText26", {216, 25, 150, 20}, "Use decimal not %.", Bold | Warning}},
        {CheckboxLogK, {"CheckboxLogK", {216, 106, 64, 20}, "Log K", Shown}},
        {LabelX, {"LabelX", {308, 190, 60, 50}, "X is an ion exchange site", Shown | MultiLine, 10}},
    });
    StaticText26->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Tabbing follows the rows on screen: the field at 35, the two at 70 from left to right, then
    // the one at 105. This differs from the storage order in textFields().
    setTabStops({EditField3, EditField4, EditField1, EditField5});

    connect(PushButton1, &QPushButton::clicked, this, &WindowBaseSaturation::PushButton1_Pressed);
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowBaseSaturation::BevelButtonClear_Pressed);
    connect(BevelButtonExample, &QPushButton::clicked, this, &WindowBaseSaturation::BevelButtonExample_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowBaseSaturation::BevelButtonKeep_Pressed);
    // toggled also fires when code changes the box, so the handler runs during opening too and has
    // to respect doprocess.
    connect(CheckboxLogK, &QCheckBox::toggled, this, &WindowBaseSaturation::CheckboxLogK_ValueChanged);
    // The four fields recompute at every change, whoever makes it.
    for (QLineEdit *field : textFields())
        connect(field, &QLineEdit::textChanged, this, &WindowBaseSaturation::process);
}

std::array<QLineEdit *, 4> WindowBaseSaturation::textFields() const
{
    // The position here is the slot in KBStext: base saturation in 0, the three constants in 1 to
    // 3. Reordering would bring kept texts back in the wrong fields.
    return {EditField1, EditField3, EditField4, EditField5};
}

// --- Opening and closing ---

void WindowBaseSaturation::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowBaseSaturation.Opening"));
    setUpButtons(nullptr, nullptr, {PushButton1});
    colourWarnings();
    placeAtMainBottom();
    // process() takes the mode from KBSlog rather than from the checkbox, so solves triggered by
    // these texts already use the kept mode.
    retrieve();
    {
        ProcessingOff filling;
        CheckboxLogK->setChecked(KBSlog == 1);
        // toggled fires only on a change, so a box already in the kept state would not set the
        // header; this call does.
        showEntryMode();
    }
    // Needed even after the fields are filled: setting a text equal to the present one, such as
    // blank on blank, sends no signal and so solves nothing.
    process();
}

void WindowBaseSaturation::Event_Closing()
{
    Shell::setMenuMark(MenuItems::optionBaseSaturation, false);
    store();
}

void WindowBaseSaturation::store()
{
    const auto fields = textFields();
    for (int i = 0; i <= 3; ++i)
        KBStext[i] = fields[i]->text();
}

void WindowBaseSaturation::retrieve()
{
    ProcessingOff filling;
    const auto fields = textFields();
    for (int i = 0; i <= 3; ++i)
        fields[i]->setText(KBStext[i]);
}

// --- The computation ---

void WindowBaseSaturation::process()
{
    Shell::trace(QStringLiteral("WindowBaseSaturation.process"));
    const bool typedAsLog = KBSlog == 1;
    BaseSaturation::Inputs in;
    in.bs = val(EditField1->text());
    in.k1 = typedConstant(EditField3->text(), typedAsLog);
    in.k2 = typedConstant(EditField4->text(), typedAsLog);
    in.k3 = typedConstant(EditField5->text(), typedAsLog);
    // A constant left blank is no constant: none is kept from before.
    const std::optional<double> constants[] = {in.k1, in.k2, in.k3};
    // KBS is filled from index 1 while the array here starts at 0. A blank constant is written as
    // 0, but the solver receives it as absent.
    for (int i = 1; i <= 3; ++i)
        KBS[i] = static_cast<float>(constants[i - 1].value_or(0));
    const BaseSaturation::Results out = BaseSaturation::solve(in);
    // paint() relies on this order: index 1 is HX, 2 is AlX3 and 3 is the calcium exponent.
    CaX = {out.bs, out.hx, out.alx3, out.exponent};
    // A result of exactly 1 is still a valid fraction and shows no warning.
    StaticText26->setVisible(out.bs > 1);
    update();
}

// --- Buttons and entry mode ---

void WindowBaseSaturation::fill(const QString &bs, const QString &k1, const QString &k2,
                                const QString &k3)
{
    {
        ProcessingOff filling;
        EditField1->setText(bs);
        EditField3->setText(k1);
        EditField4->setText(k2);
        EditField5->setText(k3);
    }
    // process() does not test doprocess, so each changed field above has already solved with a
    // partly filled set. This last call settles the result on all four texts.
    process();
}

void WindowBaseSaturation::BevelButtonClear_Pressed()
{
    LabelExample->setText(plainNote);
    fill(QString(), QString(), QString(), QString());
}

void WindowBaseSaturation::BevelButtonExample_Pressed()
{
    // Both branches describe the same soil with rounded constants: log 6.5 is about 3.2e6 beside
    // 3e6, 0.98 about 9.55 beside 9.6, 4.62 about 4.17e4 beside 4.2e4. Change the two sets
    // together.
    LabelExample->setText(QStringLiteral("Peat soil, O Horizon. ") + plainNote);
    if (CheckboxLogK->isChecked())
        fill(QStringLiteral(".5"), QStringLiteral("6.5"), QStringLiteral("0.98"), QStringLiteral("4.62"));
    else
        fill(QStringLiteral(".5"), QStringLiteral("3e6"), QStringLiteral("9.6"), QStringLiteral("4.2e4"));
}

void WindowBaseSaturation::BevelButtonKeep_Pressed()
{
    Keep::textfile(baseSaturationRecord);
}

void WindowBaseSaturation::CheckboxLogK_ValueChanged()
{
    // Set before anything else, because process() and the painted row labels read KBSlog. The
    // typed texts are not converted: 0.98 read as a log is about 9.55, and as K it is 0.98.
    KBSlog = CheckboxLogK->isChecked() ? 1 : 0;
    showEntryMode();
    if (doprocess)
        process();
    else
        update();
}

void WindowBaseSaturation::showEntryMode()
{
    StaticText8->setText(CheckboxLogK->isChecked() ? logHeader : kHeader);
}

void WindowBaseSaturation::PushButton1_Pressed()
{
    close();
}

// --- Painting ---

void WindowBaseSaturation::paint(Surface &g)
{
    // Adding the text height turns a top edge into a drawing position, so the offsets below
    // compare directly with the control rectangles. The picture ends at 134 + 220 = 354, and the
    // results follow at 356.
    const int h = static_cast<int>(g.textHeight());
    paintRowLabels(g, h);
    subscript(g, QStringLiteral(" = CaX2"), 300, h + 70);
    subscript(g, QStringLiteral("HX = ") + formatFinite(CaX[1], QStringLiteral("0.000")), 15, h + 356);
    subscript(g, QStringLiteral("AlX3 = ") + formatFinite(CaX[2], QStringLiteral("0.000")), 140, h + 356);
    paintCalcium(g, h);
}

void WindowBaseSaturation::paintRowLabels(Surface &g, int h)
{
    const QString k = KBSlog == 1 ? QStringLiteral("Log K") : QStringLiteral("K");
    const char *const rows[] = {"H/Al", "Al/Ca", "H/Ca"};
    // Each row's pair stands lowered after its K and ends before the row's
    // field, in a smaller size where the widest would reach it.
    constexpr int left = 15;
    // Al/Ca stands for the widest pair, so one size serves all three rows. The width on the next
    // line must be measured after this call, in the size it leaves.
    fittedSize(g, {{{k + QStringLiteral(" Al/Ca")}, left, EditField3}});
    const double pairLeft = left + g.textWidth(k + QLatin1Char(' '));
    for (int row = 0; row < 3; ++row) {
        // Gives offsets 35, 70 and 105, the tops of EditField3, EditField4 and EditField5.
        const int y = h + 35 + 35 * row;
        subscript(g, k, left, y);
        subscript(g, QString::fromLatin1(rows[row]), static_cast<float>(pairLeft), y + 3);
    }
    // The lines that paint() draws next expect the normal size.
    g.setFontSize(fontPixels());
}

void WindowBaseSaturation::paintCalcium(Surface &g, int h)
{
    const int size = fontPixels();
    // Size and weight are set before the textWidth calls below, which have to measure in the font
    // being drawn.
    g.setFontSize(size + 2);
    g.setBold(true);
    subscript(g, QStringLiteral("[Ca+2] = \\10"), 10, h + 385);
    // With no exponent text the base and the [H+] term are still drawn, leaving a gap between
    // them.
    const QString exponent = formatFinite(CaX[3], QStringLiteral("+0.000"));
    if (!exponent.isEmpty())
        subscript(g, QStringLiteral("\\") + exponent, g.textWidth(QStringLiteral("[Ca+2] = 10")) + 10, h + 380);
    // Placed by the width of a sample exponent, so the term stays put while the actual exponent
    // changes.
    subscript(g, QStringLiteral(" [H+]2"), g.textWidth(QStringLiteral("[Ca+2] = 10+0.000 ")) + 10, h + 385);
    g.setBold(false);
    g.setFontSize(size);
}
