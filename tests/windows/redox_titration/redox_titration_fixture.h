// The redox titration window driven as a user drives it (see
// InputWindowFixture), with what a chemist reads off its plot.
#pragma once

#include "windows/common/window_fixture.h"

#include "windows/redox_titration/window_r.h"

#include <QColor>
#include <QStringList>
#include <utility>

class RedoxTitrationWindowTest : public InputWindowFixture {
protected:
    void SetUp() override;

    // Chooses a Plot item, also one already checked, and returns the redox
    // titration window it opened.
    WindowR *openFromMenu(const char *item);
    // Presses example 1 to 3.
    static void pressExample(WindowR *w, int button);

    // The potential, in volts, at which the curve drawn in `colour` passes a
    // point of the x axis (a fraction titrated, or millilitres): read off
    // the plot just painted.
    double voltsAt(double x, const QColor &colour) const;
    // The potential of the single curve drawn in the plot's ink.
    double voltsAt(double x) const;
    // The lowest and highest potential the ink curve reaches within half a
    // pixel of x: at an equivalence point, the ends of its jump.
    std::pair<double, double> voltsSpannedAt(double x) const;
};

// Counts the processing runs of the redox titration window while it lives,
// from the trace lines the window writes with the trace switch on.
class ProcessingCounter {
public:
    ProcessingCounter();
    ~ProcessingCounter();
    ProcessingCounter(const ProcessingCounter &) = delete;
    ProcessingCounter &operator=(const ProcessingCounter &) = delete;

    int count() const;
};
