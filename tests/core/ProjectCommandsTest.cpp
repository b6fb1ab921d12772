/*
 * Tests drive ProjectCommands, which asks the user questions and then calls ProjectFile to read or
 * write the ProjectDocument, with every dialog answered from a script queued on
 * ScriptedDialogsScope before the call. The fixture members are built in declaration order: the
 * temporary folder, the dialog scope, the fake parcel source that feeds the document, the
 * recent-files list, ProjectFile over document and list, and the commands over document and file.
 * Reordering them would hand a constructor a reference to an object not yet built. Each test
 * queues answers or file names, runs one command, then checks its return value, the document's
 * modified flag and the recorded dialogs.
 */
#include "support/core/FakeParcelSource.h"

#include "core/ProjectCommands.h"
#include "core/ProjectDocument.h"
#include "core/ProjectFile.h"
#include "core/RecentFiles.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProjectCommandsTest : public ::testing::Test {
protected:
    // Declared first, so it exists when the document takes a path inside it and is destroyed last,
    // after everything that may write there.
    QTemporaryDir m_folder;
    ScriptedDialogsScope scope;
    FakeParcelSource source;
    ProjectDocument document{source, m_folder.filePath("Wzory")};
    RecentFiles recent;
    ProjectFile file{document, recent};
    ProjectCommands commands{document, file};
};

TEST_F(ProjectCommandsTest, TheUnsavedChangesQuestionDecidesWhetherTheCommandGoesOn) {
    // An unmodified document shows no dialog at all and lets the command go on.
    EXPECT_TRUE(commands.AskToSaveChanges()) << "no changes, no question";
    EXPECT_TRUE(scope.Scripted().shown.empty());

    struct Case {
        int answer;
        QString chosenFile; // for the save dialog that Yes opens; empty: cancelled
        bool goesOn;
        bool stillModified;
    };
    // Worked case: Yes with an empty file name makes the scripted save dialog return nothing, so
    // the save fails, AskToSaveChanges returns false and the modified flag stays set.
    const Case cases[] = {
        {mrNo, {}, true, true},
        {mrCancel, {}, false, true},
        {mrYes, {}, false, true}, // the save dialog cancelled: nothing saved, nothing dropped
        {mrYes, "zapisany", true, false},
    };
    for (const Case& c : cases) {
        // Each round starts from the new-document name and a modified flag, so the question is
        // always asked and the instruction checked below is the same every round.
        document.PlikProjektu = ProjectDocument::NewName();
        document.MarkModified();
        // Cleared so that the single-dialog check below counts only this round's question.
        scope.Scripted().shown.clear();
        scope.Scripted().QueueAnswer(c.answer);
        // Only Yes opens the save dialog, so only then is a file name queued; an empty QString
        // stands for the user cancelling it.
        if (c.answer == mrYes)
            scope.Scripted().QueueFile(c.chosenFile.isEmpty() ? QString()
                                                              : m_folder.filePath(c.chosenFile));
        EXPECT_EQ(commands.AskToSaveChanges(), c.goesOn) << c.answer;
        EXPECT_EQ(document.Zmiany(), c.stillModified) << c.answer;
        ASSERT_EQ(scope.Scripted().shown.size(), 1u);
        const TaskDialogRequest& asked = scope.Scripted().shown[0].request;
        EXPECT_EQ(asked.content, "Czy zapisać zmiany?");
        EXPECT_EQ(asked.instruction, "Nowy");
        EXPECT_EQ(asked.icon, TaskIcon::Question);
        EXPECT_EQ(asked.buttons, TaskButtons(tbYes | tbNo | tbCancel));
    }
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath("zapisany.ktl"))) << ".ktl is added";
}

TEST_F(ProjectCommandsTest, SaveWritesInPlaceOnlyWhenTheFileExists) {
    // The document still has the new-document name, so this first Save opens the save dialog and
    // takes p.ktl from the script.
    scope.Scripted().QueueFile(m_folder.filePath("p.ktl"));
    document.MarkModified();
    ASSERT_TRUE(commands.Save());
    ASSERT_EQ(scope.Scripted().fileRequests.size(), 1u);
    const FileDialogRequest& request = scope.Scripted().fileRequests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.fileName, "Nowy");
    EXPECT_EQ(request.filter, "Pliki KTL|*.ktl|Wszystkie pliki|*.*");

    // Now that p.ktl exists, the second Save writes there directly and no second file request is
    // recorded.
    document.MarkModified();
    ASSERT_TRUE(commands.Save());
    EXPECT_EQ(scope.Scripted().fileRequests.size(), 1u) << "no second dialog";
    EXPECT_FALSE(document.Zmiany());
}

