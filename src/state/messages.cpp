/*
 * Holds reported texts in one shared queue, emptied in order of arrival by a zero-delay timer or a
 * direct flush.
 */
#include "messages.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace Messages {

namespace {

struct Queue {
    std::function<void(const QString &)> presenter;
    QStringList pending;
    bool flushScheduled = false;
};

Queue &queue()
{
    static Queue q;
    return q;
}

} // namespace

void setPresenter(std::function<void(const QString &)> presenter)
{
    queue().presenter = std::move(presenter);
}

void report(const QString &text)
{
    Queue &q = queue();
    q.pending << text;
    // One timer serves a burst of reports. Without an application object the text just waits in
    // the queue.
    if (!q.flushScheduled && QCoreApplication::instance() != nullptr) {
        q.flushScheduled = true;
        QTimer::singleShot(0, QCoreApplication::instance(), &flush);
    }
}

void flush()
{
    Queue &q = queue();
    q.flushScheduled = false;
    while (!q.pending.isEmpty()) {
        // Removed before it is presented, so a flush nested inside a modal presenter cannot show
        // it twice.
        const QString text = q.pending.takeFirst();
        if (q.presenter)
            q.presenter(text);
    }
}

void reset()
{
    queue() = Queue();
}

} // namespace Messages
