// How the word search meets the user, for each expression given: how long
// the window takes to answer input after a click on Find (the longest of
// twenty clicks in a row, each starting the search anew), how long until the
// result is in the window, and what the window shows; with --reference, also
// what an engine without the program's limits finds (which can take minutes).
//
//     corvelle-searchcheck [--synthetic] [--reference] EXPRESSION...
//
// It runs on the shipped books, or with --synthetic on the full-size
// synthetic dictionary.

#include "bibleelement.h"
#include "mainwindow.h"
#include "syntheticbooks.h"
#include "windowprobe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Returns once the event loop has run a timer posted now.
void waitForAnswer()
{
    bool answered = false;
    QTimer::singleShot(0, [&answered] { answered = true; });
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What the results tree shows: a count of words, or its one line.
QString shown(const QTreeWidget *p_Tree)
{
    if (p_Tree->topLevelItemCount() == 1 && p_Tree->topLevelItem(0)->childCount() == 0)
        return p_Tree->topLevelItem(0)->text(0);
    int words = 0;
    for (int i = 0; i < p_Tree->topLevelItemCount(); ++i)
        words += p_Tree->topLevelItem(i)->childCount();
    return QString("%1 words in %2 books").arg(words).arg(p_Tree->topLevelItemCount());
}

// The words an unlimited engine finds, and the names it could not decide.
QString reference(const QString &p_Word, const QList<BibleElement *> &p_Books)
{
    QElapsedTimer clock;
    clock.start();
    const QRegularExpression matcher(p_Word, QRegularExpression::CaseInsensitiveOption);
    if (!matcher.isValid())
        return "invalid";
    int words = 0;
    int undecided = 0;
    for (const BibleElement *book : p_Books)
        for (int i = 0; i < book->getChildCount(); ++i) {
            const QRegularExpressionMatch match = matcher.match(book->getChild(i)->getName());
            words += match.hasMatch();
            undecided += !match.isValid();
        }
    return QString("%1 words, %2 names undecided, in %3 ms")
        .arg(words)
        .arg(undecided)
        .arg(clock.elapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList words = app.arguments().mid(1);
    const bool synthetic = words.removeAll("--synthetic") > 0;
    const bool unlimited = words.removeAll("--reference") > 0;

    QString collection = QStringLiteral(SHIPPED_COLLECTION);
    if (synthetic) {
        const QString folder = QDir::temp().filePath(QStringLiteral("corvelle-bench-books"));
        if (ensureSyntheticBooks(folder).isEmpty() || !writeSyntheticCollection(folder))
            return 1;
        collection = syntheticCollectionPath(folder);
    }
    if (!QResource::registerResource(collection)) {
        std::fprintf(stderr, "cannot register %s\n", qPrintable(collection));
        return 1;
    }

    MainWindow window;
    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10000);
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("search_edit"));
    auto *find = window.findChild<QPushButton *>(QStringLiteral("find_button"));
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("found_tree"));
    for (const QString &word : qAsConst(words)) {
        field->setText(word);
        double longest = 0;
        QElapsedTimer sinceLastClick;
        for (int click = 0; click < 20; ++click) {
            sinceLastClick.start();
            find->click();
            waitForAnswer();
            longest = qMax(longest, sinceLastClick.nsecsElapsed() / 1e6);
        }
        while (WindowProbe::searching(window))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double resultMs = sinceLastClick.nsecsElapsed() / 1e6;
        const QString name = word.size() > 60
                                 ? word.left(40) + QString("... (%1 characters)").arg(word.size())
                                 : word;
        std::printf("%s\n  window: answers within %.1f ms; after %.0f ms shows: %s\n",
                    qPrintable(name), longest, resultMs, qPrintable(shown(tree)));
        if (unlimited)
            std::printf("  unlimited engine: %s\n",
                        qPrintable(reference(word, WindowProbe::books(window))));
        std::fflush(stdout);
    }
    return 0;
}
