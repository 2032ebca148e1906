/*
 * Fetches the version text in a local event loop and the package in the background, both with
 * requests from one builder that sets time-outs, redirects and certificate checks. fetchVersion
 * sorts the ways a request can end into three outcomes. PackageDownload passes arriving bytes
 * through writeArrived, which checks status and file type before it writes, and finish commits the
 * file after the last check. Once done is set, whatever the reply still delivers is ignored.
 */
#include "update_site.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QVersionNumber>
#include <algorithm>
#include <limits>
#include <memory>

namespace Update {

namespace {

const QByteArray zipSignature("PK\x03\x04", 4);

// Redirects are followed but not from HTTPS to HTTP, so the scheme checked by the callers holds to
// the end. Certificates given in connection() replace the system's list instead of adding to it.
QNetworkRequest request(const QUrl &url, int timeoutMs)
{
    QNetworkRequest made(url);
    made.setTransferTimeout(timeoutMs);
    made.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::NoLessSafeRedirectPolicy);
    made.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (connection().trustedCertificates)
        tls.setCaCertificates(*connection().trustedCertificates);
    made.setSslConfiguration(tls);
    return made;
}

// Whether the platform knows the network to be down; unknown counts as up.
bool networkDown()
{
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    return loaded && QNetworkInformation::instance()->reachability() ==
                         QNetworkInformation::Reachability::Disconnected;
}

int httpStatus(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}

bool success(int status)
{
    return status >= 200 && status < 300;
}

// A version text is one line of printable characters, blanks and a line
// end around it aside: a control character, a format character or a line
// break within it would reach the window's message as it is.
bool oneLineOfPrintables(const QString &text)
{
    const QString line = text.trimmed();
    // Qt counts line and paragraph separators as printable, so they are excluded by category.
    return std::all_of(line.begin(), line.end(), [](QChar c) {
        return c.isPrint() && c.category() != QChar::Separator_Line &&
               c.category() != QChar::Separator_Paragraph;
    });
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

Connection &connection()
{
    static Connection current;
    return current;
}

VersionReply fetchVersion(const QUrl &url)
{
    if (url.scheme() != QLatin1String("https") || networkDown())
        return {VersionReply::NoConnection, {}};
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(request(url, connection().versionTimeoutMs)));
    bool oversized = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&oversized, &reply](qint64 received, qint64 total) {
                         // total is -1 while the length is unknown, so the bytes received are
                         // tested too. A declared length of 5000 stops the transfer without
                         // waiting for the 1025th byte.
                         if (received > maxVersionBytes || total > maxVersionBytes) {
                             oversized = true;
                             reply->abort();
                         }
                     });
    // The transfer time-out only bounds a silence; a server that sends a
    // byte now and then is stopped by this deadline on the whole request.
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&late, &reply] {
        late = true;
        reply->abort();
    });
    QEventLoop waiting;
    QObject::connect(reply.get(), &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    // A reply that has already finished would never quit the loop.
    if (!reply->isFinished()) {
        deadline.start(connection().versionTimeoutMs);
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    }

    const int status = httpStatus(*reply);
    // The order matters: abort() leaves an error on the reply, and so does a status such as 404,
    // so the flags and the status are judged before error(). What remains for error() is a success
    // that broke off midway.
    if (late || status == 0)
        return {VersionReply::NoConnection, {}};
    if (oversized || !success(status))
        return {VersionReply::LinkProblem, {}};
    if (reply->error() != QNetworkReply::NoError)
        return {VersionReply::NoConnection, {}};
    const QByteArray body = reply->readAll();
    const QString text = QString::fromUtf8(body);
    if (body.size() > maxVersionBytes || !oneLineOfPrintables(text))
        return {VersionReply::LinkProblem, {}};
    return {VersionReply::Text, text};
}

