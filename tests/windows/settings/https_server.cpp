/*
 * Serves canned replies over TLS on the loopback address and catches file addresses that would
 * otherwise go to the desktop. A certificate from make() goes into the server, which listens as
 * soon as it is built; answer() fills the replies by path and base() gives the address with the
 * port in use. The request on an accepted connection is gathered until its headers end, counted,
 * and then answered at once, dripped out or left without a reply. The server works from its
 * thread's event loop, so a client that blocks that thread gets no answer.
 */
#include "https_server.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

TestCertificate TestCertificate::make()
{
    QTemporaryDir folder;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                   folder.filePath("key.pem"), "-out", folder.filePath("cert.pem"), "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "1"});
    // Both files must be complete before they are read, and read before the temporary folder goes
    // at the end of this function.
    openssl.waitForFinished(60000);
    TestCertificate made;
    QFile cert(folder.filePath("cert.pem"));
    QFile key(folder.filePath("key.pem"));
    if (cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
        made.certificate = QSslCertificate(&cert, QSsl::Pem);
        made.key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
    }
    return made;
}

HttpsServer::HttpsServer(const TestCertificate &identity) : identity(identity)
{
    // No port is given, so the system picks a free one.
    listen(QHostAddress::LocalHost);
}

void HttpsServer::answer(const QString &path, const Reply &reply)
{
    replies[path] = reply;
}

QString HttpsServer::base() const
{
    return QStringLiteral("https://127.0.0.1:%1/classes/programs/").arg(serverPort());
}

void HttpsServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Set before startServerEncryption(), because the handshake presents them.
    socket->setLocalCertificate(identity.certificate);
    socket->setPrivateKey(identity.key);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void HttpsServer::serve(QSslSocket *socket)
{
    // A request may arrive in several pieces, so they are gathered on the socket until the blank
    // line.
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    if (!received.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> firstLine = received.left(received.indexOf("\r\n")).split(' ');
    const QString path = firstLine.size() > 1 ? QString::fromLatin1(firstLine[1]) : QString();
    // Counted before the silent check, so a request left unanswered counts too.
    ++requests[path];
    const Reply reply = replies.value(path, Reply{404, "no such file", false});
    if (reply.silent)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Reply\r\n";
    head += "Content-Type: application/octet-stream\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (reply.dripMs <= 0) {
        socket->write(head + reply.body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(head);
    auto *drip = new QTimer(socket);
    // Shared, because the lambda could not change a plain captured copy.
    auto sent = std::make_shared<qsizetype>(0);
    connect(drip, &QTimer::timeout, socket, [socket, drip, sent, body = reply.body] {
        if (*sent == body.size()) {
            drip->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    drip->start(reply.dripMs);
}

OpenedFiles::OpenedFiles()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

OpenedFiles::~OpenedFiles()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}
