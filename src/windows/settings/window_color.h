// WindowColor: "Colors", the choice of the 16-colour series palette among
// six built-in palettes, stored forward or in reverse, shown as a numbered
// 4 x 4 grid of swatches.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

#include <QColor>
#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class Surface;

class WindowColor : public ToolWindow, public SharedWindow<WindowColor, Tool::Color> {
    Q_OBJECT
public:
    WindowColor();

    using Palette = std::array<QColor, 16>;
    // The six palettes, colours 1 to 16 at indexes 0 to 15.
    static const std::array<Palette, 6> &palettes();

    // The swatch grid, drawn over Canvas1's area.
    void Event_Paint(Surface &g) const;
    // The palette choice, as a report from member k of the set.
    void RadioButton1_ValueChanged(int k);

    QWidget *Canvas1;
    QLabel *Label0;
    std::vector<QRadioButton *> RadioButton1;
    QPushButton *PushButton1;
    QLabel *LabelEnter;

protected:
    void Event_Opening() override;
    void Event_Closing() override;
};