int compareVersions(const QString &a, const QString &b)
{
    const QString left = a.trimmed();
    const QString right = b.trimmed();
    const QVersionNumber leftNumber = QVersionNumber::fromString(left);
    const QVersionNumber rightNumber = QVersionNumber::fromString(right);
    // As numbers 2.10 is newer than 2.9, which text order would reverse. Text after the number is
    // ignored: 2.1b equals 2.1.
    if (leftNumber.isNull() || rightNumber.isNull())
        return sign(QString::compare(left, right));
    return sign(QVersionNumber::compare(leftNumber, rightNumber));
}

Progress progressFor(qint64 received, qint64 total)
{
    if (total <= 0)
        return {0, 0};
    received = std::clamp<qint64>(received, 0, total);
    // The result must fit an int. Of 6,000,000,000 bytes with 3,000,000,000 received, two halvings
    // leave 1,500,000,000 and 750,000,000, still one half.
    while (total > std::numeric_limits<int>::max()) {
        total /= 2;
        received /= 2;
    }
    return {static_cast<int>(received), static_cast<int>(total)};
}

PackageDownload::PackageDownload(const QUrl &address, const QString &target, QObject *parent)
    : QObject(parent), url(address), target(target), network(new QNetworkAccessManager(this))
{
}

PackageDownload::~PackageDownload()
{
    done = true;
    if (reply) {
        // abort() emits finished; disconnected first, the reply cannot call finish() on an object
        // being destroyed.
        reply->disconnect(this);
        reply->abort();
    }
    // A file never committed takes its temporary file with it.
}

// Can emit failed before it returns, so the signals must be connected first. The file is opened
// before the request, so a folder that cannot be written to costs no transfer.
void PackageDownload::start()
{
    if (url.scheme() != QLatin1String("https")) {
        fail(tr("The address is not an HTTPS address."));
        return;
    }
    file = std::make_unique<WholeFile>(target);
    if (const WholeFile::Failure failure = file->open()) {
        fail(*failure);
        return;
    }
    reply = network->get(request(url, connection().packageTimeoutMs));
    connect(reply, &QNetworkReply::downloadProgress, this, &PackageDownload::progressed);
    connect(reply, &QNetworkReply::readyRead, this, &PackageDownload::writeArrived);
    connect(reply, &QNetworkReply::finished, this, &PackageDownload::finish);
}

void PackageDownload::writeArrived()
{
    if (done)
        return;
    // An error page is never written.
    const int status = httpStatus(*reply);
    if (status != 0 && !success(status)) {
        fail(tr("The server replied with status %1.").arg(status));
        return;
    }
    const QByteArray data = reply->readAll();
    // The signature may arrive in pieces: a first piece PK passes as a prefix, and the next one
    // supplies the missing two bytes. A wrong start fails below before its bytes are written.
    if (head.size() < zipSignature.size())
        head += data.left(zipSignature.size() - head.size());
    if (!zipSignature.startsWith(head)) {
        fail(tr("The file received is not a zip archive."));
        return;
    }
    if (const WholeFile::Failure failure = file->write(data)) {
        fail(*failure);
        return;
    }
    written += data.size();
}

void PackageDownload::finish()
{
    // Takes in bytes still unread when the reply ended; this may itself fail and set done.
    writeArrived();
    if (done)
        return;
    if (reply->error() != QNetworkReply::NoError)
        return fail(reply->errorString());
    if (written == 0)
        return fail(tr("The file received is empty."));
    // Catches a reply of one to three bytes that matched as a prefix.
    if (head != zipSignature)
        return fail(tr("The file received is not a zip archive."));
    if (const WholeFile::Failure failure = file->commit())
        return fail(*failure);
    done = true;
    file.reset();
    emit received(target);
}

void PackageDownload::fail(const QString &reason)
{
    // With done set and the reply disconnected, the finished signal from abort() cannot report a
    // second outcome. The failure is signalled last, when the file has been let go.
    done = true;
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
    file.reset();
    emit failed(reason);
}

} // namespace Update
