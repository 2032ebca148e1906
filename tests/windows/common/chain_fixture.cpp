/*
 * Registers four real windows for each test, opens them through menu items or button clicks, and
 * records which of their methods ran by intercepting Qt's log messages. The record is one list
 * shared by the whole process, so each test's set-up empties it before the message handler goes
 * in.
 */
#include "chain_fixture.h"

#include "state/module1.h"

#include <QApplication>
#include <QPushButton>
#include <QtGlobal>

namespace {

QStringList traces;

void collectTraces(QtMsgType, const QMessageLogContext &, const QString &text)
{
    const QString prefix = QStringLiteral("Tracking on: ");
    // Any other message, Qt's own warnings included, is dropped while this handler is installed.
    // "Tracking on: X.process" is kept as "X.process".
    if (text.startsWith(prefix) && (text.endsWith(QLatin1String(".process")) ||
                                    text.contains(QLatin1String(".retrieve"))))
        traces << text.mid(prefix.size());
}

} // namespace

void WindowChainTest::SetUp()
{
    InputWindowFixture::SetUp();
    WindowKa::registerWindow();
    WindowKf::registerWindow();
    WindowAlpha::registerWindow();
    WindowBufferKf::registerWindow();
    traces.clear();
    qInstallMessageHandler(collectTraces);
}

void WindowChainTest::TearDown()
{
    // Passing null restores Qt's default handler, so later messages no longer reach the list.
    qInstallMessageHandler(nullptr);
    Module1::track = false;
    InputWindowFixture::TearDown();
}

WindowKa *WindowChainTest::openAcid(const char *item)
{
    chooseAnew(item);
    // The cast gives null if the window found is of another class, so callers can assert on the
    // result.
    return qobject_cast<WindowKa *>(Tools::existing(Tool::Ka));
}

WindowKf *WindowChainTest::openMetal(const char *item)
{
    chooseAnew(item);
    return qobject_cast<WindowKf *>(Tools::existing(Tool::Kf));
}

WindowBufferKf *WindowChainTest::openBuffer(WindowKf *metal)
{
    metal->PushButton5->click();
    // Handles events the click left pending before the window is looked up.
    QApplication::processEvents();
    return qobject_cast<WindowBufferKf *>(Tools::existing(Tool::BufferKf));
}

WindowAlpha *WindowChainTest::showTable(QPushButton *showTableButton)
{
    showTableButton->click();
    QApplication::processEvents();
    return qobject_cast<WindowAlpha *>(Tools::existing(Tool::Alpha));
}

QStringList WindowChainTest::processed() const
{
    return traces;
}

void WindowChainTest::clearTraces()
{
    traces.clear();
}
