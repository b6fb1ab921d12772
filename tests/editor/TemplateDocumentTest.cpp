/*
 * Tests how TemplateDocument opens, edits, saves, closes and renames a template, and how its
 * modified flag and caption follow those steps. The fixture class gives each test its own
 * temporary folder, together with helpers that copy test data into that folder and that open a
 * template and type into it; that edited state is what a failed operation must leave untouched.
 * Parameterised suites run one check over several templates, several kinds of edit, and several
 * ways of making Save or Open fail. QSignalSpy counts the Opened, ModifiedChanged and Closed
 * signals. Saved bytes are compared with what a read and write through RichTextImport and
 * RichTextExport makes of the same file.
 */
#include "editor/TemplateDocument.h"

#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "services/KError.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// These paths are relative to the test data folder, because Copy prefixes them with
// TestPaths::Data(); the two demo templates serve as fixtures in several suites.
const QString kDemo = QStringLiteral("../../examples/demo/Wzory/");
const QString kNotice = kDemo + QStringLiteral("Podziały/Zawiadomienie o ustaleniu granic.rtf");
const QString kInstruction = kDemo + QStringLiteral("Pouczenie.rtf");

// Gives an empty array when the file cannot be opened, so a missing file reads like an empty one;
// the template test checks for that case itself.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, so that a name such as Pisma/Wzór.rtf can be written into the
// fresh test folder; returns true only when every byte was written.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What `kartolist-cli resave` writes for the bytes: read and written as the editor does.
QByteArray Resaved(const QByteArray& bytes) {
    // Reading the bytes and writing them back through RichTextImport and RichTextExport gives the
    // reference for what Save must put on disk for a template that was not edited.
    return RichTextExport::Write(*RichTextImport::Read(bytes));
}

// Inserts through a cursor of its own on the underlying QTextDocument, at position 0 unless told
// otherwise, so the typed text starts the document; tests rely on this when they check with
// startsWith.
void Type(TemplateDocument& document, const QString& text, int at = 0) {
    QTextCursor cursor(&document.TextDocument());
    cursor.setPosition(at);
    cursor.insertText(text);
}

// The QTemporaryDir member is created for each test and removed with it, so a test's copies and
// blocking files never reach another test or the data folder.
class TemplateDocumentTest : public ::testing::Test {
protected:
    // A copy of a fixture (a path under tests/data) in the test's own folder.
    QString Copy(const QString& fixture, const QString& name = QStringLiteral("Wzór.rtf")) {
        // A fixture that cannot be read is written as an empty file; the EXPECT reports the
        // failure without stopping the test.
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(WriteBytes(path, ReadBytes(TestPaths::Data() + fixture)))
            << fixture.toStdString();
        return path;
    }

    // The demo instruction, open and edited: the state a failed operation must leave alone.
    QString OpenEdited(TemplateDocument& document) {
        // Copied under its own name, so a later Copy with the default name produces a different
        // file from the one left open.
        const QString path = Copy(kInstruction, QStringLiteral("Otwarty.rtf"));
        document.Open(path);
        Type(document, QStringLiteral("Zmiana "));
        EXPECT_TRUE(document.IsModified());
        return path;
    }

    QTemporaryDir m_dir;
};

// --- opening and saving a template that nobody edits ---

struct TemplateCase {
    const char* name;
    QString fixture; // under tests/data; empty for an empty file
    QString shownText;

    // Lets gtest print a case by its name instead of by its raw contents.
    friend void PrintTo(const TemplateCase& c, std::ostream* out) { *out << c.name; }
};

class OpenedTemplateTest : public TemplateDocumentTest,
                           public ::testing::WithParamInterface<TemplateCase> {};

