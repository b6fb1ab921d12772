/*
 * Drives the RTF generate window of the running application through its actions, widgets and
 * public methods, and checks the enabled commands, the output, the preview, saving, the addressee
 * list and the close question. Each test writes a project from the demo data with WriteProject and
 * opens it with Open. Open shows the main window, fires its start, then shows the generate window
 * with a fixed today's date. The ScriptedDialogs of AppFixture answer message boxes and file
 * dialogs from queues filled before the action that asks, and they record each request for the
 * checks. Generate finishes its run before returning, but the preview may be filled later, so
 * tests that need it call WaitForPreview. Two tests compare against kartolist-cli output and skip
 * when KARTOLIST_CLI is unset; one needs LibreOffice.
 */
#include "FindChild.h"
#include "UrlRecorder.h"
#include "core/AppSession.h"
#include "editor/TemplateEditing.h"
#include "editor/TemplateLibraryPanel.h"
#include "editor/Unit_EdytorWzorow.h"
#include "letters/AddresseeListCsv.h"
#include "letters/PostingBookRtf.h"
#include "services/IniFile.h"
#include "support/LibreOffice.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"
#include "support/ui/AppFixture.h"
#include "ui/AppWindows.h"
#include "ui/generate/Unit_GenerujRTF.h"
#include "ui/main/Unit_1KTL.h"
#include "ui/options/Unit_Opcje.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A template reference in a subfolder, with a backslash as separator; the menu and the status
// panel show it with " » " instead.
const QString kNotice = QStringLiteral("Podziały\\Zawiadomienie o ustaleniu granic.rtf");
const QString kInstruction = QStringLiteral("Pouczenie.rtf");
// The fixed date is given both to the window through SetToday and to kartolist-cli through --dnia,
// so both produce the same letters.
const QDate kToday(2027, 1, 14);

QString DemoFolder() {
    return QDir::cleanPath(ProjectFixture::DemoFolder());
}

// Gives an empty array when the file cannot be opened, so a missing file never equals the
// non-empty bytes it is compared with.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The letters of the project's template as kartolist-cli generate writes them to output;
// empty (and a failure recorded) when the command fails.
QByteArray CliLetters(const QString& cli, const QString& project, const QString& reference,
                      const QString& output) {
    // The full command line is: generate <project> --template <reference> -o <output> --dnia
    // <today as dd.MM.yyyy>.
    QProcess process;
    process.start(cli, {QStringLiteral("generate"), project, QStringLiteral("--template"),
                        reference, QStringLiteral("-o"), output, QStringLiteral("--dnia"),
                        kToday.toString(QStringLiteral("dd.MM.yyyy"))});
    // waitForStarted fails when the program cannot be launched; a run taking longer than 60 s also
    // counts as not having run.
    if (!process.waitForStarted() || !process.waitForFinished(60000)) {
        ADD_FAILURE() << "kartolist-cli did not run: " << cli.toStdString();
        return {};
    }
    // A non-zero exit code fails the test and prints the command's standard error.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Any failure gives empty bytes; the callers assert on that before comparing.
    return process.exitCode() == 0 ? ReadAll(output) : QByteArray();
}

