// The application object and the start-up of the program.
#pragma once

#include <QApplication>
#include <QSize>
#include <QString>
#include <optional>

class Window1;

class App : public QApplication {
    Q_OBJECT
public:
    App(int &argc, char **argv);

    // Runs once at start-up, before any window is shown: sets the defaults,
    // fits the main window to the screen, and shows the intro window.
    void Event_Opening();
};

// The one start-up of the program, also used by every test fixture and
// benchmark: the shared state from its initial values through its defaults,
// around the main window. Without a size the main window is fitted to the
// first screen and left hidden (the program); with one, its drawing area
// gets that size and it is shown (tests and benchmarks).
Window1 *startUp(std::optional<QSize> mainContentSize = std::nullopt);

// The main window's size on a display screenWidth pixels wide: narrowed to
// the display less 400 pixels (three quarters as high) when it is wider than
// that, never below a usable minimum.
QSize fittedMainWindowSize(int screenWidth, QSize current);

// The two declared file types (created at start-up; no save dialog uses them).
struct FileType {
    QString name;
    QString extensions;
    QString mimeType;
};
namespace FileTypes {
const FileType &Text();
const FileType &png();
} // namespace FileTypes