// A document read from a file that is no project (a GML export given on the command line) is
// never written over as one: Save asks for a name, and a chosen file that holds something else
// is refused.
TEST_F(ProjectCommandsTest, AFileThatIsNoProjectIsNeverWrittenOverAsOne) {
    // XML text, which ProjectFileKindTest shows MayHoldProject refuses, so this file may not be
    // replaced by a project.
    const QByteArray gml = "<?xml version=\"1.0\"?>\n<gml:FeatureCollection/>\n";
    const QString gmlPath = m_folder.filePath("dane.gml");
    {
        QFile out(gmlPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(gml);
    }
    document.PlikProjektu = gmlPath;
    document.MarkModified();
    scope.Scripted().AcceptErrors(true);
    scope.Scripted().QueueFile(gmlPath); // the user picks it again in the save dialog
    // The dialog returns the GML path itself; Save refuses it with one message, the file's bytes
    // stay the same and the document stays modified.
    EXPECT_FALSE(commands.Save());
    ASSERT_EQ(scope.Scripted().fileRequests.size(), 1u) << "Save asked for a name";
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    EXPECT_TRUE(scope.Scripted().shown[0].request.content.contains(u"nie jest plikiem projektu"));
    QFile in(gmlPath);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), gml);
    EXPECT_TRUE(document.Zmiany());

    // A name without extension becomes a new praca.ktl, so this save goes through.
    scope.Scripted().QueueFile(m_folder.filePath("praca"));
    EXPECT_TRUE(commands.Save());
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath("praca.ktl")));
}

// Empty text, blank lines, a UTF-8 byte order mark or a comment before a section header are
// accepted; XML, RTF and a key with no section header before it are refused.
TEST(ProjectFileKindTest, OnlyEmptyOrIniTextMayBeReplacedByAProject) {
    QTemporaryDir folder;
    const struct {
        const char* bytes;
        bool mayHold;
    } cases[] = {
        {"", true},
        {"\r\n\r\n[Dane]\r\nPlikGML=a.gml\r\n", true},
        {"\xEF\xBB\xBF[Dane]\r\n", true},
        {"; komentarz\r\n[Dzialki]\r\n", true},
        {"<?xml version=\"1.0\"?><a/>", false},
        {"{\\rtf1 list}", false},
        {"PlikGML=a.gml", false},
    };
    for (const auto& c : cases) {
        // Every round writes the same path with Truncate, so each case sees only its own bytes;
        // closing flushes them before the check.
        const QString path = folder.filePath("p.ktl");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        EXPECT_EQ(ProjectFile::MayHoldProject(path), c.mayHold) << c.bytes;
    }
    // A file that does not exist is accepted, since there is nothing in it to lose.
    EXPECT_TRUE(ProjectFile::MayHoldProject(folder.filePath("nie-ma.ktl")));
}

TEST_F(ProjectCommandsTest, OpenReadsOnlyKtlFilesAndPointsGmlFilesElsewhere) {
    struct Case {
        QString path;
        QString html; // empty: the file is read
    };
    const QString ktlOnly =
        "Ta opcja służy do wczytywania plików <b>KTL</b> programu <b>Kartolist</b>.";
    // Projekt.KTL is never created in the folder, yet Open is expected to take its path; its
    // upper-case extension must count as KTL, while GML and other files get a message and are not
    // read.
    const Case cases[] = {
        {m_folder.filePath("Projekt.KTL"), {}},
        {m_folder.filePath("obreb.GML"),
         ktlOnly + "<br><br>Aby wybrać plik GML kliknij <b>Dokument</b> » <b>Plik GML</b>."},
        {m_folder.filePath("notatka.txt"), ktlOnly},
    };
    for (const Case& c : cases) {
        scope.Scripted().shown.clear();
        scope.Scripted().QueueFile(c.path);
        EXPECT_EQ(commands.Open(), c.html.isEmpty()) << c.path.toStdString();
        // A read file shows no message; a refused one shows exactly one, whose HTML is compared
        // whole.
        if (c.html.isEmpty()) {
            EXPECT_EQ(document.PlikProjektu, c.path);
            EXPECT_TRUE(scope.Scripted().shown.empty());
        } else {
            ASSERT_EQ(scope.Scripted().shown.size(), 1u);
            EXPECT_EQ(scope.Scripted().shown[0].html, c.html);
        }
    }
}

TEST_F(ProjectCommandsTest, NewWithAGmlFileThatIsNoXmlStillLeavesAnEmptyDocument) {
    scope.Scripted().AcceptErrors(true);
    // The fake source fails on this name, and the parcel added beforehand shows that New empties
    // the list even when the GML file cannot be read.
    source.brokenFile = "zepsuty.gml";
    document.Parcels().Add("146502_8.0005.1", "D", "", "");
    EXPECT_FALSE(commands.New("zepsuty.gml"));
    EXPECT_EQ(document.Parcels().EntryCount(), 0);
    EXPECT_FALSE(document.Zmiany());
    EXPECT_FALSE(document.Busy());
    ASSERT_EQ(scope.Scripted().shown.size(), 1u);
    EXPECT_EQ(scope.Scripted().shown[0].request.content, "Plik GML nie jest poprawnym XML.");
}

} // namespace
