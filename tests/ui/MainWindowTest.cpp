/*
 * Exercises the main window end to end through AppFixture, with ScriptedDialogs answering message
 * and file dialogs. Answers and file names are queued before a command runs, and every dialog
 * shown is recorded for the checks. Projects are written into the fixture's home folder, using the
 * fixture GML with two parcel rows. Timers the window would wait for are fired directly, and modal
 * windows are handled by zero-delay timers queued before the trigger. Settings are checked in the
 * INI file after close, and within one test m_app.Close ends a run before the next Start.
 */
#include "FindChild.h"
#include "core/AppSession.h"
#include "core/ProjectDocument.h"
#include "services/IniFile.h"
#include "services/Unit_DM.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"
#include "support/ui/AppFixture.h"
#include "ui/AppWindows.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/main/AddresseeGridModel.h"
#include "ui/main/ParcelGridModel.h"
#include "ui/main/Unit_1KTL.h"
#include "ui/updates/Unit_Aktualizacje.h"
#include "widgets/CaptionPanel.h"
#include "widgets/TemplateCellDelegate.h"
#include "widgets/TemplatePicker.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_app.Project().IsValid());
        // Tests that expect an error dialog switch this on first.
        Dialogs().AcceptErrors(false);
    }

    ScriptedDialogs& Dialogs() { return m_app.Dialogs(); }
    QString Home() const { return m_app.Project().Home(); }
    QString SettingsPath() const { return m_app.Project().SettingsPath(); }
    AppSession& Session() { return m_app.Session(); }

    // A project of two parcels of the EGiB 1.10 fixture, in the temporary folder.
    QString WriteProject(const QString& name) {
        // The project has the work id R1 and two parcel rows. D1 has KW1 as its second field,
        // while S2's fields after the identifier are empty.
        return m_app.Project().WriteProject(
            name, TestPaths::Data() + QStringLiteral("gml/egib110.gml"),
            {{QStringLiteral("IdRoboty"), QStringLiteral("R1")}},
            {{QStringLiteral("D1"), QStringLiteral("226101_1.0002.10/1¦KW1¦")},
             {QStringLiteral("S2"), QStringLiteral("226101_1.0002.11¦¦")}});
    }

    void WriteSetting(const QString& section, const QString& key, const QString& value) {
        m_app.Project().WriteSetting(section, key, value);
    }

    // Creates and shows the window; the start-up timer is left to the test.
    TForm_1KTL& Show(const QStringList& arguments = {}) {
        // Kept so that Find and Fire can search this window.
        m_window = &m_app.Show(arguments);
        return *m_window;
    }

    // Shows the window and opens the start-up document at once.
    TForm_1KTL& Start(const QStringList& arguments = {}) {
        m_window = &m_app.Start(arguments);
        return *m_window;
    }

    // Fires a pending timer of the window now instead of waiting for it.
    void Fire(const char* name) {
        auto* timer = m_window->findChild<QTimer*>(QString::fromLatin1(name));
        ASSERT_NE(timer, nullptr) << name;
        // Fails when the timer is missing or not running, so a test cannot fire a timer the window
        // never started.
        ASSERT_TRUE(timer->isActive()) << name << " is not running";
        // Emitting timeout here calls its connected slots at once, in this thread.
        QMetaObject::invokeMethod(timer, "timeout");
    }

    template <typename T>
    T* Find(const char* name) {
        return FindChild<T>(*m_window, name);
    }
    bool Enabled(const char* action) { return Find<QAction>(action)->isEnabled(); }

    AppFixture m_app;
    TForm_1KTL* m_window = nullptr;
};

} // namespace

TEST_F(MainWindowTest, TheFirstExistingArgumentIsOpened) {
    const QString project = WriteProject(QStringLiteral("praca.ktl"));
    // The first argument names no file, so the second, existing project is opened and the start-up
    // timer is not left running.
    TForm_1KTL& window = Start({Home() + QStringLiteral("brak.ktl"), project});
    EXPECT_EQ(window.Document().PlikProjektu, project);
    EXPECT_EQ(window.windowTitle(), u"praca.ktl  -  Kartolist");
    EXPECT_EQ(Find<QTableView>("SG1")->model()->rowCount(), 2);
    EXPECT_FALSE(Find<QTimer>("TimerStart")->isActive());
}

// A GML export given on the command line is the data of a new project, never the project.
TEST_F(MainWindowTest, AGmlFileOnTheCommandLineStartsANewProjectWithIt) {
    const QString gml = TestPaths::Data() + QStringLiteral("core/dwie_dzialki.gml");
    TForm_1KTL& window = Start({gml});
    // The GML is opened as the data of a new, unmodified project, and its path is stored as
    // absolute.
    EXPECT_EQ(window.Document().PlikProjektu, ProjectDocument::NewName());
    EXPECT_EQ(window.Document().PlikGML, QFileInfo(gml).absoluteFilePath());
    EXPECT_TRUE(Session().Reader().DokumentOtwarty());
    EXPECT_FALSE(window.Document().Zmiany());
    EXPECT_TRUE(Enabled("aDzialki"));
}

TEST_F(MainWindowTest, AutoPlikOpensTheLastProject) {
    const QString project = WriteProject(QStringLiteral("ostatni.ktl"));
    // AutoPlik is on by default, so the last project is opened with no argument.
    WriteSetting(QStringLiteral("Ogolne"), QStringLiteral("OstatniPlik"), project);
    EXPECT_EQ(Start().Document().PlikProjektu, project);
}

struct StartCase {
    const char* autoPlik;
    const char* ostatniPlik; // "*" stands for an existing project
    bool opensProject;
};

