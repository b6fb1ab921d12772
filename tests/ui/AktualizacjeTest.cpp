/*
 * Drives the update window and its HTTPS client against a local test server. Each test gets its
 * own session, settings folder, server and window. SetUp points the version address at the server,
 * sets a running version one below the newer reply, and gives the client the server's test CA. A
 * test scripts a reply, starts the check through Timer1 or AutomaticCheck, waits for CheckEnded,
 * and then reads the label, button, indicator, OstData, dialogs and log.
 */
#include "FindChild.h"
#include "LocalHttpsServer.h"
#include "UrlRecorder.h"
#include "core/AppSession.h"
#include "core/UpdateCheck.h"
#include "support/ScriptedDialogs.h"
#include "support/core/ProjectFixture.h"
#include "ui/updates/HttpsTextClient.h"
#include "ui/updates/Unit_Aktualizacje.h"
#include "widgets/ActivityIndicator.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QByteArray kNewer = "Wersja=1.0.2.3\r\nStrona=https://www.example.com/pobierz/k.exe\r\n";
// OstData is set to this before a check, so a test can see whether the check moved it to Today().
const int kLastCheck = 45000;

int Today() {
    // OstData is compared with this, so both sides use UpdateCheck's day numbering.
    return UpdateCheck::DayNumber(QDate::currentDate());
}

// The update window against the local test server, which only it trusts.
class AktualizacjeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a server the test is skipped, not failed; GTEST_SKIP returns from SetUp, so the
        // settings below are not made.
        if (!server.Start())
            GTEST_SKIP() << "no local HTTPS server: " << server.Error().toStdString();
        // Each Edit reads, changes and writes back the whole settings, so changes from earlier
        // calls stay.
        Edit([&](UpdateSettings& settings) {
            settings.AdresWersji = server.Url(QStringLiteral("kartolist/wersja.txt")).toString();
        });
        Edit([&](UpdateSettings& settings) {
            settings.AdresZmian = QStringLiteral("https://www.example.com/zmiany.html");
        });
        Edit([&](UpdateSettings& settings) { settings.OstData = kLastCheck; });
        form.SetRunningVersion(QStringLiteral("1.0.2.2"));
        // Only this client gets the test CA; a test that removes it makes the server's certificate
        // fail to verify.
        form.Client().SetExtraCaCertificates(LocalHttpsServer::TestCa());
        Dialogs().AcceptErrors(true);
    }
    // Closing also stops the timer and indicator of a check that is still running.
    void TearDown() override { form.close(); }

    ScriptedDialogs& Dialogs() { return m_dialogs.Scripted(); }
    template <typename T>
    T* Find(const char* name) {
        return FindChild<T>(form, name);
    }
    // The accessible name holds the plain text; text() holds the rich text with the link, as the
    // newer-version test compares.
    QString Text() { return Find<QLabel>("LinkLabel01")->accessibleName(); }
    QString Button() { return Find<QPushButton>("AGButton1")->text(); }
    bool Spinning() { return Find<ActivityIndicator>("AIndicator1")->IsAnimating(); }

    // Waits (with a generous limit, never a measured one) until the check has ended.
    bool WaitForTheEnd() {
        bool ended = false;
        // Connected before the wait, so an end that comes during qWaitFor's event processing is
        // seen; it is disconnected afterwards, so later checks do not write to this local flag.
        const auto connection =
            QObject::connect(&form, &TForm_Aktualizacje::CheckEnded, [&ended] { ended = true; });
        // qWaitFor processes events until the flag is set or 20000 ms pass; a timeout counts as a
        // failure here, and the caller's ASSERT stops the test.
        const bool inTime = QTest::qWaitFor([&ended] { return ended; }, 20000);
        QObject::disconnect(connection);
        EXPECT_TRUE(inTime);
        return ended;
    }

    // The manual check: the window shows its waiting state, the timer starts the check.
    void CheckManually() {
        // Shows the window and starts Timer1; the request itself goes out only when the timer
        // fires.
        form.ShowChecking(true);
        ASSERT_TRUE(form.isVisible());
        ASSERT_TRUE(Find<QTimer>("Timer1")->isActive());
        // The timeout signal is invoked directly instead of waiting for the timer's interval.
        QMetaObject::invokeMethod(Find<QTimer>("Timer1"), "timeout");
        ASSERT_TRUE(WaitForTheEnd());
    }

    // The update settings are the session's: changed through it, as the options window does.
    template <typename Change>
    void Edit(Change change) {
        UpdateSettings settings = session.Update();
        change(settings);
        session.SetUpdate(settings);
    }

    // Members are made in this order: the ProjectFixture sets KARTOLIST_HOME before the session
    // takes its folders, and the form is made last, over the session. They go in the reverse
    // order.
    ScriptedDialogsScope m_dialogs;
    ProjectFixture m_project;
    AppSession session{m_project.Folders()};
    LocalHttpsServer server;
    TForm_Aktualizacje form{session};
};

