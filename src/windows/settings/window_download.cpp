/*
 * Tells the user whether a newer version is online and, on request, downloads its package to the
 * desktop. Opening waits for the version text, and versionOutcome turns it into a message and a
 * flag that decides whether the Download button appears. Pressing that button starts a
 * PackageDownload whose signals move the progress bar and end either in opening the file and
 * closing the window or in a failure message and a chance to retry. FileDownloader is non-null
 * while a transfer runs; stopDownload and the closing set it back to null.
 */
#include "window_download.h"

#include "update_site.h"

#include "services/dialogs.h"
#include "services/shell.h"
#include "services/tools.h"
#include "state/module1.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

// Empty stands for the user's real desktop, which target() then looks up. The reference lets a
// caller set another folder.
QString &WindowDownload::desktopFolder()
{
    static QString folder;
    return folder;
}

WindowDownload::WindowDownload() : ToolWindow(Tool::Download, QStringLiteral("Update"), 370, 200, Keyboard::AsUsual)
{
    setObjectName(QStringLiteral("WindowDownload"));
    constexpr unsigned text = MultiLine;
    build({
        {ProgressBar1, {"ProgressBar1", {18, 155, 335, 20}, QString(), Hidden}},
        {StaticText2, {"StaticText2", {18, 124, 248, 35},
                       QStringLiteral("Downloading to desktop...") + Module1::CR +
                           QStringLiteral("This window will close when finished."),
                       text}},
        {StaticText1, {"StaticText1", {17, 43, 341, 75}, "You are running version", Shown | text}},
        {PushButton1, {"PushButton1", {192, 110, 75, 20}, "Close", Shown}},
        // Hidden, it is off too, so that Enter downloads nothing.
        {PushButton2, {"PushButton2", {273, 110, 85, 20}, "Download", Disabled}},
        {StaticText3, {"StaticText3", {17, 13, 100, 20}, "Tavix", Shown | Bold}},
        {EditField1, {"EditField1", {14, 173, 342, 22}, QString(), Shown}},
        {Label1, {"Label1", {280, 4, 88, 38}, QStringLiteral("Tavix") + Module1::CR + QStringLiteral("equilibria"),
                  Shown | text, 12}},
    });
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    EditField1->setFrame(false);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    connect(PushButton2, &QPushButton::clicked, this, &WindowDownload::PushButton2_Pressed);
}

WindowDownload::Outcome WindowDownload::versionOutcome(const Update::VersionReply &reply)
{
    const QString &CR = Module1::CR;
    const QString &running = Module1::version;
    if (reply.outcome == Update::VersionReply::NoConnection)
        return {QStringLiteral("Web connection was unsuccessful.") + CR +
                    QStringLiteral("Please check network or use a browser to access link."),
                false};
    // A < suggests a web page sent with a success status in place of the version text.
    if (reply.outcome == Update::VersionReply::LinkProblem || reply.text.contains(QLatin1Char('<')))
        return {QStringLiteral("There is a problem with the update link.") + CR +
                    QStringLiteral("Please use a browser to access link."),
                false};
    // The reply's text may still have its line end, which would break the message in two.
    const QString online = reply.text.trimmed();
    const int order = Update::compareVersions(online, running);
    if (order > 0)
        return {QStringLiteral("The newest version is ") + online + QStringLiteral(".") + CR +
                    QStringLiteral("You are running version ") + running + QStringLiteral(".") + CR +
                    CR + QStringLiteral("Download latest version to desktop?"),
                true};
    if (order < 0)
        return {QStringLiteral("You are running version ") + running + CR +
                    QStringLiteral("which is newer than online ") + online + QStringLiteral("."),
                false};
    return {QStringLiteral("You are running version ") + running + QStringLiteral(".") + CR + CR +
                QStringLiteral("This 32 bit version of Tavix is up to date."),
            false};
}

void WindowDownload::Event_Opening()
{
    Shell::trace(QStringLiteral("WindowDownload.Opening"));
    setUpButtons(PushButton2, nullptr);
    // For display: the download builds its address from Module1::websource, not from this field.
    EditField1->setText(Module1::websource);
    moveContentTo(Shell::mainWindowRect().left() + Module1::windowgapside, geometry().top());
    // websource is joined to the file name as it stands, so it must end with its slash.
    const Outcome outcome = versionOutcome(
        Update::fetchVersion(QUrl(Module1::websource + QStringLiteral("tavix_version.txt"))));
    StaticText1->setText(outcome.message);
    if (outcome.newerOnline) {
        PushButton1->setText(QStringLiteral("Later"));
        PushButton2->show();
        PushButton2->setEnabled(true);
    }
}