class MainWindowStartTest : public MainWindowTest,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(MainWindowStartTest, StartUpDocument) {
    const StartCase& c = GetParam();
    const QString project = WriteProject(QStringLiteral("p.ktl"));
    // "*" is replaced by the real path of the project written above.
    const QString last = qstrcmp(c.ostatniPlik, "*") == 0 ? project : QString(c.ostatniPlik);
    WriteSetting(QStringLiteral("Ogolne"), QStringLiteral("OstatniPlik"), last);
    WriteSetting(QStringLiteral("Ogolne"), QStringLiteral("AutoPlik"), c.autoPlik);
    TForm_1KTL& window = Start();
    EXPECT_EQ(window.Document().PlikProjektu, c.opensProject ? project : QStringLiteral("Nowy"));
    if (!c.opensProject) {
        EXPECT_EQ(window.windowTitle(), u"Nowy  -  Kartolist");
    }
}

// Only AutoPlik 1 with an existing last file opens it. AutoPlik 0, the name Nowy, an empty name
// and a missing file all give a new document.
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowStartTest,
                         ::testing::Values(StartCase{"1", "*", true}, StartCase{"0", "*", false},
                                           StartCase{"1", "Nowy", false}, StartCase{"1", "", false},
                                           StartCase{"1", "/nie/ma/takiego.ktl", false}));

TEST_F(MainWindowTest, CommandsFollowTheDocument) {
    TForm_1KTL& window = Start();
    EXPECT_TRUE(Enabled("aNowy"));
    EXPECT_TRUE(Enabled("aOtworz"));
    EXPECT_TRUE(Enabled("aZapiszJako"));
    EXPECT_FALSE(Enabled("aZapisz"));
    EXPECT_FALSE(Enabled("aDzialki"));
    EXPECT_FALSE(Enabled("aGenerujRTF"));
    EXPECT_EQ(Find<QLabel>("LabelSB03")->text(), u"Nie wybrano pliku GML");

    // MarkModified alone enables saving and puts an asterisk in front of the title.
    window.Document().MarkModified();
    EXPECT_TRUE(Enabled("aZapisz"));
    EXPECT_EQ(window.windowTitle(), u"*Nowy  -  Kartolist");
}

TEST_F(MainWindowTest, AnOpenedGmlFileEnablesParcelSelection) {
    Start({WriteProject(QStringLiteral("a.ktl"))});
    EXPECT_TRUE(Enabled("aDzialki"));
    EXPECT_FALSE(Enabled("aZapisz"));
    EXPECT_EQ(Find<QLabel>("LabelSB03")->toolTip(), u"Źródłowy plik GML");
}

TEST_F(MainWindowTest, CommandsHaveTheirCaptionsShortcutsAndNames) {
    Start();
    EXPECT_EQ(Find<QAction>("aOtworz")->text(), u"Otwórz");
    EXPECT_EQ(Find<QAction>("aOtworz")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(Find<QAction>("aZapiszJako")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_TRUE(Find<QAction>("aGenerujRTF")->toolTip().startsWith(u"Generuj plik RTF"));
    EXPECT_EQ(Find<QTableView>("SG1")->accessibleName(), u"Działki");
    EXPECT_EQ(Find<QTableView>("SG2")->accessibleName(), u"Właściciele, Władający");
    EXPECT_EQ(Find<QLabel>("LabelSB01")->text(), u"1.0.2.2");
    // Column 7 is hidden; the copy test below counts seven visible cells without it.
    EXPECT_TRUE(Find<QTableView>("SG1")->isColumnHidden(7));
}

// The icons are built into the program: each tool bar command draws one from its own set.
TEST_F(MainWindowTest, EveryToolBarCommandDrawsItsIcon) {
    TForm_1KTL& window = Start();
    auto* bar = Find<QToolBar>("ToolBar1");
    // Separators and actions without text are skipped. Each icon must draw something, which is
    // tested by summing the alpha at the centre and at one off-centre point of a 24x24 pixmap.
    for (QAction* action : bar->actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        const QImage image = action->icon().pixmap(24, 24).toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_NE(image.pixelColor(12, 12).alpha() + image.pixelColor(8, 16).alpha(), 0);
    }
    EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull());
}

TEST_F(MainWindowTest, UnsavedChangesQuestionCanStopNowy) {
    TForm_1KTL& window = Start();
    window.Document().IdRoboty = QStringLiteral("zmienione");
    window.Document().MarkModified();
    // Cancel at the question leaves the document as it was. No then discards the changes and
    // starts a new document.
    Dialogs().QueueAnswer(mrCancel);
    Find<QAction>("aNowy")->trigger();
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    const TaskDialogRequest& question = Dialogs().shown.back().request;
    EXPECT_EQ(question.content, u"Czy zapisać zmiany?");
    EXPECT_EQ(question.instruction, u"Nowy");
    EXPECT_EQ(question.buttons, TaskButtons(tbYes | tbNo | tbCancel));
    EXPECT_EQ(window.Document().IdRoboty, u"zmienione");

    Dialogs().QueueAnswer(mrNo);
    Find<QAction>("aNowy")->trigger();
    EXPECT_TRUE(window.Document().IdRoboty.isEmpty());
    EXPECT_FALSE(window.Document().Zmiany());
    EXPECT_EQ(window.windowTitle(), u"Nowy  -  Kartolist");
}

TEST_F(MainWindowTest, TheRealQuestionOffersTakNieAnuluj) {
    TForm_1KTL& window = Start();
    window.Document().MarkModified();
    // Swaps the scripted dialogs for the real ones for this test. SetDialogs returns the previous
    // implementation, which is put back after the command.
    std::unique_ptr<::Dialogs> scripted = DM().SetDialogs(std::make_unique<QtDialogs>());
    QStringList captions;
    QTimer::singleShot(0, qApp, [&captions] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // Reads the captions of three named buttons in this order, with accelerator ampersands
        // removed; a missing button records an empty string.
        for (const char* name : {"button6", "button7", "button2"}) {
            auto* button = modal->findChild<QPushButton*>(QString::fromLatin1(name));
            captions.append(button ? QString(button->text()).remove(u'&') : QString());
        }
        // button2 is the cancelling button, so the document stays modified.
        modal->findChild<QPushButton*>(QStringLiteral("button2"))->click();
    });
    Find<QAction>("aNowy")->trigger();
    DM().SetDialogs(std::move(scripted));
    EXPECT_EQ(captions, QStringList({QStringLiteral("Tak"), QStringLiteral("Nie"),
                                     QStringLiteral("Anuluj")}));
    EXPECT_TRUE(window.Document().Zmiany());
}

