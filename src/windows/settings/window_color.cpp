/*
 * Offers six built-in palettes as radio buttons and copies the chosen one into Module1::kolor,
 * forward or in reverse. A click and the window's opening both go through
 * RadioButton1_ValueChanged, which flips Module1::iflip, fills kolor and asks for repaints.
 * Event_Paint draws from kolor, not from the palette table, so the grid shows the order in use.
 * Opening flips once and closing flips back, so the two must stay paired.
 */
#include "window_color.h"

#include "render/surface.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// 0x88CCEE becomes red 136, green 204, blue 238.
QColor rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The list must hold at most 16 values, since they are written into a fixed array of that size; a
// shorter list would leave invalid colours at the end.
WindowColor::Palette paletteOf(std::initializer_list<unsigned> values)
{
    WindowColor::Palette made;
    std::transform(values.begin(), values.end(), made.begin(), rgb);
    return made;
}

// The swatch grid over the canvas area, painted by the window.
class SwatchCanvas : public QWidget {
public:
    SwatchCanvas(const WindowColor *owner, QWidget *parent) : QWidget(parent), owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        PainterSurface g(painter);
        owner->Event_Paint(g);
    }

private:
    const WindowColor *owner;
};

} // namespace

const std::array<WindowColor::Palette, 6> &WindowColor::palettes()
{
    // Colour 15 of palettes 2 and 6 has a red beyond 255 in the design; it
    // is clamped to 255.
    static const std::array<Palette, 6> all = [] {
        Palette first;
        std::copy(Module1::defaultPalette().begin(), Module1::defaultPalette().end(), first.begin());
        return std::array<Palette, 6>{
            first,
            paletteOf({0x332288, 0x88CCEE, 0x44AA99, 0x117733, 0x999933, 0xDDCC77, 0xCC6677, 0x882255,
                     0xAA4499, 0xDDDDDD, 0x1477BB, 0x33BBEE, 0x009988, 0xEE7733, 0xFF3311,
                     0xEE3377}),
            paletteOf({0xD1BBD7, 0xBA8DB4, 0xAA6F9E, 0x882E72, 0x1965B0, 0x5289C7, 0x7BAFDE, 0x4EB265,
                     0x90C987, 0xCAE0AB, 0xF7F056, 0xF6C141, 0xF1932D, 0xE8601C, 0xDC050C,
                     0x72190E}),
            paletteOf({0x8B0000, 0xCC0000, 0xFF0000, 0xFF6C20, 0xFFD800, 0xFFFF00, 0x8EFF00, 0x26E100,
                     0x1EB41E, 0x00D2FF, 0x00A3F5, 0x0034F0, 0x7500A0, 0xD20082, 0xFE3A81,
                     0xFF66CC}),
            paletteOf({0x804248, 0xD15145, 0xBC9048, 0x71B447, 0x568A65, 0x6F7EB5, 0x7C46BF, 0xC95AA3,
                     0x804248, 0xD15145, 0xBC9048, 0x71B447, 0x568A65, 0x6F7EB5, 0x7C46BF,
                     0xC95AA3}),
            paletteOf({0xB02418, 0xEA3223, 0xF5C342, 0xFFFF53, 0x9FCF62, 0x4FAD5A, 0x4FADEA, 0x2E6EBA,
                     0x091F5C, 0x68349A, 0x385391, 0xB85F28, 0x7B7A7B, 0xB89230, 0xFF74AF,
                     0x5D813F}),
        };
    }();
    return all;
}

