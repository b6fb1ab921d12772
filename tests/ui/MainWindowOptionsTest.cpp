/*
 * Drives the main window's options, update and address commands through an AppFixture that owns a
 * settings folder, the session and the windows. Modal windows are handled by a zero-delay timer
 * queued before the command is triggered. The timer runs inside the modal event loop, edits the
 * active modal widget and confirms or closes it, so the trigger call only returns afterwards. The
 * update tests either turn the automatic check off or point it at a LocalHttpsServer or an
 * unreachable loopback port, then wait for CheckEnded. Results are checked both in the live
 * session and in the settings file on disk.
 */
#include "LocalHttpsServer.h"
#include "UrlRecorder.h"
#include "core/AppSession.h"
#include "core/UpdateCheck.h"
#include "core/WebAddresses.h"
#include "services/IniFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"
#include "support/ui/AppFixture.h"
#include "ui/AppWindows.h"
#include "ui/about/Unit_OProgramie.h"
#include "ui/main/AddresseeGridModel.h"
#include "ui/main/Unit_1KTL.h"
#include "ui/options/Unit_Opcje.h"
#include "ui/updates/HttpsTextClient.h"
#include "ui/updates/Unit_Aktualizacje.h"
#include "widgets/LinkLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The main window's commands "Opcje" and "Sprawdź aktualizacje" and the automatic check at
// start-up, in a settings folder of their own.
class MainWindowOptionsTest : public ::testing::Test {
protected:
    // Each test needs a valid project fixture; a failure here stops the test before any window is
    // made.
    void SetUp() override { ASSERT_TRUE(m_app.Project().IsValid()); }

    QString SettingsPath() const { return m_app.Project().SettingsPath(); }
    void WriteSetting(const QString& section, const QString& key, const QString& value) {
        m_app.Project().WriteSetting(section, key, value);
    }
    // Shows the main window; the start-up timer is left to the test.
    TForm_1KTL& Show() { return m_app.Show(); }
    TForm_Aktualizacje& Updates() { return m_app.Windows().Form_Aktualizacje(); }
    AppSession& Session() { return m_app.Session(); }
    // The automatic update check would ask the maker's server; these tests stay offline.
    void NoAutomaticCheck() {
        // An interval of zero days keeps FireStart from starting a check. The first options test
        // then finds this 0 written to the settings file.
        UpdateSettings update = Session().Update();
        update.SprAkualCoDni = 0;
        Session().SetUpdate(update);
    }
    void FireStart() { m_app.FireStart(); }
    QAction* Action(const char* name) {
        return m_app.Main().findChild<QAction*>(QString::fromLatin1(name));
    }
    void Trigger(const char* action) { Action(action)->trigger(); }

