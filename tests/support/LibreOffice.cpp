/*
 * Runs soffice and the poppler tools as child processes for tests. A conversion first marks
 * missing inputs and checks tools and fonts. It then splits the remaining inputs into batches with
 * distinct base names and runs one soffice call per batch, each with a temporary profile of its
 * own. Success is judged per input by the file that appeared. The PDF readers parse a tool's
 * standard output and give -1 or an empty list when the tool did not finish or exited non-zero.
 */
#include "support/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

namespace {

const QString kSoffice = QStringLiteral("soffice");
const QString kPdfInfo = QStringLiteral("pdfinfo");
const QString kPdfToText = QStringLiteral("pdftotext");
const QString kPdfImages = QStringLiteral("pdfimages");
const QString kPdfFonts = QStringLiteral("pdffonts");
const QString kFcMatch = QStringLiteral("fc-match");

// The fonts templates name, and the family with the same metrics that must stand in for each.
struct FontStandIn {
    const char* requested;
    const char* family;
    const char* package;
};
// fc-match must name exactly this family; a mismatch is reported with the package field, so the
// message says what to install.
constexpr FontStandIn kFontStandIns[] = {
    {"Arial", "Liberation Sans", "fonts-liberation2"},
    {"Times New Roman", "Liberation Serif", "fonts-liberation2"},
    {"Calibri", "Carlito", "fonts-crosextra-carlito"},
};

struct Target {
    QString filter;    // soffice --convert-to argument
    QString extension; // of the files it writes
};

struct ProcessOutput {
    bool started = false;
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QString log; // stdout and stderr together, for messages
};

// Allows 30 s to start and timeoutMs to finish; a program still running is killed, given 10 s
// more, and its output so far is still read. When the program is not on the PATH, findExecutable
// gives an empty path and only started=false comes back.
ProcessOutput RunTool(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    // The channels stay separate so out holds only standard output for parsing, while log adds
    // standard error after it.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStandardPaths::findExecutable(program), arguments);
    ProcessOutput result;
    result.started = process.waitForStarted(30'000);
    if (!result.started)
        return result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(10'000);
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.log = QString::fromUtf8(result.out + process.readAllStandardError());
    return result;
}

// Inputs split into groups whose base names differ, since soffice names its output after them.
QList<QList<int>> BatchesWithDistinctNames(const QStringList& paths) {
    // Each path goes to the first batch that lacks its base name, and a new batch opens when every
    // batch has it. Example: a/x.rtf, b/x.rtf, c/y.rtf, d/x.rtf give {0,2}, {1}, {3}, as indices
    // into paths.
    QList<QList<int>> batches;
    QList<QSet<QString>> namesInBatch;
    for (int i = 0; i < paths.size(); ++i) {
        const QString name = QFileInfo(paths[i]).completeBaseName();
        qsizetype batch = 0;
        while (batch < batches.size() && namesInBatch[batch].contains(name))
            ++batch;
        if (batch == batches.size()) {
            batches.append(QList<int>());
            namesInBatch.append(QSet<QString>());
        }
        batches[batch].append(i);
        namesInBatch[batch].insert(name);
    }
    return batches;
}

QString OutputPathFor(const QString& input, const QString& outDir, const Target& target) {
    // completeBaseName keeps everything before the last dot, so "report.v2.rtf" maps to
    // "report.v2.pdf".
    return QDir(outDir).filePath(QFileInfo(input).completeBaseName() + u'.' + target.extension);
}

// One soffice run serves a whole batch, so the reason comes from the run as a whole; the timeout
// shows in whole seconds, 135000 ms as 135 s.
QString WhyNoOutput(const ProcessOutput& run, int timeoutMs) {
    if (!run.started)
        return QStringLiteral("soffice did not start");
    if (!run.finished)
        return QStringLiteral("soffice did not finish within %1 s").arg(timeoutMs / 1000);
    // soffice names no file in its load errors; its "convert" line is missing for such a file.
    if (run.log.contains(QStringLiteral("could not be loaded")))
        return QStringLiteral("soffice could not load the file");
    return QStringLiteral("soffice wrote no output (exit code %1): %2")
        .arg(run.exitCode)
        .arg(run.log.trimmed());
}

// An empty or unreadable file counts as not written; a PDF target must also begin with the
// five-byte PDF header, while a text target needs only content.
bool LooksWritten(const QString& path, const Target& target) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    return target.extension != u"pdf" || file.read(5) == "%PDF-";
}

void ConvertBatch(const QStringList& paths, const QList<int>& batch, const QString& outDir,
                  const Target& target, QList<LibreOffice::Result>& results) {
    QStringList inputs;
    for (int index : batch) {
        // Old outputs are deleted first so a file left by an earlier run cannot pass LooksWritten.
        QFile::remove(OutputPathFor(paths[index], outDir, target));
        inputs.append(QFileInfo(paths[index]).absoluteFilePath());
    }
    // QTemporaryDir removes this profile when the function returns, after soffice has finished or
    // been killed.
    QTemporaryDir profile(QDir::tempPath() + QStringLiteral("/kl-lo-profile-XXXXXX"));
    const QStringList arguments = QStringList{QStringLiteral("--headless"),
                                              QStringLiteral("--norestore"),
                                              QStringLiteral("--nolockcheck"),
                                              QStringLiteral("-env:UserInstallation=") +
                                                  QUrl::fromLocalFile(profile.path()).toString(),
                                              QStringLiteral("--infilter=Rich Text Format"),
                                              QStringLiteral("--convert-to"),
                                              target.filter,
                                              QStringLiteral("--outdir"),
                                              QDir(outDir).absolutePath()} +
                                  inputs;
    // Three files give 120000 + 3 × 5000 = 135000 ms.
    const int timeoutMs = LibreOffice::TimeoutFor(int(inputs.size()));
    const ProcessOutput run = RunTool(kSoffice, arguments, timeoutMs);
    // Each index in the batch gets an output or an error, decided only by the file on disk,
    // whatever soffice's exit code.
    for (int index : batch) {
        LibreOffice::Result& result = results[index];
        const QString output = OutputPathFor(paths[index], outDir, target);
        if (LooksWritten(output, target))
            result.output = output;
        else
            result.error = WhyNoOutput(run, timeoutMs);
    }
}

QList<LibreOffice::Result> Convert(const QStringList& paths, const QString& outDir,
                                   const Target& target) {
    // One result per path, in order, with input filled; a path that is no regular file gets its
    // error here and joins no batch.
    QList<LibreOffice::Result> results(paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        results[i].input = paths[i];
        if (!QFileInfo(paths[i]).isFile())
            results[i].error = QStringLiteral("input file not found");
    }
    // Missing tools are reported first; FontProblem is asked only when all tools exist, since it
    // runs fc-match.
    const QString unusable = !LibreOffice::Available()
                                 ? QStringLiteral("missing ") + LibreOffice::MissingTools()
                                 : LibreOffice::FontProblem();
    if (!unusable.isEmpty()) {
        // Only results without an error take this reason, so "input file not found" stays on
        // missing inputs.
        for (LibreOffice::Result& result : results)
            if (result.Ok())
                result.error = unusable;
        return results;
    }
    QDir().mkpath(outDir);
    QStringList existing;
    QList<int> existingIndex;
    for (int i = 0; i < paths.size(); ++i)
        if (results[i].Ok()) {
            existing.append(paths[i]);
            existingIndex.append(i);
        }
    // Batch indices count only existing paths; existingIndex maps them back to positions in paths
    // and results.
    const QList<QList<int>> batches = BatchesWithDistinctNames(existing);
    for (qsizetype b = 0; b < batches.size(); ++b) {
        QList<int> original;
        for (int index : batches[b])
            original.append(existingIndex[index]);
        // The first batch writes into outDir itself; batch b writes into batch-(b+1), so the
        // second batch uses batch-2.
        const QString batchDir =
            b == 0 ? outDir : QDir(outDir).filePath(QStringLiteral("batch-%1").arg(b + 1));
        QDir().mkpath(batchDir);
        ConvertBatch(paths, original, batchDir, target, results);
    }
    return results;
}

} // namespace

bool LibreOffice::Available() {
    return MissingTools().isEmpty();
}

QString LibreOffice::MissingTools() {
    QStringList missing;
    for (const QString& tool : {kSoffice, kPdfInfo, kPdfToText, kPdfFonts, kFcMatch})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing.append(tool);
    return missing.join(QStringLiteral(", "));
}

QString LibreOffice::FontProblem() {
    // The lambda runs on the first call only; later calls return the cached text even if the
    // installed fonts change.
    static const QString problem = [] {
        QStringList wrong;
        for (const FontStandIn& font : kFontStandIns) {
            // The format "%{family[0]}" makes fc-match print only the first family name the
            // request resolves to.
            const ProcessOutput run = RunTool(kFcMatch,
                                              {QStringLiteral("-f"), QStringLiteral("%{family[0]}"),
                                               QString::fromLatin1(font.requested)},
                                              30'000);
            const QString family = QString::fromUtf8(run.out).trimmed();
            if (family != QLatin1String(font.family))
                wrong.append(QStringLiteral("%1 resolves to \"%2\", not %3 (%4)")
                                 .arg(font.requested, family, font.family, font.package));
        }
        if (wrong.isEmpty())
            return QString();
        return QStringLiteral("the fonts LibreOffice prints the letters with are not there: ") +
               wrong.join(QStringLiteral("; ")) + QStringLiteral("; run scripts/deps.sh");
    }();
    return problem;
}

QList<LibreOffice::Result> LibreOffice::ConvertToPdf(const QStringList& rtfPaths,
                                                     const QString& outDir) {
    return Convert(rtfPaths, outDir, {QStringLiteral("pdf:writer_pdf_Export"), "pdf"});
}

QList<LibreOffice::Result> LibreOffice::ConvertToText(const QStringList& rtfPaths,
                                                      const QString& outDir) {
    return Convert(rtfPaths, outDir, {QStringLiteral("txt:Text (encoded):UTF8,LF"), "txt"});
}

int LibreOffice::PdfPageCount(const QString& pdfPath) {
    const ProcessOutput run = RunTool(kPdfInfo, {pdfPath}, 60'000);
    if (!run.finished || run.exitCode != 0)
        return -1;
    // The multiline anchors find the "Pages:" line anywhere in pdfinfo's output; no such line
    // gives -1.
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pagesLine.match(QString::fromUtf8(run.out));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int LibreOffice::PdfPictureCount(const QString& pdfPath) {
    const ProcessOutput run = RunTool(kPdfImages, {QStringLiteral("-list"), pdfPath}, 60'000);
    if (!run.finished || run.exitCode != 0)
        return -1;
    int count = 0;
    const QList<QByteArray> lines = run.out.split('\n');
    // Two heading lines, then one line per picture; the third column is its kind.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> columns = lines[i].simplified().split(' ');
        // Lines with fewer than three columns, such as the empty last one, are skipped, as are
        // soft masks.
        if (columns.size() > 2 && columns[2] != "smask")
            ++count;
    }
    return count;
}

QStringList LibreOffice::PdfPageTexts(const QString& pdfPath, TextMode mode) {
    const int pages = PdfPageCount(pdfPath);
    if (pages < 0)
        return {};
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                          mode == TextMode::Raw ? QStringLiteral("-raw")
                                                : QStringLiteral("-layout")};
    arguments += QStringList{pdfPath, QStringLiteral("-")};
    const ProcessOutput run = RunTool(kPdfToText, arguments, 60'000);
    if (!run.finished || run.exitCode != 0)
        return {};
    // pdftotext ends every page with a form feed, an empty page included.
    QStringList texts = QString::fromUtf8(run.out).split(u'\f');
    // Three pages give four pieces, the last empty after the final form feed, and resize cuts them
    // to three; fewer pieces would be padded with empty strings.
    texts.resize(pages);
    return texts;
}

QStringList LibreOffice::PdfPageWords(const QString& pdfPath) {
    const ProcessOutput run =
        RunTool(kPdfToText, {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")}, 60'000);
    if (!run.finished || run.exitCode != 0)
        return {};
    // A match is either a page tag (captures 1 and 2) or a word (captures 3 to 6); yMax must be
    // present but is not kept.
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    const auto rounded = [](const QString& number) {
        // Rounds to one decimal place: "72.345" becomes "72.3".
        return QString::number(std::round(number.toDouble() * 10) / 10, 'f', 1);
    };
    QStringList pages;
    for (const QRegularExpressionMatch& match : item.globalMatch(QString::fromUtf8(run.out))) {
        // A page tag starts a new entry "WxH", and each word adds a line "xMin yMin xMax word";
        // words before any page tag are dropped.
        if (!match.captured(1).isEmpty()) {
            pages.append(rounded(match.captured(1)) + u'x' + rounded(match.captured(2)) + u'\n');
        } else if (!pages.isEmpty()) {
            pages.last() += rounded(match.captured(3)) + u' ' + rounded(match.captured(4)) + u' ' +
                            rounded(match.captured(5)) + u' ' + match.captured(6) + u'\n';
        }
    }
    return pages;
}

QStringList LibreOffice::PdfPageFonts(const QString& pdfPath, int page) {
    const QString number = QString::number(page);
    const ProcessOutput run = RunTool(
        kPdfFonts, {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdfPath}, 60'000);
    if (!run.finished || run.exitCode != 0)
        return {};
    // Two heading lines, then one line per font whose first column is its name.
    QStringList fonts;
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QString name = lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (name.isEmpty())
            continue;
        // Strips a six-character subset tag ending in "+", so "ABCDEF+Arial" becomes "Arial".
        if (name.size() > 7 && name[6] == u'+')
            name = name.mid(7);
        if (!fonts.contains(name))
            fonts.append(name);
    }
    fonts.sort();
    return fonts;
}

QString LibreOffice::WithoutBlanks(const QString& text) {
    QString squeezed;
    squeezed.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            squeezed.append(c);
    return squeezed;
}

QString LibreOffice::ReadText(const QString& textPath) {
    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Only a mark at the very start is removed.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

void LibreOffice::KeepFilesWhenAsked(QTemporaryDir& workFolder) {
    // Only whether the variable is set counts, not its value; an empty value also keeps the files.
    if (!qEnvironmentVariableIsSet("KARTOLIST_KEEP_LO_FILES"))
        return;
    workFolder.setAutoRemove(false);
    qInfo("LibreOffice test files kept in %s", qPrintable(workFolder.path()));
}

int LibreOffice::TimeoutFor(int fileCount) {
    // The first start with a fresh profile takes 10-20 s on a slow machine; big files a few
    // seconds each.
    return 120'000 + 5'000 * fileCount;
}
