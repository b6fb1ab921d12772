// The parcel map of the parcel selection window on a whole file: reading every boundary from the
// loaded tree, the neighbours' index and a question to it, building what the map draws, drawing
// the whole map and a zoomed part of it, and finding the parcel under the cursor. Times are
// best / median / worst in ms of processor time over the repetitions.
//   bench_parcel_map FILE.gml [FILE.gml ...]
#include "core/ParcelGeometry.h"
#include "gml/Unit_FunGML.h"
#include "ui/parcels/ParcelMapView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <vector>

namespace {

double ProcessMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void Report(const char* step, int repetitions, const std::function<void()>& work) {
    std::vector<double> times;
    for (int k = 0; k < repetitions; ++k) {
        const double start = ProcessMs();
        work();
        times.push_back(ProcessMs() - start);
    }
    std::sort(times.begin(), times.end());
    std::printf("  %-44s %8.2f %8.2f %8.2f\n", step, times.front(), times[times.size() / 2],
                times.back());
}

void RunFile(const QString& path) {
    TFunGML reader;
    reader.OtworzDokumentGML(path, true);
    TDzialki parcels;
    reader.WczytajDzialki(parcels);
    std::printf("%s: %lld parcels\n  %-44s %8s %8s %8s\n", qPrintable(path),
                static_cast<long long>(parcels.size()), "step", "best", "median", "worst");
    Report("WczytajDzialki (the window's own listing)", 3, [&] {
        TDzialki again;
        reader.WczytajDzialki(again);
    });
    std::vector<ParcelShape> shapes;
    Report("ReadParcelShapes", 3, [&] { shapes = reader.ReadParcelShapes(); });

    // Ten divided parcels spread over the file.
    std::vector<int> divided;
    for (int k = 0; k < 10; ++k)
        divided.push_back(int(shapes.size()) * k / 10);
    std::vector<bool> marked(shapes.size(), false);
    for (int parcel : divided)
        marked[std::size_t(parcel)] = true;
    Report("neighbours: index built, first proposal", 3, [&] {
        const ParcelGeometry geometry(shapes);
        static_cast<void>(geometry.Propose(divided, marked, 0.01));
    });
    const ParcelGeometry geometry(shapes);
    static_cast<void>(geometry.Propose(divided, marked, 0.01));
    Report("neighbours: a proposal (10 divided, spread)", 9,
           [&] { static_cast<void>(geometry.Propose(divided, marked, 0.01)); });
    // Ten parcels one after another in the file: in the generator's files, one block of land.
    std::vector<int> together;
    std::vector<bool> markedTogether(shapes.size(), false);
    for (int k = 0; k < 10; ++k) {
        together.push_back(int(shapes.size()) / 2 + k);
        markedTogether[std::size_t(together.back())] = true;
    }
    Report("neighbours: a proposal (10 divided, together)", 9,
           [&] { static_cast<void>(geometry.Propose(together, markedTogether, 0.01)); });
    Report("neighbours: a proposal (1 divided)", 9,
           [&] { static_cast<void>(geometry.Propose({together.front()}, markedTogether, 0.01)); });

    ParcelMapScene scene;
    Report("map: paths, boxes and cells built", 3, [&] { scene.Build(shapes); });

    ParcelMapView view;
    view.resize(800, 600);
    Report("map: shapes taken (the view's whole set-up)", 3, [&] { view.SetShapes(shapes); });
    std::vector<ParcelMapView::Role> roles(shapes.size(), ParcelMapView::Role::None);
    for (int parcel : divided)
        roles[std::size_t(parcel)] = ParcelMapView::Role::Divided;
    view.SetRoles(roles);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&] {
        QPainter painter(&image);
        view.render(&painter);
    };
    view.FitTo({});
    Report("map: drawn whole (every parcel in view)", 7, draw);
    view.FitTo({divided[5]});
    Report("map: drawn fitted to one parcel", 7, draw);
    // A quarter of the whole map: a few thousand parcels of a large file.
    view.FitTo({});
    // Four notches of the wheel: twice and twice again.
    QWheelEvent wheel({400, 300}, view.mapToGlobal(QPointF(400, 300)), {}, {0, 480}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    Report("map: drawn at four times the whole", 7, draw);

    std::mt19937 random(1);
    std::uniform_real_distribution<double> x(0, 800), y(0, 600);
    int found = 0;
    Report("map: parcel under 1000 points", 7, [&] {
        for (int k = 0; k < 1000; ++k)
            found += view.ParcelAt(QPointF(x(random), y(random))) >= 0;
    });
    std::printf("  (%d of the points lay on a parcel)\n", found);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList files = QApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_parcel_map FILE.gml [FILE.gml ...]\n");
        return 2;
    }
    for (const QString& file : files)
        RunFile(file);
    return 0;
}
