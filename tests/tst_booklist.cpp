/*
 * Drives MainWindow over temporary book collections made by FixtureCollection and checks how books
 * reach the book_box selector and the contents_list tree. Files are read in file-name order and
 * only the .dat names are used. Each selector entry fills the tree with one top-level item per
 * word, and each item carries the word's element under Qt::UserRole. A file that yields no book
 * still adds an entry. WindowProbe gives access to the window's books and to its loader slot, and
 * the helpers below turn the selector, the tree and the books into string lists for comparison.
 */
#include "bibleelement.h"
#include "bookfixture.h"
#include "clickitem.h"
#include "mainwindow.h"
#include "windowprobe.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

using BookFixture::container;
using BookFixture::document;

namespace {

// Entry texts of book_box in index order; an empty selector gives an empty list.
QStringList comboTexts(MainWindow &p_Window)
{
    auto *box = p_Window.findChild<QComboBox *>("book_box");
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Column 0 of each top-level item of contents_list, which is the word name shown.
QStringList listedWords(MainWindow &p_Window)
{
    auto *list = p_Window.findChild<QTreeWidget *>("contents_list");
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(0);
    return names;
}

// Names of the books the window holds, read through WindowProbe. A book whose name is empty adds
// an empty string.
QStringList bookNames(MainWindow &p_Window)
{
    QStringList names;
    for (const BibleElement *book : WindowProbe::books(p_Window))
        names << book->getName();
    return names;
}

} // namespace

class TestBookList : public QObject
{
    Q_OBJECT

private slots:
    void listsBooksInFileNameOrder();
    void choosingALetterRefillsTheList();
    void sameNamesAreSeparateItems();
    void failedBooks_data();
    void failedBooks();
    void noEntryChosen();
    void readsBookFromFile_data();
    void readsBookFromFile();
};

void TestBookList::listsBooksInFileNameOrder()
{
    // The expected order 9, A, B, a is the order of character codes in the file names: digits,
    // then capitals, then small letters. readme.txt is left out even though it holds a valid book.
    FixtureCollection books({
        {"List For Letter B.dat", container(document("List For Letter B", {"bile"}))},
        {"List For Letter a.dat", container(document("List For Letter a", {"apex"}))},
        {"List For Letter A.dat", container(document("List For Letter A", {"aorta", "apex"}))},
        {"List For Letter 9.dat",
         container(document("List For Letter 9", {"5-HT", "\u03b1-wave"}))},
        {"readme.txt", container(document("readme", {"x"}))},
    });
    QVERIFY(books.isRegistered());
    MainWindow window;

    const QStringList expected = {"List For Letter 9", "List For Letter A", "List For Letter B",
                                  "List For Letter a"};
    QCOMPARE(comboTexts(window), expected);
    QCOMPARE(bookNames(window), expected);
    QCOMPARE(window.findChild<QComboBox *>("book_box")->currentIndex(), 0);

    // The first book is listed before anybody chose anything.
    QCOMPARE(listedWords(window), QStringList({"5-HT", "\u03b1-wave"}));
    // At start no item is current or selected. Each item is a plain flat item whose UserRole data
    // points at the child of the first book with the same index.
    auto *list = window.findChild<QTreeWidget *>("contents_list");
    QCOMPARE(list->currentItem(), nullptr);
    QVERIFY(list->selectedItems().isEmpty());
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        QCOMPARE(item->type(), int(QTreeWidgetItem::Type));
        QCOMPARE(item->childCount(), 0);
        // The flags equal those of a default-constructed item, so the window adds or removes none.
        QCOMPARE(item->flags(), QTreeWidgetItem().flags());
        QCOMPARE(item->data(0, Qt::UserRole).value<BibleElement *>(),
                 WindowProbe::books(window).at(0)->getChild(i));
    }
}

void TestBookList::choosingALetterRefillsTheList()
{
    FixtureCollection books({
        {"List For Letter A.dat", container(document("List For Letter A", {"aorta", "apex"}))},
        {"List For Letter B.dat", container(document("List For Letter B", {"bile"}))},
    });
    MainWindow window;
    // The window is shown and exposed so that clicks on its items reach it.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *box = window.findChild<QComboBox *>("book_box");
    auto *list = window.findChild<QTreeWidget *>("contents_list");
    auto *name = window.findChild<QLabel *>("name_edit");

    // Clicking the second word shows apex. Changing the book afterwards refills the list but
    // leaves the shown entry in place.
    clickItem(list, list->topLevelItem(1));
    QCOMPARE(name->text(), QString("apex"));

    box->setCurrentIndex(1);
    QCOMPARE(listedWords(window), QStringList({"bile"}));
    QCOMPARE(name->text(), QString("apex"));

    // Choosing the entry that is already current must keep the very same item object, so the list
    // is not rebuilt.
    const QTreeWidgetItem *shown = list->topLevelItem(0);
    box->setCurrentIndex(1);
    QCOMPARE(list->topLevelItem(0), shown);

    box->setCurrentIndex(0);
    QCOMPARE(listedWords(window), QStringList({"aorta", "apex"}));
}