struct ReplyCase {
    const char* name;
    QByteArray reply;
    const char* text; // the label's text begins so
    const char* button;
    bool answered; // OstData moves to today
};

TEST_F(AktualizacjeTest, EachReplyGivesItsStateDayAndLog) {
    const ReplyCase cases[] = {
        {"newer", LocalHttpsServer::Reply(200, "OK", kNewer), "Są nowe aktualizacje do pobrania.",
         "Pobierz instalator", true},
        {"same", LocalHttpsServer::Reply(200, "OK", "Wersja=1.0.2.2\nStrona=https://a.pl/\n"),
         "Brak dostępnych aktualizacji.", "Zamknij", true},
        {"older", LocalHttpsServer::Reply(200, "OK", "Wersja=1.0.1.9\nStrona=https://a.pl/\n"),
         "Brak dostępnych aktualizacji.", "Zamknij", true},
        {"without Strona", LocalHttpsServer::Reply(200, "OK", "Wersja=1.0.2.3\n"),
         "Brak danych o aktualizacji.", "Zamknij", false},
        {"Strona not http",
         LocalHttpsServer::Reply(200, "OK", "Wersja=1.0.2.3\nStrona=file:///C:/x.exe\n"),
         "Brak danych o aktualizacji.", "Zamknij", false},
    };
    // OstData is reset for every case, so the day an earlier case wrote cannot hide this one's
    // result.
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Edit([&](UpdateSettings& settings) { settings.OstData = kLastCheck; });
        server.SetReply(c.reply);
        CheckManually();
        // Only the start is compared, because the newer reply adds the changes link after it.
        EXPECT_TRUE(Text().startsWith(QString::fromUtf8(c.text))) << Text().toStdString();
        EXPECT_EQ(Button(), QString::fromUtf8(c.button));
        EXPECT_TRUE(Find<QPushButton>("AGButton1")->isVisible());
        EXPECT_FALSE(Spinning());
        EXPECT_FALSE(form.IsChecking());
        EXPECT_EQ(session.Update().OstData, c.answered ? Today() : kLastCheck);
        EXPECT_TRUE(Dialogs().shown.empty());
        // UA.SA.135 is the code that the failure cases log and show; none of these replies may
        // produce it.
        EXPECT_FALSE(m_dialogs.LogText().contains(u"UA.SA.135"));
        form.close();
    }
}

TEST_F(AktualizacjeTest, TheRequestHasItsTwoHeaders) {
    server.SetReply(LocalHttpsServer::Reply(200, "OK", kNewer));
    CheckManually();
    const QByteArray request = server.LastRequest();
    // The server keeps the raw request, so the exact request line and header lines are compared
    // with their CRLF endings.
    EXPECT_TRUE(request.startsWith("GET /kartolist/wersja.txt HTTP/1.1\r\n")) << request.data();
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
    EXPECT_TRUE(request.contains(
        "\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"));
}

TEST_F(AktualizacjeTest, ANewerVersionLinksTheChangesAndOffersTheDownloadPage) {
    server.SetReply(LocalHttpsServer::Reply(200, "OK", kNewer));
    CheckManually();
    EXPECT_EQ(Text(), u"Są nowe aktualizacje do pobrania.\n\nZobacz zmiany.");
    EXPECT_TRUE(Find<QLabel>("LinkLabel01")
                    ->text()
                    .contains(u"<a href=\"https://www.example.com/zmiany.html\">zmiany</a>"));
    EXPECT_EQ(form.Strona(), u"https://www.example.com/pobierz/k.exe");

    UrlRecorder browser;
    // The signal is emitted by hand, as a click on the link would emit it; UrlRecorder collects
    // every URL the window opens.
    Q_EMIT Find<QLabel>("LinkLabel01")->linkActivated(session.Update().AdresZmian);
    Find<QPushButton>("AGButton1")->click();
    // Exactly two are opened: first the changes page, then the download page from Strona.
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://www.example.com/zmiany.html")));
    EXPECT_EQ(browser.opened[1], QUrl(QStringLiteral("https://www.example.com/pobierz/k.exe")));
    EXPECT_FALSE(form.isVisible()); // "Pobierz instalator" closes the window
}

