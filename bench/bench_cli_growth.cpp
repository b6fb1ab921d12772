// How the command line's costs grow with what it is given, each run a process of its own
// (wall and processor time, peak resident memory), with a fitted exponent where a series is
// meant to be linear (see docs/performance.md, "Costs that grow with the input").
//
//   bench_cli_growth markers [MB ...]        the demo's notification padded to each size with
//                                            paragraphs of six field markers (0.5 1 2 5 10):
//                                            `generate` of ten parcels of the demo register,
//                                            beside a plain bytes.replace fill in Python
//                                            (bench/fill_markers.py) of the same letters
//   bench_cli_growth output FILE.gml ...     `generate` of every parcel of each file under the
//                                            demo's notification (output grows with parcels x
//                                            addressees) beside `parcels` of the file (the load)
//   bench_cli_growth text FILE.rtf ...       `text` of each file beside `resave` of it
//   bench_cli_growth templates FILE.gml [N ...]
//                                            a project of the first N parcels of the file, each
//                                            under a template of its own (10 100 300 1000): N
//                                            outputs, beside `parcels` of the file
//
// Outputs go to a temporary folder on the disk of the current folder, and are removed.
#include "BenchProject.h"
#include "ChildProcess.h"
#include "gml/Unit_FunGML.h"
#include "letters/LetterFields.h"
#include "letters/TemplateParcels.h"
#include "rtf/RtfCodePageTable.h"
#include "rtf/RtfValueEncoder.h"
#include "services/FileIO.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The path is relative to the templates folder; the project stores it with backslashes instead, as
// the replace calls in Markers and Output do.
const QString kNotice = QStringLiteral("Podziały/Zawiadomienie o ustaleniu granic.rtf");
// This is passed to the Python fill as its second argument; MakeHome's settings put the
// instruction after every letter.
const QString kInstruction = QStringLiteral("Pouczenie.rtf");
// The date is given to `generate` as --dnia and parsed with the same pattern in LetterValues, so
// both fills put the same date in their letters.
const QString kDate = QStringLiteral("14.01.2027");

// One sample for Exponent: x is the input's size (bytes, MB or a count) and y is its cost.
struct Point {
    double x = 0;
    double y = 0;
};

