/*
 * Tests readBook, which reads stored file bytes (a length header followed by a zlib stream) into
 * BibleElement books whose words are their children, appends the books to a list and returns a
 * name. That name is the last book's name when the document reads to its end, and empty on any
 * failure. Books and words read before a failure are kept. Every data-driven case is also read by
 * plainRead, a separately written loader, and plainView must make the two results equal. The cases
 * thus pin down behaviour on broken, truncated, oversize and oddly encoded input as well as on
 * well-formed books.
 */
#include "bibleelement.h"
#include "bookfixture.h"
#include "bookformat.h"
#include "bookreader.h"
#include "plainloader.h"
#include "syntheticbooks.h"

#include <QtTest>

namespace {

// "Book:word,word|Book:word" for the books read.
QString describe(const QList<BibleElement *> &p_Books)
{
    // Words are joined with commas and books with '|'. An empty list gives an empty string, and a
    // book with no words ends in a bare colon, as in "A:".
    QStringList books;
    for (const BibleElement *book : p_Books) {
        QStringList words;
        for (int i = 0; i < book->getChildCount(); ++i)
            words << book->getChild(i)->getName();
        books << book->getName() + ":" + words.join(',');
    }
    return books.join('|');
}

// The XML declaration from BookFormat plus a line feed, placed in front of every hand-built
// document.
const QByteArray prolog = QByteArray(BookFormat::declaration) + '\n';

// A WORD line with the name p_Name as written, a type and nothing else.
QByteArray word(const QByteArray &p_Name)
{
    // The name goes in as raw bytes, so callers can put entity references or invalid UTF-8
    // straight into the attribute.
    return BookFixture::wordLine(p_Name, "", "Term", "", "");
}

// p_Stored with its length header naming p_Length.
QByteArray withLength(QByteArray p_Stored, quint32 p_Length)
{
    // p_Stored is taken by value, so the caller's bytes stay as they were.
    BookFormat::setDocumentLength(p_Stored, p_Length);
    return p_Stored;
}

// A book of p_Size bytes: one word, then blanks up to the end tag.
QByteArray bookOfSize(int p_Size)
{
    // Blanks make up the difference. For p_Size equal to head plus tail plus 10, ten spaces go
    // between the word and the end tag. p_Size must be at least head.size() plus tail.size().
    const QByteArray head = prolog + "<BOOK NAME=\"A\">" + word("aorta");
    const QByteArray tail = "</BOOK>\n";
    return head + QByteArray(p_Size - head.size() - tail.size(), ' ') + tail;
}

} // namespace

class TestBookLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void results_data();
    void results();
    void booksLayout_data();
    void booksLayout();
    void decodesAttributes();
    void wordFields_data();
    void wordFields();
    void elementsBelongToParent();
    void matchesPlainLoaderOnFullSizeBooks();

private:
    // The books readBook appended, their elements children of m_Parent.
    QString read(const QByteArray &p_Stored) { return readBook(p_Stored, &m_Parent, m_Books); }

    // Parent of every element read through read(); init deletes its children before each test.
    QObject m_Parent;
    // Books appended by read(). The list holds plain pointers, and init clears it.
    QList<BibleElement *> m_Books;
};

void TestBookLoader::init()
{
    // Deleting the children of m_Parent frees the previous test's books and words. Clearing
    // m_Books then drops the pointers to them.
    qDeleteAll(m_Parent.children());
    m_Books.clear();
}