TEST_F(MainWindowTest, AddresseesAreListedWhenTheRowRests) {
    Start({WriteProject(QStringLiteral("a.ktl"))});
    auto* sg1 = Find<QTableView>("SG1");
    auto* sg2 = Find<QTableView>("SG2");
    // Owners of the first row are listed as soon as the project opens.
    const int firstRowOwners = sg2->model()->rowCount();
    EXPECT_GT(firstRowOwners, 0);

    // Leaving the row empties the addressee grid at once and starts the timer. The list only comes
    // back once the row rests and the timer fires.
    sg1->setCurrentIndex(sg1->model()->index(1, 1));
    EXPECT_EQ(sg2->model()->rowCount(), 0);
    EXPECT_TRUE(Find<QTimer>("TimerWczytajWlascicieli")->isActive());
    sg1->setCurrentIndex(sg1->model()->index(0, 1));
    Fire("TimerWczytajWlascicieli");
    EXPECT_EQ(sg2->model()->rowCount(), firstRowOwners);
    EXPECT_FALSE(Find<QTimer>("TimerWczytajWlascicieli")->isActive());

    TWlascList expected;
    // Reads the owners straight from the reader to compare with the grid.
    Session().Reader().WczytajWlascicieli(expected, QStringLiteral("226101_1.0002.10/1"));
    ASSERT_EQ(int(expected.size()), firstRowOwners);
    const QModelIndex name = sg2->model()->index(0, AddresseeGridModel::ColNazwa);
    EXPECT_EQ(name.data().toString(), expected.at(0).Nazwa);
    // The '¦' separator of the stored address never reaches the grid.
    EXPECT_FALSE(
        sg2->model()->index(0, AddresseeGridModel::ColAdres).data().toString().contains(u'¦'));
}

TEST_F(MainWindowTest, AtTheFirstSizeEveryColumnShowsAndADisabledGenerujSaysWhy) {
    TForm_1KTL& window = Start({WriteProject(QStringLiteral("a.ktl"))});
    // The first size, whatever the test screen's size made of it.
    window.resize(1000, 620);
    QApplication::processEvents();
    for (const auto& [name, last] : {std::pair{"SG1", int(ParcelGridModel::ColUwagi)},
                                     std::pair{"SG2", int(AddresseeGridModel::ColTyp)}}) {
        auto* grid = Find<QTableView>(name);
        // Room for the vertical scroll bar that a long list brings.
        const int room = grid->viewport()->width() -
                         (grid->verticalScrollBar()->isVisible()
                              ? 0
                              : grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), room) << name;
    }
    auto* parcels = Find<QTableView>("SG1");
    // A focus-frame margin plus one pixel on each side of the text.
    const int margins = 2 * (parcels->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    EXPECT_GE(parcels->columnWidth(ParcelGridModel::ColLp),
              parcels->fontMetrics().horizontalAdvance(QStringLiteral("1000")) + margins)
        << "row numbers of four digits are cut";
    QAction* generate = Find<QAction>("aGenerujRTF");
    // WhyNoLetters is empty when letters can be made. The action's enabled state and its tool tip
    // both follow it.
    const QString reason = window.Document().WhyNoLetters();
    EXPECT_EQ(generate->isEnabled(), reason.isEmpty());
    EXPECT_EQ(generate->toolTip(),
              reason.isEmpty() ? QStringLiteral("Generuj plik RTF")
                               : QStringLiteral("Generuj plik RTF – niedostępne: ") + reason);
    // After Nowy the list is empty, and that becomes the reason given.
    Find<QAction>("aNowy")->trigger();
    EXPECT_FALSE(generate->isEnabled());
    EXPECT_EQ(generate->toolTip(), u"Generuj plik RTF – niedostępne: lista działek jest pusta");
}

TEST_F(MainWindowTest, AHintNeverHidesTheVersionAndTheGmlFile) {
    TForm_1KTL& window = Start();
    // A status tip sent to a child widget does not displace the status bar's permanent labels.
    QStatusTipEvent hint(QStringLiteral("Generuj plik RTF"));
    QCoreApplication::sendEvent(Find<QTableView>("SG1"), &hint);
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(Find<QLabel>("LabelSB01")->isVisible());
    EXPECT_TRUE(Find<QLabel>("LabelSB03")->isVisible());
}

// A settings folder the program cannot write in (here the log's name taken by a folder) does
// not stop it: it starts, and says that it will not keep its settings, in Polish.
TEST_F(MainWindowTest, ALogThatCannotBeWrittenStartsTheProgramWithAWarning) {
    ASSERT_TRUE(QDir(Home()).mkpath(QStringLiteral("Kartolist.log")));
    // OK is queued for the single warning shown during the start.
    Dialogs().QueueAnswer(mrOK);
    TForm_1KTL& window = Start();
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    const TaskDialogRequest& warning = Dialogs().shown[0].request;
    EXPECT_EQ(warning.instruction, u"Ustawienia nie zostaną zapisane");
    EXPECT_TRUE(warning.content.contains(u"Nie można utworzyć pliku dziennika"))
        << warning.content.toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Document().PlikProjektu, u"Nowy");
}