// Whatever was open before, the template opens unmodified with nothing to undo, shows its
// text, and saving it writes exactly what `kartolist-cli resave` makes of the file (so nothing
// of the previous document leaks into it), which reads back to the same text and opens again
// without a change.
TEST_P(OpenedTemplateTest, OpensUnmodifiedAndSavesAsTheResave) {
    TemplateDocument document;
    OpenEdited(document);
    // The empty case has no fixture to copy, so its file is created here with no bytes in it.
    const QString path = GetParam().fixture.isEmpty() ? m_dir.filePath(QStringLiteral("Pusty.rtf"))
                                                      : Copy(GetParam().fixture);
    if (GetParam().fixture.isEmpty()) {
        ASSERT_TRUE(WriteBytes(path, {}));
    }
    const QByteArray original = ReadBytes(path);
    // ReadBytes also gives nothing for a missing file, so this check tells a missing fixture apart
    // from the deliberate empty_file case.
    ASSERT_EQ(original.isEmpty(), GetParam().fixture.isEmpty()) << "fixture missing";
    // The spies are attached after OpenEdited, so they see only what the second Open emits.
    QSignalSpy opened(&document, &TemplateDocument::Opened);
    QSignalSpy modified(&document, &TemplateDocument::ModifiedChanged);

    document.Open(path);

    EXPECT_TRUE(document.IsOpen());
    EXPECT_EQ(document.Path(), path);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.TextDocument().isModified());
    EXPECT_FALSE(document.TextDocument().isUndoAvailable());
    EXPECT_FALSE(document.TextDocument().isRedoAvailable());
    const QString text = document.TextDocument().toPlainText();
    if (GetParam().shownText.isEmpty())
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    else
        EXPECT_TRUE(text.contains(GetParam().shownText)) << text.toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), path);
    ASSERT_EQ(modified.size(), 1); // the previous document's changes were dropped
    EXPECT_FALSE(modified.at(0).at(0).toBool());

    document.Save();

    const QByteArray saved = ReadBytes(path);
    // The saved bytes must equal the resave of the original file, so anything left over from the
    // edited instruction would show up here as a difference.
    EXPECT_EQ(saved, Resaved(original));
    EXPECT_EQ(RichTextImport::Read(saved)->toPlainText(), text);
    EXPECT_FALSE(document.IsModified());
    // Saving a document that is not modified sends no ModifiedChanged, so the count stays at the
    // single signal from Open.
    EXPECT_EQ(modified.size(), 1);

    // Opened again, unmodified: reading the file is no change of the user's.
    document.Open(path);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(modified.size(), 1);
    EXPECT_FALSE(document.IsModified());
}