WindowColor::WindowColor()
    : ToolWindow(Tool::Color, QStringLiteral("Colors"), 275, 370, Keyboard::AsUsual)
{
    setObjectName(QStringLiteral("WindowColor"));
    Canvas1 = new SwatchCanvas(this, this);
    Canvas1->setGeometry(0, 0, 275, 275);
    constexpr unsigned name = Shown | MultiLine;
    // The table below refers to these six slots, so they must exist first.
    RadioButton1.resize(6);
    std::array<QLabel *, 6> names; // of the palettes, under their buttons
    build({
        {Label0, {"Label0", {8, 277, 259, 20}, "Select again to reverse color order", Shown}},
        {RadioButton1[0], {"RadioButton1", {14, 298, 32, 20}, "1", Shown}},
        {RadioButton1[1], {"RadioButton1", {74, 298, 32, 20}, "2", Shown}},
        {RadioButton1[2], {"RadioButton1", {134, 298, 32, 20}, "3", Shown}},
        {RadioButton1[3], {"RadioButton1", {14, 332, 32, 20}, "4", Shown}},
        {RadioButton1[4], {"RadioButton1", {74, 332, 32, 20}, "5", Shown}},
        {RadioButton1[5], {"RadioButton1", {134, 332, 32, 20}, "6", Shown}},
        {names[0], {"LabelPalette", {12, 318, 50, 20}, "Default", name, 10}},
        {names[1], {"LabelPalette", {72, 318, 50, 20}, "Soft", name, 10}},
        {names[2], {"LabelPalette", {132, 318, 50, 20}, "Spectrum", name, 10}},
        {names[3], {"LabelPalette", {10, 352, 50, 20}, "Rainbow", name, 10}},
        {names[4], {"LabelPalette", {78, 352, 50, 20}, "Eight", name, 10}},
        {names[5], {"LabelPalette", {134, 352, 50, 20}, "Office", name, 10}},
        {PushButton1, {"PushButton1", {198, 314, 60, 20}, "Close", Shown}},
        {LabelEnter, {"LabelEnter", {180, 336, 94, 15}, "(keyboard = enter)", Shown | Centred, 10}},
    });
    // The palette names read as one set, in two rows out of line.
    fitTogether(QList<QWidget *>(names.begin(), names.end()));
    // A click reports once, on the button clicked, also when it is already
    // the selected one: that reverses the order.
    for (int k = 0; k < 6; ++k)
        connect(RadioButton1[k], &QRadioButton::clicked, this, [this, k] { RadioButton1_ValueChanged(k); });
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
}

// icolor is clamped because it indexes both the buttons and the palettes. setChecked does not emit
// clicked, so the handler is called by hand.
void WindowColor::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowColor.Opening"));
    setUpButtons(PushButton1, LabelEnter);
    placeBesideMain();
    // Selecting the palette in use reports once, which the closing's flip
    // makes up for.
    const int chosen = std::clamp(Module1::icolor, 0, 5);
    RadioButton1[chosen]->setChecked(true);
    RadioButton1_ValueChanged(chosen);
}

void WindowColor::Event_Closing()
{
    // With iflip 0 stored, opening makes it 1 and closing makes it 0 again, so the next opening
    // arrives at 1 and refills kolor in the same order. One more click on the same palette in
    // between leaves 1 stored, and the next opening restores the reversed order instead.
    Module1::iflip = 1 - Module1::iflip;
}

// Every report flips the direction, a change to another palette included, so this must run once
// per selection.
void WindowColor::RadioButton1_ValueChanged(int k)
{
    using namespace Module1;
    iflip = 1 - iflip;
    icolor = k;
    // Palettes 3 to 6 run the other way from palettes 1 and 2.
    const bool forward = (iflip == 1) == (k < 2);
    const Palette &chosen = palettes()[k];
    // Palette 1 (k = 0) with iflip 1 is stored forward; palette 4 (k = 3) with iflip 1 is
    // reversed, its first colour going to kolor[15].
    for (int j = 0; j < 16; ++j)
        kolor[forward ? j : 15 - j] = chosen[j];
    // kolor is shared, so the main window has to redraw as well as this one.
    update();
    Shell::requestMainRepaint();
}

// Each swatch is a quarter of the canvas each way, 68.75 pixels of 275. Swatch 6 falls in column
// 2, row 1, at (137.5, 68.75); its number is the index in kolor, so the numbers run from 0 to 15.
void WindowColor::Event_Paint(Surface &g) const
{
    const float w = Canvas1->width() * 0.25f;
    const float h = Canvas1->height() * 0.25f;
    for (int i = 0; i < 16; ++i) {
        const int c = i % 4;
        const int r = i / 4;
        g.setColor(Module1::kolor[i]);
        g.fillRect(c * w, r * h, w, h);
        g.setColor(QColor(1, 1, 1));
        g.drawText(QString::number(i), c * w + w * 0.125, r * h + h * 0.25);
    }
}