// Fixture owning the application under test and a pointer to its generate window once Open has
// been called.
class GenerateWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test needs a valid project home that holds a copy of the demo settings.
        ASSERT_TRUE(m_app.Project().IsValid());
        ASSERT_TRUE(m_app.Project().CopyDemoSettings());
        // Starts each test with AcceptErrors(false); tests that expect an error dialog switch it
        // to true just before the failing action.
        Dialogs().AcceptErrors(false);
    }
    // m_generate stays null when a test never calls Open; a window still shown at the end is
    // hidden.
    void TearDown() override {
        if (m_generate && m_generate->isVisible()) {
            m_generate->hide();
        }
    }

    ScriptedDialogs& Dialogs() { return m_app.Dialogs(); }
    QString Home() const { return m_app.Project().Home(); }

    // The demo's parcels 3/1 and 3/2 under the given templates, with the work identifier.
    QString WriteProject(const QString& firstTemplate, const QString& secondTemplate,
                         const QString& idRoboty = QStringLiteral("GK.6640.15.2026")) {
        // Writes p.ktl with the demo GML, the work identifier, the date 12.01.2027 and two parcel
        // entries. Each entry joins three fields with '¦' and ends with its template reference;
        // the middle field is empty for S2.
        return m_app.Project().WriteProject(
            QStringLiteral("p.ktl"), DemoFolder() + QStringLiteral("/dane.gml"),
            {{QStringLiteral("IdRoboty"), idRoboty},
             {QStringLiteral("Data"), QStringLiteral("12.01.2027")}},
            {{QStringLiteral("D1"),
              QStringLiteral("041408_2.0001.3/1¦LD1K/14237124/4¦") + firstTemplate},
             {QStringLiteral("S2"), QStringLiteral("041408_2.0001.3/2¦¦") + secondTemplate}});
    }

    // The main window with the project open, and its generate window shown (not modally, so
    // the test goes on).
    TForm_GenerujRTF& Open(const QString& project) {
        // Start-up runs with the given project on the command line, and the generate window is
        // taken from the application's window set afterwards.
        m_app.Show({project});
        m_app.FireStart();
        m_generate = &m_app.Windows().Form_GenerujRTF();
        // SetToday must come before any run, so that the letters carry kToday and not the real
        // date.
        m_generate->SetToday(kToday);
        m_generate->show();
        return *m_generate;
    }

    template <typename T>
    T* Find(const char* name) {
        // FindChild records a failure naming the missing object, and then returns null.
        return FindChild<T>(*m_generate, name);
    }
    bool Enabled(const char* action) { return Find<QAction>(action)->isEnabled(); }

    // Waits only while a preview is pending. A spy created after PreviewShown has already fired
    // would never see the signal and would time out after 60 s.
    void WaitForPreview() {
        if (m_generate->IsPreviewPending()) {
            QSignalSpy shown(m_generate, &TForm_GenerujRTF::PreviewShown);
            ASSERT_TRUE(shown.wait(60000));
        }
    }

    // m_generate points at a window owned by m_app, so it is valid only while m_app is alive.
    AppFixture m_app;
    TForm_GenerujRTF* m_generate = nullptr;
};

// Before a run only generate and options are on. While it runs, each RunPosition signal sees every
// command off. Afterwards save and the open-RTF box are on, and the progress bar is full and reads
// "n / n"; for example, three positions give "3 / 3".
TEST_F(GenerateWindowTest, CommandsFollowShowRunAndSave) {
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    EXPECT_EQ(window.windowTitle(), u"Generuj plik RTF");
    EXPECT_TRUE(Enabled("aGeneruj"));
    EXPECT_TRUE(Enabled("aOpcje"));
    EXPECT_FALSE(Enabled("aZapisz"));
    EXPECT_FALSE(Find<QCheckBox>("cbxOtworzRTF")->isEnabled());
    EXPECT_FALSE(Find<QTextEdit>("RE1")->isEnabled());

    int positions = 0;
    // The window is the connection's context object, so the lambda is disconnected when the window
    // is destroyed; it counts the positions and checks the states at each one.
    QObject::connect(&window, &TForm_GenerujRTF::RunPosition, &window, [&](int) {
        ++positions;
        EXPECT_TRUE(window.IsBusy());
        EXPECT_FALSE(Enabled("aGeneruj"));
        EXPECT_FALSE(Enabled("aZapisz"));
        EXPECT_FALSE(Enabled("aOpcje"));
        EXPECT_FALSE(Find<QCheckBox>("cbxOtworzRTF")->isEnabled());
    });
    window.Generate(kNotice);
    EXPECT_GT(positions, 0);
    EXPECT_TRUE(window.IsGenerated());
    EXPECT_TRUE(window.IsChanged());
    EXPECT_FALSE(window.IsBusy());
    EXPECT_TRUE(Enabled("aZapisz"));
    EXPECT_TRUE(Find<QCheckBox>("cbxOtworzRTF")->isEnabled());
    auto* bar = Find<QProgressBar>("ProgressBar1");
    EXPECT_TRUE(bar->isVisibleTo(&window));
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(bar->text(), QStringLiteral("%1 / %1").arg(positions));
    EXPECT_EQ(Find<QLabel>("StatusPanel1")->text(),
              u"Podziały » Zawiadomienie o ustaleniu granic.rtf");
    EXPECT_EQ(Find<QLabel>("StatusPanel1")->accessibleName(),
              u"Podziały » Zawiadomienie o ustaleniu granic.rtf");
    EXPECT_TRUE(window.Output().startsWith("{\\rtf"));

    WaitForPreview();
    auto* re1 = Find<QTextEdit>("RE1");
    EXPECT_TRUE(re1->isEnabled());
    EXPECT_FALSE(re1->isReadOnly());
    EXPECT_TRUE(re1->toPlainText().contains(QStringLiteral("GK.6640.15.2026")));
    // The preview opens with the cursor at the start of the text.
    EXPECT_EQ(re1->textCursor().position(), 0);

    // The path is queued before the save is triggered, because the scripted file dialog answers
    // from this queue.
    Dialogs().QueueFile(m_app.Project().FilePath(QStringLiteral("out.rtf")));
    Find<QAction>("aZapisz")->trigger();
    EXPECT_FALSE(window.IsChanged());
    EXPECT_TRUE(QFileInfo::exists(m_app.Project().FilePath(QStringLiteral("out.rtf"))));

    // Shown again, the window starts empty.
    window.hide();
    // Hiding and showing the window again clears the previous run: no output, no status text, and
    // save is off.
    window.show();
    EXPECT_FALSE(Enabled("aZapisz"));
    EXPECT_TRUE(window.Output().isEmpty());
    EXPECT_TRUE(Find<QLabel>("StatusPanel1")->text().isEmpty());
}

