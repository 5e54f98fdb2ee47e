/*
 * Checks how MainWindow shows an entry when an item of contents_list or found_tree is clicked.
 * name_edit gets the word's name, and text_label gets HTML built from pronunciation, type, each
 * text and synonyms, each part only when it is not empty. Before every test, init builds a
 * one-book collection from the words document and a shown window; cleanup deletes the window and
 * then the collection. Items reach the view through their Qt::UserRole pointer, and WindowProbe
 * exposes the current element, the search state and the click slot.
 */
#include "bibleelement.h"
#include "bookfixture.h"
#include "clickitem.h"
#include "mainwindow.h"
#include "windowprobe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Six words, one per row of composesEntry, covering empty fields, a blank value and escaped markup
// characters.
const QByteArray words =
    "<?xml version=\"1.0\"?>\n<BOOK NAME=\"List For Letter A\">\n"
    "<WORD NAME=\"name only\" PRON=\"\" TYPE=\"\" SYNONYMS=\"\" TEXT=\"\"/>\n"
    "<WORD NAME=\"pronunciation only\" PRON=\"ˈeɪ\" TYPE=\"\" SYNONYMS=\"\" TEXT=\"\"/>\n"
    "<WORD NAME=\"everything\" PRON=\"p\" TYPE=\"Term\" SYNONYMS=\"s1; s2\" TEXT=\"1. t.\"/>\n"
    "<WORD NAME=\"synonyms without text\" PRON=\"\" TYPE=\"Abbreviation\" SYNONYMS=\"s\" "
    "TEXT=\"\"/>\n"
    "<WORD NAME=\"blanks\" PRON=\" \" TYPE=\"\" SYNONYMS=\"\" TEXT=\"\"/>\n"
    "<WORD NAME=\"a &lt; b\" PRON=\"\" TYPE=\"Term\" SYNONYMS=\"x &amp; y\" "
    "TEXT=\"1. If a &lt; b &amp; b &lt; c.\"/>\n"
    "</BOOK>\n";

} // namespace

class TestEntryView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void composesEntry_data();
    void composesEntry();
    void showsEveryText();
    void sameEntryFromListAndSearch();
    void itemsWithoutWordBlankTheView();
    void keyboardLeavesTheView();

private:
    void click(const char *p_Tree, int p_Row, int p_Child = -1);

    // Created by init and deleted in cleanup after the window, so the book files outlive it.
    FixtureCollection *m_Books = nullptr;
    MainWindow *m_Window = nullptr;
    QLabel *m_Name = nullptr;
    QLabel *m_Text = nullptr;
};

void TestEntryView::init()
{
    m_Books = new FixtureCollection({{"List For Letter A.dat", BookFixture::container(words)}});
    QVERIFY(m_Books->isRegistered());
    m_Window = new MainWindow;
    m_Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Window));
    m_Name = m_Window->findChild<QLabel *>("name_edit");
    m_Text = m_Window->findChild<QLabel *>("text_label");
}

void TestEntryView::cleanup()
{
    delete m_Window;
    delete m_Books;
}

void TestEntryView::click(const char *p_Tree, int p_Row, int p_Child)
{
    auto *tree = m_Window->findChild<QTreeWidget *>(p_Tree);
    QTreeWidgetItem *item = tree->topLevelItem(p_Row);
    // A negative p_Child clicks the top-level row. Otherwise the row is expanded first so its
    // child is shown and can be clicked.
    if (p_Child >= 0) {
        item->setExpanded(true);
        item = item->child(p_Child);
    }
    clickItem(tree, item);
}

void TestEntryView::composesEntry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Parts appear in the order pronunciation, type, texts, synonyms. A part whose value is empty
    // is left out, and every part but synonyms ends in <br><br>.
    QTest::newRow("name only") << 0 << "name only"
                               << "";
    QTest::newRow("pronunciation only") << 1 << "pronunciation only"
                                        << "Pronunciation:<br><i>ˈeɪ</i><br><br>";
    QTest::newRow("everything") << 2 << "everything"
                                << "Pronunciation:<br><i>p</i><br><br>Type:<br><i>Term</i><br><br>"
                                   "1. t.<br><br>Synonyms:<br><i>s1; s2</i>";
    QTest::newRow("synonyms without text")
        << 3 << "synonyms without text"
        << "Type:<br><i>Abbreviation</i><br><br>Synonyms:<br><i>s</i>";
    // A single blank is not empty, so the pronunciation part is shown around it.
    QTest::newRow("blanks are a value") << 4 << "blanks"
                                        << "Pronunciation:<br><i> </i><br><br>";
    // Markup characters in a value read as themselves.
    QTest::newRow("markup characters")
        << 5 << "a < b"
        << "Type:<br><i>Term</i><br><br>1. If a &lt; b &amp; b &lt; c.<br><br>Synonyms:<br><i>x "
           "&amp; y</i>";
}

