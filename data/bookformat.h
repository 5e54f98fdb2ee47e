#ifndef BOOKFORMAT_H
#define BOOKFORMAT_H

#include <QByteArray>
#include <QtGlobal>

// The stored form of a book file: the length of the document in four bytes,
// big-endian, then the zlib stream that holds the document.
namespace BookFormat {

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

} // namespace BookFormat

#endif // BOOKFORMAT_H