void TestBookList::sameNamesAreSeparateItems()
{
    // Two words with the same name become two items that point at two distinct elements, so items
    // are not keyed by name.
    FixtureCollection books(
        {{"List For Letter A.dat", container(document("List For Letter A", {"apex", "apex"}))}});
    MainWindow window;
    auto *list = window.findChild<QTreeWidget *>("contents_list");
    QCOMPARE(listedWords(window), QStringList({"apex", "apex"}));
    const auto first = list->topLevelItem(0)->data(0, Qt::UserRole).value<BibleElement *>();
    const auto second = list->topLevelItem(1)->data(0, Qt::UserRole).value<BibleElement *>();
    QVERIFY(first && second && first != second);
}

void TestBookList::failedBooks_data()
{
    // Each row holds the bytes of the A file and the C file, the expected selector entries, the
    // names of the books read, and the words listed once the last entry is chosen.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<QStringList>("lastEntryWords");

    const QByteArray good = container(document("List For Letter C", {"cell"}));
    // The replacement breaks the second WORD tag. Book A is kept with the word read before the
    // break, but its read returns an empty name, which becomes an empty selector entry.
    const QByteArray broken = container(
        document("List For Letter A", {"aorta", "apex"}).replace("<WORD NAME=\"apex\"", "<WORD <"));
    // Bytes with no container header or stream, so nothing is read from that file.
    const QByteArray unreadable("not a book");

    QTest::newRow("broken after its book tag")
        << broken << good << QStringList({"", "List For Letter C"})
        << QStringList({"List For Letter A", "List For Letter C"}) << QStringList({"cell"});
    // A file that yields no book puts the selector and the books out of step;
    // the entry without a book shows an empty list.
    QTest::newRow("first file yields no book")
        << unreadable << good << QStringList({"", "List For Letter C"})
        << QStringList({"List For Letter C"}) << QStringList();
}

void TestBookList::failedBooks()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, books);
    QFETCH(QStringList, lastEntryWords);
    FixtureCollection collection(
        {{"List For Letter A.dat", first}, {"List For Letter C.dat", second}});
    MainWindow window;
    QCOMPARE(comboTexts(window), entries);
    QCOMPARE(bookNames(window), books);
    // entries.size() - 1 is index 1 in both rows. In the second row only one book exists, so that
    // entry has no book at index 1 and lists nothing.
    window.findChild<QComboBox *>("book_box")->setCurrentIndex(entries.size() - 1);
    QCOMPARE(listedWords(window), lastEntryWords);
}

// With no entry of the selector current, the list holds no words.
void TestBookList::noEntryChosen()
{
    FixtureCollection collection(
        {{"List For Letter A.dat", container(document("List For Letter A", {"aorta"}))}});
    QVERIFY(collection.isRegistered());
    MainWindow window;
    QCOMPARE(listedWords(window), QStringList({"aorta"}));
    // An index of -1 leaves no entry current, and the list is emptied rather than left showing
    // aorta.
    window.findChild<QComboBox *>("book_box")->setCurrentIndex(-1);
    QCOMPARE(listedWords(window), QStringList());
}

// When exists is false no file is written, so the slot returns an empty name and adds no book.
void TestBookList::readsBookFromFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("books");
    QTest::newRow("book file") << true << "List For Letter A" << QStringList({"List For Letter A"});
    QTest::newRow("no such file") << false << "" << QStringList();
}

// The loader slot reads the file at the path it is given into the window.
void TestBookList::readsBookFromFile()
{
    QFETCH(bool, exists);
    QFETCH(QString, result);
    QFETCH(QStringList, books);
    // QTemporaryDir removes the folder, and the file in it, when the test function returns.
    QTemporaryDir folder;
    const QString path = folder.filePath("List For Letter A.dat");
    if (exists)
        QVERIFY(BookFixture::writeFile(
            path, container(document("List For Letter A", {"aorta", "apex"}))));
    MainWindow window;
    QCOMPARE(WindowProbe::readBookFromFile(window, path), result);
    QCOMPARE(bookNames(window), books);
    // A book read through the slot is parented to the window, which then owns it.
    if (exists)
        QCOMPARE(WindowProbe::books(window).at(0)->parent(), &window);
}

QTEST_MAIN(TestBookList)
#include "tst_booklist.moc"