// Whatever the command line names that is no file, the user hears of it; the program starts
// as without it.
TEST_F(MainWindowTest, ACommandLineArgumentThatIsNoFileIsSaidAndTheProgramStartsNew) {
    // A missing file and a folder each give the same instruction, each with its own reason.
    const std::pair<QString, const char16_t*> cases[] = {
        {Home() + QStringLiteral("brak.ktl"), u"Nie znaleziono pliku"},
        {Home() + QStringLiteral("Wzory"), u"to jest folder, nie plik"},
    };
    for (const auto& [argument, reason] : cases) {
        SCOPED_TRACE(argument.toStdString());
        // Made in every pass, so the folder exists by the second case.
        QDir().mkpath(Home() + QStringLiteral("Wzory"));
        // Dialogs are counted from this point because the record grows across passes.
        const size_t before = Dialogs().shown.size();
        Dialogs().QueueAnswer(mrOK);
        TForm_1KTL& window = Start({argument});
        ASSERT_EQ(Dialogs().shown.size(), before + 1);
        EXPECT_EQ(Dialogs().shown[before].request.instruction, u"Nie można otworzyć pliku");
        EXPECT_TRUE(Dialogs().shown[before].request.content.contains(QString::fromUtf16(reason)));
        EXPECT_EQ(window.Document().PlikProjektu, u"Nowy");
        // Ends this run so the next pass starts a window of its own.
        m_app.Close();
    }
}

TEST_F(MainWindowTest, SettingsAreWrittenAtCloseAndReadAtTheNextStart) {
    const QString project = WriteProject(QStringLiteral("a.ktl"));
    {
        Start({project});
        // This width is expected back in the settings under C1W, and on the grid again at the next
        // start.
        Find<QTableView>("SG1")->setColumnWidth(4, 250);
        ASSERT_TRUE(m_window->close());
        // The run is ended fully, so the next Start reads the settings from disk.
        m_app.Close();
        m_window = nullptr;
    }
    IniFile settings(SettingsPath());
    EXPECT_EQ(settings.ReadString(QStringLiteral("Ogolne"), QStringLiteral("OstatniPlik"), {}),
              project);
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("TForm_1KTL"), QStringLiteral("C1W"), 0), 250);
    EXPECT_TRUE(settings.ValueExists(QStringLiteral("TForm_1KTL"), QStringLiteral("Width")));
    // The project is also the first entry, P00, of the recent files list.
    EXPECT_EQ(settings.ReadString(QStringLiteral("OstatniePliki"), QStringLiteral("P00"), {}),
              project);

    // Without an argument, AutoPlik reopens the project recorded as the last file.
    Start();
    EXPECT_EQ(m_window->Document().PlikProjektu, project);
    EXPECT_EQ(Find<QTableView>("SG1")->columnWidth(4), 250);
}

TEST_F(MainWindowTest, CancelledCloseKeepsTheWindowAndWritesNothing) {
    Start();
    m_window->Document().MarkModified();
    // Cancelling the save question stops the close, and no settings file is written.
    Dialogs().QueueAnswer(mrCancel);
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(QFile::exists(SettingsPath()));
}

TEST_F(MainWindowTest, CloseEmptiesTheTemporaryFolder) {
    Start();
    // A file left in the temporary folder must be gone once the window closes.
    QFile left(Session().Folders().temp + QStringLiteral("pozostalosc.rtf"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    ASSERT_TRUE(m_window->close());
    EXPECT_FALSE(left.exists());
}

TEST_F(MainWindowTest, AStoredPositionOffEveryScreenComesBack) {
    // A position far off every screen and an oversized width. The window must come back onto the
    // primary screen's available area, no wider than it.
    WriteSetting(QStringLiteral("TForm_1KTL"), QStringLiteral("Left"), QStringLiteral("9000"));
    WriteSetting(QStringLiteral("TForm_1KTL"), QStringLiteral("Top"), QStringLiteral("-7000"));
    WriteSetting(QStringLiteral("TForm_1KTL"), QStringLiteral("Width"), QStringLiteral("20000"));
    Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(m_window->pos()));
    EXPECT_LE(m_window->width(), screen.width());
}

TEST_F(MainWindowTest, ConfirmedParametersMarkTheDocumentModified) {
    TForm_1KTL& window = Start();
    // Clears AdvEdit1, types a new work id and confirms. The id is stored, the document becomes
    // modified and the title gains its asterisk.
    QTimer::singleShot(0, qApp, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), u"TForm_Parametry");
        modal->findChild<QLineEdit*>(QStringLiteral("AdvEdit1"))->clear();
        QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("AdvEdit1")),
                         QStringLiteral("GK.1.2026"));
        modal->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Find<QAction>("aParametry")->trigger();
    EXPECT_EQ(window.Document().IdRoboty, u"GK.1.2026");
    EXPECT_TRUE(window.Document().Zmiany());
    EXPECT_EQ(window.windowTitle(), u"*Nowy  -  Kartolist");
}

TEST_F(MainWindowTest, CancelledParametersLeaveTheDocument) {
    TForm_1KTL& window = Start();
    window.Document().IdRoboty = QStringLiteral("R1");
    QTimer::singleShot(0, qApp, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("AdvEdit1")),
                         QStringLiteral("X"));
        // Escape closes the parameters window and drops the typed letter.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    Find<QAction>("aParametry")->trigger();
    EXPECT_EQ(window.Document().IdRoboty, u"R1");
    EXPECT_FALSE(window.Document().Zmiany());
}

