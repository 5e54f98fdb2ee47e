/*
 * Reference reader that the loader's results are checked against. plainRead inflates a stored book
 * file, decodes it and walks it with QXmlStreamReader into PlainBook values, with tag and
 * attribute names taken from BookFormat. plainView turns readBook's BibleElement books into the
 * same values, so that the two compare with ==. plainRead only appends to the list it is given.
 */
#include "plainloader.h"

#include "bibleelement.h"
#include "bookformat.h"

#include <QXmlStreamReader>

QString plainRead(const QByteArray &p_Stored, QList<PlainBook> &p_Books)
{
    QByteArray bytes = p_Stored;
    // A header already above the cap fails before anything is inflated.
    if (bytes.size() > BookFormat::lengthBytes &&
        BookFormat::documentLength(bytes) > BookFormat::maxDocumentBytes)
        return QString();
    // On a broken stream qUncompress gives an empty array, which fails below as an empty document.
    bytes = qUncompress(bytes);
    if (bytes.size() > int(BookFormat::maxDocumentBytes))
        return QString();
    const QString document =
        QString::fromUtf8(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
    if (document.isEmpty())
        return QString();
    QXmlStreamReader reader(document);
    // The index of the latest BOOK in p_Books, or -1 until one starts, so a WORD before any BOOK
    // is dropped.
    int current = -1;
    reader.readNext();
    while (!reader.atEnd()) {
        // A DTD fails the book even after books were appended; those stay in p_Books.
        if (reader.tokenType() == QXmlStreamReader::DTD)
            return QString();
        if (reader.isStartElement() && reader.name() == QString(BookFormat::bookTag)) {
            p_Books.append(
                PlainBook{reader.attributes().value(QString(BookFormat::nameKey)).toString(), {}});
            current = p_Books.size() - 1;
        } else if (reader.isStartElement() && reader.name() == QString(BookFormat::wordTag) &&
                   current >= 0) {
            const QXmlStreamAttributes a = reader.attributes();
            // Looks up one word attribute by its BookFormat key; a missing attribute gives an
            // empty string.
            const auto value = [&a](BookFormat::WordField p_Field) {
                return a.value(QString(BookFormat::wordKeys[p_Field])).toString();
            };
            p_Books[current].words.append(
                PlainWord{value(BookFormat::Name), value(BookFormat::Text), value(BookFormat::Pron),
                          value(BookFormat::Type), value(BookFormat::Synonyms)});
        }
        reader.readNext();
    }
    // A parse error or a document with no BOOK gives an empty name; otherwise the name is that of
    // the last BOOK started.
    if (reader.hasError() || current < 0)
        return QString();
    return p_Books.at(current).name;
}

QList<PlainBook> plainView(const QList<BibleElement *> &p_Books)
{
    QList<PlainBook> books;
    for (const BibleElement *book : p_Books) {
        PlainBook plain{book->getName(), {}};
        for (int i = 0; i < book->getChildCount(); ++i) {
            const BibleElement *w = book->getChild(i);
            plain.words.append(PlainWord{w->getName(),
                                         w->getTextCount() ? w->getText(0) : QString(),
                                         w->getPron(), w->getType(), w->getSynonyms()});
        }
        books.append(plain);
    }
    return books;
}