TEST_F(AktualizacjeTest, AChangeLogAddressThatIsNoWebPageIsNotOffered) {
    // An address that is no web page: the label then has no changes link, and activating that
    // address opens nothing.
    Edit([&](UpdateSettings& settings) {
        settings.AdresZmian = QStringLiteral("file:///etc/passwd");
    });
    server.SetReply(LocalHttpsServer::Reply(200, "OK", kNewer));
    CheckManually();
    EXPECT_EQ(Text(), u"Są nowe aktualizacje do pobrania.");
    UrlRecorder browser;
    Q_EMIT Find<QLabel>("LinkLabel01")->linkActivated(QStringLiteral("file:///etc/passwd"));
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(AktualizacjeTest, TheWaitingStateShowsUntilTheTimerStartsTheCheck) {
    server.SetReply(LocalHttpsServer::Reply(200, "OK", kNewer));
    form.ShowChecking(true);
    EXPECT_EQ(Text(), u"Sprawdzanie aktualizacji ...");
    EXPECT_TRUE(Spinning());
    EXPECT_FALSE(Find<QPushButton>("AGButton1")->isVisible());
    EXPECT_TRUE(form.isModal());
    EXPECT_EQ(form.windowTitle(), u"Aktualizacje");
    EXPECT_EQ(form.size(), QSize(394, 151));
    // There is no request yet, because the waiting state lasts until Timer1 fires.
    EXPECT_EQ(server.RequestCount(), 0);
    // Closing the window stops the timer and the indicator; nothing is asked.
    form.close();
    EXPECT_FALSE(Find<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(form.Client().IsBusy());
}

struct FailureCase {
    const char* name;
    QByteArray reply;
    bool trusted;
    const char* message; // the error message contains this
};

TEST_F(AktualizacjeTest, FailuresAreShownReportedAndLeaveTheDay) {
    // A 302 whose Location points at another path on the same server; the check reports it as a
    // failure instead of following it.
    const QByteArray redirect = LocalHttpsServer::Reply(
        302, "Found", {},
        "Location: " + server.Url(QStringLiteral("inny.txt")).toEncoded() + "\r\n");
    // When trusted is false, the client's extra CA list is cleared, so the handshake fails before
    // any request reaches the server. The 70000-byte body is over the 64 KB (65536-byte) limit.
    const FailureCase cases[] = {
        {"HTTP error", LocalHttpsServer::Reply(404, "Not Found", "brak"), true, "HTTP 404"},
        {"server error", LocalHttpsServer::Reply(500, "Internal Server Error", kNewer), true,
         "HTTP 500"},
        {"redirect", redirect, true, "przekierowania nie są wykonywane"},
        {"untrusted certificate", LocalHttpsServer::Reply(200, "OK", kNewer), false,
         "Nie można bezpiecznie połączyć się z serwerem"},
        {"too long", LocalHttpsServer::Reply(200, "OK", QByteArray(70000, 'x')), true,
         "dłuższa niż 64 KB"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so exactly one error dialog can be expected from every case.
        Dialogs().shown.clear();
        // Taken as a difference, because the server's count runs on across the cases.
        const int requestsBefore = server.RequestCount();
        // Every case sets the CA list itself, so a case without it does not carry over into the
        // next.
        form.Client().SetExtraCaCertificates(c.trusted ? LocalHttpsServer::TestCa()
                                                       : QList<QSslCertificate>());
        server.SetReply(c.reply);
        CheckManually();
        EXPECT_TRUE(Text().startsWith(u"Błąd sprawdzania aktualizacji:\n")) << Text().toStdString();
        EXPECT_TRUE(Text().contains(QString::fromUtf8(c.message))) << Text().toStdString();
        EXPECT_EQ(Button(), u"Zamknij");
        EXPECT_FALSE(Spinning());
        EXPECT_EQ(session.Update().OstData, kLastCheck);
        ASSERT_EQ(Dialogs().shown.size(), 1u);
        EXPECT_EQ(Dialogs().shown[0].request.instruction, u"Błąd: UA.SA.135");
        EXPECT_EQ(Dialogs().shown[0].request.icon, TaskIcon::Error);
        EXPECT_TRUE(m_dialogs.LogText().contains(u"UA.SA.135"));
        // The untrusted server never sees the request; a redirect is never followed.
        EXPECT_EQ(server.RequestCount() - requestsBefore, c.trusted ? 1 : 0);
        form.close();
    }
}

TEST_F(AktualizacjeTest, ATrustedCertificateForAnotherNameIsRefused) {
    // A second server that presents a certificate for another name. wrong-name.pem is given to the
    // client, so the connection is refused on the name and not on the issuer.
    LocalHttpsServer other("wrong-name");
    ASSERT_TRUE(other.Start()) << other.Error().toStdString();
    other.SetReply(LocalHttpsServer::Reply(200, "OK", kNewer));
    Edit([&](UpdateSettings& settings) {
        settings.AdresWersji = other.Url(QStringLiteral("wersja.txt")).toString();
    });
    form.Client().SetExtraCaCertificates(LocalHttpsServer::Certificates("wrong-name.pem"));
    CheckManually();
    EXPECT_TRUE(Text().startsWith(u"Błąd sprawdzania aktualizacji:\nNie można bezpiecznie"))
        << Text().toStdString();
    // The refusal comes during the handshake, so this server records no request.
    EXPECT_EQ(other.RequestCount(), 0);
    EXPECT_EQ(session.Update().OstData, kLastCheck);
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.instruction, u"Błąd: UA.SA.135");
}

TEST_F(AktualizacjeTest, AServerThatNeverAnswersEndsAtTheTimeLimit) {
    // A silent server takes the request and never replies, so only the time limit can end the
    // check.
    server.SetSilent(true);
    form.ShowChecking(true);
    QMetaObject::invokeMethod(Find<QTimer>("Timer1"), "timeout");
    // The request has reached the server, so the client is now waiting for the reply and is past
    // connecting.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.RequestCount() == 1; }, 20000));
    ASSERT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(form.IsChecking());
    EXPECT_TRUE(Spinning());
    QTimer* limit = Find<QTimer>("TimerLimitCzasu");
    ASSERT_TRUE(limit->isActive());
    EXPECT_EQ(limit->interval(), HttpsTextClient::kDefaultTimeLimitMs);
    // Firing the limit timer by hand ends the check at once instead of after the timer's interval.
    QMetaObject::invokeMethod(limit, "timeout");
    EXPECT_EQ(Text(), u"Błąd sprawdzania aktualizacji:\nSerwer nie odpowiedział w ciągu 15 s.");
    EXPECT_EQ(Button(), u"Zamknij");
    EXPECT_FALSE(form.Client().IsBusy());
    EXPECT_EQ(session.Update().OstData, kLastCheck);
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.instruction, u"Błąd: UA.SA.135");
}

TEST_F(AktualizacjeTest, AnAddressThatIsNotHttpsIsRefusedWithoutARequest) {
    Edit([&](UpdateSettings& settings) {
        // The same server address with http: in place of https:; it is refused before any request
        // goes out.
        settings.AdresWersji = server.Url(QStringLiteral("w.txt"))
                                   .toString()
                                   .replace(QStringLiteral("https:"), QStringLiteral("http:"));
    });
    CheckManually();
    EXPECT_TRUE(Text().contains(u"nie jest adresem https")) << Text().toStdString();
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(Dialogs().shown.size(), 1u);
}

TEST_F(AktualizacjeTest, TheAutomaticCheckFollowsTheDayRule) {
    server.SetReply(LocalHttpsServer::Reply(200, "OK", kNewer));
    // With SprAkualCoDni 7, a check is due after 7 days. Today() - 6 is only 6 days back, so
    // AutomaticCheck starts nothing.
    Edit([&](UpdateSettings& settings) { settings.SprAkualCoDni = 7; });
    Edit([&](UpdateSettings& settings) { settings.OstData = Today() - 6; });
    form.AutomaticCheck();
    EXPECT_FALSE(form.Client().IsBusy());
    // With SprAkualCoDni 0, AutomaticCheck stays idle even when OstData is 0.
    Edit([&](UpdateSettings& settings) { settings.SprAkualCoDni = 0; });
    Edit([&](UpdateSettings& settings) { settings.OstData = 0; });
    form.AutomaticCheck();
    EXPECT_FALSE(form.Client().IsBusy());
    EXPECT_EQ(server.RequestCount(), 0);

    Edit([&](UpdateSettings& settings) { settings.SprAkualCoDni = 7; });
    // Today() - 7 is exactly 7 days back, the first day that is due: the check starts at once and
    // runs without showing the window.
    Edit([&](UpdateSettings& settings) { settings.OstData = Today() - 7; });
    form.AutomaticCheck();
    EXPECT_TRUE(form.Client().IsBusy());
    EXPECT_FALSE(form.isVisible()); // nothing shows while it runs
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(session.Update().OstData, Today());
}

TEST_F(AktualizacjeTest, TheAutomaticCheckShowsTheWindowOnlyForANewerVersion) {
    // The reply equals the running version, so the automatic check ends hidden but still records
    // today in OstData.
    server.SetReply(LocalHttpsServer::Reply(200, "OK", "Wersja=1.0.2.2\nStrona=https://a.pl/\n"));
    form.AutomaticCheck();
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(session.Update().OstData, Today());

    Edit([&](UpdateSettings& settings) { settings.OstData = kLastCheck; });
    server.SetReply(LocalHttpsServer::Reply(200, "OK", kNewer));
    form.AutomaticCheck();
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isModal());
    EXPECT_FALSE(Spinning());
    EXPECT_TRUE(Text().startsWith(u"Są nowe aktualizacje do pobrania."));
    EXPECT_EQ(Button(), u"Pobierz instalator");
    EXPECT_TRUE(Find<QPushButton>("AGButton1")->isVisible());
    EXPECT_TRUE(Dialogs().shown.empty());
}

