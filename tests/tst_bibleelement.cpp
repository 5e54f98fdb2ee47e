/*
 * Checks BibleElement as a plain holder of data. A new element has null strings and no texts or
 * children, and setters keep values exactly as given. addText skips null and empty strings.
 * addChild appends whatever it is handed to a list that does not own its entries. A pointer to an
 * element can be carried in a QVariant and read back either as BibleElement* or as QObject*.
 */
#include "bibleelement.h"

#include <QtTest>

class TestBibleElement : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void keepsFields();
    void dropsEmptyTexts();
    void listsChildrenWithoutOwningThem();
    void travelsInAVariant();
};

void TestBibleElement::startsEmpty()
{
    // A null parent makes the element a free stack object that nothing else deletes.
    BibleElement element(nullptr);
    QCOMPARE(element.metaObject()->className(), "BibleElement");
    QVERIFY(element.getName().isNull());
    QVERIFY(element.getPron().isNull());
    QVERIFY(element.getType().isNull());
    QVERIFY(element.getSynonyms().isNull());
    QCOMPARE(element.getTextCount(), 0);
    QCOMPARE(element.getChildCount(), 0);
}

void TestBibleElement::keepsFields()
{
    BibleElement element(nullptr);
    element.setName("aorta");
    element.setPron("/eɪˈɔːtə/");
    element.setType("Term");
    // Tabs and line feeds inside the synonyms come back unchanged, so the setter does no splitting
    // or trimming.
    element.setSynonyms("one\ttwo\nthree");
    element.addText("1. The main artery.");
    element.addText("2. Another sense.");
    QCOMPARE(element.getName(), QString("aorta"));
    QCOMPARE(element.getPron(), QString("/eɪˈɔːtə/"));
    QCOMPARE(element.getType(), QString("Term"));
    QCOMPARE(element.getSynonyms(), QString("one\ttwo\nthree"));
    QCOMPARE(element.getTextCount(), 2);
    QCOMPARE(element.getText(0), QString("1. The main artery."));
    QCOMPARE(element.getText(1), QString("2. Another sense."));
    // A null QString stays null after it is set, so isNull still tells an unset name from an empty
    // one.
    element.setName(QString());
    QVERIFY(element.getName().isNull());
}

void TestBibleElement::dropsEmptyTexts()
{
    BibleElement element(nullptr);
    // A null string and an empty string are both dropped, but a single blank counts as text and is
    // kept.
    element.addText(QString());
    element.addText("");
    QCOMPARE(element.getTextCount(), 0);
    element.addText(" ");
    QCOMPARE(element.getTextCount(), 1);
}

void TestBibleElement::listsChildrenWithoutOwningThem()
{
    QObject owner;
    auto *book = new BibleElement(&owner);
    QPointer<BibleElement> word = new BibleElement(&owner);
    // The same child twice and a null pointer are all appended, which gives three entries. The
    // child's QObject parent stays the owner.
    book->addChild(word);
    book->addChild(word);
    book->addChild(nullptr);
    QCOMPARE(book->getChildCount(), 3);
    QCOMPARE(book->getChild(1), word.data());
    QCOMPARE(book->getChild(2), nullptr);
    QCOMPARE(word->parent(), &owner);

    // The word outlives its book, so the child list only points at children and does not delete
    // them.
    delete book;
    QVERIFY(!word.isNull());
}

void TestBibleElement::travelsInAVariant()
{
    BibleElement element(nullptr);
    // The variant is registered under the type name BibleElement*. The same pointer also comes
    // back as a QObject*, which qobject_cast turns back into the element.
    const QVariant variant = QVariant::fromValue(&element);
    QCOMPARE(QMetaType::typeName(variant.userType()), "BibleElement*");
    QCOMPARE(variant.value<BibleElement *>(), &element);
    QCOMPARE(qobject_cast<BibleElement *>(variant.value<QObject *>()), &element);
}

QTEST_APPLESS_MAIN(TestBibleElement)
#include "tst_bibleelement.moc"
