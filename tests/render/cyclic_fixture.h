// Plot type 36 drawn from the first vanadium example (VO+2/V+3 at 0.337 V
// over V+3/V+2 at -0.255 V, V+2 in the bulk, swept between +1 and -1 V at
// 0.1 V/s) at resolution 1, in the view a test chooses.
#pragma once

#include "support/plot_fixture.h"

#include "render/cyclic_voltammetry.h"
#include "state/module1.h"
#include "numerics/cyclic_examples.h"

#include <QLabel>
#include <QSlider>

class CyclicFixture : public PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        Module1::itype = 36;
        Module1::ires = 1;
        Module1::icyclic = 0;
        Module1::icxbutton = 0;
        example(1, 0);
        // The main window's time slider and its caption, as the profile view
        // places and reads them.
        Render::Cyclic::setTimeSlider(
            {[this] { return slider.value(); },
             [this](int left, int top, int width, int maximum, int step) {
                 slider.setGeometry(left, top, width, slider.height());
                 slider.setRange(0, maximum);
                 slider.setPageStep(step);
                 slider.setSingleStep(step);
                 label.setGeometry(left, top + slider.height(), width, label.height());
             },
             [this](const QString &text) { label.setText(text); }});
    }

    QSlider slider{Qt::Horizontal};
    QLabel label;

    // Example k (0-based) into a series.
    static void example(int series, int k)
    {
        CyclicExamples::store(CyclicExamples::examples[k], series);
    }
};
