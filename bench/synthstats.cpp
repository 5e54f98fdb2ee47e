// Prints the statistics of a folder of book files beside those of the real
// data set: words, sizes, empty fields, types, longest values, duplicates,
// characters outside ASCII and word order.
//
//     corvelle-synthstats [FOLDER]
//
// Without a folder it makes the synthetic set in a temporary folder first.

#include "bookformat.h"
#include "syntheticbooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// One book's counters, or their sum over all books once merged by add(); the longest fields are
// QString sizes in UTF-16 units.
struct Statistics
{
    qint64 words = 0, documentBytes = 0, storedBytes = 0, nonAscii = 0;
    qint64 emptyPron = 0, emptySynonyms = 0, emptyText = 0, duplicates = 0;
    qint64 terms = 0, abbreviations = 0, symbols = 0, otherTypes = 0;
    qint64 synonymsWithTab = 0, synonymsWithLineFeed = 0, textsWithoutSense = 0;
    qint64 textsWithMoreSenses = 0, foreignInitials = 0, outOfOrder = 0, cardHits = 0;
    qint64 badContainers = 0, xmlErrors = 0;
    int longestName = 0, longestPron = 0, longestSynonyms = 0, longestText = 0;

    // Counts are summed, while the four longest fields take the maximum, so the total shows the
    // single longest value in any book.
    void add(const Statistics &o)
    {
        words += o.words, documentBytes += o.documentBytes, storedBytes += o.storedBytes;
        nonAscii += o.nonAscii, emptyPron += o.emptyPron, emptySynonyms += o.emptySynonyms;
        emptyText += o.emptyText, duplicates += o.duplicates, terms += o.terms;
        abbreviations += o.abbreviations, symbols += o.symbols, otherTypes += o.otherTypes;
        synonymsWithTab += o.synonymsWithTab, synonymsWithLineFeed += o.synonymsWithLineFeed;
        textsWithoutSense += o.textsWithoutSense, textsWithMoreSenses += o.textsWithMoreSenses;
        foreignInitials += o.foreignInitials, outOfOrder += o.outOfOrder, cardHits += o.cardHits;
        badContainers += o.badContainers, xmlErrors += o.xmlErrors;
        longestName = qMax(longestName, o.longestName);
        longestPron = qMax(longestPron, o.longestPron);
        longestSynonyms = qMax(longestSynonyms, o.longestSynonyms);
        longestText = qMax(longestText, o.longestText);
    }
};

