// bench_addressee_list: the addressee list of a letter run (the rows, the CSV file and the
// posting book) set beside the letter run itself, on the same addressees (see
// docs/performance.md).
//
//   bench_addressee_list [Google Benchmark flags] [FILE.gml]
//
// A register in memory: n parcels, each with an owner of its own (a Polish name, a two-line
// address) and every tenth parcel also with the owner of the parcel before it, so that some
// letters name two parcels. The list is made as the generate window and `kartolist-cli
// addressees` make it: the parcels' owners asked for once (TemplateParcels), then the rows;
// then the two files' bytes. The letter run makes the letters of the same parcels with the
// demo's notification whose whole-run lists are written out as fixed text (so that a letter
// grows with what concerns its addressee only, as in bench_letters' "own" template), without
// an attached or an empty document: one letter per row of the list.
//
// With a GML file, the same over all the file's parcels with the GML reader answering
// ("FromGml"): the list with the reader asked again (as kartolist-cli makes it) and from the
// answers kept during the run (as the generate window makes it), and the letter run without
// and with keeping them.

#include "gml/Unit_FunGML.h"
#include "letters/AddresseeList.h"
#include "letters/AddresseeListCsv.h"
#include "letters/LetterAssembly.h"
#include "letters/PostingBookRtf.h"
#include "letters/RecordedAddressees.h"
#include "rtf/RtfDocument.h"
#include "services/Dialogs.h"
#include "services/FileIO.h"
#include "services/Unit_DM.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QString kLetter = QStringLiteral("Zawiadomienie.rtf");
QTemporaryDir* g_templates = nullptr;

struct Register {
    TDzialki parcels;
    QHash<QString, TWlascList> owners;

    AddresseeLoader Loader() const {
        return [this](TWlascList& list, const QString& parcelId) {
            for (const TWlasc& owner : owners.value(parcelId))
                if (!list.ContainsId(owner.Id))
                    list.append(owner);
        };
    }
};

Register MakeRegister(int count) {
    Register reg;
    for (int i = 1; i <= count; ++i) {
        const QString id = QStringLiteral("041408_2.0001.%1").arg(i);
        reg.parcels.append({QStringLiteral("Źrebięta"),
                            QString::number(i),
                            {},
                            id,
                            i % 5 == 1 ? QStringLiteral("D") : QStringLiteral("S")});
        TWlascList owners{{QStringLiteral("OS%1").arg(i),
                           QStringLiteral("Żaneta Łęcka-Śliwińska %1").arg(i),
                           QStringLiteral("ul. Źródlana %1/%2¦95-100 Zgierz").arg(i).arg(i % 7),
                           QStringLiteral("Właściciel")}};
        if (i % 10 == 0)
            owners.append(reg.owners.value(reg.parcels.at(i - 2).Id).first());
        reg.owners.insert(id, owners);
    }
    return reg;
}

bool PrepareTemplate(const QString& folder) {
    RtfDocument letter = RtfDocument::FromTemplateBytes(FileIO::ReadAll(
        QStringLiteral(KARTOLIST_DEMO_DIR "/Wzory/Podziały/Zawiadomienie o ustaleniu granic.rtf")));
    letter.ReplaceField(QStringLiteral("DZIALKI.D"), QStringLiteral("3/1, 3/3"));
    letter.ReplaceField(QStringLiteral("DZIALKI.S"), QStringLiteral("3/2, 3/4, 4, 9, 14"));
    letter.ReplaceField(QStringLiteral("NRUMERKW"), QStringLiteral("LD1K/14237124/4"));
    FileIO::WriteAtomically(folder + u'/' + kLetter, letter.ToBytes());
    return true;
}

void SetCounters(benchmark::State& state, qsizetype letters, qsizetype bytes) {
    state.SetComplexityN(state.range(0));
    state.counters["letters"] = double(letters);
    state.counters["output_KB"] = double(bytes) / 1e3;
}

void BM_List(benchmark::State& state) {
    const Register reg = MakeRegister(int(state.range(0)));
    qsizetype rows = 0;
    for (auto _ : state) {
        AddresseeList list;
        list.AppendRun(TemplateParcels(reg.parcels, reg.Loader()), kLetter);
        rows = list.size();
        benchmark::DoNotOptimize(list);
    }
    SetCounters(state, rows, 0);
}

AddresseeList MadeList(const Register& reg) {
    AddresseeList list;
    list.SetIdRoboty(QStringLiteral("GK.6640.15.2026"));
    list.AppendRun(TemplateParcels(reg.parcels, reg.Loader()), kLetter);
    return list;
}

void BM_Csv(benchmark::State& state) {
    const AddresseeList list = MadeList(MakeRegister(int(state.range(0))));
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = AddresseeListCsv::ToBytes(list).size();
    SetCounters(state, list.size(), bytes);
}

void BM_PostingBook(benchmark::State& state) {
    const AddresseeList list = MadeList(MakeRegister(int(state.range(0))));
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = PostingBookRtf::ToBytes(list).size();
    SetCounters(state, list.size(), bytes);
}

