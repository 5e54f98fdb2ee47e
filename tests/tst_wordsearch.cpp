#include "bibleelement.h"
#include "bookfixture.h"
#include "mainwindow.h"
#include "windowprobe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using BookFixture::container;
using BookFixture::document;

namespace {

// "Book:word,word|Book:word" for what the results tree shows.
QString describe(const QTreeWidget *p_Tree)
{
    QStringList books;
    for (int i = 0; i < p_Tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *book = p_Tree->topLevelItem(i);
        QStringList words;
        for (int j = 0; j < book->childCount(); ++j)
            words << book->child(j)->text(0);
        books << book->text(0) + ":" + words.join(',');
    }
    return books.join('|');
}

// "Book:word,word|Book:word" for what an engine without the program's limits
// finds in p_Books; *p_Complete tells whether it decided every name.
QString unlimitedReference(const QString &p_Word, const QList<BibleElement *> &p_Books,
                           bool *p_Complete)
{
    const QRegularExpression matcher(p_Word, QRegularExpression::CaseInsensitiveOption);
    *p_Complete = matcher.isValid();
    QStringList books;
    for (const BibleElement *book : p_Books) {
        QStringList words;
        for (int i = 0; i < book->getChildCount(); ++i) {
            const QRegularExpressionMatch match = matcher.match(book->getChild(i)->getName());
            *p_Complete = *p_Complete && match.isValid();
            if (match.hasMatch())
                words << book->getChild(i)->getName();
        }
        if (!words.isEmpty())
            books << book->getName() + ":" + words.join(',');
    }
    return books.join('|');
}

// Long runs of one letter with no match at their end make a nested
// quantifier backtrack without end unless the matcher gives up.
const QString runOfA = QString(60, 'a') + "b";

// The books most tests search.
QList<QPair<QString, QByteArray>> standardBooks()
{
    return {
        {"List For Letter 9.dat", container(document("List For Letter 9", {"5-HT", "α-wave"}))},
        {"List For Letter A.dat",
         container(document("List For Letter A", {"abdominal aorta", "Aorta", "apex", "apex"}))},
        {"List For Letter B.dat", container(document("List For Letter B", {"bile"}))},
        {"List For Letter C.dat",
         container(document("List For Letter C", {"cardiac", "Cardiology", "pericarditis"}))},
        {"List For Letter Z.dat", container(document("List For Letter Z", {runOfA, "zygote"}))},
    };
}

// Headwords of the shipped books on which some expressions of the table
// below need more than the match limit, beside ordinary ones.
QList<QPair<QString, QByteArray>> tableBooks()
{
    return {
        {"List For Letter 9.dat", container(document("List For Letter 9", {"5-HT", "α-wave"}))},
        {"List For Letter A.dat",
         container(document("List For Letter A", {"A", "AB", "abdominal external oblique muscle",
                                                  "apex", "appendix vermiformis"}))},
        {"List For Letter C.dat",
         container(document("List For Letter C",
                            {"cardiac", "Cardiology", "circumflex artery of the thigh",
                             "Creutzfeldt-Jakob disease"}))},
        {"List For Letter F.dat", container(document("List For Letter F", {"fetus"}))},
        {"List For Letter V.dat",
         container(document("List For Letter V", {"von Recklinghausen's disease"}))},
        {"List For Letter Z.dat", container(document("List For Letter Z", {runOfA, "zygote"}))},
    };
}

// A book of long names that an expression with a nested alternative takes
// some tenths of a second each to decide, well within the match limit: a
// search for it runs for half a minute unless something ends it.
const QString slowWord = "(?:a|a){12}$";
QList<QPair<QString, QByteArray>> slowBooks()
{
    return {{"List For Letter A.dat",
             container(document("List For Letter A",
                                QVector<QString>(200, QString(10000, 'a')).toList()))},
            {"List For Letter B.dat", container(document("List For Letter B", {"bile"}))}};
}

} // namespace

class TestWordSearch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void matches_data();
    void matches();
    void exactOrStopped_data();
    void exactOrStopped();
    void resultsCarryTheirWords();
    void repeatsAndKeepsResults();
    void onlyTheButtonSearches();
    void longSearchKeepsTheWindowAnswering();
    void newSearchEndsTheRunningOne();
    void closingEndsTheRunningSearch();
    void deletingTheWindowEndsTheRunningSearch();

private:
    void open(const QList<QPair<QString, QByteArray>> &p_Files);
    void click(const QString &p_Word);
    void search(const QString &p_Word);

    FixtureCollection *m_Books = nullptr;
    MainWindow *m_Window = nullptr;
    QTreeWidget *m_Found = nullptr;
};

void TestWordSearch::cleanup()
{
    delete m_Window;
    m_Window = nullptr;
    delete m_Books;
    m_Books = nullptr;
}

// A shown window over the given book files, in place of the one before.
void TestWordSearch::open(const QList<QPair<QString, QByteArray>> &p_Files)
{
    cleanup();
    m_Books = new FixtureCollection(p_Files);
    QVERIFY(m_Books->isRegistered());
    m_Window = new MainWindow;
    m_Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Window));
    m_Found = m_Window->findChild<QTreeWidget *>("found_tree");
}

