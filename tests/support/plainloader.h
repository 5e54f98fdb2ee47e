#ifndef PLAINLOADER_H
#define PLAINLOADER_H

#include <QList>
#include <QString>

class BibleElement;

// The book loader as plainly written as possible: the document decoded to a
// QString up to the first NUL, every attribute looked up by a QString, the
// result as plain values. A document longer than BookFormat::maxDocumentBytes,
// or named so by its header, and a document type declaration fail the book. readBook must build
// exactly what this builds, on any file.
struct PlainWord
{
    QString name, text, pron, type, synonyms;
    bool operator==(const PlainWord &o) const
    {
        return name == o.name && text == o.text && pron == o.pron && type == o.type &&
               synonyms == o.synonyms;
    }
};

struct PlainBook
{
    QString name;
    QList<PlainWord> words;
    bool operator==(const PlainBook &o) const { return name == o.name && words == o.words; }
};

// Appends the books of the stored book file p_Stored to p_Books and returns
// the last one's name, or an empty name on any failure, as readBook does.
QString plainRead(const QByteArray &p_Stored, QList<PlainBook> &p_Books);

// Book elements as plain values.
QList<PlainBook> plainView(const QList<BibleElement *> &p_Books);

#endif // PLAINLOADER_H
