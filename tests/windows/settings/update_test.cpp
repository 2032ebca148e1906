// The update window against a local HTTPS server: the version check's
// outcomes, the connection failures, and the download of the package with
// its checks, replacing and aborting. Version texts are compared as
// versions.
#include "https_server.h"
#include "support/file_limit.h"
#include "support/shell_fixture.h"

#include "state/module1.h"
#include "windows/settings/update_site.h"
#include "windows/settings/window_download.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>

using namespace Module1;

namespace {

// The server looks replies up by the path in the request line, so these must match what the window
// asks for below websource.
const QString versionPath = "/classes/programs/tavix_version.txt";
const QString packagePath = "/classes/programs/Tavix(linux).zip";
// Starts with the four bytes that open a zip file, followed by filler: 5004 bytes in all. No test
// unpacks it.
const QByteArray zipBody = QByteArray("PK\x03\x04", 4) + QByteArray(5000, 'z');

// Expected when no complete answer came over a trusted connection. linkProblem is for an answer
// that did come but whose status or text cannot be used.
const QString noConnection =
    "Web connection was unsuccessful.\nPlease check network or use a browser to access link.";
const QString linkProblem =
    "There is a problem with the update link.\nPlease use a browser to access link.";

class UpdateWindow : public ShellFixture {
protected:
    // Made once, when the first test needs it.
    static const TestCertificate &identity()
    {
        static const TestCertificate made = TestCertificate::make();
        return made;
    }

    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(QSslSocket::supportsSsl()) << "no TLS backend";
        ASSERT_FALSE(identity().certificate.isNull()) << "openssl made no certificate";
        WindowDownload::registerWindow();
        // The order matters: the port is known once the server listens, and base() puts it into
        // websource. The server's own certificate is then trusted, since no authority signed it.
        server = std::make_unique<HttpsServer>(identity());
        ASSERT_TRUE(server->isListening());
        version = "6.50 March 7, 2024";
        websource = server->base();
        Update::connection().trustedCertificates = QList<QSslCertificate>{identity().certificate};
        // Downloads go to a temporary folder and not to the user's real desktop.
        WindowDownload::desktopFolder() = desktop.path();
    }

    void TearDown() override
    {
        // The shell goes down first, while the settings still hold. They are then put back,
        // because they are shared by the whole process and would reach the next test.
        ShellFixture::TearDown();
        Update::connection() = Update::Connection();
        WindowDownload::desktopFolder().clear();
    }

    void publish(const QByteArray &text, int status = 200)
    {
        server->answer(versionPath, {status, text, false});
    }

    // Opening the window runs the version check to its end, so the tests read the message straight
    // after this call. The server lives on the same thread, so events have to run during the
    // check.
    WindowDownload *check()
    {
        return qobject_cast<WindowDownload *>(Tools::instance(Tool::Download));
    }