Statistics measure(const QString &p_Path, char p_Key)
{
    Statistics s;
    QFile file(p_Path);
    // A file that cannot be opened yields all zeros, so it adds nothing to the totals, not even a
    // bad container.
    if (!file.open(QIODevice::ReadOnly))
        return s;
    const QByteArray stored = file.readAll();
    // qUncompress reads the same four-byte big-endian length header the book format uses; on data
    // it cannot inflate it returns an empty array, which then fails the container checks below.
    const QByteArray bytes = qUncompress(stored);
    s.storedBytes = stored.size();
    s.documentBytes = bytes.size();
    // A container counts as bad if the header length differs from the inflated size, if the two
    // bytes opening the zlib stream are not 0x78 0xDA, if the document holds a NUL, or if it does
    // not end with the BOOK end tag and a line feed.
    if (BookFormat::documentLength(stored) != quint32(bytes.size()) ||
        uchar(stored.at(4)) != 0x78 || uchar(stored.at(5)) != 0xDA || bytes.contains('\0') ||
        !bytes.endsWith("</BOOK>\n"))
        ++s.badContainers;
    const QString document = QString::fromUtf8(bytes);
    // Iterating a QString visits UTF-16 units, so a character outside the Basic Multilingual Plane
    // adds two.
    for (const QChar c : document)
        s.nonAscii += c.unicode() > 0x7F;

    // Anchored and case-insensitive: "Cardinal" and "CARD" match, "discard" does not.
    static const QRegularExpression card(QStringLiteral("^card"),
                                         QRegularExpression::CaseInsensitiveOption);
    QXmlStreamReader reader(document);
    QSet<QString> names;
    QString previous;
    while (!reader.atEnd()) {
        reader.readNext();
        // Only WORD start tags are measured; an empty WORD element yields one start token, so each
        // word is counted once.
        if (!reader.isStartElement() || reader.name() != QLatin1String(BookFormat::wordTag))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        // A missing attribute reads as an empty string, so it counts as empty, and a missing TYPE
        // counts as another type.
        const auto value = [&a](BookFormat::WordField p_Field) {
            return a.value(QLatin1String(BookFormat::wordKeys[p_Field])).toString();
        };
        const QString name = value(BookFormat::Name);
        const QString pron = value(BookFormat::Pron);
        const QString type = value(BookFormat::Type);
        const QString synonyms = value(BookFormat::Synonyms);
        const QString text = value(BookFormat::Text);
        ++s.words;
        s.emptyPron += pron.isEmpty();
        s.emptySynonyms += synonyms.isEmpty();
        s.emptyText += text.isEmpty();
        s.terms += type == QLatin1String("Term");
        s.abbreviations += type == QLatin1String("Abbreviation");
        s.symbols += type == QLatin1String("Symbol");
        s.otherTypes += type != QLatin1String("Term") && type != QLatin1String("Abbreviation") &&
                        type != QLatin1String("Symbol");
        s.synonymsWithTab += synonyms.contains('\t');
        s.synonymsWithLineFeed += synonyms.contains('\n');
        // Only non-empty texts are judged: "1. A river." passes, while "A river." and "2. Then"
        // each count once here.
        s.textsWithoutSense += !text.isEmpty() && !text.startsWith(QLatin1String("1. "));
        s.textsWithMoreSenses += text.contains(QLatin1String(" 2. "));
        s.longestName = qMax(s.longestName, name.size());
        s.longestPron = qMax(s.longestPron, pron.size());
        s.longestSynonyms = qMax(s.longestSynonyms, synonyms.size());
        s.longestText = qMax(s.longestText, text.size());
        // The set lives for one call, so only repeats within a single book are counted; the second
        // and third "Bank" add two.
        s.duplicates += names.contains(name);
        names.insert(name);
        // For a letter key, a name is off the letter when its first character, uppercased,
        // differs: under 'E', "egg" passes and "Éclair" counts. Key '9' instead counts names whose
        // first character is an ASCII letter, so digits, symbols and non-ASCII letters pass.
        if (p_Key != '9')
            s.foreignInitials += name.isEmpty() || name.at(0).toUpper() != QLatin1Char(p_Key);
        else
            s.foreignInitials += name.isEmpty() || (name.at(0).isLetter() && name.at(0) < 0x80);
        // previous starts empty, and an empty string never compares greater, so the first word is
        // never out of order.
        s.outOfOrder += QString::compare(previous, name, Qt::CaseInsensitive) > 0;
        s.cardHits += card.match(name).hasMatch();
        previous = name;
    }
    // The reader stops at its first error, so the counts hold the words read before it.
    s.xmlErrors += reader.hasError();
    return s;
}