void TestBookLoader::results_data()
{
    // file holds the stored bytes as given to readBook, result the name it must return, and books
    // the describe() form of what it must append.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("books");

    using BookFixture::container;
    const QByteArray book =
        prolog + "<BOOK NAME=\"List For Letter A\">\n" + word("aorta") + word("apex") + "</BOOK>\n";

    QTest::newRow("well-formed") << container(book) << "List For Letter A"
                                 << "List For Letter A:aorta,apex";
    // This row and the next three yield no book: no header, a header with nothing after it, a
    // stream that is not zlib, and an empty document.
    QTest::newRow("empty file") << QByteArray("") << ""
                                << "";
    QTest::newRow("four bytes") << QByteArray("\0\0\0\x05", 4) << ""
                                << "";
    QTest::newRow("not zlib") << QByteArray("\0\0\0\x10garbage-garbage!") << ""
                              << "";
    QTest::newRow("empty document") << container("") << ""
                                    << "";
    // A NUL as the first byte of the document ends the read before the BOOK tag, so nothing is
    // kept.
    QTest::newRow("first byte NUL") << container(QByteArray(1, '\0') + book) << ""
                                    << "";
    QTest::newRow("broken before BOOK")
        << container(prolog + "<<BOOK NAME=\"A\">" + word("aorta") + "</BOOK>\n") << ""
        << "";
    // A malformed WORD after a good one keeps the book and the words read so far, but the returned
    // name is empty.
    QTest::newRow("broken after BOOK") << container(prolog + "<BOOK NAME=\"A\">\n" + word("aorta") +
                                                    "<WORD NAME=>\n" + word("apex") + "</BOOK>\n")
                                       << ""
                                       << "A:aorta";
    QTest::newRow("malformed last word")
        << container(prolog + "<BOOK NAME=\"A\">\n" + word("aorta") +
                     "    <WORD NAME=\"apex\" PRON=\"\"\n</BOOK>\n")
        << ""
        << "A:aorta";
    // The document is cut just before "apex", so the WORD tag started there is lost and the
    // document never ends.
    QTest::newRow("cut short") << container(book.left(book.indexOf("apex"))) << ""
                               << "List For Letter A:aorta";
    QTest::newRow("NUL after a word")
        << container(book.left(book.indexOf("    <WORD NAME=\"apex")) + '\0' +
                     book.mid(book.indexOf("    <WORD NAME=\"apex")))
        << ""
        << "List For Letter A:aorta";
    // A WORD outside any BOOK is not read. Without a BOOK nothing is appended, while a BOOK after
    // a stray WORD still reads normally.
    QTest::newRow("no BOOK") << container(prolog + "<LIST>" + word("aorta") + "</LIST>") << ""
                             << "";
    QTest::newRow("WORD before BOOK")
        << container(prolog + "<ROOT>" + word("stray") + "<BOOK NAME=\"A\">" + word("aorta") +
                     "</BOOK></ROOT>")
        << "A"
        << "A:aorta";
    // With two books the returned name is that of the last one.
    QTest::newRow("two BOOKs") << container(prolog + "<ROOT><BOOK NAME=\"A\">" + word("aorta") +
                                            "</BOOK><BOOK NAME=\"B\">" + word("bile") +
                                            word("bone") + "</BOOK></ROOT>")
                               << "B"
                               << "A:aorta|B:bile,bone";
    // A BOOK inside a BOOK starts a new book. Words after the inner book has closed still go to
    // it, not back to A.
    QTest::newRow("nested BOOK") << container(prolog + "<BOOK NAME=\"A\">" + word("aorta") +
                                              "<BOOK NAME=\"B\"/>" + word("bile") + "</BOOK>")
                                 << "B"
                                 << "A:aorta|B:bile";
    // Element names are matched case-sensitively, other elements such as ENTRY are skipped, and
    // extra attributes are ignored.
    QTest::newRow("other names and extra attributes")
        << container(prolog + "<BOOK NAME=\"A\" EXTRA=\"x\"><book NAME=\"b\"/><word NAME=\"w\"/>" +
                     "<WORD NAME=\"aorta\" COLOUR=\"red\"/><ENTRY NAME=\"e\"/></BOOK>")
        << "A"
        << "A:aorta";
    // A BOOK without NAME is appended with an empty name, so the returned name is empty even
    // though the read succeeded.
    QTest::newRow("BOOK without NAME")
        << container(prolog + "<BOOK>" + word("aorta") + "</BOOK>") << ""
        << ":aorta";
    QTest::newRow("duplicate names")
        << container(prolog + "<BOOK NAME=\"A\">" + word("apex") + word("apex") + "</BOOK>") << "A"
        << "A:apex,apex";
    // Invalid bytes become U+FFFD the way QString::fromUtf8 makes them, and the read still
    // succeeds.
    QTest::newRow("invalid UTF-8")
        << container(prolog + "<BOOK NAME=\"A\">" + word("a\xff\xfe") + "</BOOK>") << "A"
        << QString("A:a\uFFFD\uFFFD");
    // Sequences that QString::fromUtf8 replaces as a whole or byte by byte,
    // and the reader must see replaced the same way.
    QTest::newRow("sequence broken off") << container(prolog + "<BOOK NAME=\"A\">" +
                                                      word("a\xce"
                                                           "b") +
                                                      "</BOOK>")
                                         << "A" << QString("A:a\uFFFDb");
    QTest::newRow("encoded surrogate")
        << container(prolog + "<BOOK NAME=\"A\">" + word("a\xed\xa0\x80") + "</BOOK>") << "A"
        << QString("A:a\uFFFD\uFFFD\uFFFD");
    QTest::newRow("overlong encoding")
        << container(prolog + "<BOOK NAME=\"A\">" + word("a\xe0\x80\xaf") + "</BOOK>") << "A"
        << QString("A:a\uFFFD\uFFFD\uFFFD");
    QTest::newRow("past U+10FFFF")
        << container(prolog + "<BOOK NAME=\"A\">" + word("a\xf4\x90\x80\x80") + "</BOOK>") << "A"
        << QString("A:a\uFFFD\uFFFD\uFFFD\uFFFD");
    // Bytes that stop partway through a character after the last word fail the read, but the book
    // read so far is kept.
    QTest::newRow("document ends inside a character")
        << container(prolog + "<BOOK NAME=\"A\">" + word("aorta") + "\xf0\x9f") << ""
        << "A:aorta";
    // The document is read as UTF-8 whatever encoding its declaration names, so each multi-byte
    // name decodes to the single character shown.
    QTest::newRow("declared encoding is ignored")
        << container("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<BOOK NAME=\"\xc3\xa9\">" +
                     word("\xce\xb1") + "</BOOK>\n")
        << QString("\u00e9") << QString("\u00e9:\u03b1");
    // A UTF-8 byte-order mark in front of the declaration is accepted.
    QTest::newRow("byte-order mark")
        << container("\xef\xbb\xbf" + prolog + "<BOOK NAME=\"A\">" + word("aorta") + "</BOOK>")
        << "A"
        << "A:aorta";
    // Books declare no document type, and one could define entities that
    // expand without bound.
    QTest::newRow("document type declared")
        << container(prolog + "<!DOCTYPE BOOK [<!ENTITY e \"aorta\">]>\n<BOOK NAME=\"A\">" +
                     word("&e;") + "</BOOK>\n")
        << ""
        << "";
    // The size cap on documents: one at the cap loads; one past it fails
    // whether its header says so or hides it, and a header naming more than
    // the cap (here more than an int holds) fails without the stream being
    // looked at.
    const int cap = int(BookFormat::maxDocumentBytes);
    // bookOfSize makes the document exactly cap, or cap plus one, bytes long before container
    // compresses it.
    QTest::newRow("document at the size cap") << container(bookOfSize(cap)) << "A"
                                              << "A:aorta";
    QTest::newRow("document past the size cap, header honest")
        << container(bookOfSize(cap + 1)) << ""
        << "";
    // The header says 100 bytes while the stream inflates to cap plus one, so the cap is applied
    // to the bytes actually inflated and not only to the header.
    QTest::newRow("document past the size cap, header small")
        << withLength(container(bookOfSize(cap + 1)), 100) << ""
        << "";
    QTest::newRow("header names 4 GB") << withLength(container(book), 0xFFFFFFFF) << ""
                                       << "";
    // A header that names less than the document holds loses nothing.
    QTest::newRow("header names too little")
        << withLength(container(book), 10) << "List For Letter A"
        << "List For Letter A:aorta,apex";
    // A zero header is not taken to mean an empty document.
    QTest::newRow("header names nothing") << withLength(container(book), 0) << "List For Letter A"
                                          << "List For Letter A:aorta,apex";
    // The same bytes as the U+FFFE row of booksLayout fail the read here too. The book is kept
    // without the word, hence "A:".
    QTest::newRow("noncharacter") << container(prolog + "<BOOK NAME=\"A\">" +
                                               word("a\xef\xbf\xbe") + "</BOOK>")
                                  << ""
                                  << "A:";
}