    // Confirms the options window (opened by the command) after the edit.
    void EditOptions(std::function<void(TForm_Opcje&)> edit) {
        // Queued before the trigger so it runs inside the options window's modal loop. An ASSERT
        // in this lambda only leaves the lambda, not the test.
        QTimer::singleShot(0, qApp, [edit] {
            auto* form = qobject_cast<TForm_Opcje*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            edit(*form);
            // Clicking OK closes the options window, after which the trigger call returns.
            form->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        Trigger("aOpcje");
    }

    AppFixture m_app;
};

TEST_F(MainWindowOptionsTest, OptionsOpenOnTheFirstPageAndTheSettingsAreWrittenAtOnce) {
    Show();
    NoAutomaticCheck();
    FireStart();
    QString page;
    // Records which page is shown first and edits three controls: the tick box behind AutoPlik,
    // the place name used by letter generation and the replacement owner name.
    QTimer::singleShot(0, qApp, [&page] {
        auto* form = qobject_cast<TForm_Opcje*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        page = form->findChild<QStackedWidget*>(QStringLiteral("PageControl1"))
                   ->currentWidget()
                   ->objectName();
        // CheckBox1 starts ticked, so one click turns AutoPlik off, as the expectations below
        // show.
        form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->click();
        form->findChild<QLineEdit*>(QStringLiteral("AdvEdit5"))->setText(QStringLiteral("Łódź"));
        form->findChild<QLineEdit*>(QStringLiteral("AdvEdit1"))->setText(QStringLiteral("GMINA"));
        form->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Trigger("aOpcje");
    EXPECT_EQ(page, u"tsOgolne");
    // The session holds the new values at once, and the settings file below has them without the
    // window being closed.
    EXPECT_FALSE(Session().General().AutoPlik);
    EXPECT_EQ(Session().Generate().Miejscowosc, u"Łódź");
    EXPECT_EQ(Session().Reader().ZmianaDanych().NazwaA, u"GMINA");
    const IniFile settings(SettingsPath());
    // Each read's default differs from the expected value, so a key missing from the file would
    // fail the check.
    EXPECT_FALSE(settings.ReadBool(QStringLiteral("Ogolne"), QStringLiteral("AutoPlik"), true));
    EXPECT_EQ(
        settings.ReadString(QStringLiteral("TForm_GenerujRTF"), QStringLiteral("Miejscowosc"), {}),
        u"Łódź");
    EXPECT_EQ(settings.ReadString(QStringLiteral("ZmianaDanych"), QStringLiteral("NazwaA"), {}),
              u"GMINA");
    // Expected 0 because NoAutomaticCheck set the interval before the options were confirmed.
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("TForm_Aktualizacje"),
                                   QStringLiteral("SprAkualCoDni"), -1),
              0);
}

TEST_F(MainWindowOptionsTest, TheNextLookupUsesTheNewOwnerDataReplacement) {
    // Writes a project by hand in one batch: its GML path and two parcel rows whose fields are
    // separated by '¦'.
    const QString project = m_app.Project().FilePath(QStringLiteral("praca.ktl"));
    {
        IniFile file(project);
        IniFile::BatchUpdate batch(file);
        file.WriteString(QStringLiteral("Dane"), QStringLiteral("PlikGML"),
                         TestPaths::Data() + QStringLiteral("gml/egib110.gml"));
        file.WriteString(QStringLiteral("Dzialki"), QStringLiteral("D1"),
                         QStringLiteral("226101_1.0002.10/1¦KW1¦"));
        file.WriteString(QStringLiteral("Dzialki"), QStringLiteral("S2"),
                         QStringLiteral("226101_1.0002.11¦¦"));
        // The batch is committed and the file released at the end of the block, before the
        // application opens the project.
        batch.Commit();
    }
    // Starts the application on the project and returns the model of SG2, the addressee grid.
    const auto start = [this, &project] {
        m_app.Start({project});
        return m_app.Main().findChild<QTableView*>(QStringLiteral("SG2"))->model();
    };
    const auto firstAddressee = [](QAbstractItemModel* model, int column) {
        return model->index(0, column).data().toString();
    };
    QAbstractItemModel* addressees = start();
    ASSERT_GT(addressees->rowCount(), 0);
    // The first owner's real name as read from the GML; the options below name it as the owner to
    // replace.
    const QString owner = firstAddressee(addressees, AddresseeGridModel::ColNazwa);
    ASSERT_FALSE(owner.isEmpty());

    // Names the owner to be replaced and gives the replacement name, street line and post line.
    EditOptions([&owner](TForm_Opcje& form) {
        form.findChild<QLineEdit*>(QStringLiteral("AdvEdit1"))->setText(owner);
        form.findChild<QLineEdit*>(QStringLiteral("AdvEdit2"))->setText(QStringLiteral("ZARZĄD"));
        form.findChild<QLineEdit*>(QStringLiteral("AdvEdit3"))->setText(QStringLiteral("ul. A 1"));
        form.findChild<QLineEdit*>(QStringLiteral("AdvEdit4"))->setText(QStringLiteral("00-001 B"));
    });
    // The next lookup in this run: the parcel row is left and comes back.
    auto* parcels = m_app.Main().findChild<QTableView*>(QStringLiteral("SG1"));
    // Moving the current row away and back starts the owners timer. Invoking its timeout runs the
    // lookup now instead of after its delay.
    parcels->setCurrentIndex(parcels->model()->index(1, 1));
    parcels->setCurrentIndex(parcels->model()->index(0, 1));
    QMetaObject::invokeMethod(
        m_app.Main().findChild<QTimer*>(QStringLiteral("TimerWczytajWlascicieli")), "timeout");
    EXPECT_EQ(firstAddressee(addressees, AddresseeGridModel::ColNazwa), u"ZARZĄD");
    // The two address lines come out on one line, joined by a comma.
    EXPECT_EQ(firstAddressee(addressees, AddresseeGridModel::ColAdres), u"ul. A 1, 00-001 B");

    // And in the next run, from the settings file.
    m_app.Close();
    addressees = start();
    ASSERT_GT(addressees->rowCount(), 0);
    EXPECT_EQ(firstAddressee(addressees, AddresseeGridModel::ColNazwa), u"ZARZĄD");
}

TEST_F(MainWindowOptionsTest, TheUpdateSettingsAreReadAtTheFirstShow) {
    // These settings are in the file before Show, which is when they are read.
    WriteSetting(QStringLiteral("TForm_Aktualizacje"), QStringLiteral("SprAkualCoDni"),
                 QStringLiteral("30"));
    WriteSetting(QStringLiteral("TForm_Aktualizacje"), QStringLiteral("OstData"),
                 QStringLiteral("46001"));
    WriteSetting(QStringLiteral("TForm_Aktualizacje"), QStringLiteral("AdresWersji"),
                 QStringLiteral("https://127.0.0.1:1/w.txt"));
    WriteSetting(QStringLiteral("Adresy"), QStringLiteral("AdresPomocy"),
                 QStringLiteral("https://pomoc.example.com/"));
    WriteSetting(QStringLiteral("Adresy"), QStringLiteral("AdresProducenta"),
                 QStringLiteral("https://producent.example.com/"));
    Show();
    EXPECT_EQ(Session().Update().SprAkualCoDni, 30);
    EXPECT_EQ(Session().Update().OstData, 46001);
    EXPECT_EQ(Session().Update().AdresWersji, u"https://127.0.0.1:1/w.txt");
    // Collects the addresses that the two commands open.
    UrlRecorder browser;
    Trigger("aInstrukcja");
    Trigger("aProgramyNaZamowienie");
    ASSERT_EQ(browser.opened.size(), 2);
    // The help command opens index.html under the help address; the maker's command opens its
    // address as stored.
    EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("https://pomoc.example.com/index.html")));
    EXPECT_EQ(browser.opened[1], QUrl(QStringLiteral("https://producent.example.com/")));
    // With an address set the maker's command is visible; the next test shows it hidden when none
    // is set.
    EXPECT_TRUE(Action("aProgramyNaZamowienie")->isVisible());
}

