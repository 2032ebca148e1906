// The update web site: the version file, read at once, and the package,
// downloaded in the background into a file that appears only when the
// package arrived whole. HTTPS only, with the server's certificate verified.
#pragma once

#include "services/whole_file.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace Update {

// How the program reaches the site. Tests trust their own certificate in
// place of the system's and wait less. The version request has its time
// as a whole; the package's bounds a silence in the transfer.
struct Connection {
    std::optional<QList<QSslCertificate>> trustedCertificates;
    int versionTimeoutMs = 30000;
    int packageTimeoutMs = 60000;
};
Connection &connection();

// The longest version file taken as one.
constexpr qint64 maxVersionBytes = 1024;

struct VersionReply {
    enum Outcome {
        NoConnection, // no answer: no network, time-out, refused, unknown host, bad certificate
        LinkProblem,  // an answer that is no version text
        Text,
    } outcome;
    QString text;
};

// Reads the version file at url, waiting for it without taking user input,
// at most versionTimeoutMs for the whole request. A reply that is not one
// line of printable characters is a link problem.
VersionReply fetchVersion(const QUrl &url);

// Above 0 when version a is newer than b, below 0 when older, 0 when the
// same: blanks and line ends around them are ignored, the leading dotted
// numbers are compared as numbers, and the whole texts in text order only
// when either has no number.
int compareVersions(const QString &a, const QString &b);

// A progress bar's value and maximum for received of total bytes; the
// maximum is 0 (a busy bar) when the total is unknown, and both are scaled
// down together to fit.
struct Progress {
    int value;
    int maximum;
};
Progress progressFor(qint64 received, qint64 total);

// The package from url into the file at target: written beside it under a
// temporary name and put in place only when the reply is a success, not
// empty and a zip archive. Deleting the download before then aborts it and
// removes the temporary file.
class PackageDownload : public QObject {
    Q_OBJECT
public:
    PackageDownload(const QUrl &url, const QString &target, QObject *parent = nullptr);
    ~PackageDownload() override;

    // Starts the transfer; every outcome arrives as a signal.
    void start();

signals:
    void progressed(qint64 received, qint64 total);
    void received(const QString &path);
    void failed(const QString &reason);

private:
    void writeArrived();
    void finish();
    void fail(const QString &reason);

    QUrl url;
    QString target;
    // Dropped on failure, which removes the temporary file at once.
    std::unique_ptr<WholeFile> file;
    QNetworkAccessManager *network;
    QPointer<QNetworkReply> reply;
    qint64 written = 0;
    QByteArray head;
    bool done = false;
};

} // namespace Update
