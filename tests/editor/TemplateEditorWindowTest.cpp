#include "editor/Unit_EdytorWzorow.h"

#include "core/AppFolders.h"
#include "core/AppSession.h"
#include "editor/TemplateEditing.h"
#include "editor/TemplateLibraryPanel.h"
#include "editor/TemplateTextEdit.h"
#include "services/IniFile.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Rtf(const char* text) {
    return QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0\\fs22 ") +
           text + "\\par}";
}

// The editor window over a library of its own: Pisma\A.rtf, Pisma\B.rtf and C.rtf.
class TemplateEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        m_session = std::make_unique<AppSession>(AppFolders::UnderSettingsFolder(m_home.path()));
        ASSERT_TRUE(WriteBytes(Library("Pisma/A.rtf"), Rtf("Alfa")));
        ASSERT_TRUE(WriteBytes(Library("Pisma/B.rtf"), Rtf("Beta")));
        ASSERT_TRUE(WriteBytes(Library("C.rtf"), Rtf("Gamma")));
        m_window = std::make_unique<TForm_EdytorWzorow>(*m_session);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void TearDown() override {
        if (m_window->Document().IsModified())
            m_window->Document().Close();
        m_window.reset();
    }

    QString Library(const char* relative) const {
        return m_session->Folders().templates + QString::fromUtf8(relative);
    }

    TemplateLibraryPanel& Panel() { return m_window->Library(); }
    TemplateDocument& Document() { return m_window->Document(); }
    ScriptedDialogs& Dialogs() { return m_dialogs.Scripted(); }

    // Opens the file by selecting its tree item and types a word at its start.
    void OpenAndEdit(const QString& reference, const QString& word = QStringLiteral("Nowe ")) {
        ASSERT_TRUE(Panel().ChoosePath(reference));
        ASSERT_TRUE(Document().IsOpen());
        QTextCursor(&Document().TextDocument()).insertText(word);
        ASSERT_TRUE(Document().IsModified());
    }

    QString ShownText() const { return m_window->Document().TextDocument().toPlainText(); }

    ScriptedDialogsScope m_dialogs;
    QTemporaryDir m_home;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<TForm_EdytorWzorow> m_window;
};

TEST_F(TemplateEditorWindowTest, ShowsNothingOpenAndTheEmptyCaption) {
    EXPECT_FALSE(Document().IsOpen());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Edytor Wzorów Pism  -  []"));
    EXPECT_FALSE(m_window->Text().isEnabled());
}

// Selecting a file opens it; the caption names it relative to the library and gains its "*"
// with the first change.
TEST_F(TemplateEditorWindowTest, TheSelectedFileIsTheOpenTemplate) {
    ASSERT_TRUE(Panel().ChoosePath(QStringLiteral("Pisma\\A.rtf")));
    EXPECT_EQ(Document().Path(), Library("Pisma/A.rtf"));
    EXPECT_TRUE(ShownText().contains(QStringLiteral("Alfa")));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Edytor Wzorów Pism  -  [Pisma\\A.rtf]"));
    QTextCursor(&Document().TextDocument()).insertText(QStringLiteral("x"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("*Edytor Wzorów Pism  -  [Pisma\\A.rtf]"));

    Dialogs().QueueAnswer(mrNo);
    ASSERT_TRUE(Panel().ChoosePath(QStringLiteral("Pisma")));
    EXPECT_FALSE(Document().IsOpen()) << "a folder item shows nothing";
}

// The unsaved-changes question guards the selection: Cancel keeps the item and the edit, No
// opens the other item and leaves the file as it was, Yes saves first.
TEST_F(TemplateEditorWindowTest, TheQuestionGuardsEveryChangeOfTheSelection) {
    const QByteArray saved = ReadBytes(Library("Pisma/A.rtf"));
    struct Case {
        int answer;
        bool moves;
        bool fileChanged;
    };
    for (const Case& c :
         {Case{mrCancel, false, false}, Case{mrNo, true, false}, Case{mrYes, true, true}}) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(WriteBytes(Library("Pisma/A.rtf"), saved));
        OpenAndEdit(QStringLiteral("Pisma\\A.rtf"));
        Dialogs().QueueAnswer(c.answer);
        Panel().ChoosePath(QStringLiteral("C.rtf"));
        QCoreApplication::processEvents(); // the click's event ends
        ASSERT_FALSE(Dialogs().shown.empty());
        EXPECT_EQ(Dialogs().shown.back().request.content,
                  QStringLiteral("Czy zapisać zmiany w pliku?"));
        EXPECT_EQ(Dialogs().shown.back().request.instruction, QStringLiteral("Pisma\\A.rtf"));
        EXPECT_EQ(Document().Path(), c.moves ? Library("C.rtf") : Library("Pisma/A.rtf"));
        EXPECT_EQ(Panel().SelectedRelativePath(),
                  c.moves ? QStringLiteral("C.rtf") : QStringLiteral("Pisma\\A.rtf"));
        if (!c.moves) {
            EXPECT_TRUE(ShownText().startsWith(QStringLiteral("Nowe "))) << "the edit stays";
        }
        EXPECT_EQ(ReadBytes(Library("Pisma/A.rtf")) != saved, c.fileChanged);
        Dialogs().shown.clear();
        Panel().Reload(); // asks nothing: the edit left behind by Cancel goes
    }
}

