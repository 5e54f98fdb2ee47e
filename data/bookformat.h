#ifndef BOOKFORMAT_H
#define BOOKFORMAT_H

#include <QByteArray>
#include <QtGlobal>

// The book file format. A file stores the length of the document in four
// bytes, big-endian, then the zlib stream that holds the document. The
// document is UTF-8 XML: the declaration, a BOOK start tag with its NAME, one
// empty WORD element per line with its attributes in the order of wordKeys,
// and the BOOK end tag.
namespace BookFormat {

constexpr char declaration[] = "<?xml version=\"1.0\"?>";
constexpr char bookTag[] = "BOOK";
constexpr char wordTag[] = "WORD";
constexpr char nameKey[] = "NAME";

// The attributes of a WORD, in the order the books write them.
enum WordField
{
    Name,
    Pron,
    Type,
    Synonyms,
    Text,
    WordFieldCount
};
constexpr const char *wordKeys[WordFieldCount] = {nameKey, "PRON", "TYPE", "SYNONYMS", "TEXT"};

// The size of the length header.
constexpr int lengthBytes = 4;

// The largest document a book may hold, far above the largest real book
// (about 2 MB): a book that names or inflates to more is refused before
// anything that size is allocated.
constexpr quint32 maxDocumentBytes = 16u << 20;

// The document length that the header of p_Stored names; p_Stored holds at
// least lengthBytes bytes.
inline quint32 documentLength(const QByteArray &p_Stored)
{
    const auto *p = reinterpret_cast<const uchar *>(p_Stored.constData());
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Makes the header of p_Stored, which holds at least lengthBytes bytes, name
// p_Length.
inline void setDocumentLength(QByteArray &p_Stored, quint32 p_Length)
{
    for (int i = 0; i < lengthBytes; ++i)
        p_Stored[i] = char(p_Length >> (8 * (lengthBytes - 1 - i)));
}

} // namespace BookFormat

#endif // BOOKFORMAT_H