TEST_F(AktualizacjeTest, AFailedAutomaticCheckIsLoggedAndAnnouncedWithoutADialog) {
    // An empty CA list makes the connection fail, here on the automatic path.
    form.Client().SetExtraCaCertificates({});
    server.SetReply(LocalHttpsServer::Reply(200, "OK", kNewer));
    QString announced;
    QObject::connect(&form, &TForm_Aktualizacje::AutomaticCheckFailed,
                     [&announced](const QString& message) { announced = message; });
    form.AutomaticCheck();
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(Dialogs().shown.empty());
    EXPECT_TRUE(m_dialogs.LogText().contains(u"UA.SA.135"));
    EXPECT_TRUE(announced.startsWith(u"Nie udało się sprawdzić aktualizacji: "))
        << announced.toStdString();
    EXPECT_EQ(session.Update().OstData, kLastCheck);

    // The manual check keeps its error dialog and announces nothing.
    announced.clear();
    // Here Timer1 is left to fire on its own, within WaitForTheEnd's limit.
    form.ShowChecking(true);
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_TRUE(announced.isEmpty());
}

// Without an address (the default) nothing is asked: no automatic check at all, and the
// manual one says where the address is set.
TEST_F(AktualizacjeTest, WithoutAnAddressNothingIsAskedAndTheWindowSaysWhereToSetIt) {
    Edit([&](UpdateSettings& settings) { settings.AdresWersji.clear(); });
    Edit([&](UpdateSettings& settings) { settings.OstData = 0; });
    form.AutomaticCheck();
    EXPECT_FALSE(form.Client().IsBusy());
    form.ShowChecking(true);
    ASSERT_TRUE(WaitForTheEnd());
    EXPECT_EQ(server.RequestCount(), 0);
    // The manual check ends with a message that names the AdresWersji key and gives the settings
    // file path with native separators.
    EXPECT_TRUE(Text().contains(u"nie jest ustawiony")) << Text().toStdString();
    EXPECT_TRUE(Text().contains(u"AdresWersji"));
    EXPECT_TRUE(Text().contains(QDir::toNativeSeparators(session.Folders().SettingsFilePath())));
    EXPECT_TRUE(Dialogs().shown.empty());
    EXPECT_EQ(session.Update().OstData, 0);
    EXPECT_EQ(UpdateSettings().AdresWersji, QString()) << "the program has no server yet";
}

} // namespace

namespace {

TEST(HttpsTextClientTest, AnEndedRequestReportsNothingMore) {
    HttpsTextClient client;
    int signals = 0;
    QObject::connect(&client, &HttpsTextClient::Failed, [&signals] { ++signals; });
    QObject::connect(&client, &HttpsTextClient::Finished, [&signals] { ++signals; });
    // The http address is refused, and Abort before processEvents keeps that refusal from being
    // signalled, so the count stays 0.
    client.Get(QUrl(QStringLiteral("http://www.example.com/wersja.txt")));
    client.Abort();
    QCoreApplication::processEvents();
    EXPECT_EQ(signals, 0);
    // The ftp address is refused as well; with no Abort, the refusal arrives as a signal and the
    // count reaches 1 within 5000 ms.
    client.Get(QUrl(QStringLiteral("ftp://www.example.com/wersja.txt")));
    EXPECT_TRUE(QTest::qWaitFor([&signals] { return signals == 1; }, 5000));
}

} // namespace