// Document bytes per stored byte to two places, with 0.00 when nothing was stored: 2000000 over
// 500000 gives "4.00".
QString ratio(qint64 p_Document, qint64 p_Stored)
{
    return QString::number(p_Stored ? double(p_Document) / double(p_Stored) : 0.0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.size() > 1
                               ? arguments.at(1)
                               : QDir::temp().filePath(QStringLiteral("corvelle-bench-books"));
    // With a folder given, nothing is written and the folder is read as it is; without one, an
    // empty result from ensureSyntheticBooks is taken as failure.
    if (arguments.size() <= 1 && ensureSyntheticBooks(folder).isEmpty()) {
        out << "cannot write the synthetic books to " << folder << "\n";
        return 1;
    }

    out << "key    words  document (ref)          stored (ref)        ratio (ref)  "
           "nonASCII\n";
    Statistics total;
    qint64 referenceDocument = 0, referenceStored = 0;
    // Only the file names SyntheticBooks gives are read; other files in the folder are ignored,
    // and a missing one prints a row of zeros.
    for (int i = 0; i < SyntheticBooks::bookCount; ++i) {
        const QString path = QDir(folder).filePath(SyntheticBooks::fileName(i));
        const Statistics s = measure(path, SyntheticBooks::key(i));
        total.add(s);
        referenceDocument += SyntheticBooks::referenceDocumentBytes(i);
        referenceStored += SyntheticBooks::referenceStoredBytes(i);
        // QTextStream right-aligns padded fields; the width goes back to zero before each literal
        // so the brackets are not padded.
        out << qSetFieldWidth(3) << QString(QLatin1Char(SyntheticBooks::key(i)))
            << qSetFieldWidth(9) << s.words << qSetFieldWidth(10) << s.documentBytes
            << qSetFieldWidth(0) << " (" << qSetFieldWidth(9)
            << SyntheticBooks::referenceDocumentBytes(i) << qSetFieldWidth(0) << ")"
            << qSetFieldWidth(10) << s.storedBytes << qSetFieldWidth(0) << " (" << qSetFieldWidth(8)
            << SyntheticBooks::referenceStoredBytes(i) << qSetFieldWidth(0) << ")"
            << qSetFieldWidth(7) << ratio(s.documentBytes, s.storedBytes) << qSetFieldWidth(0)
            << " ("
            << ratio(SyntheticBooks::referenceDocumentBytes(i),
                     SyntheticBooks::referenceStoredBytes(i))
            << ")" << qSetFieldWidth(9) << s.nonAscii << qSetFieldWidth(0) << "\n";
    }
    // Reference sizes are summed from the per-book values, while the other reference figures are
    // printed as fixed numbers.
    out << "\nwords                " << total.words << " (ref 100880)\n"
        << "document bytes       " << total.documentBytes << " (ref " << referenceDocument << ")\n"
        << "stored bytes         " << total.storedBytes << " (ref " << referenceStored << ")\n"
        << "compression ratio    " << ratio(total.documentBytes, total.storedBytes) << " (ref "
        << ratio(referenceDocument, referenceStored) << ")\n"
        << "non-ASCII characters " << total.nonAscii << " (ref 195450)\n"
        << "empty PRON           " << total.emptyPron << " (ref 53600)\n"
        << "empty SYNONYMS       " << total.emptySynonyms << " (ref 55710)\n"
        << "empty TEXT           " << total.emptyText << " (ref 29562)\n"
        << "Term/Abbr./Symbol    " << total.terms << " / " << total.abbreviations << " / "
        << total.symbols << " (ref 98581 / 1907 / 392), other " << total.otherTypes << "\n"
        << "duplicate names      " << total.duplicates << " (ref 953)\n"
        << "longest NAME         " << total.longestName << " (ref 93)\n"
        << "longest PRON         " << total.longestPron << " (ref 75)\n"
        << "longest SYNONYMS     " << total.longestSynonyms << " (ref 472)\n"
        << "longest TEXT         " << total.longestText << " (ref 3132)\n"
        << "SYNONYMS with tab    " << total.synonymsWithTab << ", with line feed "
        << total.synonymsWithLineFeed << "\n"
        << "TEXT not \"1. ...\"    " << total.textsWithoutSense << ", with \"2. \" "
        << total.textsWithMoreSenses << "\n"
        << "names off the letter " << total.foreignInitials << "\n"
        << "pairs out of order   " << total.outOfOrder << "\n"
        << "names matching ^card " << total.cardHits << "\n"
        << "bad containers       " << total.badContainers << ", XML errors " << total.xmlErrors
        << "\n";
    return 0;
}