// Without a maker's page in the settings (the default) its command is not offered.
TEST_F(MainWindowOptionsTest, TheMakersPageCommandIsHiddenWithoutAnAddress) {
    Show();
    NoAutomaticCheck();
    EXPECT_FALSE(Action("aProgramyNaZamowienie")->isVisible());
}

TEST_F(MainWindowOptionsTest, TheStartUpCheckRunsBehindTheStartUpDocument) {
    // Skips instead of failing where there is no TLS backend or no port can be bound.
    LocalHttpsServer server;
    if (!server.Start())
        GTEST_SKIP() << "no local HTTPS server: " << server.Error().toStdString();
    // The reply names a far higher version and a download page, so the check finds an update.
    server.SetReply(LocalHttpsServer::Reply(
        200, "OK", "Wersja=999.0.0.0\r\nStrona=https://www.example.com/pobierz\r\n"));
    WriteSetting(QStringLiteral("TForm_Aktualizacje"), QStringLiteral("AdresWersji"),
                 server.Url(QStringLiteral("wersja.txt")).toString());
    Show();
    // The test CA is added to this client only, so the local server's certificate can be verified.
    Updates().Client().SetExtraCaCertificates(LocalHttpsServer::TestCa());
    FireStart();
    // The start-up document is open before the server has answered.
    EXPECT_EQ(m_app.Main().Document().PlikProjektu, u"Nowy");
    EXPECT_TRUE(Updates().Client().IsBusy());
    EXPECT_FALSE(Updates().isVisible());
    bool ended = false;
    QObject::connect(&Updates(), &TForm_Aktualizacje::CheckEnded, [&ended] { ended = true; });
    // Processes events for up to 20 seconds until the check has ended.
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 20000));
    // With an update found, the update window shows itself and offers the installer.
    EXPECT_TRUE(Updates().isVisible());
    EXPECT_EQ(Updates().findChild<QPushButton*>(QStringLiteral("AGButton1"))->text(),
              u"Pobierz instalator");
    Updates().close();

    // Closing the main window writes the settings, including today's day number as the date of the
    // last check.
    ASSERT_TRUE(m_app.Main().close());
    const IniFile settings(SettingsPath());
    EXPECT_EQ(
        settings.ReadInteger(QStringLiteral("TForm_Aktualizacje"), QStringLiteral("OstData"), 0),
        UpdateCheck::DayNumber(QDate::currentDate()));
}