// One parcel under each template gives two menu items in the order of the parcel list. The
// subfolder's backslash is shown as " » ", and the tooltip keeps the raw reference.
TEST_F(GenerateWindowTest, TheMenuListsEachTemplateInUseOnceInListOrder) {
    Open(WriteProject(kInstruction, kNotice));
    const QList<QAction*> items = Find<QMenu>("popmenuGeneruj")->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), u"Pouczenie.rtf");
    EXPECT_EQ(items[1]->text(), u"Podziały » Zawiadomienie o ustaleniu granic.rtf");
    EXPECT_EQ(items[1]->toolTip(), kNotice);
}

// The close question after an unsaved run, and what each answer does.
TEST_F(GenerateWindowTest, ClosingAsksOnlyAboutAnUnsavedRun) {
    // answer is the reply to the close question. chooseFile decides whether the save dialog gets a
    // path or an empty one. staysOpen and saved are the expected results.
    struct Case {
        const char* name;
        int answer;
        bool chooseFile;
        bool staysOpen;
        bool saved;
    };
    // Cancel keeps the window open; No closes it without saving; Yes with a path saves and closes.
    for (const Case& c :
         {Case{"cancel", mrCancel, false, true, false}, Case{"no", mrNo, false, false, false},
          Case{"yes", mrYes, true, false, true},
          // Nothing saved, so nothing is dropped: the window stays with its letters.
          Case{"yes, dialog cancelled", mrYes, false, true, false}}) {
        SCOPED_TRACE(c.name);
        TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
        // Nothing has been generated yet, so closing neither asks anything nor shows a dialog.
        window.close(); // right after showing: nothing to ask
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(Dialogs().shown.empty());

        window.show();
        window.Generate(kNotice);
        const QString path =
            m_app.Project().FilePath(QString::fromLatin1(c.name) + QStringLiteral(".rtf"));
        Dialogs().QueueAnswer(c.answer);
        // Only a Yes leads to the save dialog, so a file is queued only then; an empty path
        // cancels that dialog.
        if (c.answer == mrYes)
            Dialogs().QueueFile(c.chooseFile ? path : QString());
        window.close();
        ASSERT_EQ(Dialogs().shown.size(), 1u);
        EXPECT_EQ(Dialogs().shown[0].request.content, u"Czy zapisać zmiany?");
        EXPECT_TRUE(Dialogs().shown[0].request.instruction.isEmpty());
        EXPECT_EQ(window.isVisible(), c.staysOpen);
        EXPECT_EQ(QFileInfo::exists(path), c.saved);
        // Resets between cases: clears the recorded dialogs, hides the window and clears the main
        // document's change flag, so each case starts as the first did.
        Dialogs().shown.clear();
        window.hide();
        m_app.Main().Document().SetZmiany(false);
    }
}