// Every case: the name returned, the books appended, and the same as a
// plainly written loader gives.
void TestBookLoader::results()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, result);
    QFETCH(QString, books);

    // A local parent owns this case's elements and deletes them when the function returns.
    QObject parent;
    QList<BibleElement *> read;
    QCOMPARE(readBook(file, &parent, read), result);
    QCOMPARE(describe(read), books);

    // plainView compares every field of every element with the plain loader's books, not only the
    // names that describe shows.
    QList<PlainBook> plainBooks;
    QCOMPARE(plainRead(file, plainBooks), result);
    QVERIFY(plainView(read) == plainBooks);
}

// Documents in the layout the books are written in, with one thing in them
// that the XML reader reads to another value than it is written as, or
// refuses: read exactly as the plain loader reads them.
void TestBookLoader::booksLayout_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("result");
    // Builds a document in the written layout: aorta first, then a second word whose name and text
    // are the row's raw bytes.
    const auto book = [](const QByteArray &p_Name, const QByteArray &p_Text) {
        return BookFixture::documentHead("A") + word("aorta") +
               BookFixture::wordLine(p_Name, "", "Term", "one, two", p_Text) +
               BookFixture::documentTail();
    };
    QTest::newRow("as written") << book("apex", "1. The tip.") << "A";
    // Every predefined entity and numeric character references must decode the same way in both
    // loaders.
    QTest::newRow("every escape") << book("&amp;&lt;&gt;&quot;&apos;", "1.&#9;x&#10;y") << "A";
    QTest::newRow("other references") << book("&#x41;&#65;&#13;", "") << "A";
    // Raw tab, line feed and carriage return in an attribute value are turned into spaces by an
    // XML reader, so the plain loader has to do the same.
    QTest::newRow("tab, line feed, carriage return") << book("a\tb\nc\rd", "") << "A";
    // The rows that fail do so in the second word, so both loaders keep book A with aorta and
    // return an empty name.
    QTest::newRow("undeclared entity") << book("&e;", "") << "";
    QTest::newRow("unfinished reference") << book("a &amp", "") << "";
    QTest::newRow("less-than sign") << book("a<b", "") << "";
    QTest::newRow("control character") << book("a\x01", "") << "";
    // DEL is an allowed XML character and reads like any other.
    QTest::newRow("delete character") << book("a\x7f", "") << "A";
    QTest::newRow("U+FFFE") << book("a\xef\xbf\xbe", "") << "";
    QTest::newRow("U+FFFF") << book("a", "\xef\xbf\xbf") << "";
    // These noncharacters are accepted; among the rows here only U+FFFE and U+FFFF fail.
    QTest::newRow("U+FDD0 and U+1FFFE") << book("\xef\xb7\x90\xf0\x9f\xbf\xbe", "") << "A";
    // Layout changes that XML allows, such as a blank before "/>" or another attribute order, must
    // not break the plain loader.
    QTest::newRow("blank before the end of a word")
        << book("apex", "").replace("\"/>", "\" />") << "A";
    QTest::newRow("attributes in another order")
        << book("apex", "").replace("PRON=\"\" TYPE=\"Term\"", "TYPE=\"Term\" PRON=\"\"") << "A";
    const QByteArray oneWord =
        BookFixture::documentHead("A") + word("apex") + BookFixture::documentTail();
    // Dropping the ">" of the book tag, or the "/>" of the word, leaves a tag that never ends.
    QTest::newRow("book tag not closed") << QByteArray(oneWord).replace("\">\n", "\"") << "";
    QTest::newRow("word not closed") << QByteArray(oneWord).replace("\"/>\n", "\"") << "";
    // A comment after the end tag is allowed; text after it is not.
    QTest::newRow("comment after the book") << book("apex", "") + "<!-- x -->\n"
                                            << "A";
    QTest::newRow("text after the book") << book("apex", "") + "x"
                                         << "";
    QTest::newRow("no line feed at the end") << book("apex", "").chopped(1) << "A";
    QTest::newRow("cut inside a value") << book("apex", "1. The tip.").left(120) << "";
    QTest::newRow("cut inside the end tag") << book("apex", "").chopped(4) << "";
}