// Closing aborts a download under way and removes its temporary file.
void WindowDownload::Event_Closing()
{
    // The destructor disconnects and aborts the transfer. A download that has already reported its
    // outcome was detached by stopDownload, which leaves null here, and deleting null does
    // nothing.
    delete FileDownloader;
    FileDownloader = nullptr;
}

// Returns an empty path when the user declines or a link cannot be removed, and the caller then
// starts nothing. An existing plain file is left in place until the package has arrived whole.
QString WindowDownload::target() const
{
    const QString folder = desktopFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                               : desktopFolder();
    const QString name = Module1::appname + QStringLiteral(".zip");
    const QString path = QDir(folder).filePath(name);
    const QFileInfo there(path);
    // exists() follows links and is false for one whose target is gone, so the link itself is
    // tested too.
    if (!there.exists() && !there.isSymLink())
        return path;
    const int answer = Dialogs::choice(
        QStringLiteral("\u201C") + name + QStringLiteral("\u201D already exists on the desktop."),
        QStringLiteral("Do you want to replace it with the downloaded version?"),
        QStringLiteral("Replace"), QString(), QStringLiteral("Cancel"));
    if (answer != 1)
        return QString();
    // A link is replaced by the package itself, never written through.
    if (there.isSymLink() && !QFile::remove(path))
        return QString();
    return path;
}

void WindowDownload::PushButton2_Pressed()
{
    if (FileDownloader != nullptr)
        return;
    const QString path = target();
    if (path.isEmpty())
        return;
    PushButton2->setEnabled(false);
    StaticText2->setText(QStringLiteral("Downloading to desktop...") + Module1::CR +
                         QStringLiteral("This window will close when finished."));
    // An earlier failed try may have left a busy bar or a partial value.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    StaticText2->show();
    FileDownloader = new Update::PackageDownload(
        QUrl(Module1::websource + Module1::appname + QStringLiteral(".zip")), path, this);
    connect(FileDownloader, &Update::PackageDownload::progressed, this,
            &WindowDownload::FileDownloader_ReceivingProgressed);
    connect(FileDownloader, &Update::PackageDownload::received, this,
            &WindowDownload::FileDownloader_FileReceived);
    connect(FileDownloader, &Update::PackageDownload::failed, this,
            &WindowDownload::FileDownloader_Failed);
    // The signals are connected before this because start() can report failure at once.
    // FileDownloader_Failed then runs inside it, and deleteLater keeps the object alive until it
    // has returned.
    FileDownloader->start();
}

void WindowDownload::FileDownloader_ReceivingProgressed(qint64 received, qint64 total)
{
    const Update::Progress progress = Update::progressFor(received, total);
    // The range goes first, since QProgressBar ignores a value outside it: 300 of 1200 bytes needs
    // the maximum 1200 before the value 300.
    ProgressBar1->setRange(0, progress.maximum);
    ProgressBar1->setValue(progress.value);
}

void WindowDownload::FileDownloader_FileReceived(const QString &path)
{
    // Must precede close(), because the closing would otherwise delete the download inside its own
    // signal. path refers to the download's target string, which stays valid because the deletion
    // is deferred.
    stopDownload();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    close();
}

void WindowDownload::FileDownloader_Failed(const QString &reason)
{
    stopDownload();
    ProgressBar1->hide();
    StaticText2->setText(QStringLiteral("Download failed.") + Module1::CR + reason);
    // The next press asks target() again and makes a new download.
    PushButton2->setEnabled(true);
}

// The download reports from inside its own signals, so it is deleted later.
void WindowDownload::stopDownload()
{
    if (FileDownloader == nullptr)
        return;
    // Disconnected now, since the object lives on until the event loop deletes it; the null
    // pointer lets a new download start before that.
    FileDownloader->disconnect(this);
    FileDownloader->deleteLater();
    FileDownloader = nullptr;
}