// Choosing the project file itself as the save target is refused with a message. The project's
// bytes stay unchanged and the output stays unsaved.
TEST_F(GenerateWindowTest, SavingOverTheProjectIsRefusedAndTheProjectKept) {
    const QString project = WriteProject(kNotice, kNotice);
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    TForm_GenerujRTF& window = Open(project);
    window.Generate(kNotice);
    WaitForPreview();
    Dialogs().QueueFile(project);
    // mrOK answers the refusal message.
    Dialogs().QueueAnswer(mrOK);
    EXPECT_FALSE(window.aZapiszExecute());
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.instruction, u"Nie zapisano pism");
    EXPECT_TRUE(Dialogs().shown[0].request.content.contains(u"plik projektu"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(window.IsChanged());
}

// "Lista adresatów": off until a run has made letters and while one runs; the file's extension
// chooses the form; what the window saves is the list of the letters it made.
TEST_F(GenerateWindowTest, TheAddresseeListIsSavedInTheFormItsExtensionNames) {
    // Covers the addressee-list command across its enabled states and the three outcomes of its
    // file name.
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    auto* command = Find<QAction>("aListaAdresatow");
    EXPECT_EQ(command->text(), u"Lista adresatów");
    EXPECT_EQ(Find<QToolButton>("AdvGlowButton4")->accessibleName(), u"Lista adresatów");
    EXPECT_FALSE(command->isEnabled());
    // ANDed at every position, so a single moment with the command enabled leaves it false.
    bool offWhileRunning = true;
    QObject::connect(&window, &TForm_GenerujRTF::RunPosition, &window,
                     [&](int) { offWhileRunning = offWhileRunning && !command->isEnabled(); });
    window.Generate(kNotice);
    EXPECT_TRUE(offWhileRunning);
    EXPECT_TRUE(command->isEnabled());
    WaitForPreview();
    // Two parcels give three addressees, taken from the demo's owners.
    ASSERT_EQ(window.Addressees().size(), 3) << "the demo's owners of 3/1 and 3/2";
    EXPECT_EQ(window.Addressees().Rows().first().Nazwa, u"Krzysztof Marian Źróbek");

    const QString csv = m_app.Project().FilePath(QStringLiteral("lista.csv"));
    Dialogs().QueueFile(csv);
    command->trigger();
    ASSERT_EQ(Dialogs().fileRequests.size(), 1u);
    const FileDialogRequest& request = Dialogs().fileRequests.back();
    EXPECT_EQ(request.caption, u"Zapisz listę adresatów");
    // The proposed name is built from the template and the work identifier plus "_adresaci" and
    // ".rtf". The filter lists the RTF posting book before CSV.
    EXPECT_EQ(request.fileName,
              u"Podziały_Zawiadomienie_o_ustaleniu_granic_GK.6640.15.2026_adresaci.rtf");
    EXPECT_EQ(request.filter, u"Książka nadawcza RTF|*.rtf|Arkusz CSV|*.csv");
    EXPECT_TRUE(request.save);
    // A .csv name writes the CSV form of the very list the window holds.
    EXPECT_EQ(ReadAll(csv), AddresseeListCsv::ToBytes(window.Addressees()));

    // A name without an extension is a posting book.
    Dialogs().QueueFile(m_app.Project().FilePath(QStringLiteral("ksiazka")));
    // With no extension, ".rtf" is appended and the posting-book form is written.
    EXPECT_TRUE(window.aListaAdresatowExecute());
    EXPECT_EQ(ReadAll(m_app.Project().FilePath(QStringLiteral("ksiazka.rtf"))),
              PostingBookRtf::ToBytes(window.Addressees()));

    // Another extension names no form: said, and nothing written; cancelling does nothing.
    Dialogs().QueueFile(m_app.Project().FilePath(QStringLiteral("lista.xlsx")));
    Dialogs().QueueAnswer(mrOK);
    // An unknown extension shows a message that names .rtf and writes nothing; mrOK answers that
    // message.
    EXPECT_FALSE(window.aListaAdresatowExecute());
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.instruction, u"Nie zapisano listy adresatów");
    EXPECT_TRUE(Dialogs().shown[0].request.content.contains(u".rtf"));
    EXPECT_FALSE(QFile::exists(m_app.Project().FilePath(QStringLiteral("lista.xlsx"))));
    Dialogs().QueueFile({});
    EXPECT_FALSE(window.aListaAdresatowExecute());
    // Saving the list leaves the letters unsaved, so the change flag stays set.
    EXPECT_TRUE(window.IsChanged()) << "the letters themselves are not saved yet";

    // Shown again, the window has no list until its next run.
    window.hide();
    // Shown again, the window holds no list and the command is off until the next run.
    window.show();
    EXPECT_FALSE(command->isEnabled());
    EXPECT_TRUE(window.Addressees().isEmpty());
}

// The list is the letters' list: an owner-data replacement set after the run changes the next
// run's letters and list, not the list of the letters already made.
TEST_F(GenerateWindowTest, TheAddresseeListIsThatOfTheLettersMadeWhateverChangesAfterwards) {
    // Owner data replaced after a run leaves the list of letters already made untouched; only the
    // next run picks up the replacement.
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    window.Generate(kNotice);
    WaitForPreview();
    // Reads the current addressee names in row order.
    const auto names = [&window] {
        QStringList list;
        for (const AddresseeRow& row : window.Addressees().Rows())
            list.append(row.Nazwa);
        return list;
    };
    const QStringList before = names();
    ASSERT_TRUE(before.contains(u"Stefan Chmielewski"));
    // The first string matches a name already in the list; the second is expected to take its
    // place in the next run's list.
    m_app.Session().SetZmianaDanych({QStringLiteral("Stefan Chmielewski"),
                                     QStringLiteral("Jan Zastępca"), QStringLiteral("Polna 1"),
                                     QStringLiteral("95-100 Zgierz")});
    const QString csv = m_app.Project().FilePath(QStringLiteral("lista.csv"));
    Dialogs().QueueFile(csv);
    ASSERT_TRUE(window.aListaAdresatowExecute());
    EXPECT_TRUE(ReadAll(csv).contains("Stefan Chmielewski"));
    EXPECT_EQ(names(), before);

    window.Generate(kNotice);
    WaitForPreview();
    QStringList after = before;
    // The replacement keeps the row's position: the name at Stefan Chmielewski's index becomes Jan
    // Zastępca, and every other name stays where it was.
    after.replace(after.indexOf(u"Stefan Chmielewski"), QStringLiteral("Jan Zastępca"));
    EXPECT_EQ(names(), after) << "the next run's list has the replacement";
}

