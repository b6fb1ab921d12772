// The template editor's tree over a library of 5,000 files (50 folders of 99 files and 50
// files at the top): listing the folder alone (the baseline), filling the tree as the editor
// does when it is shown (the panel made, the library listed, the tree laid out and drawn), and
// a new listing with every folder open (what follows each file operation). Figures and how to
// run: docs/performance.md, "Template editor".
#include "core/TemplateLibraryModel.h"
#include "editor/TemplateLibraryPanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFolders = 50;
constexpr int kFilesPerFolder = 99;

// The library, made once per process.
const QString& Library() {
    static QTemporaryDir root;
    static const QString folder = [] {
        const QString templates = root.filePath(QStringLiteral("Wzory"));
        QDir().mkpath(templates);
        const QByteArray bytes = QByteArrayLiteral("{\\rtf1 wzór}");
        const auto write = [&bytes](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        };
        for (int f = 0; f < kFolders; ++f) {
            const QString sub = templates + QStringLiteral("/Folder %1").arg(f);
            QDir().mkpath(sub);
            for (int n = 0; n < kFilesPerFolder; ++n)
                write(sub + QStringLiteral("/Zawiadomienie %1.rtf").arg(n));
            write(templates + QStringLiteral("/Wzór %1.rtf").arg(f));
        }
        return templates;
    }();
    return folder;
}

void Label(benchmark::State& state) {
    state.SetLabel("5,000 files in 50 folders");
}

void BM_ListLibrary(benchmark::State& state) {
    const QString folder = Library();
    for (auto _ : state) {
        TemplateLibraryModel library(folder);
        library.Refresh();
        benchmark::DoNotOptimize(library.rowCount());
    }
    Label(state);
}

void BM_FillTree(benchmark::State& state) {
    const QString folder = Library();
    for (auto _ : state) {
        TemplateLibraryModel library(folder);
        TemplateLibraryPanel panel(library);
        panel.resize(273, 560);
        panel.show();
        panel.Reload();
        benchmark::DoNotOptimize(panel.Tree()->viewport()->grab());
    }
    Label(state);
}

void BM_RelistWithAllFoldersOpen(benchmark::State& state) {
    const QString folder = Library();
    TemplateLibraryModel library(folder);
    TemplateLibraryPanel panel(library);
    panel.resize(273, 560);
    panel.show();
    panel.Reload();
    panel.Tree()->expandAll();
    const QString extra = folder + QStringLiteral("/Folder 0/Dodatkowy.rtf");
    for (auto _ : state) {
        // The library changes every time, so every listing resets the tree.
        if (QFile::exists(extra)) {
            QFile::remove(extra);
        } else {
            QFile file(extra);
            file.open(QIODevice::WriteOnly);
        }
        panel.Reload();
        benchmark::DoNotOptimize(panel.Tree()->viewport()->grab());
    }
    QFile::remove(extra);
    Label(state);
}

BENCHMARK(BM_ListLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelistWithAllFoldersOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