// The last argument names each instantiation after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Templates, OpenedTemplateTest,
    ::testing::Values(TemplateCase{"demo_notice", kNotice, QStringLiteral("ZAWIADOMIENIE")},
                      TemplateCase{"demo_instruction", kInstruction, QStringLiteral("POUCZENIE")},
                      TemplateCase{"cp1250_with_header_and_table",
                                   QStringLiteral("rtf/letter_cp1250.rtf"),
                                   QStringLiteral("Robota «IDROBOTY»: zajęcia «GODZ».")},
                      TemplateCase{"plain_text", QStringLiteral("rtf/letter_utf8.txt"),
                                   QStringLiteral("Pan «NAZWA»\nŻółw")},
                      TemplateCase{"empty_file", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- edits ---

struct EditCase {
    const char* name;
    std::function<void(QTextCursor&)> edit;

    friend void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }
};

class EditTest : public TemplateDocumentTest, public ::testing::WithParamInterface<EditCase> {};

// Every change of text or formatting sets the flag, announced once however many follow, and
// the caption then begins with "*".
TEST_P(EditTest, SetsModifiedOnce) {
    TemplateDocument document;
    document.Open(Copy(kNotice));
    QSignalSpy modified(&document, &TemplateDocument::ModifiedChanged);

    QTextCursor cursor(&document.TextDocument());
    cursor.setPosition(5);
    // The edit block makes the parameterised edit a single undo step. The typing that follows is a
    // second change, and it must not send the signal again.
    cursor.beginEditBlock();
    GetParam().edit(cursor);
    cursor.endEditBlock();
    EXPECT_TRUE(document.IsModified());
    Type(document, QStringLiteral("więcej"));

    // Two separate changes were made, yet only one signal arrives, carrying true.
    ASSERT_EQ(modified.size(), 1);
    EXPECT_TRUE(modified.at(0).at(0).toBool());
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.Caption(m_dir.path()).startsWith(u"*Edytor Wzorów Pism"));
    EXPECT_TRUE(document.TextDocument().isUndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditTest,
    ::testing::Values(EditCase{"typing",
                               [](QTextCursor& cursor) { cursor.insertText(QStringLiteral("ą")); }},
                      EditCase{"deleting", [](QTextCursor& cursor) { cursor.deleteChar(); }},
                      EditCase{"new_paragraph", [](QTextCursor& cursor) { cursor.insertBlock(); }},
                      EditCase{"bold",
                               [](QTextCursor& cursor) {
                                   // Extends the selection from position 5 to the start of the
                                   // next word, so the bold is applied to that stretch of text.
                                   cursor.movePosition(QTextCursor::NextWord,
                                                       QTextCursor::KeepAnchor);
                                   QTextCharFormat bold;
                                   bold.setFontWeight(QFont::Bold);
                                   cursor.mergeCharFormat(bold);
                               }},
                      EditCase{"centred",
                               [](QTextCursor& cursor) {
                                   QTextBlockFormat centred;
                                   centred.setAlignment(Qt::AlignHCenter);
                                   cursor.mergeBlockFormat(centred);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo back to the opened text puts the QTextDocument's own mark back, but the flag stays set
// until a save; a redo past the saved state sets it again.
TEST_F(TemplateDocumentTest, UndoKeepsModifiedUntilSavedAndRedoPastTheSaveSetsIt) {
    TemplateDocument document;
    document.Open(Copy(kNotice));
    const QString opened = document.TextDocument().toPlainText();
    Type(document, QStringLiteral("Zmiana "));

    // Undoing the typing returns the QTextDocument to its opened state and clears its own modified
    // mark. TemplateDocument's flag does not follow that mark and stays set.
    document.TextDocument().undo();
    EXPECT_EQ(document.TextDocument().toPlainText(), opened);
    EXPECT_FALSE(document.TextDocument().isModified());
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.Caption(m_dir.path()).startsWith(u'*'));

    // After the save, the undone text is the saved state, so redoing the typing counts as a change
    // from it.
    document.Save();
    EXPECT_FALSE(document.IsModified());
    // Attached after the save, so the spy counts only the signal caused by the redo.
    QSignalSpy modified(&document, &TemplateDocument::ModifiedChanged);
    document.TextDocument().redo();
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(modified.size(), 1);
}

TEST_F(TemplateDocumentTest, SaveWritesTheEditsAndClearsModified) {
    TemplateDocument document;
    const QString path = OpenEdited(document);
    QSignalSpy modified(&document, &TemplateDocument::ModifiedChanged);

    document.Save();

    const QByteArray saved = ReadBytes(path);
    // The RTF header shows that the edited text was written out as RTF.
    EXPECT_TRUE(saved.startsWith("{\\rtf1"));
    EXPECT_EQ(RichTextImport::Read(saved)->toPlainText(), document.TextDocument().toPlainText());
    EXPECT_TRUE(document.TextDocument().toPlainText().startsWith(u"Zmiana "));
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.TextDocument().isModified());
    // The single ModifiedChanged, carrying false, comes from the save clearing the flag.
    ASSERT_EQ(modified.size(), 1);
    EXPECT_FALSE(modified.at(0).at(0).toBool());
    // Once saved, the caption loses its leading * mark.
    EXPECT_TRUE(document.Caption(m_dir.path()).startsWith(u"Edytor Wzorów Pism"));
}

// --- failures leave everything as it was ---

struct SaveFailureCase {
    const char* name;
    // Puts something in the way of the template at path; gives the path that must stay as it is.
    std::function<QString(const QString& path)> block;
    // Whether the blocking path is a folder; checked afterwards to show that the save did not
    // replace it.
    bool blockedIsFolder;

    friend void PrintTo(const SaveFailureCase& c, std::ostream* out) { *out << c.name; }
};

class SaveFailureTest : public TemplateDocumentTest,
                        public ::testing::WithParamInterface<SaveFailureCase> {};

// Root may write anywhere, so the ways used are ones no permission decides.
TEST_P(SaveFailureTest, KeepsModifiedAndWhatIsOnDisk) {
    TemplateDocument document;
    // Placed in a subfolder so that parent_is_a_file can replace that folder with a file without
    // touching the test's own folder.
    document.Open(Copy(kNotice, QStringLiteral("Pisma/Wzór.rtf")));
    Type(document, QStringLiteral("Zmiana "));
    const QString blocked = GetParam().block(document.Path());
    // Records what is at the blocking path before the save, to compare with after the failed save.
    const QByteArray blockedBytes = ReadBytes(blocked);
    // Attached after the typing, so a failed save must emit nothing at all.
    QSignalSpy modified(&document, &TemplateDocument::ModifiedChanged);

    // A save that returns normally fails the test; the KError it throws must name the template's
    // path.
    try {
        document.Save();
        ADD_FAILURE() << "saved";
    } catch (const KError& error) {
        EXPECT_TRUE(error.Message().contains(document.Path())) << error.what();
    }

    // The failed save must leave the flag, the caption's * mark and the edited text exactly as
    // they were.
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.Caption(m_dir.path()).startsWith(u'*'));
    EXPECT_TRUE(modified.isEmpty());
    EXPECT_TRUE(document.TextDocument().toPlainText().startsWith(u"Zmiana "));
    EXPECT_EQ(QFileInfo(blocked).isDir(), GetParam().blockedIsFolder);
    EXPECT_EQ(ReadBytes(blocked), blockedBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Blocked, SaveFailureTest,
    ::testing::Values(SaveFailureCase{"folder_in_its_place",
                                      [](const QString& path) {
                                          // The template file is replaced by a folder that holds
                                          // another folder, so its path is taken by a directory
                                          // that is not empty.
                                          QFile::remove(path);
                                          QDir().mkpath(path + QStringLiteral("/w środku"));
                                          return path;
                                      },
                                      true},
                      SaveFailureCase{"parent_is_a_file",
                                      [](const QString& path) {
                                          // The template's folder is removed with everything in
                                          // it, and a file takes its name, so nothing can be
                                          // created beneath that path.
                                          const QString parent = QFileInfo(path).absolutePath();
                                          QDir(parent).removeRecursively();
                                          WriteBytes(parent, "to jest plik");
                                          return parent;
                                      },
                                      false}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpenFailureCase {
    const char* name;
    QByteArray bytes; // the file's content; none for a missing file
    bool folder = false;

    friend void PrintTo(const OpenFailureCase& c, std::ostream* out) { *out << c.name; }
};

class OpenFailureTest : public TemplateDocumentTest,
                        public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(OpenFailureTest, KeepsThePreviousDocument) {
    TemplateDocument document;
    const QString previous = OpenEdited(document);
    const QString text = document.TextDocument().toPlainText();
    const QString path = m_dir.filePath(QStringLiteral("Zły wzór.rtf"));
    // A null QByteArray marks the missing case, where nothing is created; otherwise a folder or
    // the given bytes are placed at the path.
    if (GetParam().folder) {
        ASSERT_TRUE(QDir().mkpath(path));
    } else if (!GetParam().bytes.isNull()) {
        ASSERT_TRUE(WriteBytes(path, GetParam().bytes));
    }
    QSignalSpy opened(&document, &TemplateDocument::Opened);
    QSignalSpy modified(&document, &TemplateDocument::ModifiedChanged);

    // Open must throw a KError whose message names the bad path.
    try {
        document.Open(path);
        ADD_FAILURE() << "opened";
    } catch (const KError& error) {
        EXPECT_TRUE(error.Message().contains(path)) << error.what();
    }

    // The previous template stays open with its path, its edited text, its undo history and its
    // modified flag, and no signal is sent.
    EXPECT_EQ(document.Path(), previous);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.TextDocument().toPlainText(), text);
    EXPECT_TRUE(document.TextDocument().isUndoAvailable());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(modified.isEmpty());
}

// A default QByteArray stands for the missing file. The other byte cases are built with explicit
// lengths, so the zero bytes inside them are kept rather than ending the data; this includes the
// NUL in the text case.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureTest,
    ::testing::Values(OpenFailureCase{"missing", {}}, OpenFailureCase{"folder", {}, true},
                      OpenFailureCase{"docx_named_rtf",
                                      QByteArray("PK\x03\x04\x14\x00\x06\x00", 8)},
                      OpenFailureCase{"text_with_a_nul_byte", QByteArray("Pan \0 Kowalski", 14)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- close, caption, rename ---

TEST_F(TemplateDocumentTest, CloseEmptiesTheDocumentAndForgetsItsChanges) {
    TemplateDocument document;
    OpenEdited(document);
    QSignalSpy closed(&document, &TemplateDocument::Closed);
    QSignalSpy modified(&document, &TemplateDocument::ModifiedChanged);

    document.Close();

    EXPECT_FALSE(document.IsOpen());
    EXPECT_TRUE(document.Path().isEmpty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.TextDocument().isEmpty());
    EXPECT_FALSE(document.TextDocument().isUndoAvailable());
    EXPECT_EQ(closed.size(), 1);
    // Closing drops the edits, so the flag falls to false with a single signal.
    ASSERT_EQ(modified.size(), 1);
    EXPECT_FALSE(modified.at(0).at(0).toBool());
    // With nothing open, the brackets in the caption are empty.
    EXPECT_EQ(document.Caption(m_dir.path()), u"Edytor Wzorów Pism  -  []");
    // Nothing is open, so nothing can be changed or saved.
    Type(document, QStringLiteral("x"));
    EXPECT_FALSE(document.IsModified());
    EXPECT_THROW(document.Save(), KError);
}

TEST_F(TemplateDocumentTest, CaptionShowsThePathInTheLibraryAndTheModifiedMark) {
    TemplateDocument document;
    const QString library = m_dir.filePath(QStringLiteral("Wzory"));
    document.Open(Copy(kNotice, QStringLiteral("Wzory/Podziały/Zawiadomienie.rtf")));
    const QString caption = QStringLiteral("Edytor Wzorów Pism  -  [Podziały\\Zawiadomienie.rtf]");

    // The library path gives the same caption with or without a trailing slash, and the part of
    // the path inside the library is shown with backslashes.
    EXPECT_EQ(document.Caption(library), caption);
    EXPECT_EQ(document.Caption(library + u'/'), caption);
    EXPECT_EQ(document.RelativePath(library), u"Podziały\\Zawiadomienie.rtf");
    Type(document, QStringLiteral("x"));
    // An edit only adds the * mark in front of the same caption.
    EXPECT_EQ(document.Caption(library), u'*' + caption);
}

// A rename of the open template on disk keeps it open and modified; the save goes to the new
// name.
TEST_F(TemplateDocumentTest, RenamedTemplateSavesUnderItsNewPath) {
    TemplateDocument document;
    const QString oldPath = OpenEdited(document);
    const QString newPath = m_dir.filePath(QStringLiteral("Nowa nazwa.rtf"));
    // The file is moved outside TemplateDocument; SetPath only tells the document its new name.
    ASSERT_TRUE(QFile::rename(oldPath, newPath));

    // SetPath keeps the text and the modified flag. The save that follows writes to the new path
    // and does not recreate the old file.
    document.SetPath(newPath);
    EXPECT_EQ(document.Path(), newPath);
    EXPECT_TRUE(document.IsModified());
    document.Save();

    EXPECT_FALSE(QFileInfo::exists(oldPath));
    EXPECT_EQ(RichTextImport::Read(ReadBytes(newPath))->toPlainText(),
              document.TextDocument().toPlainText());
}

} // namespace
