// The peak resident memory of a process that has started the main window with
// the full-size synthetic dictionary, as the program starts it: the books in
// a resource collection under "://data/", loaded by the window's constructor,
// the window shown.
//
//     corvelle-peakmem            the window with the synthetic books
//     corvelle-peakmem --files    the books alone, read from their files by
//                                 readBook, without a window
//     corvelle-peakmem --empty    the window without books (baseline)
//
// Prints the peak (VmHWM) and current (VmRSS) resident set in MB. The books
// and their resource collection are made by a child process beforehand, so
// that making them does not count.

#include "bibleelement.h"
#include "bookreader.h"
#include "mainwindow.h"
#include "syntheticbooks.h"
#include "windowprobe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTreeWidget>

#include <cstdio>
#include <cstring>

namespace {

QString folder()
{
    return QDir::temp().filePath(QStringLiteral("corvelle-bench-books"));
}

// The value of a "Name:   1234 kB" line of /proc/self/status, in MB.
double statusMegabytes(const char *p_Name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(p_Name))
            return line.mid(int(std::strlen(p_Name))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    return -1;
}

// Prints the peak and the current resident set, with the books still held.
void printMemory()
{
    std::printf("peak resident (VmHWM) %.1f MB, resident now (VmRSS) %.1f MB\n",
                statusMegabytes("VmHWM:"), statusMegabytes("VmRSS:"));
}

int wordCount(const QList<BibleElement *> &p_Books)
{
    int words = 0;
    for (const BibleElement *book : p_Books)
        words += book->getChildCount();
    return words;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    const bool files = argc > 1 && std::strcmp(argv[1], "--files") == 0;
    const bool preparing = argc > 1 && std::strcmp(argv[1], "--prepare") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (preparing)
        return writeSyntheticCollection(folder()) ? 0 : 1;

    if (!empty) {
        if (QProcess::execute(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--prepare")}) != 0 ||
            (!files && !QResource::registerResource(syntheticCollectionPath(folder())))) {
            std::fprintf(stderr, "cannot make the synthetic books in %s\n", qPrintable(folder()));
            return 1;
        }
    }

    if (files) {
        QObject parent;
        QList<BibleElement *> books;
        for (int i = 0; i < SyntheticBooks::bookCount; ++i) {
            QFile file(QDir(folder()).filePath(SyntheticBooks::fileName(i)));
            if (file.open(QIODevice::ReadOnly))
                readBook(file.readAll(), &parent, books);
        }
        std::printf("synthetic books from files: %d books, %d words\n", int(books.size()),
                    wordCount(books));
        printMemory();
    } else {
        MainWindow window;
        window.show();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        std::printf(
            "%s: %d books, %d words, %d items in the word list\n",
            empty ? "empty window" : "synthetic books", int(WindowProbe::books(window).size()),
            wordCount(WindowProbe::books(window)),
            window.findChild<QTreeWidget *>(QStringLiteral("contents_list"))->topLevelItemCount());
        printMemory();
    }
    return 0;
}
