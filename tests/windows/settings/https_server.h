// A small HTTPS server on the loopback address for the update tests, with a
// certificate made for it at run time, and a stand-in for the desktop's
// default application that notes what it was asked to open.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

// A self-signed certificate for 127.0.0.1 and its key, made by openssl.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    // Makes one in a temporary folder; an empty certificate when openssl failed.
    static TestCertificate make();
};

class HttpsServer : public QTcpServer {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool silent = false; // reads the request and never answers
        int dripMs = 0;      // above 0: the body a byte at a time, this many ms apart
    };

    explicit HttpsServer(const TestCertificate &identity);

    // The reply to a GET of this path ("/classes/programs/...").
    void answer(const QString &path, const Reply &reply);
    // The base address of the update site on this server.
    QString base() const;
    // How many requests came for this path.
    int requestsFor(const QString &path) const { return requests.value(path); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(class QSslSocket *socket);

    TestCertificate identity;
    QMap<QString, Reply> replies;
    QMap<QString, int> requests;
};

// Takes the place of the desktop's default application for file addresses.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles();
    ~OpenedFiles() override;
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};
