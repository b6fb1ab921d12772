#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTemporaryDir;

// LibreOffice Writer as an outside judge of the RTF we write: converts RTF files to PDF or to
// plain text with soffice, and reads a PDF back with poppler's pdfinfo and pdftotext.
//
// Every soffice start costs seconds, so convert many files per call. Each call runs with a
// profile of its own in a temporary folder, so parallel test processes never meet.
class LibreOffice {
public:
    struct Result {
        QString input;  // the RTF file given
        QString output; // the converted file; empty when none was written
        QString error;  // why there is no output (soffice's own words when it gave any)
        bool Ok() const { return error.isEmpty(); }
    };

    // soffice, pdfinfo, pdftotext, pdffonts and fc-match are all found on the PATH.
    static bool Available();
    // What is missing, for a skip message; empty when everything is there.
    static QString MissingTools();
    // The tests compare printed lines, so they need the fonts the templates name in forms with
    // the same metrics: empty when Arial, Times New Roman and Calibri resolve to them, else
    // what resolves to what (computed once).
    static QString FontProblem();

    // Converts RTF files (read with the RTF filter, whatever their content) to PDF files in
    // outDir; one result per input, in input order. Inputs whose base names clash go to
    // separate soffice calls and sub-folders batch-2, batch-3 ..., because soffice names its
    // output after the input.
    static QList<Result> ConvertToPdf(const QStringList& rtfPaths, const QString& outDir);
    // The same to UTF-8 text (LibreOffice's own plain text: body only, one line per paragraph
    // and per table cell, no headers or footers).
    static QList<Result> ConvertToText(const QStringList& rtfPaths, const QString& outDir);

    // Page count from pdfinfo; -1 when the file cannot be read.
    static int PdfPageCount(const QString& pdfPath);
    // The pictures of a PDF as pdfimages lists them (soft masks not counted); -1 when the
    // file cannot be read or pdfimages is missing.
    static int PdfPictureCount(const QString& pdfPath);
    // How pdftotext gives a page's text: Raw keeps the order of the content and every hyphen
    // at a line's end (the default mode joins "00-" and "950" into "00950"); Layout keeps the
    // lines where they stand on the page.
    enum class TextMode { Raw, Layout };
    // The text of every page. Empty when the file cannot be read.
    static QStringList PdfPageTexts(const QString& pdfPath, TextMode mode = TextMode::Raw);
    // Each page as its size and the place of every word on it ("x y right word", points
    // rounded to a tenth): two pages that agree were laid out alike, in the same fonts and
    // sizes, with the same margins, headers and footers. Empty when the file cannot be read.
    static QStringList PdfPageWords(const QString& pdfPath);
    // The fonts embedded for one page (counted from 1), without subset prefixes, sorted.
    static QStringList PdfPageFonts(const QString& pdfPath, int page);
    // Printed text without any blank or line end, for finding a value however LibreOffice
    // broke the lines around it.
    static QString WithoutBlanks(const QString& text);
    // A UTF-8 text file as written by ConvertToText, without its byte order mark.
    static QString ReadText(const QString& textPath);

    // With KARTOLIST_KEEP_LO_FILES set, a test's work folder (the RTF made and the PDF printed)
    // stays after the test and its path is printed, for looking into a failure.
    static void KeepFilesWhenAsked(QTemporaryDir& workFolder);

    // How long one soffice call may take, in milliseconds, for a number of files.
    static int TimeoutFor(int fileCount);
};

// Skips the running test with a plain reason when LibreOffice or poppler is not installed
// (scripts/deps.sh installs both); fails it when the fonts are not those the printed lines
// were checked with, since every comparison of lines would then fail for no fault of ours.
#define KL_REQUIRE_LIBREOFFICE()                                                                   \
    do {                                                                                           \
        if (!LibreOffice::Available())                                                             \
            GTEST_SKIP() << "LibreOffice not usable (missing "                                     \
                         << LibreOffice::MissingTools().toStdString()                              \
                         << "); scripts/deps.sh installs it";                                      \
        if (!LibreOffice::FontProblem().isEmpty())                                                 \
            FAIL() << LibreOffice::FontProblem().toStdString();                                    \
    } while (false)