void BM_LetterRun(benchmark::State& state) {
    const Register reg = MakeRegister(int(state.range(0)));
    GenerateSettings settings;
    settings.Miejscowosc = QStringLiteral("Zgierz");
    LetterAssembly assembly(g_templates->path() + u'/', settings, reg.Loader());
    assembly.SetToday(QDate(2027, 1, 12));
    const WorkParameters work{QStringLiteral("GK.6640.15.2026"), QDate(2027, 1, 12), QTime(10, 0)};
    int letters = 0;
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = assembly
                    .GenerateForTemplate(kLetter, reg.parcels, work,
                                         {[&letters](int count) { letters = count; }, {}, {}})
                    .size();
    SetCounters(state, letters, bytes);
}

// The file's parcels under the reader, every fifth divided.
struct GmlRun {
    TFunGML reader;
    TDzialki parcels;

    AddresseeLoader Loader() {
        return [this](TWlascList& list, const QString& id) { reader.WczytajWlascicieli(list, id); };
    }
};
GmlRun* g_gml = nullptr;

// The list as kartolist-cli makes it: the reader asked again for every parcel.
void BM_ListFromGml(benchmark::State& state) {
    qsizetype rows = 0;
    for (auto _ : state) {
        AddresseeList list;
        list.AppendRun(TemplateParcels(g_gml->parcels, g_gml->Loader()), kLetter);
        rows = list.size();
    }
    state.counters["letters"] = double(rows);
}

// The list as the generate window makes it: from the reader's answers kept during the run.
void BM_ListFromRecordFromGml(benchmark::State& state) {
    const RecordedAddressees answers;
    const TemplateParcels run(g_gml->parcels, answers.Recording(g_gml->Loader()));
    qsizetype rows = 0;
    for (auto _ : state) {
        AddresseeList list;
        list.AppendRun(TemplateParcels(g_gml->parcels, answers.Replaying()), kLetter);
        rows = list.size();
    }
    state.counters["letters"] = double(rows);
}

// The letter run; with recording, as the generate window runs it.
void LetterRunFromGml(benchmark::State& state, bool recording) {
    GenerateSettings settings;
    settings.Miejscowosc = QStringLiteral("Zgierz");
    const WorkParameters work{QStringLiteral("GK.6640.15.2026"), QDate(2027, 1, 12), QTime(10, 0)};
    int letters = 0;
    for (auto _ : state) {
        const RecordedAddressees answers;
        LetterAssembly assembly(g_templates->path() + u'/', settings,
                                recording ? answers.Recording(g_gml->Loader()) : g_gml->Loader());
        assembly.SetToday(QDate(2027, 1, 12));
        benchmark::DoNotOptimize(assembly.GenerateForTemplate(
            kLetter, g_gml->parcels, work, {[&letters](int count) { letters = count; }, {}, {}}));
    }
    state.counters["letters"] = letters;
}

void BM_LetterRunFromGml(benchmark::State& state) {
    LetterRunFromGml(state, false);
}

void BM_LetterRunRecordingFromGml(benchmark::State& state) {
    LetterRunFromGml(state, true);
}

bool LoadGml(GmlRun& run, const char* path) {
    run.reader.OtworzDokumentGML(QString::fromLocal8Bit(path), true);
    if (!run.reader.DokumentOtwarty())
        return false;
    run.reader.WczytajDzialki(run.parcels);
    for (qsizetype i = 0; i < run.parcels.size(); ++i)
        run.parcels[i].Typ = i % 5 == 0 ? QStringLiteral("D") : QStringLiteral("S");
    // The parcel-list check asks before any run; it makes the reader's index of parcels.
    if (!run.parcels.isEmpty())
        run.reader.TestujDzialke(run.parcels.first().Id);
    return true;
}

void Sizes(benchmark::internal::Benchmark* bench) {
    for (const int letters : {500, 1000, 2000, 4000, 8000})
        bench->Arg(letters);
    bench->Complexity(benchmark::oN);
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_List)->Apply(Sizes);
BENCHMARK(BM_Csv)->Apply(Sizes);
BENCHMARK(BM_PostingBook)->Apply(Sizes);
BENCHMARK(BM_LetterRun)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DM().SetDialogs(std::make_unique<ConsoleDialogs>());
    DM().StartLog({});
    QTemporaryDir templates;
    g_templates = &templates;
    if (!templates.isValid() || !PrepareTemplate(templates.path())) {
        std::fprintf(stderr, "bench_addressee_list: cannot prepare the template\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    GmlRun gml;
    if (argc > 1) {
        if (!LoadGml(gml, argv[1])) {
            std::fprintf(stderr, "bench_addressee_list: cannot load %s\n", argv[1]);
            return 2;
        }
        g_gml = &gml;
        for (const auto& [name, function] :
             {std::pair{"BM_ListFromGml", &BM_ListFromGml},
              std::pair{"BM_ListFromRecordFromGml", &BM_ListFromRecordFromGml},
              std::pair{"BM_LetterRunFromGml", &BM_LetterRunFromGml},
              std::pair{"BM_LetterRunRecordingFromGml", &BM_LetterRunRecordingFromGml}})
            benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