// Types the word and clicks Find; the search may still be running after.
void TestWordSearch::click(const QString &p_Word)
{
    m_Window->findChild<QLineEdit *>("search_edit")->setText(p_Word);
    QTest::mouseClick(m_Window->findChild<QPushButton *>("find_button"), Qt::LeftButton);
}

// Clicks Find and waits until the search has put its result in the window.
void TestWordSearch::search(const QString &p_Word)
{
    click(p_Word);
    QTRY_VERIFY_WITH_TIMEOUT(!WindowProbe::searching(*m_Window), 30000);
}

void TestWordSearch::matches_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("found");

    const QString aorta = "List For Letter A:abdominal aorta,Aorta";
    QTest::newRow("small letters") << "aorta" << aorta;
    QTest::newRow("capitals") << "AORTA" << aorta;
    QTest::newRow("one dot") << "."
                             << "List For Letter 9:5-HT,α-wave|List For Letter A:abdominal "
                                "aorta,Aorta,apex,apex|List For Letter B:bile|List For Letter "
                                "C:cardiac,Cardiology,pericarditis|List For Letter Z:" +
                                    runOfA + ",zygote";
    QTest::newRow("caret") << "^card"
                           << "List For Letter C:cardiac,Cardiology";
    QTest::newRow("dollar") << "itis$"
                            << "List For Letter C:pericarditis";
    QTest::newRow("blanks are part of it") << " aorta"
                                           << "List For Letter A:abdominal aorta";
    QTest::newRow("same name twice") << "^apex$"
                                     << "List For Letter A:apex,apex";
    QTest::newRow("Greek") << "Α-WAVE"
                           << "List For Letter 9:α-wave";
    QTest::newRow("no hit") << "xyz"
                            << "";
    QTest::newRow("unbalanced parenthesis") << "(card"
                                            << "";
    QTest::newRow("nested quantifier that matches") << "^(a+)+b$"
                                                    << "List For Letter Z:" + runOfA;
}

void TestWordSearch::matches()
{
    open(standardBooks());
    QFETCH(QString, word);
    QFETCH(QString, found);
    search(word);
    QCOMPARE(describe(m_Found), found);
}

// Every list the window shows is the one an engine without limits finds; where
// the program's bounds stop a search first, the tree holds one line that says
// so and nothing else. Verbs at the start of the expression that would change
// the engine's limits or options make it invalid, so the tree stays empty.
void TestWordSearch::exactOrStopped_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected"); // "list", "refused" or how the line starts

    const QString tooComplex = "Search stopped: the expression is too complex to decide on";
    const QString tooLong = "Not searched: the expression is longer than 256 characters.";
    // Lifting or dropping the limit from the field.
    QTest::newRow("own match limit") << "(*LIMIT_MATCH=10000000)(.*)*e{9}"
                                     << "refused";
    QTest::newRow("no JIT") << "(*NO_JIT)apex"
                            << "refused";
    QTest::newRow("no start optimisation") << "(*NO_START_OPT)apex"
                                           << "refused";
    QTest::newRow("own heap limit") << "(*LIMIT_HEAP=1000000)apex"
                                    << "refused";
    QTest::newRow("own depth limit") << "(*LIMIT_DEPTH=1000000)apex"
                                     << "refused";
    QTest::newRow("verb after another") << "(*UCP)(*NO_JIT)apex"
                                        << "refused";
    QTest::newRow("no JIT on a long one")
        << "(*NO_JIT)" + QString(".?").repeated(300) + "." << tooLong;
    // Lengths.
    QTest::newRow("16,383 optional characters") << QString(".?").repeated(16383) + "." << tooLong;
    QTest::newRow("1,000 optional characters") << QString(".?").repeated(1000) + "." << tooLong;
    QTest::newRow("256 characters") << "(?#" + QString(248, 'x') + ")apex"
                                    << "list";
    QTest::newRow("257 characters") << "(?#" + QString(249, 'x') + ")apex" << tooLong;
    // Expressions that need more than the limit on some name.
    QTest::newRow("recursion") << "(a|(?R))*$" << tooComplex;
    QTest::newRow("nested stars") << "(.*)*x" << tooComplex;
    QTest::newRow("five stars") << "(.*)(.*)(.*)(.*)(.*)y"
                                << "list";
    QTest::newRow("counted optional") << "(?:.?){1000}." << tooComplex;
    QTest::newRow("back reference") << "(.+)+\\1x" << tooComplex;
    QTest::newRow("catastrophic backtracking") << "(a+)+$" << tooComplex;
    // Expressions that stay within it.
    QTest::newRow("words and blanks") << "(\\w+\\s?)+$"
                                      << "list";
    QTest::newRow("alternatives") << "card|apex"
                                  << "list";
    QTest::newRow("backtracking verbs") << "(*FAIL)|^a(*COMMIT)p"
                                        << "list";
    QTest::newRow("assertion written as a verb") << "(*pla:ap)a"
                                                 << "list";
    QTest::newRow("options in the expression") << "(?-i)^a"
                                               << "list";
}