// Grabs the toolbar as an image and counts exactly white pixels along the row at y = 1; more than
// three quarters must be white, for example over 300 of a 400 px wide bar.
TEST_F(GenerateWindowTest, TheToolBarIsWhite) {
    Open(WriteProject(kNotice, kNotice));
    const QImage bar = Find<QToolBar>("ToolBar1")->grab().toImage();
    int white = 0;
    for (int x = 0; x < bar.width(); ++x)
        white += bar.pixelColor(x, 1) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, bar.width() * 3 / 4);
}

// "Otwórz RTF" on a desktop without a program for RTF files says so; the letters stay saved.
TEST_F(GenerateWindowTest, OpeningTheSavedFileWithoutAProgramForRtfSaysSo) {
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    QList<QUrl> asked;
    // The opener records each URL and returns false, which is the window's signal that no program
    // could open the file.
    window.SetFileOpener([&asked](const QUrl& url) {
        asked << url;
        return false;
    });
    window.Generate(kNotice);
    WaitForPreview();
    Find<QCheckBox>("cbxOtworzRTF")->setChecked(true);
    const QString saved = m_app.Project().FilePath(QStringLiteral("pisma.rtf"));
    Dialogs().QueueFile(saved);
    // mrOK answers the message saying the file could not be opened.
    Dialogs().QueueAnswer(mrOK);
    ASSERT_TRUE(window.aZapiszExecute());
    EXPECT_EQ(asked, QList<QUrl>{QUrl::fromLocalFile(saved)});
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.instruction, u"Nie można otworzyć pliku RTF");
    EXPECT_TRUE(Dialogs().shown[0].request.content.contains(QDir::toNativeSeparators(saved)));
    EXPECT_TRUE(QFileInfo::exists(saved));
    // The save succeeded even though opening failed, so the output counts as saved.
    EXPECT_FALSE(window.IsChanged());
}

// A name typed without an extension is saved as RTF; an edit typed into the preview after the
// save is a change again, so closing asks once more.
TEST_F(GenerateWindowTest, ASavedOutputGetsItsExtensionAndALaterEditAsksAgain) {
    // The save dialog is asked for the default suffix "rtf", so a name typed without an extension
    // is written as pisma.rtf and no file named pisma appears.
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    window.Generate(kNotice);
    WaitForPreview();
    Dialogs().QueueFile(m_app.Project().FilePath(QStringLiteral("pisma")));
    ASSERT_TRUE(window.aZapiszExecute());
    EXPECT_TRUE(QFileInfo::exists(m_app.Project().FilePath(QStringLiteral("pisma.rtf"))));
    EXPECT_FALSE(QFileInfo::exists(m_app.Project().FilePath(QStringLiteral("pisma"))));
    ASSERT_EQ(Dialogs().fileRequests.size(), 1u);
    EXPECT_EQ(Dialogs().fileRequests[0].defaultSuffix, u"rtf");
    EXPECT_FALSE(window.IsChanged());

    QTextCursor cursor(Find<QTextEdit>("RE1")->document());
    cursor.movePosition(QTextCursor::End);
    // Typing into the preview after the save marks the window changed again.
    cursor.insertText(QStringLiteral(" Dopisek"));
    EXPECT_TRUE(window.IsChanged());
    Dialogs().QueueAnswer(mrCancel);
    window.close();
    ASSERT_EQ(Dialogs().shown.size(), 1u);
    EXPECT_EQ(Dialogs().shown[0].request.content, u"Czy zapisać zmiany?");
    EXPECT_TRUE(window.isVisible());
    // The final No closes the window without saving, so nothing is left open for TearDown.
    Dialogs().QueueAnswer(mrNo);
    window.close();
}

