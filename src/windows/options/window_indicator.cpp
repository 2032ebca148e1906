#include "window_indicator.h"

#include "numerics/p_values.h"
#include "numerics/text.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"
#include "state/plot_types.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Module1;

namespace {

// What the window shows for each family of titration plots, and the input
// window it sits under. A titration against a p-value names it as its axis
// does: -log of a concentration where its series are corrected.
struct Served {
    PlotTypes::Family family;
    const char *species; // of the p-value; none for the potential
    bool corrects;       // whether the family's titrations take corrections
    const char *range;
    Tool input;
};

const Served servedTypes[] = {
    {PlotTypes::Family::AcidBase, "H+", true, "range = \u00b11 p-units", Tool::Ka},
    {PlotTypes::Family::MetalLigand, "M", true, "range = \u00b11 p-units", Tool::Kf},
    {PlotTypes::Family::Precipitation, "X", false, "range = \u00b11 p-units", Tool::Ks},
    {PlotTypes::Family::Redox, nullptr, false, "range = \u00b10.06 volts", Tool::R},
};

QString captionOf(const Served &served)
{
    if (served.species == nullptr)
        return QStringLiteral("Indicator E");
    return QStringLiteral("Indicator ") +
           pNaming(QString::fromLatin1(served.species), served.corrects && anySeriesCorrected());
}

const Served *servedFor(int type)
{
    if (!PlotTypes::offersIndicator(type))
        return nullptr;
    for (const Served &served : servedTypes) {
        if (served.family == PlotTypes::family(type))
            return &served;
    }
    return nullptr;
}

// The slot of the transition value: the plot family.
float &transitionValue()
{
    return ndicator[PlotTypes::indicatorSlot(itype)];
}

} // namespace

WindowIndicator::WindowIndicator()
    : ToolWindow(Tool::Indicator, QStringLiteral("Indicator"), 250, 80, Keyboard::TabStopsOnly)
{
    setObjectName(QStringLiteral("WindowIndicator"));
    build({
        {StaticText3, {"StaticText3", {187, 6, 36, 36}, "Live Edit", Shown | MultiLine | Disabled}},
        {StaticText1, {"StaticText1", {8, 13, 94, 20}, "Indicator pKa", Shown | RightAligned}},
        {EditField1, {"EditField1", {107, 13, 70, 22}, QString(), Shown}},
        {StaticText2, {"StaticText2", {21, 45, 134, 20}, "range = \u00b11 p-unit", Shown}},
        {PushButton1, {"PushButton1", {168, 44, 60, 20}, "Close", Shown}},
        {LabelEnter, {"LabelEnter", {156, 66, 94, 15}, "(keyboard = enter)", Hidden, 10}},
    });
    setTabStops({EditField1});

    connect(PushButton1, &QPushButton::clicked, this, &WindowIndicator::PushButton1_Pressed);
    connect(EditField1, &QLineEdit::textChanged, this, &WindowIndicator::EditField1_TextChanged);
}

void WindowIndicator::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowIndicator.Opening"));
    setUpButtons(PushButton1, LabelEnter);
    placeUnderInputWindow();
    showCaptions();
    // Filling the field switches the band on at the stored value.
    EditField1->setText(str(transitionValue()));
}

void WindowIndicator::placeUnderInputWindow()
{
    const QRect main = Shell::mainWindowRect();
    int top = main.top();
    const Served *served = servedFor(itype);
    // Under the titration's input window when it is open; a closed one is
    // not brought back just to sit under it.
    const QWidget *input = served != nullptr && *Tools::openFlag(served->input)
                               ? Tools::existing(served->input)
                               : nullptr;
    if (input != nullptr) {
        const QRect above = input->geometry();
        top = above.top() + above.height() + windowgaptop;
    }
    moveContentTo(leftBesideMain(), top);
}

void WindowIndicator::showCaptions()
{
    if (const Served *served = servedFor(itype)) {
        StaticText1->setText(captionOf(*served));
        StaticText2->setText(QString::fromUtf8(served->range));
    }
}

void WindowIndicator::refreshControls()
{
    showCaptions();
}

void WindowIndicator::Event_Closing()
{
    if (ind == 1)
        ind = 2;
    // The band is gone, so the mark goes too: one choice of the item brings
    // both back.
    Shell::setMenuMark(MenuItems::optionIndicatorRange, false);
}

void WindowIndicator::PushButton1_Pressed()
{
    close();
}

void WindowIndicator::EditField1_TextChanged()
{
    const QString text = EditField1->text();
    const auto value = static_cast<float>(val(text));
    // A value beyond the range of numbers is no transition: like an empty
    // field it shows no band, and the slot keeps its value.
    if (text.isEmpty() || !std::isfinite(value)) {
        ind = 0;
    } else {
        ind = 1;
        transitionValue() = value;
    }
    process();
}

void WindowIndicator::process()
{
    Shell::trace(QStringLiteral("WindowIndicator.process"));
    Shell::requestMainRepaint();
}
