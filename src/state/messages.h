// Messages raised by the numerics and renderers. A message is never shown
// from inside a paint or a save: it is queued and shown once the handler
// that raised it has returned to the event loop.
#pragma once

#include <QString>
#include <functional>

namespace Messages {

// How a message is finally shown (the program's message box).
void setPresenter(std::function<void(const QString &)> presenter);

// Queues a message; it is shown after the current handler returns.
void report(const QString &text);

// Shows every queued message now (the event loop does this by itself).
void flush();

// Drops the queued messages and the presenter, as at process start (for tests).
void reset();

} // namespace Messages