TEST_F(MainWindowTest, ChoosingAGmlFileAsksForTheDefaultAndKeepsTheUnsavedMarks) {
    const QString project = WriteProject(QStringLiteral("a.ktl"));
    TForm_1KTL& window = Start({project});
    const int savedRows = Find<QTableView>("SG1")->model()->rowCount();
    // An entry and a modified mark added since the save must both survive choosing another GML
    // file.
    window.Document().Parcels().Add(QStringLiteral("146502_8.0005.77"), QStringLiteral("S"), {},
                                    {});
    window.Document().MarkModified();
    const QString gml = TestPaths::Data() + QStringLiteral("core/dwie_dzialki.gml");
    // The file dialog returns this GML, and Yes to the question makes it the default file.
    Dialogs().QueueFile(gml);
    Dialogs().QueueAnswer(mrYes);
    Find<QAction>("aPlikGML")->trigger();
    ASSERT_EQ(Dialogs().fileRequests.size(), 1u);
    EXPECT_EQ(Dialogs().fileRequests[0].filter, u"Pliki GML|*.gml|Wszystkie pliki|*.*");
    // The file dialog opens on the current GML's file name.
    EXPECT_EQ(Dialogs().fileRequests[0].fileName, u"egib110.gml");
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.content, u"Ustawić wybrany plik GML jako domyślny?");
    EXPECT_EQ(Dialogs().shown[0].request.instruction, u"dwie_dzialki.gml");
    EXPECT_EQ(Session().General().DefPlikGML, gml);
    EXPECT_EQ(window.Document().PlikGML, gml);
    EXPECT_TRUE(window.Document().Zmiany());
    // The mark made since the save is still there, checked against the new file.
    EXPECT_EQ(Find<QTableView>("SG1")->model()->rowCount(), savedRows + 1);
    // The added entry is still in the list, at the last index, and is checked against the new
    // file.
    EXPECT_TRUE(window.Document().Parcels().IsEntry(savedRows));
    EXPECT_TRUE(Enabled("aDzialki"));

    // With a default file set, no question.
    Dialogs().QueueFile(gml);
    Find<QAction>("aPlikGML")->trigger();
    EXPECT_EQ(Dialogs().shown.size(), 1u);
}

TEST_F(MainWindowTest, ANotWellFormedGmlFileIsShownAndTheProgramGoesOn) {
    TForm_1KTL& window = Start({WriteProject(QStringLiteral("a.ktl"))});
    // The error dialog about the broken GML is accepted.
    Dialogs().AcceptErrors(true);
    const QString broken = TestPaths::Data() + QStringLiteral("core/nie_xml.gml");
    Dialogs().QueueFile(broken);
    Find<QAction>("aPlikGML")->trigger();
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.icon, TaskIcon::Error);
    // The broken file's path is still kept and shown. Parcel selection stays off, the document
    // stays unmodified and both rows remain.
    EXPECT_EQ(window.Document().PlikGML, broken);
    EXPECT_EQ(Find<QLabel>("LabelSB03")->text(), QDir::toNativeSeparators(broken));
    EXPECT_FALSE(window.Document().Zmiany());
    EXPECT_FALSE(Enabled("aDzialki"));
    EXPECT_TRUE(Enabled("aNowy"));
    EXPECT_EQ(Find<QTableView>("SG1")->model()->rowCount(), 2);
}

TEST_F(MainWindowTest, DeletingTheOnlyEntryLeavesAnEmptyRow) {
    TForm_1KTL& window = Start({WriteProject(QStringLiteral("a.ktl"))});
    auto* sg1 = Find<QTableView>("SG1");
    // Deletes the second row. The current row moves to row 0, and its owners are listed at once
    // without waiting for the timer.
    sg1->setCurrentIndex(sg1->model()->index(1, 1));
    Find<QAction>("pmUsunDzialke")->trigger();
    EXPECT_EQ(window.Document().Parcels().EntryCount(), 1);
    EXPECT_EQ(sg1->currentIndex().row(), 0);
    EXPECT_TRUE(window.Document().Zmiany());
    EXPECT_GT(Find<QTableView>("SG2")->model()->rowCount(), 0); // listed at once

    // Deleting the last entry leaves the blank row that an empty list keeps, and generation is
    // disabled.
    Find<QAction>("pmUsunDzialke")->trigger();
    EXPECT_EQ(window.Document().Parcels().EntryCount(), 0);
    EXPECT_EQ(sg1->model()->rowCount(), 1);
    EXPECT_FALSE(Enabled("aGenerujRTF"));
    EXPECT_EQ(Find<QTableView>("SG2")->model()->rowCount(), 0);
}

TEST_F(MainWindowTest, DeletingAllAsksFirst) {
    TForm_1KTL& window = Start({WriteProject(QStringLiteral("a.ktl"))});
    // Cancel deletes nothing and leaves the document unmodified; OK then deletes both entries.
    Dialogs().QueueAnswer(mrCancel);
    Find<QAction>("pmUsunWszystkie")->trigger();
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.content, u"Na pewno usunąć wszystkie działki z listy?");
    EXPECT_EQ(Dialogs().shown[0].request.buttons, TaskButtons(tbOK | tbCancel));
    EXPECT_EQ(window.Document().Parcels().EntryCount(), 2);
    EXPECT_FALSE(window.Document().Zmiany());

    Dialogs().QueueAnswer(mrOK);
    Find<QAction>("pmUsunWszystkie")->trigger();
    EXPECT_EQ(window.Document().Parcels().EntryCount(), 0);
    EXPECT_TRUE(window.Document().Zmiany());
    EXPECT_EQ(window.windowTitle(), u"*a.ktl  -  Kartolist");
}

TEST_F(MainWindowTest, KopiujCopiesTheVisibleCellsOfTheRow) {
    Start({WriteProject(QStringLiteral("a.ktl"))});
    auto* sg1 = Find<QTableView>("SG1");
    // The cells of row 0 are copied tab-separated. Index 3 holds the type caption and index 5
    // holds D1's KW1 field.
    sg1->selectRow(0);
    Find<QAction>("pmKopiuj")->trigger();
    const QStringList cells = QGuiApplication::clipboard()->text().split(u'\t');
    ASSERT_EQ(cells.size(), 7); // the identifier column is hidden
    EXPECT_EQ(cells[0], u"1");
    EXPECT_EQ(cells[3], u"Dzielona");
    EXPECT_EQ(cells[5], u"KW1");
}