TEST_F(MainWindowOptionsTest, SprawdzAktualizacjeShowsTheWindowChecking) {
    Show();
    NoAutomaticCheck();
    FireStart();
    // With the interval at zero, no check began at start-up.
    EXPECT_FALSE(Updates().Client().IsBusy());
    Trigger("aAktualizacje");
    EXPECT_TRUE(Updates().isVisible());
    EXPECT_TRUE(Updates().IsChecking());
    // A check started by the command shows its progress text with Timer1 running. Closing the
    // window stops the check.
    EXPECT_EQ(Updates().findChild<QLabel*>(QStringLiteral("LinkLabel01"))->text(),
              u"Sprawdzanie aktualizacji ...");
    EXPECT_TRUE(Updates().findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    Updates().close();
    EXPECT_FALSE(Updates().IsChecking());
}

TEST(OProgramieAddressesTest, TheAboutBoxShowsTheAddressesOfTheSettings) {
    // Only the page and the mail address are set. The mail label shows the address without its
    // scheme, while its tool tip keeps the full mailto link with a subject.
    WebAddresses addresses;
    addresses.AdresProducenta = QStringLiteral("https://producent.example.com/");
    addresses.AdresPoczty = QStringLiteral("mailto:biuro@producent.example.com");
    TForm_OProgramie form;
    form.SetAddresses(addresses);
    form.Fill();
    auto* page = form.findChild<QLabel*>(QStringLiteral("Label7"));
    auto* mail = form.findChild<QLabel*>(QStringLiteral("Label8"));
    EXPECT_EQ(page->text(), u"https://producent.example.com/");
    EXPECT_EQ(mail->text(), u"biuro@producent.example.com");
    EXPECT_TRUE(mail->toolTip().startsWith(u"mailto:biuro@producent.example.com?subject="));
    EXPECT_FALSE(page->isHidden());
    EXPECT_FALSE(mail->isHidden());
    // Addresses the settings do not name are not shown.
    form.SetAddresses(WebAddresses());
    form.Fill();
    EXPECT_TRUE(page->isHidden());
    EXPECT_TRUE(mail->isHidden());
    EXPECT_TRUE(mail->toolTip().isEmpty());
}

TEST(OProgramieAddressesTest, ALinkLabelOpensWebAndMailAddressesOnly) {
    UrlRecorder browser;
    // The recorder also receives ftp and mailto, so an address missing from its record was refused
    // by the label, not left without a handler.
    QDesktopServices::setUrlHandler(QStringLiteral("ftp"), &browser, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &browser, "Open");
    LinkLabel label(QStringLiteral("link"));
    label.resize(100, 20);
    // The label opens the address held in its tool tip. Of the three, only the ftp address is
    // expected to be left unopened.
    for (const char* address :
         {"https://a.example.com/", "ftp://a.example.com/", "mailto:a@b.pl"}) {
        label.setToolTip(QString::fromLatin1(address));
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Handlers are removed before the assertions, which may return early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("ftp"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0].toString(), u"https://a.example.com/");
    EXPECT_EQ(browser.opened[1].toString(), u"mailto:a@b.pl");
}

// "Wzory pism" opens the template editor modally; what was made in the library meanwhile is
// what the template pickers offer afterwards.
TEST_F(MainWindowOptionsTest, TheTemplateEditorOpensAndThePickersFollowTheLibrary) {
    Show();
    NoAutomaticCheck();
    FireStart();
    const QString reference = QStringLiteral("Zrobiony w edytorze.rtf");
    ASSERT_FALSE(Session().Templates().IndexOfReference(reference).isValid());
    QString shownClass;
    // While the editor is modal, a template file is written into the templates folder and the
    // editor is closed. Once the command returns, the library must know the new file.
    QTimer::singleShot(0, qApp, [&] {
        QWidget* editor = QApplication::activeModalWidget();
        ASSERT_NE(editor, nullptr);
        shownClass = editor->objectName();
        QFile file(Session().Folders().templates + reference);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 Nowy\\par}");
        file.close();
        editor->close();
    });
    Trigger("aWzoryPism");
    EXPECT_EQ(shownClass, u"TForm_EdytorWzorow");
    EXPECT_TRUE(Session().Templates().IndexOfReference(reference).isValid());
}

// Surveyors often work offline: a start-up check that cannot reach its server is a note in
// the status bar and the log, never a box before the work.
TEST_F(MainWindowOptionsTest, AFailedStartUpCheckIsANoteInTheStatusBar) {
    // The check goes to port 1 on the loopback address, which it cannot reach.
    WriteSetting(QStringLiteral("TForm_Aktualizacje"), QStringLiteral("AdresWersji"),
                 QStringLiteral("https://127.0.0.1:1/wersja.txt"));
    Show();
    bool ended = false;
    QObject::connect(&Updates(), &TForm_Aktualizacje::CheckEnded, [&ended] { ended = true; });
    FireStart();
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 20000));
    auto* note = m_app.Main().findChild<QLabel*>(QStringLiteral("LabelAktualizacje"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), u"Nie udało się sprawdzić aktualizacji");
    EXPECT_FALSE(note->toolTip().isEmpty());
    // The failure showed no dialog, and the update window stays hidden.
    EXPECT_TRUE(m_app.Dialogs().shown.empty());
    EXPECT_FALSE(Updates().isVisible());
}

} // namespace