void TestEntryView::composesEntry()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, text);
    click("contents_list", row);
    QCOMPARE(m_Name->text(), name);
    QCOMPARE(m_Text->text(), text);
    // The clicked row's element becomes the window's current element.
    QCOMPARE(WindowProbe::currentElement(*m_Window),
             WindowProbe::books(*m_Window).at(0)->getChild(row));

    // Clicking it again shows the same.
    click("contents_list", row);
    QCOMPARE(m_Text->text(), text);
}

void TestEntryView::showsEveryText()
{
    // The element is on the stack and is destroyed when the test returns, which also removes it
    // from the window's children before cleanup deletes the window.
    BibleElement word(m_Window);
    word.setName("two senses");
    word.setType("Term");
    word.addText("1. First.");
    word.addText("2. Second.");
    word.setSynonyms("other");
    auto *list = m_Window->findChild<QTreeWidget *>("contents_list");
    auto *item = new QTreeWidgetItem(list, QStringList(word.getName()));
    // Any item whose UserRole holds a BibleElement* is shown, not only the items the window made.
    item->setData(0, Qt::UserRole, QVariant::fromValue(&word));
    clickItem(list, item);
    QCOMPARE(m_Text->text(), QString("Type:<br><i>Term</i><br><br>1. First.<br><br>2. "
                                     "Second.<br><br>Synonyms:<br><i>other</i>"));
}

void TestEntryView::sameEntryFromListAndSearch()
{
    click("contents_list", 2);
    const QString name = m_Name->text();
    const QString text = m_Text->text();
    click("contents_list", 0);

    // The search runs on after the click until WindowProbe::searching turns false, hence
    // QTRY_VERIFY.
    m_Window->findChild<QLineEdit *>("search_edit")->setText("^everything$");
    QTest::mouseClick(m_Window->findChild<QPushButton *>("find_button"), Qt::LeftButton);
    QTRY_VERIFY(!WindowProbe::searching(*m_Window));
    // Found words sit under a book node, so the word is child 0 of row 0.
    click("found_tree", 0, 0);
    QCOMPARE(m_Name->text(), name);
    QCOMPARE(m_Text->text(), text);
    QCOMPARE(WindowProbe::currentElement(*m_Window),
             WindowProbe::books(*m_Window).at(0)->getChild(2));
}

void TestEntryView::itemsWithoutWordBlankTheView()
{
    click("contents_list", 2);
    BibleElement *shown = WindowProbe::currentElement(*m_Window);

    // A book node of the search results carries no word.
    m_Window->findChild<QLineEdit *>("search_edit")->setText("e");
    QTest::mouseClick(m_Window->findChild<QPushButton *>("find_button"), Qt::LeftButton);
    QTRY_VERIFY(!WindowProbe::searching(*m_Window));
    // Row 0 of found_tree is the book node. Clicking it blanks both labels but keeps the current
    // element.
    click("found_tree", 0);
    QVERIFY(m_Name->text().isEmpty());
    QVERIFY(m_Text->text().isEmpty());
    QCOMPARE(WindowProbe::currentElement(*m_Window), shown);

    // An object of another class is no word either; a null word pointer is
    // taken as the element shown, which is none.
    click("contents_list", 2);
    QObject stranger;
    auto *list = m_Window->findChild<QTreeWidget *>("contents_list");
    auto *item = new QTreeWidgetItem(list, QStringList("stranger"));
    item->setData(0, Qt::UserRole, QVariant::fromValue(&stranger));
    clickItem(list, item);
    QVERIFY(m_Name->text().isEmpty());
    QCOMPARE(WindowProbe::currentElement(*m_Window), shown);
    // Unlike the QObject case above, a null BibleElement* does reset the current element to
    // nullptr.
    item->setData(0, Qt::UserRole, QVariant::fromValue<BibleElement *>(nullptr));
    clickItem(list, item);
    QVERIFY(m_Name->text().isEmpty());
    QCOMPARE(WindowProbe::currentElement(*m_Window), nullptr);

    click("contents_list", 2);
    // Calling the click slot with a null item also blanks both labels.
    WindowProbe::itemClicked(*m_Window, nullptr);
    QVERIFY(m_Name->text().isEmpty());
    QVERIFY(m_Text->text().isEmpty());
}

void TestEntryView::keyboardLeavesTheView()
{
    click("contents_list", 1);
    const QString text = m_Text->text();
    auto *list = m_Window->findChild<QTreeWidget *>("contents_list");
    // Moving down with the keyboard changes the current item but leaves the view showing the entry
    // that was clicked.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem(), list->topLevelItem(2));
    QCOMPARE(m_Name->text(), QString("pronunciation only"));
    QCOMPARE(m_Text->text(), text);
}

QTEST_MAIN(TestEntryView)
#include "tst_entryview.moc"
