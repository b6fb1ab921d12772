// bench_parcel_window: the parcel selection window on large files, measured in one run (see
// docs/performance.md).
//
//   QT_QPA_PLATFORM=offscreen bench_parcel_window FILE.gml [FILE.gml ...]
//
// For every file, in one process: WczytajDzialki (the baseline), showing the window (filling
// it, listing the first parcel's addressees, laying it out and drawing it), filter passes
// (the filter applied with Enter and the grid drawn again), check-box clicks (a real mouse
// click on the box, the project's list changing under a main-window grid, the row drawn
// again), a search of the find bar and scrolling a page (the rows drawn counted). Times are best /
// median / worst of the repetitions, in processor time and wall time.

#include "core/AppSession.h"
#include "services/Dialogs.h"
#include "services/Unit_DM.h"
#include "ui/main/ParcelGridModel.h"
#include "ui/parcels/ParcelSelectionModel.h"
#include "ui/parcels/Unit_Dzialki.h"
#include "widgets/CheckBoxDelegate.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

struct Sample {
    double cpu = 0;
    double wall = 0;
};

// Best, median and worst of the samples.
struct Spread {
    Sample best, median, worst;
};

Sample Measure(const std::function<void()>& work) {
    const double cpu = CpuMs();
    const Clock::time_point wall = Clock::now();
    work();
    return {CpuMs() - cpu, std::chrono::duration<double, std::milli>(Clock::now() - wall).count()};
}

Spread SpreadOf(std::vector<Sample> samples) {
    Spread spread;
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.cpu < b.cpu; });
    spread.best.cpu = samples.front().cpu;
    spread.median.cpu = samples[samples.size() / 2].cpu;
    spread.worst.cpu = samples.back().cpu;
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.wall < b.wall; });
    spread.best.wall = samples.front().wall;
    spread.median.wall = samples[samples.size() / 2].wall;
    spread.worst.wall = samples.back().wall;
    return spread;
}

void PrintRow(const char* file, const char* step, const Spread& s, const char* note = "") {
    std::printf("| %s | %s | %.2f / %.2f / %.2f | %.2f / %.2f / %.2f | %s |\n", file, step,
                s.best.cpu, s.median.cpu, s.worst.cpu, s.best.wall, s.median.wall, s.worst.wall,
                note);
}

// Counts the cells it draws: the rows of one column drawn per repaint.
class CountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ++painted;
        QStyledItemDelegate::paint(painter, option, index);
    }
    mutable int painted = 0;
};

class QuietDialogs : public ConsoleDialogs {
public:
    TaskDialogAnswer TaskDialog(const TaskDialogRequest&) override { return {}; }
};

void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