void TestBookLoader::booksLayout()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, result);
    // Rows hold plain XML and are wrapped in the stored format here. m_Books fills through
    // m_Parent and is reset by init.
    const QByteArray stored = BookFixture::container(document);
    QCOMPARE(read(stored), result);
    QList<PlainBook> plainBooks;
    QCOMPARE(plainRead(stored, plainBooks), result);
    QVERIFY(plainView(m_Books) == plainBooks);
}

void TestBookLoader::decodesAttributes()
{
    // References decode in every attribute, the book name included. A tab and a line feed written
    // as character references survive as themselves.
    QCOMPARE(
        read(BookFixture::container(
            prolog + "<BOOK NAME=\"R&amp;D\">\n"
                     "    <WORD NAME=\"A &amp; B\" PRON=\"&quot;x&quot; &gt; y\" "
                     "TYPE=\"Term\" SYNONYMS=\"one&#9;two&#10;three\" TEXT=\"1. &lt;b&gt;\"/>\n"
                     "</BOOK>\n")),
        QString("R&D"));
    const BibleElement *word = m_Books.at(0)->getChild(0);
    QCOMPARE(word->getName(), QString("A & B"));
    QCOMPARE(word->getPron(), QString("\"x\" > y"));
    QCOMPARE(word->getSynonyms(), QString("one\ttwo\nthree"));
    QCOMPARE(word->getText(0), QString("1. <b>"));
}