// A word typed into a template in the template editor and saved is in the letters made next.
TEST_F(GenerateWindowTest, LettersCarryAnEditMadeInTheTemplateEditor) {
    // The template is opened in the editor's library, a word is typed at the start of the block
    // holding "ZAWIADOMIENIE", and the editor's own save action writes it before the run.
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    TForm_EdytorWzorow& editor = m_app.Windows().Form_EdytorWzorow();
    editor.show();
    ASSERT_TRUE(editor.Library().ChoosePath(kNotice));
    const QTextBlock title =
        editor.Document().TextDocument().find(QStringLiteral("ZAWIADOMIENIE")).block();
    ASSERT_TRUE(title.isValid());
    QTextCursor(title).insertText(QStringLiteral("Dopisekgeodety "));
    editor.Editing().Action(QStringLiteral("aZapisz"))->trigger();
    EXPECT_FALSE(editor.Document().IsModified());
    editor.close();
    EXPECT_FALSE(editor.isVisible());

    int letters = 0;
    // Keeps the last position reported, which the check takes as the number of letters made.
    QObject::connect(&window, &TForm_GenerujRTF::RunPosition, &window,
                     [&letters](int position) { letters = position; });
    window.Generate(kNotice);
    ASSERT_TRUE(window.IsGenerated());
    ASSERT_GT(letters, 0);
    // One occurrence per letter: for example, three positions need exactly three copies of the
    // word.
    EXPECT_EQ(window.Output().count("Dopisekgeodety"), letters) << "every letter carries it";
}

// An output saved without edits has the same bytes that kartolist-cli writes for the same project,
// template and date.
TEST_F(GenerateWindowTest, AnUneditedOutputIsSavedAsTheCommandLineMakesIt) {
    const QString cli = qEnvironmentVariable("KARTOLIST_CLI");
    if (cli.isEmpty())
        GTEST_SKIP() << "KARTOLIST_CLI is not set (run through ctest)";
    const QString project = WriteProject(kNotice, kNotice);
    TForm_GenerujRTF& window = Open(project);
    window.Generate(kNotice);
    WaitForPreview();
    const QString saved = m_app.Project().FilePath(QStringLiteral("window.rtf"));
    Dialogs().QueueFile(saved);
    ASSERT_TRUE(window.aZapiszExecute());

    const QByteArray expected =
        CliLetters(cli, project, kNotice, m_app.Project().FilePath(QStringLiteral("cli.rtf")));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(ReadAll(saved) == expected);
}

// An option changed through the session after the window was made reaches the next run.
TEST_F(GenerateWindowTest, TheNextRunUsesTheOptionsChangedMeanwhile) {
    // The options are changed through the session after the window exists, and the next run must
    // use the new place name.
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    GenerateSettings generate = m_app.Session().Generate();
    generate.Miejscowosc = QStringLiteral("Brzeziny Nowe");
    m_app.Session().SetGenerate(generate);
    window.Generate(kNotice);
    ASSERT_TRUE(window.IsGenerated());
    EXPECT_TRUE(window.Output().contains("Brzeziny Nowe"));
}

// The demo project as it is (examples/demo): for every template in use, the window saves the
// very bytes that kartolist-cli generate makes.
TEST_F(GenerateWindowTest, TheDemoProjectsLettersAreTheCommandLinesBytes) {
    // Repeats the CLI comparison for the demo project as shipped, once for each template it uses.
    const QString cli = qEnvironmentVariable("KARTOLIST_CLI");
    if (cli.isEmpty())
        GTEST_SKIP() << "KARTOLIST_CLI is not set (run through ctest)";
    const QString project = m_app.Project().WriteDemoProject();
    ASSERT_FALSE(project.isEmpty());
    TForm_GenerujRTF& window = Open(project);
    QStringList templates;
    // TemplatesInUse fills the list; an empty list would make the loop check nothing, so it is
    // asserted non-empty.
    m_app.Session().Document().Parcels().TemplatesInUse(templates);
    ASSERT_FALSE(templates.isEmpty());
    for (qsizetype i = 0; i < templates.size(); ++i) {
        const QString& reference = templates.at(i);
        SCOPED_TRACE(reference.toStdString());
        window.Generate(reference);
        WaitForPreview();
        // Separate window<i> and cli<i> files for each template, so one template's output never
        // overwrites another's.
        const QString saved = m_app.Project().FilePath(QStringLiteral("window%1.rtf").arg(i));
        Dialogs().QueueFile(saved);
        ASSERT_TRUE(window.aZapiszExecute());

        const QByteArray expected = CliLetters(
            cli, project, reference, m_app.Project().FilePath(QStringLiteral("cli%1.rtf").arg(i)));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(ReadAll(saved) == expected);
    }
}

