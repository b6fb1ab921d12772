// The judge must be right before it judges the engine: these tests hold LibreOffice and the
// PDF readers to files whose pages and text are known.
#include "support/LibreOffice.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPolishPangram = "Zażółć gęślą jaźń.";

class LibreOfficeHarnessTest : public ::testing::Test {
protected:
    // This runs once per suite, so all three tests read the results of just two soffice calls.
    static void SetUpTestSuite() {
        // Without LibreOffice, s_work stays null and both result lists stay empty.
        if (!LibreOffice::Available())
            return;
        s_work = new QTemporaryDir;
        const QString data = TestPaths::Data() + QStringLiteral("rtf-lo/");
        // The three inputs are a good file, one that soffice cannot load, and one that does not
        // exist. The tests read the results by input order.
        s_pdf = LibreOffice::ConvertToPdf({data + QStringLiteral("two-pages.rtf"),
                                           data + QStringLiteral("unloadable.rtf"),
                                           data + QStringLiteral("no-such-file.rtf")},
                                          s_work->filePath(QStringLiteral("pdf")));
        // A second file of the same name must not overwrite the first one's output.
        const QString sameName = s_work->filePath(QStringLiteral("two-pages.rtf"));
        QFile file(sameName);
        if (file.open(QIODevice::WriteOnly))
            file.write("{\\rtf1\\ansi Other file\\par}");
        file.close();
        // The output filenames come from the input names, so two inputs named two-pages.rtf in one
        // call would land on the same output filename unless the harness keeps them apart.
        s_text = LibreOffice::ConvertToText({data + QStringLiteral("two-pages.rtf"), sameName},
                                            s_work->filePath(QStringLiteral("txt")));
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir removes every converted file with it.
        delete s_work;
        s_work = nullptr;
    }
    void SetUp() override { KL_REQUIRE_LIBREOFFICE(); }

    // This is a pointer so that the directory is made only when LibreOffice is available, and so
    // that it outlives each single test.
    static QTemporaryDir* s_work;
    static QList<LibreOffice::Result> s_pdf;
    static QList<LibreOffice::Result> s_text;
};

QTemporaryDir* LibreOfficeHarnessTest::s_work = nullptr;
QList<LibreOffice::Result> LibreOfficeHarnessTest::s_pdf;
QList<LibreOffice::Result> LibreOfficeHarnessTest::s_text;

TEST_F(LibreOfficeHarnessTest, PdfHasThePagesAndPolishTextOfTheRtf) {
    ASSERT_EQ(s_pdf.size(), 3);
    ASSERT_TRUE(s_pdf[0].Ok()) << s_pdf[0].error.toStdString();
    EXPECT_EQ(LibreOffice::PdfPageCount(s_pdf[0].output), 2);
    const QStringList pages = LibreOffice::PdfPageTexts(s_pdf[0].output);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].trimmed().toStdString(), "Strona pierwsza: " + kPolishPangram);
    EXPECT_EQ(pages[1].trimmed().toStdString(), "Strona druga: Łódź.");
}

TEST_F(LibreOfficeHarnessTest, FilesWithoutOutputSayWhy) {
    ASSERT_EQ(s_pdf.size(), 3);
    EXPECT_TRUE(s_pdf[1].output.isEmpty());
    EXPECT_EQ(s_pdf[1].error, QStringLiteral("soffice could not load the file"));
    EXPECT_TRUE(s_pdf[2].output.isEmpty());
    EXPECT_EQ(s_pdf[2].error, QStringLiteral("input file not found"));
    // A missing PDF gives a count of -1 rather than 0, which tells "unreadable" apart from "no
    // pages".
    EXPECT_EQ(LibreOffice::PdfPageCount(s_work->filePath(QStringLiteral("none.pdf"))), -1);
    EXPECT_TRUE(LibreOffice::PdfPageTexts(s_work->filePath(QStringLiteral("none.pdf"))).isEmpty());
}

TEST_F(LibreOfficeHarnessTest, TextOfFilesWithTheSameNameKeptApart) {
    ASSERT_EQ(s_text.size(), 2);
    ASSERT_TRUE(s_text[0].Ok()) << s_text[0].error.toStdString();
    ASSERT_TRUE(s_text[1].Ok()) << s_text[1].error.toStdString();
    // Distinct output paths are what keep the same-named inputs apart.
    EXPECT_NE(s_text[0].output, s_text[1].output);
    EXPECT_EQ(LibreOffice::ReadText(s_text[0].output).toStdString(),
              "Strona pierwsza: " + kPolishPangram + "\nStrona druga: Łódź.\n");
    EXPECT_EQ(LibreOffice::ReadText(s_text[1].output).toStdString(), "Other file\n");
}

} // namespace
