/*
 * Reference reader that the fuzz target compares readBook against. plainRead inflates and parses a
 * stored file into PlainBook values, and plainView turns the BibleElement books that readBook
 * builds into the same values, so the two results compare with ==. Tag and attribute names are
 * written out here as literals.
 */
#include "plainloader.h"

#include "bibleelement.h"
#include "bookformat.h"

#include <QXmlStreamReader>

QString plainRead(const QByteArray &p_Stored, QList<PlainBook> &p_Books)
{
    QByteArray bytes = p_Stored;
    // A header already above the cap fails before inflating; a file no longer than the header is
    // left for qUncompress to judge.
    if (bytes.size() > BookFormat::lengthBytes &&
        BookFormat::documentLength(bytes) > BookFormat::maxDocumentBytes)
        return QString();
    bytes = qUncompress(bytes);
    // qUncompress gives an empty array on a broken stream, which then fails below as an empty
    // document.
    if (bytes.size() > int(BookFormat::maxDocumentBytes))
        return QString();
    const QString document =
        QString::fromUtf8(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
    if (document.isEmpty())
        return QString();
    QXmlStreamReader reader(document);
    // The index of the latest BOOK, or -1 until one starts; a WORD before any BOOK is dropped.
    int current = -1;
    reader.readNext();
    while (!reader.atEnd()) {
        // A DTD fails the book even after books were appended; p_Books keeps them.
        if (reader.tokenType() == QXmlStreamReader::DTD)
            return QString();
        if (reader.isStartElement() && reader.name() == QString("BOOK")) {
            p_Books.append(PlainBook{reader.attributes().value(QString("NAME")).toString(), {}});
            current = p_Books.size() - 1;
        } else if (reader.isStartElement() && reader.name() == QString("WORD") && current >= 0) {
            const QXmlStreamAttributes a = reader.attributes();
            p_Books[current].words.append(
                PlainWord{a.value(QString("NAME")).toString(), a.value(QString("TEXT")).toString(),
                          a.value(QString("PRON")).toString(), a.value(QString("TYPE")).toString(),
                          a.value(QString("SYNONYMS")).toString()});
        }
        reader.readNext();
    }
    // After a parse error the name is empty, but p_Books keeps what was appended.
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
            // Only the first text of a word is compared; a word with no texts maps to an empty
            // text.
            plain.words.append(PlainWord{w->getName(),
                                         w->getTextCount() ? w->getText(0) : QString(),
                                         w->getPron(), w->getType(), w->getSynonyms()});
        }
        books.append(plain);
    }
    return books;
}
