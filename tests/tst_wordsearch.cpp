#include "bibleelement.h"
#include "bookfixture.h"
#include "mainwindow.h"
#include "windowprobe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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

// Long runs of one letter with no match at their end make a nested
// quantifier backtrack without end unless the matcher gives up.
const QString runOfA = QString(60, 'a') + "b";

} // namespace

class TestWordSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void matches_data();
    void matches();
    void resultsCarryTheirWords();
    void repeatsAndKeepsResults();
    void onlyTheButtonSearches();

private:
    void search(const QString &p_Word);

    FixtureCollection *m_Books = nullptr;
    MainWindow *m_Window = nullptr;
    QTreeWidget *m_Found = nullptr;
};

void TestWordSearch::init()
{
    m_Books = new FixtureCollection({
        {"List For Letter 9.dat", container(document("List For Letter 9", {"5-HT", "α-wave"}))},
        {"List For Letter A.dat",
         container(document("List For Letter A", {"abdominal aorta", "Aorta", "apex", "apex"}))},
        {"List For Letter B.dat", container(document("List For Letter B", {"bile"}))},
        {"List For Letter C.dat",
         container(document("List For Letter C", {"cardiac", "Cardiology", "pericarditis"}))},
        {"List For Letter Z.dat", container(document("List For Letter Z", {runOfA, "zygote"}))},
    });
    QVERIFY(m_Books->isRegistered());
    m_Window = new MainWindow;
    m_Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Window));
    m_Found = m_Window->findChild<QTreeWidget *>("found_tree");
}

void TestWordSearch::cleanup()
{
    delete m_Window;
    delete m_Books;
}

void TestWordSearch::search(const QString &p_Word)
{
    m_Window->findChild<QLineEdit *>("search_edit")->setText(p_Word);
    QTest::mouseClick(m_Window->findChild<QPushButton *>("find_button"), Qt::LeftButton);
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
    QTest::newRow("catastrophic backtracking") << "(a+)+$"
                                               << "List For Letter A:abdominal aorta,Aorta";
    QTest::newRow("nested quantifier that matches") << "^(a+)+b$"
                                                    << "List For Letter Z:" + runOfA;
}

void TestWordSearch::matches()
{
    QFETCH(QString, word);
    QFETCH(QString, found);
    search(word);
    QCOMPARE(describe(m_Found), found);
}

void TestWordSearch::resultsCarryTheirWords()
{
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
    auto *field = m_Window->findChild<QLineEdit *>("search_edit");
    QTest::keyClicks(field, "bile");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_Found->topLevelItemCount(), 0);
    QTest::mouseClick(m_Window->findChild<QPushButton *>("find_button"), Qt::LeftButton);
    QCOMPARE(describe(m_Found), QString("List For Letter B:bile"));
}

QTEST_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