// A save that fails stops what the question guarded: the edits are still on screen and the
// window stays open.
TEST_F(TemplateEditorWindowTest, AFailedSaveKeepsTheEditsAndTheWindow) {
    OpenAndEdit(QStringLiteral("Pisma\\A.rtf"));
    ASSERT_TRUE(QDir(Library("Pisma")).removeRecursively());
    Dialogs().QueueAnswer(mrYes);
    Dialogs().AcceptErrors(true);
    m_window->reject();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(Document().IsModified());
    EXPECT_TRUE(ShownText().startsWith(QStringLiteral("Nowe ")));

    Dialogs().QueueAnswer(mrCancel);
    m_window->close();
    EXPECT_TRUE(m_window->isVisible()) << "Cancel keeps the window open";
    Dialogs().QueueAnswer(mrNo);
    m_window->close();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_FALSE(Document().IsOpen());
}

// Another program writes the open template: the window asks to reload, and reloading shows
// what is on disk now. The window's own save asks nothing.
TEST_F(TemplateEditorWindowTest, AChangeOnDiskOffersToReload) {
    ASSERT_TRUE(Panel().ChoosePath(QStringLiteral("C.rtf")));
    QTextCursor(&Document().TextDocument()).insertText(QStringLiteral("Moje "));
    m_window->Editing().Action(QStringLiteral("aZapisz"))->trigger();
    EXPECT_FALSE(Document().IsModified());
    QTest::qWait(300);
    EXPECT_TRUE(Dialogs().shown.empty()) << "a save of our own is no outside change";

    Dialogs().QueueAnswer(mrCustomFirst);
    ASSERT_TRUE(WriteBytes(Library("C.rtf"), Rtf("Zmieniony gdzie indziej")));
    // The question waits for the window to be active; offscreen, the test asks for it.
    QTRY_VERIFY_WITH_TIMEOUT((m_window->CheckOutsideChange(), !Dialogs().shown.empty()), 5000);
    EXPECT_EQ(Dialogs().shown.front().request.customButtons, QStringLiteral("Przeładuj"));
    QTRY_VERIFY_WITH_TIMEOUT(ShownText().contains(QStringLiteral("Zmieniony")), 5000);
    EXPECT_EQ(Panel().SelectedRelativePath(), QStringLiteral("C.rtf"));
}

// A folder renamed above the open template takes the document along.
TEST_F(TemplateEditorWindowTest, TheOpenTemplateFollowsARenamedFolder) {
    ASSERT_TRUE(Panel().ChoosePath(QStringLiteral("Pisma\\A.rtf")));
    Q_EMIT Panel().PathChanged(Library("Pisma"), Library("Listy"));
    EXPECT_EQ(Document().Path(), Library("Listy/A.rtf"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Edytor Wzorów Pism  -  [Listy\\A.rtf]"));
}

TEST_F(TemplateEditorWindowTest, SettingsAreReadBackAndTheZoomIsClamped) {
    IniFile settings(m_home.filePath(QStringLiteral("test.ini")));
    const QString section = QStringLiteral("TForm_EdytorWzorow");
    settings.WriteInteger(section, QStringLiteral("Zoom"), 600);
    settings.WriteInteger(section, QStringLiteral("DrzewkoSzer"), 321);
    settings.WriteBool(section, QStringLiteral("ShowLines"), true);
    m_window->ReadSettings(settings);
    EXPECT_EQ(m_window->Text().Zoom(), 500);
    EXPECT_TRUE(Panel().ShowsLines());
    EXPECT_EQ(m_window->findChild<QSplitter*>(QStringLiteral("Splitter1"))->sizes().value(0), 321);

    IniFile written(m_home.filePath(QStringLiteral("written.ini")));
    m_window->WriteSettings(written);
    EXPECT_EQ(written.ReadInteger(section, QStringLiteral("Zoom"), 0), 500);
    EXPECT_EQ(written.ReadInteger(section, QStringLiteral("DrzewkoSzer"), 0), 321);
    EXPECT_TRUE(written.ReadBool(section, QStringLiteral("ShowLines"), false));
}

} // namespace
