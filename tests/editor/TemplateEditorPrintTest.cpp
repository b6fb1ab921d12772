#include "editor/TemplateDocument.h"

#include "support/LibreOffice.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

bool CopyFile(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

// A letter template as Word writes one (a header, a footer with the page number, a table with
// field markers, a picture), opened in the editor, one word typed, saved: LibreOffice prints
// it as before, with the word.
TEST(TemplateEditorPrintTest, AnEditedWordTemplatePrintsAsBeforeWithTheNewWord) {
    KL_REQUIRE_LIBREOFFICE();
    QTemporaryDir work;
    LibreOffice::KeepFilesWhenAsked(work);
    const QString fixture = TestPaths::Data() + QStringLiteral("editor/word_letter.rtf");
    // The same file name on both sides, so that everything printed from the name is alike.
    const QString original = work.filePath(QStringLiteral("original/Wzor.rtf"));
    const QString edited = work.filePath(QStringLiteral("edited/Wzor.rtf"));
    ASSERT_TRUE(CopyFile(fixture, original));
    ASSERT_TRUE(CopyFile(fixture, edited));

    TemplateDocument document;
    document.Open(edited);
    const QTextBlock greeting = document.TextDocument().find(QStringLiteral("Szanowni")).block();
    ASSERT_TRUE(greeting.isValid());
    QTextCursor cursor(greeting);
    cursor.insertText(QStringLiteral("Dopisekgeodety "));
    document.Save();

    const QList<LibreOffice::Result> printed =
        LibreOffice::ConvertToPdf({original, edited}, work.filePath(QStringLiteral("pdf")));
    ASSERT_EQ(printed.size(), 2);
    ASSERT_TRUE(printed[0].Ok()) << printed[0].error.toStdString();
    ASSERT_TRUE(printed[1].Ok()) << printed[1].error.toStdString();
    const QStringList before = LibreOffice::PdfPageTexts(printed[0].output);
    const QStringList after = LibreOffice::PdfPageTexts(printed[1].output);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(after.size(), before.size());
    for (const QString& page : after) {
        const QString text = LibreOffice::WithoutBlanks(page);
        EXPECT_TRUE(text.contains(u"NAGLOWEKBIURAGEODEZYJNEGO")) << page.toStdString();
        EXPECT_TRUE(text.contains(u"STOPKABIURAstrona")) << page.toStdString();
    }
    const QString first = LibreOffice::WithoutBlanks(after.value(0));
    EXPECT_TRUE(first.contains(u"DopisekgeodetySzanowniPaństwo")) << first.toStdString();
    EXPECT_TRUE(first.contains(u"«OBREB»") && first.contains(u"«DZIALKI.W»"));
    EXPECT_FALSE(LibreOffice::WithoutBlanks(before.value(0)).contains(u"Dopisekgeodety"));
    EXPECT_EQ(LibreOffice::PdfPictureCount(printed[1].output),
              LibreOffice::PdfPictureCount(printed[0].output));
    EXPECT_GT(LibreOffice::PdfPictureCount(printed[1].output), 0);
}

} // namespace