TEST_F(MainWindowTest, KopiujCopiesEverySelectedRowAndADragCarriesOnlyOne) {
    Start({WriteProject(QStringLiteral("a.ktl"))});
    auto* sg1 = Find<QTableView>("SG1");
    QAbstractItemModel* model = sg1->model();
    sg1->setFocus();
    sg1->setCurrentIndex(model->index(0, 1));
    // Shift+Down extends the selection from row 0 to row 1.
    QTest::keyClick(sg1, Qt::Key_Down, Qt::ShiftModifier);
    Find<QAction>("pmKopiuj")->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"1\t"));
    EXPECT_TRUE(lines[1].startsWith(u"2\t"));

    // With two rows selected, mimeData gives null, so only a single row can be dragged.
    std::unique_ptr<QMimeData> dragged(model->mimeData(sg1->selectionModel()->selectedIndexes()));
    EXPECT_EQ(dragged, nullptr);
}

TEST_F(MainWindowTest, ADraggedRowMovesItsEntryAndBecomesCurrent) {
    TForm_1KTL& window = Start({WriteProject(QStringLiteral("a.ktl"))});
    auto* sg1 = Find<QTableView>("SG1");
    QAbstractItemModel* model = sg1->model();
    // Drags the first row and drops it at row 2, past the end. dropMimeData returns false, yet the
    // entry moves, the rows are renumbered and the moved row becomes current.
    std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 1)}));
    ASSERT_NE(dragged, nullptr);
    EXPECT_FALSE(model->dropMimeData(dragged.get(), Qt::MoveAction, 2, 0, {}));
    const QList<ParcelEntry>& entries = window.Document().Parcels().Entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].Id, u"226101_1.0002.11");
    EXPECT_EQ(entries[1].Id, u"226101_1.0002.10/1");
    EXPECT_EQ(model->index(0, 0).data().toString(), u"1"); // renumbered
    EXPECT_EQ(sg1->currentIndex().row(), 1);
    EXPECT_TRUE(window.Document().Zmiany());
    EXPECT_FALSE(Find<QTimer>("TimerWczytajWlascicieli")->isActive());

    // Dropped onto its own place: nothing moves.
    window.Document().SetZmiany(false);
    std::unique_ptr<QMimeData> again(model->mimeData({model->index(1, 1)}));
    EXPECT_FALSE(model->dropMimeData(again.get(), Qt::MoveAction, -1, -1, model->index(1, 1)));
    EXPECT_FALSE(window.Document().Zmiany());
}