void TestWordSearch::exactOrStopped()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    open(tableBooks());
    search(word);
    if (expected == "refused") {
        // Valid for the engine, and too much for the program.
        QVERIFY(QRegularExpression(word).isValid());
        QCOMPARE(m_Found->topLevelItemCount(), 0);
        return;
    }
    if (expected == "list") {
        bool complete = false;
        const QString reference =
            unlimitedReference(word, WindowProbe::books(*m_Window), &complete);
        QVERIFY(complete);
        QVERIFY(!reference.isEmpty());
        QCOMPARE(describe(m_Found), reference);
        return;
    }
    QCOMPARE(m_Found->topLevelItemCount(), 1);
    const QTreeWidgetItem *line = m_Found->topLevelItem(0);
    QVERIFY2(line->text(0).startsWith(expected), qPrintable(line->text(0)));
    QCOMPARE(line->toolTip(0), line->text(0));
    QCOMPARE(line->childCount(), 0);
    QVERIFY(!line->data(0, Qt::UserRole).isValid());
}

void TestWordSearch::resultsCarryTheirWords()
{
    open(standardBooks());
    search("a");
    const QList<BibleElement *> &books = WindowProbe::books(*m_Window);
    QTreeWidgetItem *bookNode = m_Found->topLevelItem(1);
    QCOMPARE(bookNode->text(0), QString("List For Letter A"));
    QVERIFY(!bookNode->data(0, Qt::UserRole).isValid());
    QVERIFY(!bookNode->isExpanded());
    for (int i = 0; i < bookNode->childCount(); ++i) {
        QCOMPARE(bookNode->child(i)->data(0, Qt::UserRole).value<BibleElement *>(),
                 books.at(1)->getChild(i));
        QCOMPARE(bookNode->child(i)->childCount(), 0);
    }
    QCOMPARE(m_Found->currentItem(), nullptr);
    QVERIFY(m_Found->selectedItems().isEmpty());
}

void TestWordSearch::repeatsAndKeepsResults()
{
    open(standardBooks());
    search("^a");
    const QString first = describe(m_Found);
    search("^a");
    QCOMPARE(describe(m_Found), first);

    // Other letters and an empty search leave the results alone.
    m_Window->findChild<QComboBox *>("book_box")->setCurrentIndex(3);
    search("");
    QCOMPARE(describe(m_Found), first);
    QMetaObject::invokeMethod(m_Window, "findWord");
    QCOMPARE(describe(m_Found), first);
}

void TestWordSearch::onlyTheButtonSearches()
{
    open(standardBooks());
    auto *field = m_Window->findChild<QLineEdit *>("search_edit");
    QTest::keyClicks(field, "bile");
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!WindowProbe::searching(*m_Window));
    QCOMPARE(m_Found->topLevelItemCount(), 0);
    search("bile");
    QCOMPARE(describe(m_Found), QString("List For Letter B:bile"));
}

// The window answers while a search runs: a timer fires, and the search goes
// on until its time is up, which the tree then says.
void TestWordSearch::longSearchKeepsTheWindowAnswering()
{
    open(slowBooks());
    click(slowWord);
    bool firedWhileSearching = false;
    QTimer::singleShot(10, m_Window,
                       [&] { firedWhileSearching = WindowProbe::searching(*m_Window); });
    QTRY_VERIFY_WITH_TIMEOUT(!WindowProbe::searching(*m_Window), 30000);
    QVERIFY(firedWhileSearching);
    QCOMPARE(m_Found->topLevelItemCount(), 1);
    QCOMPARE(m_Found->topLevelItem(0)->text(0),
             QString("Search stopped: it took longer than 5 seconds."));
}

// A new search ends the one still running: its result is there long before
// the first would have run out of time, and nothing of the first comes after.
void TestWordSearch::newSearchEndsTheRunningOne()
{
    open(slowBooks());
    click(slowWord);
    QTest::qWait(50);
    QVERIFY(WindowProbe::searching(*m_Window));
    click("^b");
    QTRY_COMPARE_WITH_TIMEOUT(describe(m_Found), QString("List For Letter B:bile"), 2500);
    QVERIFY(!WindowProbe::searching(*m_Window));
    QTest::qWait(50);
    QCOMPARE(describe(m_Found), QString("List For Letter B:bile"));
}

// Closing the window ends a search still running: it shows nothing more.
void TestWordSearch::closingEndsTheRunningSearch()
{
    open(slowBooks());
    click(slowWord);
    QTest::qWait(50);
    QVERIFY(m_Window->close());
    QTRY_VERIFY_WITH_TIMEOUT(!WindowProbe::searching(*m_Window), 30000);
    QCOMPARE(m_Found->topLevelItemCount(), 0);
}

// The window waits for the search it is deleted under, which reads its
// elements, before they go (the sanitizer build sees any read after).
void TestWordSearch::deletingTheWindowEndsTheRunningSearch()
{
    open(slowBooks());
    click(slowWord);
    QTest::qWait(50);
    QVERIFY(WindowProbe::searching(*m_Window));
    delete m_Window;
    m_Window = nullptr;
}

QTEST_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
