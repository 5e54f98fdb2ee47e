#ifndef SYNTHETICBOOKS_H
#define SYNTHETICBOOKS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// A full-size dictionary made up from a fixed seed: 27 book files in the
// stored format (four-byte big-endian length and zlib stream around a UTF-8
// document) with the shape of the real data set: the same number of words
// per book, about the same document and stored sizes, the same share of
// empty fields, types, duplicates, escapes and characters outside ASCII.
// Every run on every machine produces the same bytes.
namespace SyntheticBooks {

// The number of books: key 9 first, then A to Z, in file-name order.
constexpr int bookCount = 27;

// The key of book p_Index ('9', 'A' ... 'Z').
char key(int p_Index);

// "List For Letter X", the book's NAME and its file name without ".dat".
QString bookName(int p_Index);

// "List For Letter X.dat".
QString fileName(int p_Index);

// The number of words of book p_Index in the real data set, which the
// synthetic book has too.
int referenceWordCount(int p_Index);

// The real data set's document and stored sizes of book p_Index, in bytes,
// which the synthetic book approaches.
qint64 referenceDocumentBytes(int p_Index);
qint64 referenceStoredBytes(int p_Index);

// The UTF-8 document of book p_Index.
QByteArray document(int p_Index);

// The stored file of book p_Index: qCompress(document, 9).
QByteArray file(int p_Index);

} // namespace SyntheticBooks

// Writes the 27 book files into p_Folder (created if needed) and returns
// their paths in file-name order; an empty list if a file could not be
// written.
QStringList writeSyntheticBooks(const QString &p_Folder);

// The paths of the 27 book files in p_Folder, written first unless the
// folder already holds a complete set from this generator.
QStringList ensureSyntheticBooks(const QString &p_Folder);

// The path of the resource collection in p_Folder that holds the book files
// as its "data" folder, as the program's own collection holds the shipped
// books: registered with QResource, it gives a window that loads them when
// it is constructed.
QString syntheticCollectionPath(const QString &p_Folder);

// Writes that collection with rcc, over the book files of
// ensureSyntheticBooks(); false if something could not be written.
bool writeSyntheticCollection(const QString &p_Folder);

#endif // SYNTHETICBOOKS_H