TEST_F(MainWindowTest, APickedTemplateMarksModifiedOnlyWhenItChanges) {
    // A subfolder Gmina holding B.rtf, next to A.rtf at the top, gives the picker both template
    // and folder items.
    ASSERT_TRUE(QDir(Home()).mkpath(QStringLiteral("Wzory/Gmina")));
    for (const char* name : {"Wzory/A.rtf", "Wzory/Gmina/B.rtf"}) {
        QFile file(Home() + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 x}");
    }
    TForm_1KTL& window = Start({WriteProject(QStringLiteral("a.ktl"))});
    auto* sg1 = Find<QTableView>("SG1");
    auto* picker = Find<TemplatePicker>("TemplatePicker");
    const QModelIndex cell = sg1->model()->index(1, ParcelGridModel::ColWzor);
    // Clicks the cell's button to drop the picker, expands every folder and clicks the item of the
    // reference. The picker must then close.
    const auto pick = [&](const QString& reference) {
        const QPoint button = TemplateCellDelegate::ButtonRect(sg1->visualRect(cell)).center();
        QTest::mouseClick(sg1->viewport(), Qt::LeftButton, {}, button);
        ASSERT_TRUE(picker->isVisible());
        picker->expandAll();
        QTreeWidgetItem* item = picker->ItemOfReference(reference);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {},
                          picker->visualItemRect(item).center());
        EXPECT_FALSE(picker->isVisible());
    };

    // The reference uses a backslash, and the cell shows it as "Gmina » B.rtf".
    pick(QStringLiteral("Gmina\\B.rtf"));
    EXPECT_EQ(sg1->currentIndex().row(), 1);
    EXPECT_EQ(window.Document().Parcels().Entries()[1].Wzor, u"Gmina\\B.rtf");
    EXPECT_EQ(cell.data().toString(), u"Gmina » B.rtf");
    EXPECT_TRUE(window.Document().Zmiany());

    // Picking the same template again leaves the document unmodified and keeps that item current.
    window.Document().SetZmiany(false);
    pick(QStringLiteral("Gmina\\B.rtf"));
    EXPECT_FALSE(window.Document().Zmiany());
    EXPECT_EQ(picker->currentItem(), picker->ItemOfReference(QStringLiteral("Gmina\\B.rtf")));

    // A folder clears the row's template.
    QTest::mouseClick(sg1->viewport(), Qt::LeftButton, {},
                      TemplateCellDelegate::ButtonRect(sg1->visualRect(cell)).center());
    // The folder item is found by its exact name anywhere in the tree.
    const QList<QTreeWidgetItem*> folders =
        picker->findItems(QStringLiteral("Gmina"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(folders.size(), 1);
    QTest::mouseClick(picker->viewport(), Qt::LeftButton, {},
                      picker->visualItemRect(folders[0]).center());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(window.Document().Parcels().Entries()[1].Wzor.isEmpty());
    EXPECT_TRUE(window.Document().Zmiany());
}

// The picker reads the library again whenever it drops down: a template saved after the start
// is offered, a deleted one is not.
TEST_F(MainWindowTest, ThePickerOffersWhatTheTemplatesFolderHoldsWhenItDropsDown) {
    ProjectFixture& project = m_app.Project();
    ASSERT_TRUE(project.WriteTemplate(QStringLiteral("A.rtf")));
    Start({WriteProject(QStringLiteral("a.ktl"))});
    auto* sg1 = Find<QTableView>("SG1");
    auto* picker = Find<TemplatePicker>("TemplatePicker");
    const auto dropDown = [&] {
        const QModelIndex cell = sg1->model()->index(0, ParcelGridModel::ColWzor);
        QTest::mouseClick(sg1->viewport(), Qt::LeftButton, {},
                          TemplateCellDelegate::ButtonRect(sg1->visualRect(cell)).center());
        ASSERT_TRUE(picker->isVisible());
    };
    const QString added = QStringLiteral("Gmina\\Nowy.rtf");

    dropDown();
    EXPECT_NE(picker->ItemOfReference(QStringLiteral("A.rtf")), nullptr);
    EXPECT_EQ(picker->ItemOfReference(added), nullptr);
    picker->hide();

    // Between two drops a template is added in a subfolder and A.rtf is removed; the second drop
    // must reflect both changes.
    ASSERT_TRUE(project.WriteTemplate(QStringLiteral("Gmina/Nowy.rtf")));
    ASSERT_TRUE(QFile::remove(project.TemplatesFolder() + QStringLiteral("A.rtf")));
    dropDown();
    EXPECT_NE(picker->ItemOfReference(added), nullptr);
    EXPECT_EQ(picker->ItemOfReference(QStringLiteral("A.rtf")), nullptr);
    picker->hide();
    EXPECT_TRUE(Dialogs().shown.empty());
}

TEST_F(MainWindowTest, RecentFilesDropDownShowsAndOpensTheProjects) {
    const QString a = WriteProject(QStringLiteral("a.ktl"));
    const QString b = WriteProject(QStringLiteral("b.ktl"));
    TForm_1KTL& window = Start({a});
    Dialogs().QueueFile(b);
    Find<QAction>("aOtworz")->trigger();
    ASSERT_EQ(window.Document().PlikProjektu, b);

    // Emitting aboutToShow fills the recent-file actions, most recent first, with the open project
    // checked.
    Q_EMIT Find<QMenu>("popmenuOtworz")->aboutToShow();
    auto* first = Find<QAction>("pmOtworzPlik01");
    auto* second = Find<QAction>("pmOtworzPlik02");
    EXPECT_EQ(first->text(), b);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(second->text(), a);
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(second->isEnabled());
    // Only two projects were opened, so the third slot is hidden.
    EXPECT_FALSE(Find<QAction>("pmOtworzPlik03")->isVisible());

    second->trigger();
    EXPECT_EQ(window.Document().PlikProjektu, a);
    EXPECT_EQ(window.windowTitle(), u"a.ktl  -  Kartolist");
}

TEST_F(MainWindowTest, OtworzOfAGmlFileExplainsInsteadOfReading) {
    TForm_1KTL& window = Start();
    // An upper-case GML extension is still recognised. An HTML explanation is shown, and the
    // document stays new.
    Dialogs().QueueFile(TestPaths::Data() + QStringLiteral("core/dwie_dzialki.GML"));
    Find<QAction>("aOtworz")->trigger();
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_TRUE(Dialogs().shown[0].isHtml);
    EXPECT_TRUE(Dialogs().shown[0].html.contains(u"<b>Plik GML</b>"));
    EXPECT_EQ(window.Document().PlikProjektu, u"Nowy");
}

TEST_F(MainWindowTest, AMaximisedWindowKeepsItsNormalPlace) {
    WriteSetting(QStringLiteral("TForm_1KTL"), QStringLiteral("Left"), QStringLiteral("21"));
    WriteSetting(QStringLiteral("TForm_1KTL"), QStringLiteral("Width"), QStringLiteral("640"));
    // With State 2 the window starts maximised. After the close, the stored Left and Width are
    // still the normal ones, and State is still 2.
    WriteSetting(QStringLiteral("TForm_1KTL"), QStringLiteral("State"), QStringLiteral("2"));
    Start();
    EXPECT_TRUE(m_window->windowState() & Qt::WindowMaximized);
    ASSERT_TRUE(m_window->close());
    IniFile settings(SettingsPath());
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("TForm_1KTL"), QStringLiteral("State"), -1), 2);
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("TForm_1KTL"), QStringLiteral("Left"), -1), 21);
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("TForm_1KTL"), QStringLiteral("Width"), -1), 640);
}

TEST_F(MainWindowTest, PanelCaptionsFollowTheFocus) {
    Start();
    auto* parcels = Find<CaptionPanel>("panelParcels");
    auto* addressees = Find<CaptionPanel>("panelAddressees");
    // The window has to be active for focus changes to reach the caption panels.
    QApplication::setActiveWindow(m_window);
    Find<QTableView>("SG2")->setFocus();
    EXPECT_FALSE(parcels->IsActive());
    EXPECT_TRUE(addressees->IsActive());
    Find<QTableView>("SG1")->setFocus();
    EXPECT_TRUE(parcels->IsActive());
    EXPECT_FALSE(addressees->IsActive());
}

