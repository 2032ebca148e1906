// WindowDownload: "Update", the check of the published version against the
// running one, run each time the window opens, and the download of a newer
// package to the desktop, opened with the desktop's default application.
#pragma once

#include "windows/common/shared_window.h"
#include "windows/common/tool_window.h"

#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace Update {
class PackageDownload;
struct VersionReply;
}

class WindowDownload : public ToolWindow, public SharedWindow<WindowDownload, Tool::Download> {
    Q_OBJECT
public:
    WindowDownload();

    // The folder the package is saved in; empty: the user's desktop.
    static QString &desktopFolder();

    // The message of the version check and whether a newer version is online.
    struct Outcome {
        QString message;
        bool newerOnline = false;
    };
    static Outcome versionOutcome(const Update::VersionReply &reply);

    void PushButton2_Pressed();
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
    void FileDownloader_FileReceived(const QString &path);
    void FileDownloader_Failed(const QString &reason);

    QProgressBar *ProgressBar1;
    QLabel *StaticText2;
    QLabel *StaticText1;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
    QLabel *StaticText3;
    QLineEdit *EditField1;
    QLabel *Label1;

protected:
    void Event_Opening() override;
    void Event_Closing() override;

private:
    // The package's file on the desktop, once the user agreed to replace
    // what lies there; empty when they did not.
    QString target() const;
    void stopDownload();

    Update::PackageDownload *FileDownloader = nullptr;
};
