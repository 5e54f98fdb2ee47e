/*
 * Checks the books that the program really ships by building one MainWindow and reading them
 * through its own loader. bookNames checks that the loaded books and the entries of book_box both
 * list "List For Letter " plus each key, in the order of keys. words is driven by a table with one
 * row per key, and each row takes the book at the same index. So book i must hold only names whose
 * bookKey is the i-th key. Each name's fields are then checked with the helpers bookKey,
 * firstResidue and pronFault, and with the patterns crossReference and strayInitial.
 */
#include "bibleelement.h"
#include "mainwindow.h"
#include "windowprobe.h"

#include <QComboBox>
#include <QtTest>

#include <memory>

namespace {

// '9' comes first, then A to Z; words pairs row i with loaded book i, so the load order must
// follow this string.
const QString keys = QStringLiteral("9ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The book a name belongs in: its first letter without accents, or 9 for
// digits, symbols and Greek letters.
QChar bookKey(const QString &p_Name)
{
    // Form KD splits an accented letter into its base letter and a combining mark, so at(0) is the
    // base: "Élan" gives 'E'. A Greek letter stays outside A-Z and gives '9'. The name must not be
    // empty; words checks that before it calls this.
    const QChar first = p_Name.normalized(QString::NormalizationForm_KD).at(0).toUpper();
    return first >= QLatin1Char('A') && first <= QLatin1Char('Z') ? first : QLatin1Char('9');
}

// Markup that the compiler of the books must have removed.
const QStringList residue = {"{", "}", "[1913", "[PJC", "\\", "\t", "\n"};
const QRegularExpression tag(QStringLiteral("<[A-Za-z/!]"));

QString firstResidue(const QString &p_Value)
{
    for (const QString &mark : residue)
        if (p_Value.contains(mark))
            return mark;
    // If no literal mark occurs, this returns the first '<' followed by a letter, '/' or '!'. An
    // empty result means nothing was found.
    return tag.match(p_Value).captured();
}

// A pronunciation is IPA between slashes, in one notation: the symbols below,
// and one main stress in every word of more than one syllable.
const QRegularExpression notation(QStringLiteral("^/[a-z\u00e6\u00f0\u014b\u0251\u0254\u0259"
                                                 "\u025a\u025b\u025d\u0261\u026a\u0279"
                                                 "\u0283\u028a\u028c\u0292\u02c8\u02cc"
                                                 "\u03b8 ]+/$"));
// A run of adjacent vowel symbols counts as one syllable: in "/ˈeɪpɛks/", "eɪ" and "ɛ" give two
// runs, which need the one stress mark they have.
const QRegularExpression vowel(QStringLiteral("[aeiou\u00e6\u0251\u0254\u0259\u025a\u025b"
                                              "\u025d\u026a\u028a\u028c]+"));

// Returns an empty string when no fault is found, "notation", or "stress in " plus the failing
// word. An empty pronunciation is accepted.
QString pronFault(const QString &p_Pron)
{
    if (p_Pron.isEmpty())
        return QString();
    if (!notation.match(p_Pron).hasMatch())
        return QStringLiteral("notation");
    // The notation match has already ensured the slashes at both ends, so mid strips exactly those
    // before splitting on single blanks.
    for (const QString &word : p_Pron.mid(1, p_Pron.size() - 2).split(' ')) {
        const int stresses = word.count(QChar(0x02C8));
        int vowels = 0;
        for (auto it = vowel.globalMatch(word); it.hasNext(); it.next())
            ++vowels;
        // A one-syllable word may carry no stress, but two main stresses in any word fail.
        // Secondary stress marks are not counted.
        if (stresses > 1 || (vowels > 1 && stresses == 0))
            return QStringLiteral("stress in ") + word;
    }
    return QString();
}

// Texts that send the reader elsewhere instead of defining, and the initial of
// a contributor left behind at the end of a text.
const QRegularExpression crossReference(
    QStringLiteral("(^|\\s)\\d+\\. (See|Same as|Pl\\.|Plural of|Variant of|Alt\\. of)\\b"));
// Matches a text ending in '.', ';' or ')' followed by blanks and one or more capital initials
// with dots, such as "vessel. J.".
const QRegularExpression strayInitial(QStringLiteral("[.;)]\\s+([A-Z][a-z]?\\.\\s*)+$"));

} // namespace

// The books compiled into the program, loaded by the program's own loader.
class TestShippedBooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bookNames();
    void words_data();
    void words();

private:
    std::unique_ptr<MainWindow> m_Window;
};