TEST_F(MainWindowTest, AMissingGmlFileShowsInRedAndInTheRemarks) {
    const QString project = WriteProject(QStringLiteral("a.ktl"));
    const QString missing = Home() + QStringLiteral("nie_ma.gml");
    {
        IniFile file(project);
        // Points the project at a GML file that does not exist.
        file.WriteString(QStringLiteral("Dane"), QStringLiteral("PlikGML"), missing);
    }
    Dialogs().AcceptErrors(true);
    TForm_1KTL& window = Start({project});
    ASSERT_FALSE(Dialogs().shown.empty());
    EXPECT_TRUE(Dialogs().shown[0].request.content.contains(u"Brak skojarzonego pliku GML"));
    auto* gmlLabel = Find<QLabel>("LabelSB03");
    EXPECT_EQ(gmlLabel->text(), QDir::toNativeSeparators(missing));
    EXPECT_EQ(gmlLabel->toolTip(), u"Brak źródłowego pliku GML");
    EXPECT_EQ(gmlLabel->palette().color(QPalette::WindowText), QColor(Qt::red));

    auto* remarks = Find<QLabel>("Label01");
    const QString uwagi = window.Document().Parcels().Entries()[0].Uwagi;
    ASSERT_FALSE(uwagi.isEmpty());
    // The remarks label shows the first entry's remarks with a line break after each ". ".
    EXPECT_EQ(remarks->text(), QString(uwagi).replace(QStringLiteral(". "), QStringLiteral(".\n")));
    EXPECT_EQ(remarks->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_FALSE(Enabled("aGenerujRTF"));
    EXPECT_FALSE(Enabled("aDzialki"));
}

TEST_F(MainWindowTest, AnEntryInOrderShowsOkInGreen) {
    ASSERT_TRUE(QDir(Home()).mkpath(QStringLiteral("Wzory")));
    QFile letter(Home() + QStringLiteral("Wzory/A.rtf"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("{\\rtf1 x}");
    letter.close();
    const QString project = WriteProject(QStringLiteral("a.ktl"));
    {
        // Only D1 remains, now with A.rtf as its template, so the entry is in order and letters
        // can be generated.
        IniFile file(project);
        file.WriteString(QStringLiteral("Dzialki"), QStringLiteral("D1"),
                         QStringLiteral("226101_1.0002.10/1¦KW1¦A.rtf"));
        file.DeleteKey(QStringLiteral("Dzialki"), QStringLiteral("S2"));
    }
    Start({project});
    auto* remarks = Find<QLabel>("Label01");
    EXPECT_EQ(remarks->text(), u"OK");
    EXPECT_EQ(remarks->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
    EXPECT_TRUE(Enabled("aGenerujRTF"));
}

TEST_F(MainWindowTest, SplittersKeepThePanelsMinimumSizes) {
    Start();
    auto* main = Find<QSplitter>("splitterMain");
    auto* right = Find<QSplitter>("splitterRight");
    EXPECT_EQ(main->handleWidth(), 4);
    EXPECT_EQ(main->widget(0)->minimumWidth(), 60);
    EXPECT_EQ(main->widget(1)->minimumWidth(), 60);
    EXPECT_EQ(right->widget(0)->minimumHeight(), 50);
    EXPECT_EQ(right->widget(1)->minimumHeight(), 50);
    EXPECT_FALSE(main->childrenCollapsible());
    // A label that shows a value is read as the value; what it is, is its description.
    auto* remarks = Find<QLabel>("Label01");
    // The label's accessible name is the value it shows, and its description says what that value
    // is.
    EXPECT_EQ(remarks->accessibleName(), remarks->text());
    EXPECT_EQ(remarks->accessibleDescription(), u"Uwagi");
    auto* version = Find<QLabel>("LabelSB01");
    EXPECT_FALSE(version->text().isEmpty());
    EXPECT_EQ(version->accessibleName(), version->text());
    EXPECT_EQ(version->accessibleDescription(), u"Wersja programu");
}

TEST_F(MainWindowTest, YesAtCloseSavesThroughTheSaveDialogAndRemembersTheProject) {
    TForm_1KTL& window = Start();
    window.Document().IdRoboty = QStringLiteral("GK.7");
    window.Document().MarkModified();
    const QString saved = Home() + QStringLiteral("nowa.ktl");
    // Yes to the question and then a file name from the save dialog. The project is written there
    // and recorded as the last file.
    Dialogs().QueueAnswer(mrYes);
    Dialogs().QueueFile(saved);
    ASSERT_TRUE(window.close());
    ASSERT_EQ(Dialogs().fileRequests.size(), 1u);
    EXPECT_TRUE(Dialogs().fileRequests[0].save);
    EXPECT_EQ(IniFile(saved).ReadString(QStringLiteral("Dane"), QStringLiteral("IdRoboty"), {}),
              u"GK.7");
    EXPECT_EQ(IniFile(SettingsPath())
                  .ReadString(QStringLiteral("Ogolne"), QStringLiteral("OstatniPlik"), {}),
              saved);
}

// Nothing was saved, so nothing is dropped: the command stops as on Cancel.
TEST_F(MainWindowTest, YesWithACancelledSaveDialogKeepsTheChanges) {
    TForm_1KTL& window = Start();
    window.Document().MarkModified();
    Dialogs().QueueAnswer(mrYes);
    Dialogs().QueueFile(QString()); // the save dialog cancelled
    Find<QAction>("aNowy")->trigger();
    EXPECT_TRUE(window.Document().Zmiany());
    EXPECT_EQ(window.windowTitle(), u"*Nowy  -  Kartolist");
}

TEST_F(MainWindowTest, TheContextMenuListsPendingAddresseesAtOnce) {
    Start({WriteProject(QStringLiteral("a.ktl"))});
    auto* sg1 = Find<QTableView>("SG1");
    auto* sg2 = Find<QTableView>("SG2");
    ASSERT_EQ(sg1->currentIndex().row(), 0);
    const QRect secondRow = sg1->visualRect(sg1->model()->index(1, 1));
    bool usunEnabled = false;
    // Runs while the context menu is open: it notes whether deleting is enabled, then closes the
    // menu.
    QTimer::singleShot(0, qApp, [&usunEnabled, this] {
        usunEnabled = Find<QAction>("pmUsunDzialke")->isEnabled();
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    // The right click makes the cell under the mouse current first.
    Q_EMIT sg1->customContextMenuRequested(secondRow.center());
    // The right-clicked row becomes current, and its owners are listed at once instead of through
    // the timer.
    EXPECT_EQ(sg1->currentIndex().row(), 1);
    EXPECT_FALSE(Find<QTimer>("TimerWczytajWlascicieli")->isActive());
    TWlascList expected;
    Session().Reader().WczytajWlascicieli(expected, QStringLiteral("226101_1.0002.11"));
    ASSERT_GT(expected.size(), 0);
    EXPECT_EQ(sg2->model()->rowCount(), int(expected.size()));
    EXPECT_TRUE(usunEnabled);
}
