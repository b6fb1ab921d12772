// The editor's and the preview's RTF <-> QTextDocument bridge beside the RTF engine's own parse
// of the same bytes: a template of about 500 KB, most of it a picture, and a 1,000-letter
// output made from a letter template by the engine's letter run. Figures and how to run:
// docs/rtf-fidelity.md.
#include "BenchRichTextInputs.h"
#include "richtext/RichTextExport.h"
#include "richtext/RichTextImport.h"
#include "rtf/RtfDocument.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