void TestShippedBooks::initTestCase()
{
    // One window serves bookNames and every row of words, so the books are loaded only once.
    m_Window.reset(new MainWindow);
}

void TestShippedBooks::bookNames()
{
    QStringList expected;
    for (const QChar key : keys)
        expected << QStringLiteral("List For Letter ") + key;

    QStringList loaded;
    for (const BibleElement *book : WindowProbe::books(*m_Window))
        loaded << book->getName();
    // QCOMPARE on lists also compares order, so the books must load in the order of keys.
    QCOMPARE(loaded, expected);

    const QComboBox *box = m_Window->findChild<QComboBox *>("book_box");
    QVERIFY(box);
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    QCOMPARE(listed, expected);
}

void TestShippedBooks::words_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < keys.size(); ++i)
        QTest::addRow("%s", qPrintable(QString(keys.at(i)))) << i;
}

void TestShippedBooks::words()
{
    QFETCH(int, index);
    const QList<BibleElement *> &books = WindowProbe::books(*m_Window);
    // This guards books.at below against a window that loaded fewer books than there are keys.
    QVERIFY(index < books.size());
    const BibleElement *book = books.at(index);
    QVERIFY2(book->getChildCount() > 0, qPrintable(book->getName()));

    const QStringList types = {"Term", "Abbreviation", "Symbol"};
    QString previous;
    for (int i = 0; i < book->getChildCount(); ++i) {
        const BibleElement *word = book->getChild(i);
        const QString name = word->getName();
        const QString where = book->getName() + ": \"" + name + "\"";
        QVERIFY2(!name.isEmpty(), qPrintable(where));
        QVERIFY2(name.trimmed() == name, qPrintable(where));
        QVERIFY2(bookKey(name) == keys.at(index), qPrintable(where));
        // Names must not decrease, ignoring case; equal neighbours pass. The empty starting value
        // compares at or below any name.
        QVERIFY2(QString::compare(previous, name, Qt::CaseInsensitive) <= 0, qPrintable(where));
        previous = name;

        QVERIFY2(types.contains(word->getType()), qPrintable(where + " " + word->getType()));
        QCOMPARE(word->getTextCount(), 1);
        const QString text = word->getText(0);
        // "1. " is three characters, so size > 4 demands at least two more, as in "1. A.".
        QVERIFY2(text.startsWith("1. ") && text.size() > 4, qPrintable(where));
        QVERIFY2(text.endsWith('.') || text.endsWith('!') || text.endsWith('?'), qPrintable(where));

        // An empty synonym string splits into one empty entry, which never equals the non-empty
        // name.
        const QStringList synonyms = word->getSynonyms().split("; ");
        QVERIFY2(!synonyms.contains(name, Qt::CaseInsensitive), qPrintable(where));

        for (const QString &value : {name, word->getPron(), word->getSynonyms(), text})
            QVERIFY2(firstResidue(value).isEmpty(), qPrintable(where + " " + value));
        QVERIFY2(!word->getPron().contains('?'), qPrintable(where));

        QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("[\u00c6\u00e6\u0152\u0153]"))),
                 qPrintable(where));
        QVERIFY2(!crossReference.match(text).hasMatch(), qPrintable(where + " " + text));
        QVERIFY2(!strayInitial.match(text).hasMatch(), qPrintable(where + " " + text));
        const QString fault = pronFault(word->getPron());
        QVERIFY2(fault.isEmpty(), qPrintable(where + " " + word->getPron() + ": " + fault));
    }
}

// QTEST_MAIN is used because MainWindow needs a widget application.
QTEST_MAIN(TestShippedBooks)
#include "tst_shippedbooks.moc"
