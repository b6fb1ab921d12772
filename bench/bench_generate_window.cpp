// The generate window's letter run and preview against `kartolist-cli generate` of the same
// project, template and date, each in a process of its own.
//
// Usage: bench_generate_window FILE.gml [PARCELS] [RUNS]
// The parent writes a project of the first PARCELS (1,600) parcels of FILE.gml under the demo's
// notification, with the demo's templates and settings, then runs RUNS (3) times each:
// kartolist-cli generate, and itself in window mode, which opens the project in the main window
// offscreen, runs the template from the generate window, then waits for the preview. The window
// process prints the time of the run and of the preview it measured itself.
#include "BenchProject.h"
#include "ChildProcess.h"
#include "core/AppSession.h"
#include "ui/AppWindows.h"
#include "ui/generate/Unit_GenerujRTF.h"
#include "ui/main/Unit_1KTL.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const QString kNotice = QStringLiteral("Podziały\\Zawiadomienie o ustaleniu granic.rtf");
const QString kDate = QStringLiteral("14.01.2027");

// Window mode: argv[2] the project. Prints its own wall times: start-up with the project,
// the run, the preview; the run's letters and output size.
int RunWindow(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppSession session;
    AppWindows windows(session, {QString::fromLocal8Bit(argv[2])});
    TForm_1KTL& main = windows.Form_1KTL();
    main.show();
    BenchProject::FireTimer(main, "TimerStart");
    TForm_GenerujRTF& window = windows.Form_GenerujRTF();
    window.SetToday(QDate::fromString(kDate, QStringLiteral("dd.MM.yyyy")));
    window.show();
    int letters = 0;
    QObject::connect(&window, &TForm_GenerujRTF::RunPosition, &window,
                     [&letters](int position) { letters = position; });

    const double openSeconds = double(clock.nsecsElapsed()) / 1e9;
    clock.restart();
    window.Generate(kNotice);
    const double runSeconds = double(clock.nsecsElapsed()) / 1e9;
    clock.restart();
    if (window.IsPreviewPending()) {
        QSignalSpy shown(&window, &TForm_GenerujRTF::PreviewShown);
        shown.wait(600000);
    }
    const double previewSeconds = double(clock.nsecsElapsed()) / 1e9;
    std::fprintf(stderr,
                 "window: start and project %.2f s, run %.2f s (together %.2f s), preview %.2f s, "
                 "%d letters, %lld bytes\n",
                 openSeconds, runSeconds, openSeconds + runSeconds, previewSeconds, letters,
                 static_cast<long long>(window.Output().size()));
    main.Document().SetZmiany(false);
    return window.IsGenerated() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::string(argv[1]) == "--window")
        return RunWindow(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.gml [PARCELS] [RUNS]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString gmlPath = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int parcels = argc > 2 ? std::atoi(argv[2]) : 1600;
    const int runs = std::max(argc > 3 ? std::atoi(argv[3]) : 3, 1);

    QTemporaryDir home;
    qputenv("KARTOLIST_HOME", home.path().toLocal8Bit());
    const QString demo = QStringLiteral(KARTOLIST_DEMO_DIR);
    BenchProject::CopyFolder(demo + QStringLiteral("/Wzory"),
                             home.filePath(QStringLiteral("Wzory")));
    QFile::copy(demo + QStringLiteral("/Kartolist.ini"), home.filePath("Kartolist.ini"));
    const QStringList ids = BenchProject::ParcelIds(gmlPath, parcels);
    const QString project = home.filePath(QStringLiteral("bench.ktl"));
    BenchProject::WriteProject(project, gmlPath, ids, home.filePath(QStringLiteral("Wzory")),
                               kNotice);
    std::printf("%s: %lld parcels under the demo's notification\n", argv[1],
                static_cast<long long>(ids.size()));

    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string cli =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/../src/kartolist-cli"))
            .toStdString();
    const std::vector<std::string> generateArgs = {
        cli,
        "generate",
        project.toStdString(),
        "--template",
        kNotice.toStdString(),
        "-o",
        home.filePath(QStringLiteral("cli.rtf")).toStdString(),
        "--dnia",
        kDate.toStdString()};
    const std::vector<std::string> windowArgs = {self, "--window", project.toStdString()};

    std::vector<double> cliWall, cliCpu, winWall, winCpu;
    long cliPeak = 0;
    long winPeak = 0;
    for (int run = 0; run < runs; ++run) {
        const ChildProcess::Cost generate = ChildProcess::Run(generateArgs);
        const ChildProcess::Cost window = ChildProcess::Run(windowArgs);
        cliWall.push_back(generate.wallSeconds);
        cliCpu.push_back(generate.cpuSeconds);
        winWall.push_back(window.wallSeconds);
        winCpu.push_back(window.cpuSeconds);
        cliPeak = std::max(cliPeak, generate.peakKiB);
        winPeak = std::max(winPeak, window.peakKiB);
    }
    using ChildProcess::Median;
    std::printf("| process | wall s | cpu s | peak MiB |\n|---|---|---|---|\n");
    std::printf("| kartolist-cli generate | %.2f | %.2f | %.0f |\n", Median(cliWall),
                Median(cliCpu), double(cliPeak) / 1024);
    std::printf("| generate window, run and preview | %.2f | %.2f | %.0f |\n", Median(winWall),
                Median(winCpu), double(winPeak) / 1024);
    std::printf("window / cli: %.2fx peak memory\n", double(winPeak) / double(cliPeak));
    return 0;
}