// The edited preview is written through the rich-text bridge: LibreOffice prints the edit, and
// still every letter on a page of its own.
TEST_F(GenerateWindowTest, AnEditedOutputPrintsWithTheEditAndOneLetterPerPage) {
    // Saves an edited preview, converts it to PDF with LibreOffice, and checks the PDF's pages.
    KL_REQUIRE_LIBREOFFICE();
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    int letters = 0;
    QObject::connect(&window, &TForm_GenerujRTF::RunPosition, &window,
                     [&letters](int position) { letters = position; });
    window.Generate(kNotice);
    WaitForPreview();
    auto* re1 = Find<QTextEdit>("RE1");
    QTextCursor cursor(re1->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" Dopisekgeodety"));
    const QString saved = m_app.Project().FilePath(QStringLiteral("edited.rtf"));
    Dialogs().QueueFile(saved);
    ASSERT_TRUE(window.aZapiszExecute());
    // The saved bytes differ from Output(), the run's unedited RTF, which shows the edit was
    // written.
    EXPECT_NE(ReadAll(saved), window.Output());

    const QList<LibreOffice::Result> printed =
        LibreOffice::ConvertToPdf({saved}, m_app.Project().Home());
    ASSERT_EQ(printed.size(), 1);
    ASSERT_TRUE(printed[0].Ok()) << printed[0].error.toStdString();
    const QStringList pages = LibreOffice::PdfPageTexts(printed[0].output);
    // The demo settings attach the instruction after every letter (one page each) and add the
    // blank letter at the end.
    ASSERT_GT(letters, 0);
    // Two pages per letter: three positions, for example, must give six pages.
    EXPECT_EQ(pages.size(), 2 * letters);
    // WithoutBlanks is applied before searching, both here and in the loop.
    EXPECT_TRUE(LibreOffice::WithoutBlanks(pages.join(QString())).contains(u"Dopisekgeodety"));
    // Checks the first page of each pair (0, 2, 4, ...); page + 1 < size keeps each page inside a
    // complete pair.
    for (int page = 0; page + 1 < pages.size(); page += 2)
        EXPECT_TRUE(LibreOffice::WithoutBlanks(pages[page]).contains(u"ZAWIADOMIENIE"))
            << "page " << page + 1;
}

// The proposed name: the template without extension, "!" dropped, "\" and blanks as "_",
// then the work identifier as a valid file name.
TEST_F(GenerateWindowTest, TheSaveDialogProposesTheNameOfTemplateAndWork) {
    // Two cases. The first identifier's "/" is dropped, giving "GN.6640.122024". The second
    // template's "!" is dropped and its blank becomes "_", while the identifier's blank stays as
    // in "R 1".
    struct Case {
        QString reference;
        QString idRoboty;
        QString proposed;
    };
    // Creates a template whose name starts with "!" by copying the instruction template under the
    // new name.
    QDir(Home()).mkpath(QStringLiteral("Wzory"));
    QFile::copy(Home() + "Wzory/" + kInstruction, Home() + "Wzory/!Wzór pisma.rtf");
    for (const Case& c :
         {Case{kNotice, QStringLiteral("GN.6640.12/2024"),
               QStringLiteral("Podziały_Zawiadomienie_o_ustaleniu_granic_GN.6640.122024.rtf")},
          Case{QStringLiteral("!Wzór pisma.rtf"), QStringLiteral("R 1"),
               QStringLiteral("Wzór_pisma_R 1.rtf")}}) {
        SCOPED_TRACE(c.reference.toStdString());
        TForm_GenerujRTF& window = Open(WriteProject(c.reference, c.reference, c.idRoboty));
        window.Generate(c.reference);
        // An empty path cancels the save dialog: the save reports failure and the output stays
        // unsaved, but the proposed name has been recorded.
        Dialogs().QueueFile({});
        EXPECT_FALSE(window.aZapiszExecute());
        ASSERT_FALSE(Dialogs().fileRequests.empty());
        EXPECT_EQ(Dialogs().fileRequests.back().fileName, c.proposed);
        EXPECT_TRUE(Dialogs().fileRequests.back().save);
        EXPECT_TRUE(window.IsChanged());
        window.hide();
    }
}

// A project whose only parcel entry has no addressees still lets the window save an RTF document.
TEST_F(GenerateWindowTest, ARunWithoutAddresseesStillSavesADocument) {
    const QString path = m_app.Project().FilePath(QStringLiteral("p.ktl"));
    {
        // The IniFile lives in its own scope, which ends before Open reads the project file.
        IniFile project(path);
        project.WriteString(QStringLiteral("Dane"), QStringLiteral("PlikGML"),
                            DemoFolder() + QStringLiteral("/dane.gml"));
        project.WriteString(QStringLiteral("Dzialki"), QStringLiteral("D1"),
                            QStringLiteral("041408_2.0001.999¦¦") + kNotice);
    }
    TForm_GenerujRTF& window = Open(path);
    window.Generate(kNotice);
    EXPECT_TRUE(Enabled("aZapisz"));
    const QString saved = m_app.Project().FilePath(QStringLiteral("empty.rtf"));
    Dialogs().QueueFile(saved);
    ASSERT_TRUE(window.aZapiszExecute());
    EXPECT_TRUE(ReadAll(saved).startsWith("{\\rtf"));
}

