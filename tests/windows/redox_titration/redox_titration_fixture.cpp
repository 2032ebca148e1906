/*
 * Opens the redox titration window from its menu item, presses its examples and turns the drawn
 * curve back into volts through the axis limits in the shared state. Those limits must belong to
 * the last paint, so tests paint before reading. Processing runs are counted from trace messages
 * caught by a temporary Qt message handler.
 */
#include "redox_titration_fixture.h"

#include "state/module1.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

void RedoxTitrationWindowTest::SetUp()
{
    InputWindowFixture::SetUp();
    WindowR::registerWindow();
}

WindowR *RedoxTitrationWindowTest::openFromMenu(const char *item)
{
    chooseAnew(item);
    return qobject_cast<WindowR *>(Tools::existing(Tool::R));
}

void RedoxTitrationWindowTest::pressExample(WindowR *w, int button)
{
    QPushButton *buttons[] = {w->BevelButtonExample1, w->BevelButtonExample2, w->BevelButtonExample3};
    buttons[button - 1]->click();
    QApplication::processEvents();
}

double RedoxTitrationWindowTest::voltsAt(double x, const QColor &colour) const
{
    using namespace Module1;
    const std::optional<double> y = yAt(linesIn(colour), xAcross(x / maxx));
    EXPECT_TRUE(y.has_value()) << "no curve at x = " << x;
    // A fraction of 0 down the plot is maxy and 1 is miny; value_or lets the test run on after a
    // missing curve is reported.
    return maxy - fractionDown(y.value_or(0)) * (maxy - miny);
}

double RedoxTitrationWindowTest::voltsAt(double x) const
{
    return voltsAt(x, QColor(1, 1, 1));
}

std::pair<double, double> RedoxTitrationWindowTest::voltsSpannedAt(double x) const
{
    using namespace Module1;
    const double across = xAcross(x / maxx);
    // If no segment end falls near x, these come back inverted as {1e9, -1e9}, which fails a check
    // that the jump spans a potential.
    double highest = -1e9, lowest = 1e9;
    for (const QLineF &segment : linesIn(QColor(1, 1, 1))) {
        for (const QPointF &end : {segment.p1(), segment.p2()}) {
            if (std::abs(end.x() - across) > 0.5)
                continue;
            const double volts = maxy - fractionDown(end.y()) * (maxy - miny);
            lowest = std::min(lowest, volts);
            highest = std::max(highest, volts);
        }
    }
    return {lowest, highest};
}

namespace {

// Kept at file level because a Qt message handler is a plain function pointer with no object
// behind it; hence one counter at a time.
int processRuns = 0;
QtMessageHandler previousHandler = nullptr;

void countProcessing(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Other trace lines are swallowed; messages without the trace prefix go on to the previous
    // handler.
    if (message == QLatin1String("Tracking on: WindowR.process"))
        ++processRuns;
    else if (!message.startsWith(QLatin1String("Tracking on: ")) && previousHandler != nullptr)
        previousHandler(type, context, message);
}

} // namespace

ProcessingCounter::ProcessingCounter()
{
    processRuns = 0;
    Module1::track = true;
    previousHandler = qInstallMessageHandler(countProcessing);
}

ProcessingCounter::~ProcessingCounter()
{
    qInstallMessageHandler(previousHandler);
    Module1::track = false;
}

int ProcessingCounter::count() const
{
    return processRuns;
}