// The exponent b of y = a x^b fitted by least squares over the logarithms (of the points with
// both values above zero: a difference within the noise can be none).
double Exponent(const std::vector<Point>& points) {
    // The slope is taken on (ln x, ln y): b = (n·Σxy − Σx·Σy) / (n·Σx² − (Σx)²). For example,
    // (1,2), (2,4) and (4,8) lie on ln y = ln 2 + 1·ln x, so b comes out as 1.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    double n = 0;
    for (const Point& p : points) {
        if (p.x <= 0 || p.y <= 0)
            continue;
        n += 1;
        const double x = std::log(p.x);
        const double y = std::log(p.y);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    // This is zero when fewer than two points remain or when all x are equal; the result is then 0
    // rather than a division by zero.
    const double denominator = n * sxx - sx * sx;
    return denominator != 0 ? (n * sxy - sx * sy) / denominator : 0;
}

// ru_maxrss is stored as KiB in Cost, and there are 1024 KiB to a MiB.
double MiB(long kib) {
    return double(kib) / 1024;
}

// The CLI binary is expected in the src folder beside this program's folder. ChildProcess::Run
// uses execv, which does not search PATH, so a full path is needed.
std::string Cli() {
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/../src/kartolist-cli"))
        .toStdString();
}

// Arguments passed to execv must be encoded as the local file system expects.
std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The fingerprint is the first 12 hex digits of the content's SHA-1. A file that cannot be opened
// gets the hash of no data, not an error.
QByteArray Sha1(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return hash.result().toHex().left(12);
}

// A settings folder with the demo's templates and settings (the instruction after every
// letter, the blank letter at the end), made the settings folder of every child.
QString MakeHome(const QTemporaryDir& dir) {
    // Copy failures are not checked, so a missing demo folder shows up only as failing children.
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString demo = QStringLiteral(KARTOLIST_DEMO_DIR);
    BenchProject::CopyFolder(demo + QStringLiteral("/Wzory"), home + QStringLiteral("/Wzory"));
    QFile::copy(demo + QStringLiteral("/Kartolist.ini"), home + QStringLiteral("/Kartolist.ini"));
    // The variable is set in this process's environment. execv passes that environment on, so
    // every child started afterwards reads this folder.
    qputenv("KARTOLIST_HOME", QFile::encodeName(home));
    return home;
}

// The argument vector for `generate` of a project into `output`, with the fixed date.
std::vector<std::string> Generate(const QString& project, const QString& output) {
    return {Cli(), "generate", Local(project), "-o", Local(output), "--dnia", kDate.toStdString()};
}

// ---- markers --------------------------------------------------------------------------------

const QByteArray kSixMarkers = "\\pard\\qj\\f0\\fs22\\sa120 Dotyczy: \\'abNAZWA\\'bb, "
                               "\\'abADRES1\\'bb, \\'abADRES2\\'bb; dzia\\'b3ki {\\b "
                               "\\'abDZIALKI.W\\'bb}; dnia \\'abDATA\\'bb o godz. \\'abGODZ\\'bb."
                               "\\par\r\n";

// The notification with paragraphs of six markers before its closing brace, up to `bytes`.
QByteArray Padded(const QByteArray& notice, qsizetype bytes) {
    // Trimming makes the last byte the closing brace, which chop then removes. After the markers,
    // one brace closes the document again.
    QByteArray padded = notice.trimmed();
    padded.chop(1);
    padded += "\r\n";
    // The count fills the space beyond the original size with whole paragraphs and is never
    // negative. If the notice were 20,000 bytes and a paragraph 200 bytes, a 0.5 MB target would
    // give (500,000 − 20,000) / 200 = 2,400 paragraphs. The result can fall short of the target by
    // up to one paragraph.
    const qsizetype count = std::max<qsizetype>(0, (bytes - notice.size()) / kSixMarkers.size());
    padded += kSixMarkers.repeated(count);
    padded += '}';
    return padded;
}

// For the Python fill: the field names, then every letter's thirteen values as the RTF text it
// puts in place of the markers, one letter a line, tab-separated (the encoder writes tabs and
// line ends as words).
QByteArray LetterValues(const QString& gml, const QStringList& ids) {
    // The parcels are read from the file again here, apart from the children's runs.
    TFunGML reader;
    reader.OtworzDokumentGML(gml, true);
    TDzialki all;
    reader.WczytajDzialki(all);
    TDzialki parcels;
    for (const TDzialka& parcel : all)
        if (const qsizetype at = ids.indexOf(parcel.Id); at >= 0) {
            parcels.append(parcel);
            parcels.last().Typ = at % 5 == 0 ? QStringLiteral("D") : QStringLiteral("S");
        }
    // The addressees are resolved through the reader's owners of each selected parcel.
    const TemplateParcels resolved(parcels, [&reader](TWlascList& list, const QString& id) {
        reader.WczytajWlascicieli(list, id);
    });
    TWlascList addressees = resolved.Addressees();
    // The empty addressee stands for the blank letter at the end and gives the last line of
    // values.
    addressees.append(TWlasc{});
    const LetterFields::Context context{
        &resolved,
        {QStringLiteral("GK.6640.15.2026"), QDate(2027, 1, 12), QTime(10, 0)},
        QStringLiteral("Zgierz"),
        QDate::fromString(kDate, QStringLiteral("dd.MM.yyyy"))};
    const RtfCodePageTable* cp1250 = &RtfCodePageTable::Of("windows-1250");
    // The header line lists the field names, tab-separated, in the order Values returns them.
    QByteArray lines = LetterFields::Names().join(u'\t').toLatin1() + '\n';
    for (const TWlasc& addressee : addressees) {
        QByteArrayList encoded;
        for (const QString& value : LetterFields::Values(addressee, context))
            encoded.append(RtfValueEncoder::Encode(
                value.isEmpty() ? LetterFields::EmptyValue() : value, 1, cp1250));
        lines += encoded.join('\t') + '\n';
    }
    return lines;
}

// The interpreter itself, so that the time of a launcher in front of it (pyenv's, say) is not
// the fill's.
std::string PythonInterpreter() {
    // The wait is limited to 60 s. A failed start, a timeout or a nonzero exit gives an empty
    // string, which Markers reports as python3 not found.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    return python.readAllStandardOutput().trimmed().toStdString();
}

int Markers(const std::vector<double>& sizes) {
    // The folder is made on the current folder's disk and removed with everything in it, settings
    // included, when `dir` goes out of scope.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-XXXXXX")));
    const QString home = MakeHome(dir);
    const QString gml = QStringLiteral(KARTOLIST_DEMO_DIR "/dane.gml");
    // The project covers the first ten parcels of the demo register.
    const QStringList ids = BenchProject::ParcelIds(gml, 10);
    const QString project = dir.filePath(QStringLiteral("markers.ktl"));
    BenchProject::WriteProject(project, gml, ids, home + QStringLiteral("/Wzory"),
                               QString(kNotice).replace(u'/', u'\\'));
    const QString values = dir.filePath(QStringLiteral("values.tsv"));
    // The values do not depend on the template's size, so they are written once for all sizes.
    FileIO::WriteAtomically(values, LetterValues(gml, ids));
    const QString noticePath = home + QStringLiteral("/Wzory/") + kNotice;
    // The original notice is read before the loop, so each size pads it and not the previous
    // size's padded copy.
    const QByteArray notice = FileIO::ReadAll(noticePath);
    const std::string python = PythonInterpreter();
    if (python.empty()) {
        std::fprintf(stderr, "bench_cli_growth: python3 not found\n");
        return 2;
    }
    const std::string script = Local(QStringLiteral(KARTOLIST_BENCH_DIR "/fill_markers.py"));

    std::printf(
        "| template MB | markers | generate: wall s | processor s | peak MiB | output MB "
        "| output SHA-1 | Python fill: wall s | processor s | peak MiB | output MB | "
        "generate / Python (processor) |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<Point> ours, theirs;
    for (const double megabytes : sizes) {
        const QByteArray padded = Padded(notice, qsizetype(megabytes * 1e6));
        // Only the copy in the temporary settings folder is overwritten; the demo folder is left
        // unchanged.
        FileIO::WriteAtomically(noticePath, padded);
        const QString output = dir.filePath(QStringLiteral("letters.rtf"));
        const QString filled = dir.filePath(QStringLiteral("python.rtf"));
        const ChildProcess::Cost run = ChildProcess::Run(Generate(project, output));
        const ChildProcess::Cost fill = ChildProcess::Run(
            {python, script, Local(noticePath),
             Local(home + QStringLiteral("/Wzory/") + kInstruction), Local(values), Local(filled)});
        // The markers column counts the escape that opens each marker in the padded template, the
        // notice's own markers included.
        std::printf("| %.1f | %lld | %.2f | %.2f | %.0f | %.1f | %s | %.2f | %.2f | %.0f | %.1f | "
                    "%.2f |\n",
                    double(padded.size()) / 1e6, (long long)padded.count("\\'ab"), run.wallSeconds,
                    run.cpuSeconds, MiB(run.peakKiB), double(QFileInfo(output).size()) / 1e6,
                    Sha1(output).constData(), fill.wallSeconds, fill.cpuSeconds, MiB(fill.peakKiB),
                    double(QFileInfo(filled).size()) / 1e6, run.cpuSeconds / fill.cpuSeconds);
        std::fflush(stdout);
        // x is in bytes, not MB. Scaling x changes only the fitted intercept, so the exponent
        // stays the same.
        ours.push_back({double(padded.size()), run.cpuSeconds});
        theirs.push_back({double(padded.size()), fill.cpuSeconds});
        // Both outputs are removed after each size, so the next row measures files of its own.
        QFile::remove(output);
        QFile::remove(filled);
    }
    std::printf("\nexponent of processor time over template size: generate %.2f, Python fill "
                "%.2f\n",
                Exponent(ours), Exponent(theirs));
    return 0;
}

// ---- output ---------------------------------------------------------------------------------

int Output(const QStringList& files) {
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-XXXXXX")));
    const QString home = MakeHome(dir);
    std::printf(
        "| file | parcels | load: wall s | processor s | peak MiB | generate: wall s | "
        "processor s | peak MiB | output MB | output SHA-1 | generate peak / load peak "
        "| processor ms per output MB |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<Point> time;
    for (const QString& gml : files) {
        // A count of 1 << 30 stands for "every parcel", since ParcelIds stops only at the count or
        // at the end of the file.
        const QStringList ids = BenchProject::ParcelIds(gml, 1 << 30);
        const QString project = dir.filePath(QStringLiteral("output.ktl"));
        BenchProject::WriteProject(project, gml, ids, home + QStringLiteral("/Wzory"),
                                   QString(kNotice).replace(u'/', u'\\'));
        const QString output = dir.filePath(QStringLiteral("letters.rtf"));
        // Loading the file alone is measured, so that subtracting its processor time from
        // `generate`'s leaves the cost of writing the letters.
        const ChildProcess::Cost load = ChildProcess::Run({Cli(), "parcels", Local(gml)});
        const ChildProcess::Cost run = ChildProcess::Run(Generate(project, output));
        const double megabytes = double(QFileInfo(output).size()) / 1e6;
        std::printf("| %s | %lld | %.2f | %.2f | %.0f | %.2f | %.2f | %.0f | %.1f | %s | %.2f | "
                    "%.1f |\n",
                    Local(QFileInfo(gml).fileName()).c_str(), (long long)ids.size(),
                    load.wallSeconds, load.cpuSeconds, MiB(load.peakKiB), run.wallSeconds,
                    run.cpuSeconds, MiB(run.peakKiB), megabytes, Sha1(output).constData(),
                    double(run.peakKiB) / double(load.peakKiB),
                    (run.cpuSeconds - load.cpuSeconds) * 1e3 / megabytes);
        std::fflush(stdout);
        time.push_back({megabytes, run.cpuSeconds - load.cpuSeconds});
        QFile::remove(output);
    }
    // A fit needs at least two files.
    if (time.size() > 1)
        std::printf("\nexponent of the run's processor time (generate - load) over the output's "
                    "size: %.2f\n",
                    Exponent(time));
    return 0;
}

// ---- text -----------------------------------------------------------------------------------

int Text(const QStringList& files) {
    // The folder only receives the resaved copy, which each file overwrites; no settings folder is
    // needed.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-XXXXXX")));
    std::printf("| file | MB | text: wall s | processor s | peak MiB | peak / file | resave: wall "
                "s | processor s | peak MiB | text peak / resave peak |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<Point> memory, time;
    for (const QString& file : files) {
        const double megabytes = double(QFileInfo(file).size()) / 1e6;
        const ChildProcess::Cost text = ChildProcess::Run({Cli(), "text", Local(file)});
        const ChildProcess::Cost resave =
            ChildProcess::Run({Cli(), "resave", Local(file), "-o",
                               Local(dir.filePath(QStringLiteral("resaved.rtf")))});
        std::printf("| %s | %.1f | %.2f | %.2f | %.0f | %.1f | %.2f | %.2f | %.0f | %.2f |\n",
                    Local(QFileInfo(file).fileName()).c_str(), megabytes, text.wallSeconds,
                    text.cpuSeconds, MiB(text.peakKiB), MiB(text.peakKiB) / (megabytes / 1.048576),
                    resave.wallSeconds, resave.cpuSeconds, MiB(resave.peakKiB),
                    double(text.peakKiB) / double(resave.peakKiB));
        std::fflush(stdout);
        memory.push_back({megabytes, MiB(text.peakKiB)});
        time.push_back({megabytes, text.cpuSeconds});
    }
    // A fit needs at least two files.
    if (memory.size() > 1)
        std::printf("\nexponent over the file's size: peak memory %.2f, processor time %.2f\n",
                    Exponent(memory), Exponent(time));
    return 0;
}

// ---- templates ------------------------------------------------------------------------------

// Median wall and processor time of three runs, the highest peak.
ChildProcess::Cost ThreeRuns(const std::vector<std::string>& argv) {
    // The peak is the largest of the three runs; wall and processor time are the middle value of
    // each sorted set of three.
    std::vector<double> wall, cpu;
    ChildProcess::Cost cost;
    for (int run = 0; run < 3; ++run) {
        const ChildProcess::Cost one = ChildProcess::Run(argv);
        wall.push_back(one.wallSeconds);
        cpu.push_back(one.cpuSeconds);
        cost.peakKiB = std::max(cost.peakKiB, one.peakKiB);
    }
    cost.wallSeconds = ChildProcess::Median(wall);
    cost.cpuSeconds = ChildProcess::Median(cpu);
    return cost;
}

// Templates are written into the settings folder, and the project puts parcel i under template i.
int Templates(const QString& gml, const std::vector<int>& counts) {
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-XXXXXX")));
    const QString home = MakeHome(dir);
    const QString templates = home + QStringLiteral("/Wzory");
    const QByteArray notice = FileIO::ReadAll(templates + u'/' + kNotice);
    // Indexes are zero-padded to four digits, so index 7 gives "Wzór 0007.rtf". The same lambda is
    // WriteProject's reference for each position.
    const auto name = [](int index) {
        return QStringLiteral("Wzór %1.rtf").arg(index, 4, 10, QChar(u'0'));
    };
    // `made` persists across counts, so templates accumulate. Counts 10 then 100 write templates
    // 0–9 first and then 10–99. Counts must ascend, or a smaller count reuses the files already
    // there.
    int made = 0;
    const ChildProcess::Cost load = ThreeRuns({Cli(), "parcels", Local(gml)});
    std::printf("load (`parcels`, median of 3): wall %.2f s, processor %.2f s, peak %.0f MiB\n\n",
                load.wallSeconds, load.cpuSeconds, MiB(load.peakKiB));
    std::printf("| templates | generate (median of 3): wall s | processor s | peak MiB | wall / "
                "load wall | processor / load processor | wall ms per output | processor ms per "
                "output |\n|---|---|---|---|---|---|---|---|\n");
    std::vector<Point> wall, cpu;
    for (const int count : counts) {
        for (; made < count; ++made)
            FileIO::WriteAtomically(templates + u'/' + name(made), notice);
        // A file with fewer parcels than `count` gives fewer parcels, while the per-output columns
        // still divide by `count`.
        const QStringList ids = BenchProject::ParcelIds(gml, count);
        const QString project = dir.filePath(QStringLiteral("templates.ktl"));
        BenchProject::WriteProject(project, gml, ids, templates, name);
        // `generate` is given a folder here, and the number of files found in it is reported
        // beside the count.
        const QString outputs = dir.filePath(QStringLiteral("pisma"));
        const ChildProcess::Cost run = ThreeRuns(Generate(project, outputs));
        const int written = int(QDir(outputs).entryList(QDir::Files).size());
        std::printf("| %d (%d files) | %.2f | %.2f | %.0f | %.1f | %.1f | %.2f | %.2f |\n", count,
                    written, run.wallSeconds, run.cpuSeconds, MiB(run.peakKiB),
                    run.wallSeconds / load.wallSeconds, run.cpuSeconds / load.cpuSeconds,
                    (run.wallSeconds - load.wallSeconds) * 1e3 / count,
                    (run.cpuSeconds - load.cpuSeconds) * 1e3 / count);
        std::fflush(stdout);
        // A few templates cost less than the noise of the load they are set against.
        if (count >= 100) {
            wall.push_back({double(count), run.wallSeconds - load.wallSeconds});
            cpu.push_back({double(count), run.cpuSeconds - load.cpuSeconds});
        }
        // The folder is removed so that the next count's file total holds only its own run.
        QDir(outputs).removeRecursively();
    }
    if (wall.size() > 1)
        std::printf("\nexponent over the number of templates from 100 on (generate - load): wall "
                    "%.2f, processor %.2f\n",
                    Exponent(wall), Exponent(cpu));
    return 0;
}

// Usage errors return 1; setup failures inside a mode return 2.
int Usage() {
    std::fprintf(stderr, "usage: bench_cli_growth markers [MB ...]\n"
                         "       bench_cli_growth output FILE.gml ...\n"
                         "       bench_cli_growth text FILE.rtf ...\n"
                         "       bench_cli_growth templates FILE.gml [COUNT ...]\n");
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The first argument, the program's name, is dropped.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    const QString mode = args.takeFirst();
    // Existing files are given as absolute paths. Sizes and counts are not files and pass
    // unchanged.
    for (QString& arg : args)
        if (QFileInfo::exists(arg))
            arg = QFileInfo(arg).absoluteFilePath();
    if (mode == u"markers") {
        std::vector<double> sizes;
        // A non-numeric size reads as 0, which pads nothing and runs the plain notice.
        for (const QString& arg : args)
            sizes.push_back(arg.toDouble());
        if (sizes.empty())
            sizes = {0.5, 1, 2, 5, 10};
        return Markers(sizes);
    }
    // `output` and `text` need at least one file, and `templates` needs the GML file; without them
    // Usage is shown. `markers` runs with no arguments.
    if (mode == u"output" && !args.isEmpty())
        return Output(args);
    if (mode == u"text" && !args.isEmpty())
        return Text(args);
    if (mode == u"templates" && !args.isEmpty()) {
        const QString gml = args.takeFirst();
        std::vector<int> counts;
        // A non-numeric count reads as 0, which gives a project with no parcels.
        for (const QString& arg : args)
            counts.push_back(arg.toInt());
        if (counts.empty())
            counts = {10, 100, 300, 1000};
        return Templates(gml, counts);
    }
    return Usage();
}
