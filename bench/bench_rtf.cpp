// Letter run speed of the RTF engine: a template is filled (13 field markers, page break
// before) and appended to one output, letter after letter, for templates of about 5 KB,
// 50 KB and 500 KB (the last one mostly an embedded picture). The baseline appends the same
// number of bytes by plain copying. Figures and how to run: docs/performance.md.
#include "letters/LetterFields.h"
#include "rtf/RtfDocument.h"
#include "rtf/RtfOutputBuilder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <utility>

namespace {

// The start of a template as Word writes it: tables of fonts, colours and styles, page setup,
// a page header and footer.
QByteArray TemplateHeader() {
    return QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0\\deflang1045"
        "{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2 Times New Roman;}"
        "{\\f1\\fswiss\\fcharset238\\fprq2 Arial;}{\\f2\\fswiss\\fcharset238\\fprq2 Calibri;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red31\\green56\\blue100;\\red192\\green0\\blue0;}\r\n"
        "{\\stylesheet{\\ql\\sa160\\sl259\\slmult1\\f2\\fs22\\lang1045 \\snext0 Normal;}"
        "{\\s1\\qc\\sb240\\sa120\\keepn\\b\\f1\\fs28 \\sbasedon0\\snext0 heading 1;}"
        "{\\s15\\ql\\tqc\\tx4536\\tqr\\tx9072\\f2\\fs22 \\sbasedon0\\snext15 header;}}\r\n"
        "{\\info{\\title Zawiadomienie}{\\author Geodeta}}\r\n"
        "\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1417\\widowctrl\r\n"
        "\\sectd{\\header\\pard\\plain\\s15\\qc\\f1\\fs18\\cf2 Pracownia Geodezyjna "
        "\\'84Miernik\\'94\\par}{\\footer\\pard\\plain\\s15\\qc\\f2\\fs16 ul. Kr\\'f3tka 1, "
        "90-001 \\'a3\\'f3d\\'9f\\par}\r\n");
}

// The letter's paragraphs with all thirteen markers, one of them split by formatting.
QByteArray TemplateMarkers() {
    return QByteArrayLiteral(
        "\\pard\\plain\\qr\\f2\\fs22 \\'abMIEJSCOWOSC\\'bb, dnia \\'abDNIA\\'bb\\par\r\n"
        "\\pard\\plain\\li4536\\f2\\fs22{\\b \\'abNA}{\\b\\i ZWA\\'bb}\\par\r\n"
        "\\'abADRES1\\'bb\\line \\'abADRES2\\'bb\\par\r\n"
        "\\pard\\plain\\s1\\qc\\sb240\\sa120\\keepn\\b\\f1\\fs28 ZAWIADOMIENIE\\par\r\n"
        "\\pard\\plain\\qj\\fi567\\f2\\fs22 Zawiadamiam, \\'bfe w dniu \\'abDATA\\'bb o godz. "
        "\\'abGODZ\\'bb odb\\'eadzie si\\'ea ustalenie granic dzia\\'b3ek \\cf3\\'abDZIALKI.W"
        "\\'bb\\cf0  w obr\\'eabie \\'abOBREB\\'bb (dzielone \\'abDZIALKI.D\\'bb, s\\'b9siednie "
        "\\'abDZIALKI.S\\'bb, KW \\'abNRUMERKW\\'bb), sprawa \\'abIDROBOTY\\'bb.\\par\r\n");
}

QByteArray FillerParagraph(int number) {
    return QByteArrayLiteral("\\pard\\plain\\qj\\sa120\\f2\\fs22 Pouczenie ") +
           QByteArray::number(number) +
           QByteArrayLiteral(
               ". Stawienie si\\'ea stron nie jest obowi\\'b9zkowe; nieobecno\\'9c\\'e6 nie "
               "wstrzymuje czynno\\'9cci. Za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1, "
               "{\\b pogrubione} i {\\i pochylone} s\\'b3owa.\\par\r\n");
}

QByteArray TableRow(int number) {
    return QByteArrayLiteral("\\trowd\\trgaph108\\trleft-108\\clbrdrt\\brdrs\\brdrw10\\cellx3436"
                             "\\clbrdrt\\brdrs\\brdrw10\\cellx8964\\pard\\plain\\intbl\\f2\\fs22 "
                             "Dzia\\'b3ka ") +
           QByteArray::number(number) +
           QByteArrayLiteral("\\cell Obr\\'eab \\'8cr\\'f3dmie\\'9ccie\\cell\\row\r\n");
}