// A template that left the library between the check and the run: the error is shown, the
// commands stay off until the window is shown again, and the window can still be closed.
TEST_F(GenerateWindowTest, ARunThatFailsLeavesTheCommandsOffUntilShownAgain) {
    // The template is deleted after the project was opened, so the run itself hits the error.
    TForm_GenerujRTF& window = Open(WriteProject(kInstruction, kInstruction));
    ASSERT_TRUE(QFile::remove(Home() + "Wzory/" + kInstruction));
    // Set just before the run, which is expected to show an error dialog.
    Dialogs().AcceptErrors(true);
    window.Generate(kInstruction);
    ASSERT_FALSE(Dialogs().shown.empty());
    EXPECT_EQ(Dialogs().shown.back().request.icon, TaskIcon::Error);
    // After the failure the window stays busy with its commands off; closing still works, and
    // showing it again clears the busy state.
    EXPECT_TRUE(window.IsBusy());
    EXPECT_FALSE(Enabled("aGeneruj"));
    EXPECT_FALSE(Enabled("aZapisz"));
    EXPECT_FALSE(Enabled("aOpcje"));
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_TRUE(Enabled("aGeneruj"));
    EXPECT_FALSE(window.IsBusy());
}

// Saving into a folder that does not exist shows an error and keeps the output marked unsaved.
TEST_F(GenerateWindowTest, AFailedWriteIsShownAndKeepsTheOutputUnsaved) {
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    window.Generate(kNotice);
    Dialogs().AcceptErrors(true);
    Dialogs().QueueFile(m_app.Project().FilePath(QStringLiteral("no-such-folder/out.rtf")));
    EXPECT_FALSE(window.aZapiszExecute());
    EXPECT_TRUE(window.IsChanged());
    ASSERT_FALSE(Dialogs().shown.empty());
    EXPECT_EQ(Dialogs().shown.back().request.icon, TaskIcon::Error);
}

TEST_F(GenerateWindowTest, OtworzRtfOpensTheSavedFileAndIsRemembered) {
    // opened records the URLs that the window asks to open.
    UrlRecorder opened;
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    window.Generate(kNotice);
    Find<QCheckBox>("cbxOtworzRTF")->setChecked(true);
    const QString saved = m_app.Project().FilePath(QStringLiteral("open.rtf"));
    Dialogs().QueueFile(saved);
    ASSERT_TRUE(window.aZapiszExecute());
    ASSERT_EQ(opened.opened.size(), 1);
    EXPECT_EQ(opened.opened[0], QUrl::fromLocalFile(saved));

    window.hide();
    // The window settings are written, the size and checkbox are then altered, and reading the
    // settings back must restore the written values.
    IniFile settings(Home() + "Kartolist.ini");
    window.resize(700, 500);
    window.WriteSettings(settings);
    window.resize(300, 300);
    Find<QCheckBox>("cbxOtworzRTF")->setChecked(false);
    window.ReadSettings(settings);
    EXPECT_EQ(window.size(), QSize(700, 500));
    EXPECT_TRUE(Find<QCheckBox>("cbxOtworzRTF")->isChecked());
}

// The options dialog is modal, so the check is queued with singleShot(0); it runs inside that
// dialog's event loop, reads the page shown, and cancels the dialog so that trigger() returns.
TEST_F(GenerateWindowTest, OpcjeOpensTheGenerationPageAndInstrukcjaThisWindowsHelp) {
    UrlRecorder opened;
    TForm_GenerujRTF& window = Open(WriteProject(kNotice, kNotice));
    QString page;
    QTimer::singleShot(0, &window, [&page, this] {
        auto* options = m_app.Main().findChild<TForm_Opcje*>();
        ASSERT_NE(options, nullptr);
        page = options->findChild<QStackedWidget*>(QStringLiteral("PageControl1"))
                   ->currentWidget()
                   ->objectName();
        options->btnAnulujClick();
    });
    Find<QAction>("aOpcje")->trigger();
    EXPECT_EQ(page, u"tsGenRTF");
    EXPECT_TRUE(Enabled("aOpcje"));

    Find<QAction>("aInstrukcja")->trigger();
    ASSERT_EQ(opened.opened.size(), 1);
    // The help command opens a single URL ending in this window's help page.
    EXPECT_TRUE(opened.opened[0].toString().endsWith(QStringLiteral("generujrtf.html")));
}

} // namespace
