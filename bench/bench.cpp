// Loading, browsing and searching the full-size synthetic dictionary, each
// beside the floor that bounds it from below:
//
//     BM_InflateFloor      read and decompress the 27 book files, nothing else
//     BM_LoadAllBooks      read the 27 book files and readBook them
//     BM_FillLargestBook   the word list filled with the largest book and shown
//     BM_MatchFloor/...    the search expression run over every name, nothing built
//     BM_SearchAll         findWord(".") on a shown window: every name a hit
//     BM_SearchPrefix      findWord("^card") on a shown window
//
// A search runs on a worker thread; the search benchmarks time it from the
// call of findWord until its result is in the window and painted.
//
// Run without arguments, it writes the synthetic books to a temporary folder
// (or reuses the ones it wrote before) and registers a resource collection of
// them as the data folder, so that a window's constructor loads them as the
// program's does; every Google Benchmark flag works, e.g.
//
//     corvelle-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "bibleelement.h"
#include "bookreader.h"
#include "mainwindow.h"
#include "syntheticbooks.h"
#include "windowprobe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QTreeWidget>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

QStringList bookPaths;
std::unique_ptr<MainWindow> loadedWindow;

// Processes events until none is left: the views lay out and paint what
// they now hold, as they do before the user sees the result.
void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10000);
}

// Searches, waits until the result has reached the window, and settles.
void findWord(MainWindow &p_Window, const QString &p_Word)
{
    QMetaObject::invokeMethod(&p_Window, "findWord", Qt::DirectConnection, Q_ARG(QString, p_Word));
    while (WindowProbe::searching(p_Window))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
}

// A shown window holding the whole set, shared by the benchmarks that browse
// and search. It starts as the program's does: its constructor loads the
// synthetic books from the registered collection.
MainWindow &window()
{
    if (!loadedWindow) {
        loadedWindow.reset(new MainWindow);
        loadedWindow->show();
        settle();
    }
    return *loadedWindow;
}

int largestBook(MainWindow &p_Window)
{
    const QList<BibleElement *> &books = WindowProbe::books(p_Window);
    int largest = 0;
    for (int i = 1; i < books.size(); ++i)
        if (books.at(i)->getChildCount() > books.at(largest)->getChildCount())
            largest = i;
    return largest;
}

void BM_InflateFloor(benchmark::State &state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QString &path : qAsConst(bookPaths)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes += qUncompress(file.readAll()).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["documentMB"] = double(bytes) / 1e6;
}

void BM_LoadAllBooks(benchmark::State &state)
{
    QObject parent;
    QList<BibleElement *> books;
    for (auto _ : state) {
        // The books of the run before go outside the time measured.
        state.PauseTiming();
        qDeleteAll(parent.children());
        books.clear();
        state.ResumeTiming();
        for (const QString &path : qAsConst(bookPaths)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                benchmark::DoNotOptimize(readBook(file.readAll(), &parent, books));
        }
    }
    int words = 0;
    for (const BibleElement *book : qAsConst(books))
        words += book->getChildCount();
    state.counters["books"] = books.size();
    state.counters["words"] = words;
}

// The slot, then the events that lay out and paint the list; the slot's own
// share is reported as the counter slot_ms.
void BM_FillLargestBook(benchmark::State &state)
{
    MainWindow &shown = window();
    auto *list = shown.findChild<QTreeWidget *>(QStringLiteral("contents_list"));
    const int largest = largestBook(shown);
    double slotSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list->clear();
        settle();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        WindowProbe::fillBookContent(shown, largest);
        slotSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        settle();
    }
    state.counters["items"] = list->topLevelItemCount();
    state.counters["slot_ms"] =
        benchmark::Counter(slotSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_MatchFloor(benchmark::State &state, const char *p_Pattern)
{
    const QList<BibleElement *> &books = WindowProbe::books(window());
    int hits = 0;
    for (auto _ : state) {
        QRegularExpression matcher(QString::fromUtf8(p_Pattern),
                                   QRegularExpression::CaseInsensitiveOption);
        matcher.optimize();
        hits = 0;
        for (const BibleElement *book : books)
            for (int i = 0; i < book->getChildCount(); ++i)
                hits += matcher.match(book->getChild(i)->getName()).hasMatch();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

// Each search starts by clearing the results of the one before, as a user's
// second search does.
void searchBenchmark(benchmark::State &state, const char *p_Pattern)
{
    MainWindow &shown = window();
    auto *tree = shown.findChild<QTreeWidget *>(QStringLiteral("found_tree"));
    const QString pattern = QString::fromUtf8(p_Pattern);
    findWord(shown, pattern);
    for (auto _ : state)
        findWord(shown, pattern);
    int hits = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        hits += tree->topLevelItem(i)->childCount();
    state.counters["hits"] = hits;
    tree->clear();
}

void BM_SearchAll(benchmark::State &state)
{
    searchBenchmark(state, ".");
}

void BM_SearchPrefix(benchmark::State &state)
{
    searchBenchmark(state, "^card");
}

} // namespace

BENCHMARK(BM_InflateFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillLargestBook)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatchFloor, all, ".")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatchFloor, prefix, "^card")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPrefix)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    const QString folder = QDir::temp().filePath(QStringLiteral("corvelle-bench-books"));
    bookPaths = ensureSyntheticBooks(folder);
    if (bookPaths.isEmpty() || !writeSyntheticCollection(folder) ||
        !QResource::registerResource(syntheticCollectionPath(folder))) {
        std::fprintf(stderr, "cannot write the synthetic books and their collection to %s\n",
                     qPrintable(folder));
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    loadedWindow.reset();
    return 0;
}
