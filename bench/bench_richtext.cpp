// The editor's and the preview's RTF <-> QTextDocument bridge beside the RTF engine's own parse
// of the same bytes: a template of about 500 KB, most of it a picture, and a 1,000-letter
// output made from a letter template by the engine's letter run. Figures and how to run:
// docs/rtf-fidelity.md.
#include "BenchRichTextInputs.h"
#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "rtf/RtfDocument.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using BenchRichTextInputs::Body;
using BenchRichTextInputs::Header;
using BenchRichTextInputs::LetterOutput;

// A PNG-tagged picture of pseudo-random hex, as word processors embed a logo.
QByteArray Picture(qsizetype hexBytes) {
    QByteArray picture = "{\\pict\\pngblip\\picw2000\\pich600\\picwgoal2835\\pichgoal850\r\n";
    quint32 state = 12345;
    static const char digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < hexBytes; ++i) {
        state = state * 1103515245u + 12345u;
        picture.append(digits[(state >> 16) & 15]);
        if (i % 128 == 127)
            picture.append("\r\n");
    }
    return picture + "}\\par\r\n";
}

QByteArray LargeTemplate() {
    static const QByteArray bytes =
        Header() + "\\pard\\plain\\qc " + Picture(450'000) + Body(80) + "}";
    return bytes;
}

const QByteArray& Input(const benchmark::State& state) {
    static const QByteArray large = LargeTemplate();
    static const QByteArray letters = LetterOutput();
    return state.range(0) == 0 ? large : letters;
}

void Label(benchmark::State& state) {
    const QByteArray& bytes = Input(state);
    state.SetLabel(state.range(0) == 0 ? "500 KB template with a picture" : "1,000-letter output");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
    state.counters["input_KB"] = double(bytes.size()) / 1000.0;
}

// The engine's own reading of the bytes: tokens and the decoded text.
void BM_EngineParse(benchmark::State& state) {
    const QByteArray& bytes = Input(state);
    for (auto _ : state) {
        const RtfDocument document = RtfDocument::Parse(bytes);
        benchmark::DoNotOptimize(document.TextView().text.size());
    }
    Label(state);
}

void BM_Import(benchmark::State& state) {
    const QByteArray& bytes = Input(state);
    for (auto _ : state) {
        const std::unique_ptr<QTextDocument> document = RichTextImport::Read(bytes);
        benchmark::DoNotOptimize(document->characterCount());
    }
    Label(state);
}

void BM_Export(benchmark::State& state) {
    const std::unique_ptr<QTextDocument> document = RichTextImport::Read(Input(state));
    for (auto _ : state) {
        const QByteArray bytes = RichTextExport::Write(*document);
        benchmark::DoNotOptimize(bytes.size());
    }
    Label(state);
}

// What the preview does before it shows anything: import, then lay the document out.
void BM_ImportAndLayout(benchmark::State& state) {
    const QByteArray& bytes = Input(state);
    for (auto _ : state) {
        const std::unique_ptr<QTextDocument> document = RichTextImport::Read(bytes);
        document->setTextWidth(700);
        benchmark::DoNotOptimize(document->size().height());
    }
    Label(state);
}

BENCHMARK(BM_EngineParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAndLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// `--write-letter-output FILE` writes the 1,000-letter output; `--import FILE` imports a file
// once as the editor opens it, and `--parse FILE` gives it the engine's own parse (tokens and
// decoded text), so that /usr/bin/time -v can set each beside `kartolist-cli resave` of the
// same file (docs/performance.md).
int RunOnce(const QString& mode, const QString& path) {
    QFile file(path);
    if (mode == u"--write-letter-output")
        return file.open(QIODevice::WriteOnly) && file.write(LetterOutput()) > 0 ? 0 : 1;
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    if (mode == u"--parse") {
        const RtfDocument document = RtfDocument::FromTemplateBytes(bytes);
        std::printf("%lld characters\n", qlonglong(document.TextView().text.size()));
        return 0;
    }
    const std::unique_ptr<QTextDocument> document = RichTextImport::Read(bytes);
    std::printf("%d characters\n", document->characterCount());
    return 0;
}

// What Qt's text document itself costs for the shapes of the hostile files, built by Qt's
// cheapest means and without the import: `--qt-paragraphs N` sets N empty paragraphs as plain
// text, `--qt-table ROWS` inserts a table of ROWS rows of two short cells. Set beside
// `--import` of the same content, it shows what the document model needs whoever fills it.
int RunQtDocument(const QByteArray& mode, int count) {
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    if (mode == "--qt-paragraphs") {
        document.setPlainText(QString(count, QChar(u'\n')));
    } else {
        QTextTable* table = QTextCursor(&document).insertTable(count, 2);
        for (int row = 0; row < count; ++row) {
            table->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("r") +
                                                                   QString::number(row));
            table->cellAt(row, 1).firstCursorPosition().insertText(QStringLiteral("c") +
                                                                   QString::number(row));
        }
    }
    std::printf("%d paragraphs\n", document.blockCount());
    return 0;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && (QByteArray(argv[1]) == "--write-letter-output" ||
                      QByteArray(argv[1]) == "--import" || QByteArray(argv[1]) == "--parse"))
        return RunOnce(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (argc == 3 &&
        (QByteArray(argv[1]) == "--qt-paragraphs" || QByteArray(argv[1]) == "--qt-table"))
        return RunQtDocument(argv[1], std::max(1, std::atoi(argv[2])));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
