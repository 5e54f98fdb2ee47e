#ifndef BOOKREADER_H
#define BOOKREADER_H

#include <QByteArray>
#include <QList>
#include <QString>

class BibleElement;
class QObject;

// Reads the stored bytes of one book file: inflates the document, decodes it
// as UTF-8 up to its first NUL and parses it. Every BOOK start tag appends a
// book element to p_Books; every WORD start tag after one adds a word element
// to the latest book. Each element is a child of p_Parent. Returns the name
// of the last book, or an empty string when there is none or the document
// fails; what was appended before the failure stays. A document type
// declaration and a document longer than BookFormat::maxDocumentBytes fail
// the book.
QString readBook(const QByteArray &p_Stored, QObject *p_Parent, QList<BibleElement *> &p_Books);

// The document of a stored book, as qUncompress gives it, or an empty array
// when the stream does not inflate or the document would pass
// BookFormat::maxDocumentBytes.
QByteArray inflateBook(const QByteArray &p_Stored);

#endif // BOOKREADER_H