    // Runs the event loop until done() holds (or a generous while passes).
    static bool waitFor(const std::function<bool()> &done)
    {
        QDeadlineTimer giveUp(20000);
        while (!done() && !giveUp.hasExpired()) {
            // Client and server both live on this thread, and neither would move on without this
            // call.
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }

    // A newer version online and the window open with "Download".
    WindowDownload *offerNewer()
    {
        publish("6.51 March 7, 2025");
        WindowDownload *w = check();
        EXPECT_TRUE(w->PushButton2->isVisible());
        return w;
    }

    QStringList desktopFiles() const
    {
        // Hidden and system entries are listed too, so a temporary file or a dangling link left
        // behind shows up.
        return QDir(desktop.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    QString package() const { return desktop.filePath("Tavix(linux).zip"); }

    // An older package on the desktop, reading "older package".
    bool placeOlderPackage() const
    {
        QFile older(package());
        // 13 is the length of the text, so a short write counts as a failure.
        return older.open(QIODevice::WriteOnly) && older.write("older package") == 13;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a missing package fails against the
        // expected contents.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<HttpsServer> server;
    QTemporaryDir desktop;
    // Built before the test body runs, so a file address opened by the window lands in urls and
    // starts no application.
    OpenedFiles opened;
};

} // namespace

TEST_F(UpdateWindow, TheVersionCheckSaysWhereThisVersionStands)
{
    const QString upToDate = "You are running version 6.50 March 7, 2024.\n\n"
                             "This 32 bit version of Tavix is up to date.";
    struct Case {
        const char *what;
        QByteArray reply;
        int status;
        QString message;
        bool offersDownload;
    };
    const Case cases[] = {
        {"the same", "6.50 March 7, 2024", 200, upToDate, false},
        {"the same with a line end", "6.50 March 7, 2024\r\n", 200, upToDate, false},
        {"newer", "6.51 March 7, 2025", 200,
         "The newest version is 6.51 March 7, 2025.\nYou are running version 6.50 March 7, 2024.\n\n"
         "Download latest version to desktop?",
         true},
        {"newer with more digits", "10.0", 200,
         "The newest version is 10.0.\nYou are running version 6.50 March 7, 2024.\n\n"
         "Download latest version to desktop?",
         true},
        {"older", "6.49 May 1, 2023", 200,
         "You are running version 6.50 March 7, 2024\nwhich is newer than online 6.49 May 1, 2023.",
         false},
        {"empty", "", 200,
         "You are running version 6.50 March 7, 2024\nwhich is newer than online .", false},
        {"a web page", "<html>6.99</html>", 200, linkProblem, false},
        {"a page further on", "6.99 <b>", 200, linkProblem, false},
        {"an error status", "6.99", 404, linkProblem, false},
        {"a server error", "6.99", 500, linkProblem, false},
        {"too long", QByteArray(2000, '7'), 200, linkProblem, false},
        // Only one line of printable characters reaches the message.
        {"an escape sequence", "6.51\x1b[2J", 200, linkProblem, false},
        {"a second line", "6.51\r\nDownload now", 200, linkProblem, false},
        {"a carriage return", "6.51\rsafe", 200, linkProblem, false},
        {"a NUL", QByteArray("6.51\0x", 6), 200, linkProblem, false},
        {"a tab", "6.51\t2025", 200, linkProblem, false},
        {"a direction override", "6.51 \u202e5202", 200, linkProblem, false},
        {"a line separator", "6.51\u20282025", 200, linkProblem, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        publish(c.reply, c.status);
        WindowDownload *w = check();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->StaticText1->text(), c.message);
        EXPECT_EQ(w->PushButton2->isVisible(), c.offersDownload);
        EXPECT_EQ(w->PushButton1->text(), c.offersDownload ? "Later" : "Close");
        EXPECT_EQ(w->EditField1->text(), websource);
        // The window must be gone before the next case, or check() would return it without asking
        // the server again.
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(UpdateWindow, NoAnswerSaysTheConnectionFailed)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"a certificate no one trusts",
         [] { Update::connection().trustedCertificates.reset(); }},
        {"no answer in time",
         [this] {
             server->answer(versionPath, {200, {}, true});
             Update::connection().versionTimeoutMs = 300;
         }},
        {"an answer dripping in, a byte at a time",
         [this] {
             // The 18 bytes take about 1.8 s at 100 ms each, so the limit of 500 ms has to cover
             // the whole answer and not just the gaps between bytes.
             server->answer(versionPath, {200, "6.99 March 7, 2025", false, 100});
             Update::connection().versionTimeoutMs = 500;
         }},
        {"a refused connection",
         [this] {
             // Read before close(), after which serverPort() gives 0.
             const quint16 port = server->serverPort();
             server->close();
             websource = QString("https://127.0.0.1:%1/classes/programs/").arg(port);
         }},
        {"a host that does not exist", [] { websource = "https://updates.tavix.invalid/classes/programs/"; }},
        {"plain HTTP", [this] { websource.replace("https:", "http:"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case from a connection that would succeed but for its own fault.
        Update::connection() = Update::Connection();
        Update::connection().trustedCertificates = QList<QSslCertificate>{identity().certificate};
        publish("6.99");
        // Runs after the good reply is published, so a case can replace that reply or shorten the
        // limit.
        c.arrange();
        WindowDownload *w = check();
        EXPECT_EQ(w->StaticText1->text(), noConnection);
        EXPECT_FALSE(w->PushButton2->isVisible());
        w->close();
        QApplication::processEvents();
    }
}

// With the window open, the command and instance() both lead to the same window and the count
// stays at 1. A window opened after a close asks again, hence 2.
TEST_F(UpdateWindow, ChoosingTheCommandAgainRunsNoNewCheck)
{
    publish("6.50 March 7, 2024");
    WindowDownload *w = check();
    run("OptionCheckforupdates");
    EXPECT_EQ(Tools::instance(Tool::Download), w);
    EXPECT_EQ(server->requestsFor(versionPath), 1);
    w->close();
    QApplication::processEvents();
    check();
    EXPECT_EQ(server->requestsFor(versionPath), 2);
}

TEST_F(UpdateWindow, VersionsCompareAsNumbers)
{
    struct Case {
        const char *a, *b;
        int order;
    };
    // The result must be exactly -1, 0 or 1. A date on one side alone makes no difference, so
    // "6.50" equals "6.50 March 7, 2024"; a further part is newer, so "6.5.1" beats "6.5"; outer
    // blanks are ignored, and words compare as text.
    const Case cases[] = {
        {"10.0", "6.50", 1},
        {"6.51 March 7, 2025", "6.50 March 7, 2024", 1},
        {"6.50", "6.50 March 7, 2024", 0},
        {" 6.50\n", "6.50", 0},
        {"6.5.1", "6.5", 1},
        {"6.49", "6.50", -1},
        {"beta", "alpha", 1},
        {"", "6.50", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Update::compareVersions(c.a, c.b), c.order) << c.a << " against " << c.b;
}

TEST_F(UpdateWindow, ProgressFitsTheBar)
{
    struct Case {
        qint64 received, total;
        int value, maximum;
    };
    // A progress bar counts in int, which ends at 2147483647. 6000000000 does not fit, so both
    // numbers are divided by 4, to 1500000000 and 750000000, and the ratio is kept. A range from 0
    // to 0 is what makes Qt show a busy bar.
    const Case cases[] = {
        {300, 900, 300, 900},
        {300, -1, 0, 0},                            // total unknown: a busy bar
        {3'000'000'000LL, 6'000'000'000LL, 750'000'000, 1'500'000'000}, // beyond 32 bits
    };
    for (const Case &c : cases) {
        const Update::Progress p = Update::progressFor(c.received, c.total);
        EXPECT_EQ(p.value, c.value);
        EXPECT_EQ(p.maximum, c.maximum);
    }
    publish("6.50 March 7, 2024");
    WindowDownload *w = check();
    w->FileDownloader_ReceivingProgressed(300, 900);
    EXPECT_EQ(w->ProgressBar1->value(), 300);
    EXPECT_EQ(w->ProgressBar1->maximum(), 900);
}

TEST_F(UpdateWindow, APackageIsSavedOpenedAndTheWindowCloses)
{
    server->answer(packagePath, {200, zipBody, false});
    WindowDownload *w = offerNewer();
    w->PushButton2->click();
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    EXPECT_FALSE(w->PushButton2->isEnabled()) << "no second download while one runs";
    ASSERT_TRUE(waitFor([this] { return !opened.urls.isEmpty(); }));
    EXPECT_EQ(opened.urls.front(), QUrl::fromLocalFile(package()));
    EXPECT_EQ(contents(package()), zipBody);
    // The list must hold this name alone, so a temporary file left by the download would fail
    // here.
    EXPECT_EQ(desktopFiles(), QStringList{"Tavix(linux).zip"});
    // The window has closed itself by now, so w must not be used after the wait.
    EXPECT_EQ(Tools::existing(Tool::Download), nullptr);
}

TEST_F(UpdateWindow, ABadPackageIsNotKept)
{
    struct Case {
        const char *what;
        HttpsServer::Reply reply;
    };
    // Status and contents count separately: the page fails for what it holds although its status
    // is 200, and zipBody fails for its 404. An empty body is refused as well.
    const Case cases[] = {
        {"a web page", {200, "<html>not here</html>", false}},
        {"an error status", {404, zipBody, false}},
        {"nothing", {200, {}, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server->answer(packagePath, c.reply);
        WindowDownload *w = offerNewer();
        w->PushButton2->click();
        ASSERT_TRUE(waitFor([w] { return w->StaticText2->text().startsWith("Download failed."); }));
        EXPECT_FALSE(w->ProgressBar1->isVisible());
        EXPECT_GT(w->StaticText2->text().count('\n'), 0) << "with the reason";
        // The window stays open with its button working again, so the user can retry.
        EXPECT_TRUE(w->PushButton2->isEnabled());
        EXPECT_TRUE(desktopFiles().isEmpty()) << desktopFiles().join(", ").toStdString();
        EXPECT_TRUE(opened.urls.isEmpty());
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(UpdateWindow, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    server->answer(packagePath, {200, zipBody, false});
    ASSERT_TRUE(placeOlderPackage());
    QStringList asked;
    int answer = 3; // Cancel
    Dialogs::Answers replies;
    // A question adds two entries, message then action, so value(1) is the action of the first
    // one, and value() gives an empty string if nothing was asked. answer is captured by
    // reference, so setting it to 1 further down changes the reply to the second click.
    replies.choice = [&](const QString &message, const QString &, const QString &action,
                         const QString &, const QString &) {
        asked << message << action;
        return answer;
    };
    Dialogs::ScopedAnswers answering(replies);

    WindowDownload *w = offerNewer();
    w->PushButton2->click();
    QApplication::processEvents();
    EXPECT_EQ(asked.value(1), "Replace");
    EXPECT_EQ(contents(package()), "older package");
    // The question comes before the request, so after Cancel nothing was fetched.
    EXPECT_EQ(server->requestsFor(packagePath), 0);
    EXPECT_FALSE(w->ProgressBar1->isVisible());

    answer = 1;
    w->PushButton2->click();
    ASSERT_TRUE(waitFor([this] { return !opened.urls.isEmpty(); }));
    EXPECT_EQ(contents(package()), zipBody);
}

TEST_F(UpdateWindow, ALinkAtThePackageNameIsReplacedNotFollowed)
{
    server->answer(packagePath, {200, zipBody, false});
    QTemporaryDir elsewhere;
    const QString pointedAt = elsewhere.filePath("precious.zip");
    QFile precious(pointedAt);
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.write("keep me");
    precious.close();
    ASSERT_TRUE(QFile::link(pointedAt, package()));

    WindowDownload *w = offerNewer();
    w->PushButton2->click();
    ASSERT_TRUE(waitFor([this] { return !opened.urls.isEmpty(); }));
    // contents() follows a link, so the package's contents alone would not tell a new file from
    // one written through the link. The link check and the text at the target do.
    EXPECT_FALSE(QFileInfo(package()).isSymLink());
    EXPECT_EQ(contents(package()), zipBody);
    EXPECT_EQ(contents(pointedAt), "keep me");
}

TEST_F(UpdateWindow, ClosingDuringADownloadLeavesNothingBehind)
{
    server->answer(packagePath, {200, {}, true});
    WindowDownload *w = offerNewer();
    w->PushButton2->click();
    // The reply is silent, so once the request has arrived the download stays unfinished and the
    // close below really interrupts it.
    ASSERT_TRUE(waitFor([this] { return server->requestsFor(packagePath) == 1; }));
    w->close();
    QApplication::processEvents();
    EXPECT_TRUE(desktopFiles().isEmpty()) << desktopFiles().join(", ").toStdString();
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(UpdateWindow, AShortWriteLeavesTheOlderPackageAsItWas)
{
    server->answer(packagePath, {200, zipBody, false});
    ASSERT_TRUE(placeOlderPackage());
    // The package is far longer than the 40 bytes the disk takes.
    expectWithFileLimit(40, [this] {
        Dialogs::Answers replies;
        // The answer 1 is Replace, so the write is tried although the older package is there.
        replies.choice = [](const QString &, const QString &, const QString &, const QString &,
                            const QString &) { return 1; };
        Dialogs::ScopedAnswers answering(replies);
        // Failed checks are gathered as texts and returned, instead of being reported with EXPECT
        // in here.
        QStringList problems;
        WindowDownload *w = offerNewer();
        w->PushButton2->click();
        if (!waitFor([w] { return w->StaticText2->text().startsWith("Download failed."); }))
            problems << "no failure shown";
        // The second line is the system's own text for a write past the file size limit.
        if (w->StaticText2->text() != "Download failed.\nFile too large")
            problems << "said: " + w->StaticText2->text();
        // The older package must stay whole until a complete new one can take its place, so its
        // contents are compared and not just its name.
        if (contents(package()) != "older package")
            problems << "the older package was replaced";
        if (desktopFiles() != QStringList{"Tavix(linux).zip"})
            problems << "left: " + desktopFiles().join(", ");
        if (!opened.urls.isEmpty())
            problems << "a package cut short was opened";
        return problems;
    }, {&desktop});
}
