// What the screen shows of each fitted name, so that a saved or printed
// plot shows the same texts: a picture or a page, whose rooms and sizes
// round otherwise and whose shape may differ, only sizes them to its own
// rooms.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ScreenCuts {
public:
    // Notes what shows of each text fitted while `noting` runs (the plot
    // drawn at the screen's geometry).
    explicit ScreenCuts(const std::function<void()> &noting);
    ScreenCuts(const ScreenCuts &) = delete;
    ScreenCuts &operator=(const ScreenCuts &) = delete;

    // While `following` runs, each text fitted shows as it did while
    // noting, the first time it is fitted as it showed the first time, and
    // so on.
    void follow(const std::function<void()> &following);

    // For the fitting code: notes what shows of `text` while noting.
    static void note(const QString &text, const QString &shown);
    // What the screen showed of `text` while following; none at other
    // times, or where the screen fitted no such text as often.
    static std::optional<QString> noted(const QString &text);

private:
    QHash<QString, QStringList> shown;
    QHash<QString, qsizetype> taken;
};