void RunFile(const QString& path, const QString& settingsFolder) {
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    const char* file = name.constData();

    AppSession session(AppFolders::UnderSettingsFolder(settingsFolder));
    TFunGML& reader = session.Reader();
    ParcelSource& source = session.Source();
    const Sample load = Measure([&] { source.OtworzDokumentGML(path, true); });
    if (!reader.DokumentOtwarty()) {
        std::fprintf(stderr, "%s: not loaded\n", file);
        return;
    }

    std::vector<Sample> listing;
    int parcels = 0;
    for (int i = 0; i < 5; ++i) {
        TDzialki list;
        listing.push_back(Measure([&] { reader.WczytajDzialki(list); }));
        parcels = int(list.size());
    }
    const Spread baseline = SpreadOf(listing);

    // A project of 200 parcels spread over the file, shown in a grid as the main window shows
    // it, so every change of the list redraws that grid as it does in the program.
    ProjectDocument& document = session.Document();
    {
        TDzialki list;
        reader.WczytajDzialki(list);
        ParcelList::UpdateScope batch(document.Parcels());
        for (int i = 0; i < 200; ++i) {
            const TDzialka& parcel = list.at(qsizetype(i) * list.size() / 200);
            document.Parcels().Add(parcel.Id, i % 2 ? QStringLiteral("S") : QStringLiteral("D"),
                                   parcel.NrKW, QStringLiteral("A.rtf"));
        }
    }
    ParcelGridModel mainModel(document.Parcels());
    QTableView mainGrid;
    mainGrid.setModel(&mainModel);
    mainGrid.resize(900, 500);
    mainGrid.show();
    Settle();

    TForm_Dzialki form(session);
    form.resize(1184, 611);
    std::vector<Sample> showing;
    for (int i = 0; i < 5; ++i) {
        showing.push_back(Measure([&] {
            form.Prepare();
            form.show();
            Settle();
        }));
        if (i < 4) {
            form.hide();
            Settle();
        }
    }
    const Spread shown = SpreadOf(showing);

    auto* grid = form.findChild<QTableView*>(QStringLiteral("SG1"));
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("AdvEditBtn1"));
    const auto filterBy = [&](const QString& text) {
        edit->setText(text);
        Q_EMIT edit->returnPressed();
        grid->viewport()->repaint();
    };
    struct FilterRun {
        const char* text;
        Spread spread;
        int rows;
    };
    std::vector<FilterRun> filters;
    for (const char* text : {"1", "12", "123/4", "1*3", ""}) {
        std::vector<Sample> samples;
        for (int i = 0; i < 7; ++i) {
            filterBy(QStringLiteral("x")); // from another filter each time
            samples.push_back(Measure([&] { filterBy(QString::fromLatin1(text)); }));
        }
        filters.push_back({text, SpreadOf(samples), grid->model()->rowCount()});
    }

    // The find bar: the whole text typed at once, so one search over the shown rows.
    filterBy(QString());
    form.findChild<QAction*>(QStringLiteral("aSzukaj"))->trigger();
    auto* findEdit = form.findChild<QLineEdit*>(QStringLiteral("FindBarEdit"));
    std::vector<Sample> finds;
    for (int i = 0; i < 5; ++i) {
        findEdit->clear();
        finds.push_back(Measure([&] {
            findEdit->setText(QStringLiteral("12/"));
            grid->viewport()->repaint();
        }));
    }
    const Spread found = SpreadOf(finds);
    const QString findCounter = form.findChild<QLabel*>(QStringLiteral("FindBarCounter"))->text();
    form.findChild<QWidget*>(QStringLiteral("FindBar"))->hide();

    // Clicks on the DD box of rows spread over the file: each row is marked, then unmarked.
    std::vector<Sample> clicks;
    const int rows = grid->model()->rowCount();
    for (int i = 0; i < 40; ++i) {
        const int row = int(qint64(i) * 7919 % rows);
        const QModelIndex cell = grid->model()->index(row, ParcelSelectionModel::ColDD);
        grid->scrollTo(cell);
        Settle();
        const QPoint box = CheckBoxDelegate::BoxRect(grid->visualRect(cell)).center();
        for (int twice = 0; twice < 2; ++twice) {
            clicks.push_back(Measure([&] {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box);
                grid->viewport()->repaint();
            }));
            QTest::qWait(QApplication::doubleClickInterval() / 20); // no double clicks
        }
    }
    const Spread clicked = SpreadOf(clicks);

    // Scrolling: a page down at a time from the top, each page drawn once.
    auto* counting = new CountingDelegate(grid);
    grid->setItemDelegateForColumn(ParcelSelectionModel::ColObreb, counting);
    grid->verticalScrollBar()->setValue(0);
    grid->viewport()->repaint();
    const int visibleRows = grid->viewport()->height() / grid->rowHeight(0) + 1;
    std::vector<Sample> pages;
    int mostPainted = 0;
    for (int i = 0; i < 20; ++i) {
        counting->painted = 0;
        pages.push_back(Measure([&] {
            grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            grid->viewport()->repaint();
        }));
        mostPainted = std::max(mostPainted, counting->painted);
    }
    // And a jump to the end.
    counting->painted = 0;
    const Sample toEnd = Measure([&] {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        grid->viewport()->repaint();
    });
    mostPainted = std::max(mostPainted, counting->painted);
    const Spread paged = SpreadOf(pages);
    form.hide();

    std::printf("\n%s: %d parcels, loaded in %.0f ms processor / %.0f ms wall\n\n", file, parcels,
                load.cpu, load.wall);
    std::printf("| file | step | processor ms best / median / worst | wall ms best / median / "
                "worst | note |\n|---|---|---|---|---|\n");
    PrintRow(file, "WczytajDzialki", baseline);
    char note[160];
    std::snprintf(note, sizeof note, "%.2f x WczytajDzialki (processor, best), %.2f x (wall)",
                  shown.best.cpu / baseline.best.cpu, shown.best.wall / baseline.best.wall);
    PrintRow(file, "showing the window", shown, note);
    for (const FilterRun& run : filters) {
        std::snprintf(note, sizeof note, "%d rows shown", run.rows);
        const std::string step = std::string("filter \"") + run.text + "\"";
        PrintRow(file, step.c_str(), run.spread, note);
    }
    std::snprintf(note, sizeof note, "all shown rows, 4 columns; counter %s",
                  qPrintable(findCounter));
    PrintRow(file, "find bar \"12/\"", found, note);
    std::snprintf(note, sizeof note, "%zu clicks, mark and unmark", clicks.size());
    PrintRow(file, "check-box click", clicked, note);
    std::snprintf(note, sizeof note,
                  "at most %d rows drawn per page, %d rows visible; jump to "
                  "the end %.2f ms",
                  mostPainted, visibleRows, toEnd.cpu);
    PrintRow(file, "page down", paged, note);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList files = QApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_parcel_window FILE.gml [FILE.gml ...]\n");
        return 2;
    }
    DM().SetDialogs(std::make_unique<QuietDialogs>());
    // The settings folder of the runs, with one template in its library.
    QTemporaryDir home;
    const AppFolders folders = AppFolders::UnderSettingsFolder(home.path());
    QFile letter(folders.templates + QStringLiteral("A.rtf"));
    if (letter.open(QIODevice::WriteOnly))
        letter.write("{\\rtf1 x}");
    letter.close();
    for (const QString& file : files)
        RunFile(file, folders.settings);
    return 0;
}