// A PNG-tagged picture of pseudo-random bytes written as hex, as word processors embed logos.
QByteArray Picture(qsizetype hexBytes) {
    QByteArray picture = QByteArrayLiteral("{\\pict\\pngblip\\picw2000\\pich600\\picwgoal2835"
                                           "\\pichgoal850\r\n");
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

// A template of about the given size; with a picture, the picture takes all but 50 KB.
QByteArray MakeTemplate(qsizetype targetBytes, bool withPicture) {
    QByteArray rtf = TemplateHeader();
    const qsizetype textBytes = withPicture ? qsizetype(50'000) : targetBytes;
    if (withPicture)
        rtf += "\\pard\\plain\\qc " + Picture(targetBytes - textBytes);
    rtf += TemplateMarkers();
    for (int row = 1; rtf.size() < textBytes / 2; ++row)
        rtf += TableRow(row);
    for (int paragraph = 1; rtf.size() < (withPicture ? targetBytes : textBytes) - 200; ++paragraph)
        rtf += FillerParagraph(paragraph);
    rtf += "\\pard\\plain\\li5670\\f2\\fs22 Z powa\\'bfaniem\\par\r\n}";
    return rtf;
}

QStringList FieldValues(int letter) {
    return {QStringLiteral("Łódź"),
            QStringLiteral("05.03.2024"),
            QStringLiteral("Józef Żółkiewski-Łęcki (%1)").arg(letter),
            QStringLiteral("ul. Świętokrzyska 7/3"),
            QStringLiteral("00-950 Gdańsk"),
            QStringLiteral("Śródmieście-Północ"),
            QStringLiteral("12/3, 45"),
            QStringLiteral("12/3"),
            QStringLiteral("45, 46/1"),
            QStringLiteral("LD1M/00012345/6"),
            QStringLiteral("GN.6640.12/2024"),
            QStringLiteral("12.03.2024"),
            QStringLiteral("08:30")};
}

RtfDocument FillLetter(const RtfDocument& templateDocument, int letter) {
    RtfDocument filled = templateDocument;
    filled.SetPageBreakBefore();
    const QStringList values = FieldValues(letter);
    const QStringList& names = LetterFields::Names();
    for (qsizetype field = 0; field < names.size(); ++field)
        filled.ReplaceField(names[field], values[field]);
    return filled;
}

qsizetype TemplateBytes(const benchmark::State& state) {
    return qsizetype(state.range(0)) * 1000;
}

QByteArray TemplateFor(const benchmark::State& state) {
    return MakeTemplate(TemplateBytes(state), TemplateBytes(state) >= 500'000);
}

void SetCounters(benchmark::State& state, int letters, qsizetype outputBytes) {
    state.counters["letters/s"] =
        benchmark::Counter(double(letters), benchmark::Counter::kIsIterationInvariantRate);
    if (outputBytes == 0)
        return;
    state.counters["output_MB"] = double(outputBytes) / 1e6;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * outputBytes);
}

// The letter run: fill a copy of the template for each letter and append it.
void BM_FillAndAppend(benchmark::State& state) {
    const RtfDocument templateDocument = RtfDocument::Parse(TemplateFor(state));
    const int letters = int(state.range(1));
    qsizetype outputBytes = 0;
    for (auto _ : state) {
        RtfOutputBuilder output;
        for (int letter = 1; letter <= letters; ++letter)
            output.Append(FillLetter(templateDocument, letter));
        const QByteArray bytes = output.ToBytes();
        outputBytes = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    SetCounters(state, letters, outputBytes);
}

// Filling alone: the letters are made and dropped. A filled letter keeps its replacements
// aside until its tokens are wanted; asking for them here writes them in, as appending would.
void BM_FillOnly(benchmark::State& state) {
    const RtfDocument templateDocument = RtfDocument::Parse(TemplateFor(state));
    const int letters = int(state.range(1));
    for (auto _ : state)
        for (int letter = 1; letter <= letters; ++letter) {
            const RtfDocument filled = FillLetter(templateDocument, letter);
            benchmark::DoNotOptimize(&filled.Tokens());
        }
    SetCounters(state, letters, 0);
}

// Appending alone: one filled letter appended again and again, then the output written.
void BM_AppendOnly(benchmark::State& state) {
    const RtfDocument letterDocument = FillLetter(RtfDocument::Parse(TemplateFor(state)), 1);
    const int letters = int(state.range(1));
    qsizetype outputBytes = 0;
    for (auto _ : state) {
        RtfOutputBuilder output;
        for (int letter = 1; letter <= letters; ++letter)
            output.Append(letterDocument);
        const QByteArray bytes = output.ToBytes();
        outputBytes = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    SetCounters(state, letters, outputBytes);
}

// The baseline: an output of the same size made by copying one filled letter's bytes into a
// buffer of the final size.
void BM_ByteCopy(benchmark::State& state) {
    const RtfDocument templateDocument = RtfDocument::Parse(TemplateFor(state));
    const int letters = int(state.range(1));
    RtfOutputBuilder two;
    two.Append(FillLetter(templateDocument, 1));
    const qsizetype oneLetter = two.ToBytes().size();
    two.Append(FillLetter(templateDocument, 2));
    const QByteArray letterBytes(two.ToBytes().size() - oneLetter, 'x');
    qsizetype outputBytes = 0;
    for (auto _ : state) {
        QByteArray bytes;
        bytes.reserve(letterBytes.size() * letters);
        for (int letter = 1; letter <= letters; ++letter)
            bytes.append(letterBytes);
        outputBytes = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    SetCounters(state, letters, outputBytes);
}

// Parsing the template once per run, for scale.
void BM_ParseTemplate(benchmark::State& state) {
    const QByteArray bytes = TemplateFor(state);
    for (auto _ : state) {
        RtfDocument document = RtfDocument::Parse(bytes);
        benchmark::DoNotOptimize(&document);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// Times are CPU times: the machines the figures come from are shared.
void LetterArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"template_KB", "letters"});
    for (int kilobytes : {5, 50, 500})
        for (int letters : {1000, 2000})
            benchmark->Args({kilobytes, letters});
    benchmark->Unit(benchmark::kMillisecond);
}

void PartArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"template_KB", "letters"});
    for (int kilobytes : {5, 50, 500})
        benchmark->Args({kilobytes, 1000});
    benchmark->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_FillAndAppend)->Apply(LetterArguments);
BENCHMARK(BM_ByteCopy)->Apply(LetterArguments);
BENCHMARK(BM_FillOnly)->Apply(PartArguments);
BENCHMARK(BM_AppendOnly)->Apply(PartArguments);
BENCHMARK(BM_ParseTemplate)
    ->ArgNames({"template_KB"})
    ->Arg(5)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