void TestBookLoader::wordFields_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("textCount");
    QTest::addColumn<QString>("type");

    // An empty TEXT adds no text, following addText's rule of dropping empty strings.
    QTest::newRow("all empty but name and type")
        << QByteArray("<WORD NAME=\"n\" PRON=\"\" TYPE=\"Symbol\" SYNONYMS=\"\" TEXT=\"\"/>") << 0
        << "Symbol";
    QTest::newRow("with text")
        << QByteArray("<WORD NAME=\"n\" PRON=\"p\" TYPE=\"Term\" SYNONYMS=\"s\" TEXT=\"1. t\"/>")
        << 1 << "Term";
    // Missing attributes read as empty values and add no text.
    QTest::newRow("attributes missing") << QByteArray("<WORD NAME=\"n\"/>") << 0 << "";
    QTest::newRow("attributes in another order")
        << QByteArray("<WORD TEXT=\"1. t\" TYPE=\"Abbreviation\" NAME=\"n\" PRON=\"p\"/>") << 1
        << "Abbreviation";
    // Lower-case text and type are not the TEXT and TYPE attributes, so both stay empty.
    QTest::newRow("attribute names are case-sensitive")
        << QByteArray("<WORD NAME=\"n\" text=\"1. t\" type=\"Term\"/>") << 0 << "";
}

void TestBookLoader::wordFields()
{
    QFETCH(QByteArray, word);
    QFETCH(int, textCount);
    QFETCH(QString, type);
    QCOMPARE(read(BookFixture::container(prolog + "<BOOK NAME=\"A\">" + word + "</BOOK>")),
             QString("A"));
    const BibleElement *element = m_Books.at(0)->getChild(0);
    QCOMPARE(element->getName(), QString("n"));
    QCOMPARE(element->getTextCount(), textCount);
    QCOMPARE(element->getType(), type);
    // A WORD never gets children of its own.
    QCOMPARE(element->getChildCount(), 0);
}

void TestBookLoader::elementsBelongToParent()
{
    const QByteArray stored = BookFixture::container(BookFixture::document("A", {"aorta", "apex"}));
    // The parent is on the heap so that deleting it can be checked to delete the elements read.
    auto *parent = new QObject;
    QList<BibleElement *> books;
    readBook(stored, parent, books);
    // The second read appends to the same list rather than replacing it, giving two books.
    readBook(stored, parent, books);
    QCOMPARE(books.size(), 2);
    // The QPointer goes null when the parent is deleted, so words are owned by the parent directly
    // as well as books.
    QPointer<BibleElement> word = books.at(1)->getChild(1);
    QCOMPARE(word->parent(), parent);
    QCOMPARE(books.at(0)->parent(), parent);
    delete parent;
    QVERIFY(word.isNull());
}

// The whole synthetic dictionary, of the real one's size and shape, reads
// exactly as the plain loader reads it.
void TestBookLoader::matchesPlainLoaderOnFullSizeBooks()
{
    QList<PlainBook> plainBooks;
    // Both loaders read every synthetic file into lists that build up across the loop, and the
    // lists are compared as a whole at the end.
    for (int i = 0; i < SyntheticBooks::bookCount; ++i) {
        const QByteArray stored = SyntheticBooks::file(i);
        QCOMPARE(read(stored), SyntheticBooks::bookName(i));
        QCOMPARE(plainRead(stored, plainBooks), SyntheticBooks::bookName(i));
    }
    QCOMPARE(m_Books.size(), SyntheticBooks::bookCount);
    QVERIFY(plainView(m_Books) == plainBooks);
}

QTEST_MAIN(TestBookLoader)
#include "tst_bookloader.moc"
