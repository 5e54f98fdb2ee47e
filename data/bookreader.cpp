#include "bookreader.h"

#include "bibleelement.h"
#include "bookformat.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QtAlgorithms>
#include <QtEndian>

#include <cstring>
#include <memory>

#include <libdeflate.h>

namespace {

// True when p_Bytes is well-formed UTF-8: no stray or broken sequence, no
// overlong form, no surrogate, nothing past U+10FFFF. The XML reader decodes
// such a document to the characters QString::fromUtf8() gives (a byte-order
// mark and noncharacters included), so it can be handed over as it is,
// without the detour through a QString. Elsewhere the two replace invalid
// bytes differently.
bool isWellFormedUtf8(const QByteArray &p_Bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(p_Bytes.constData());
    const auto *end = p + p_Bytes.size();
    while (p < end) {
        if (end - p >= 8) {
            // Eight bytes at a time up to the first byte with its high bit set.
            const quint64 high = qFromLittleEndian<quint64>(p) & Q_UINT64_C(0x8080808080808080);
            if (high == 0) {
                p += 8;
                continue;
            }
            const int ascii = int(qCountTrailingZeroBits(high) / 8);
            if (ascii > 0) {
                p += ascii;
                continue;
            }
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length;
        char32_t codePoint;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut by the end stops at the NUL that QByteArray keeps
        // after its data, as at any other byte that does not continue it.
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        p += length;
    }
    return true;
}

// True when the document starts with an XML declaration that names an
// encoding. The reader would honour it when given bytes, but a reader over a
// QString ignores it.
bool declaresEncoding(const QByteArray &p_Document)
{
    if (!p_Document.startsWith("<?xml"))
        return false;
    const int end = p_Document.indexOf("?>");
    const int length = end < 0 ? p_Document.size() : end;
    return QByteArray::fromRawData(p_Document.constData(), length).contains("encoding");
}

// Returns the string among p_Known equal to p_Value, so that words of the same
// type share one string; remembers a handful of distinct values.
QString sharedValue(const QStringRef &p_Value, QStringList &p_Known)
{
    for (const QString &known : qAsConst(p_Known))
        if (p_Value == known)
            return known;
    const QString value = p_Value.toString();
    if (p_Known.size() < 8)
        p_Known.append(value);
    return value;
}

// The value of a WORD's attribute p_Field, looked for first at the position
// where the book files write it, then among all attributes. A start tag never
// holds two attributes of one name, so the result is the same as a plain
// lookup.
QStringRef attributeValue(const QXmlStreamAttributes &p_Attributes, BookFormat::WordField p_Field)
{
    const QLatin1String name(BookFormat::wordKeys[p_Field]);
    if (p_Field < p_Attributes.size()) {
        const QXmlStreamAttribute &attribute = p_Attributes.at(p_Field);
        if (attribute.qualifiedName() == name)
            return attribute.value();
    }
    return p_Attributes.value(name);
}

// Turns the parsed document into book elements with their words.
QString parseBook(QXmlStreamReader &p_Reader, QObject *p_Parent, QList<BibleElement *> &p_Books)
{
    const QLatin1String bookTag(BookFormat::bookTag), wordTag(BookFormat::wordTag);
    BibleElement *book = nullptr;
    QStringList types;
    p_Reader.readNext();
    while (!p_Reader.atEnd()) {
        // Books declare no document type: a declaration could define
        // entities that expand without bound, so it fails the book.
        if (p_Reader.tokenType() == QXmlStreamReader::DTD)
            return QString();
        if (p_Reader.isStartElement()) {
            const QStringRef tag = p_Reader.name();
            if (tag == bookTag) {
                book = new BibleElement(p_Parent);
                book->setName(
                    p_Reader.attributes().value(QLatin1String(BookFormat::nameKey)).toString());
                p_Books.append(book);
            } else if (tag == wordTag && book) {
                const QXmlStreamAttributes attributes = p_Reader.attributes();
                auto *word = new BibleElement(p_Parent);
                word->setName(attributeValue(attributes, BookFormat::Name).toString());
                word->addText(attributeValue(attributes, BookFormat::Text).toString());
                word->setPron(attributeValue(attributes, BookFormat::Pron).toString());
                word->setType(sharedValue(attributeValue(attributes, BookFormat::Type), types));
                word->setSynonyms(attributeValue(attributes, BookFormat::Synonyms).toString());
                book->addChild(word);
            }
        }
        p_Reader.readNext();
    }
    if (p_Reader.hasError() || !book)
        return QString();
    return book->getName();
}

// A forward scan over a document laid out exactly as the books are written:
// the declaration, the BOOK start tag, one WORD line per word with its five
// attributes in order, the end tag, each on a line of its own. It takes only
// what the XML reader reads to the same values without an error, and gives
// up at the first byte it does not expect, leaving the document to the XML
// reader. The document must be well-formed UTF-8 already.
class LaidOutBook
{
public:
    explicit LaidOutBook(const QByteArray &p_Document)
        : m_At(p_Document.constData()), m_End(p_Document.constData() + p_Document.size())
    {
    }

    // Appends the book with its words to p_Books and returns true; or gives
    // up, returns false and leaves nothing created.
    bool read(QObject *p_Parent, QList<BibleElement *> &p_Books);

private:
    bool literal(const QByteArray &p_Text);
    bool value(QString &p_Value);
    bool typeValue(QString &p_Value);

    const char *m_At;
    const char *m_End;
    // The distinct types met so far, so that words of one type share a string.
    QList<QPair<QByteArray, QString>> m_Types;
};

// The fixed pieces of the layout, made from the names of the format.
struct Layout
{
    QByteArray head, headEnd, wordStart, attributes[BookFormat::WordFieldCount], wordEnd, tail;

    Layout()
        : head(QByteArray(BookFormat::declaration) + "\n<" + BookFormat::bookTag + ' ' +
               BookFormat::nameKey + "=\""),
          headEnd(">\n"), wordStart(QByteArray("    <") + BookFormat::wordTag + ' ' +
                                    BookFormat::wordKeys[BookFormat::Name] + "=\""),
          wordEnd("/>\n"), tail(QByteArray("</") + BookFormat::bookTag + ">\n")
    {
        for (int field = BookFormat::Pron; field < BookFormat::WordFieldCount; ++field)
            attributes[field] = QByteArray(" ") + BookFormat::wordKeys[field] + "=\"";
    }
};

bool LaidOutBook::read(QObject *p_Parent, QList<BibleElement *> &p_Books)
{
    static const Layout layout;
    QString name;
    if (!literal(layout.head) || !value(name) || !literal(layout.headEnd))
        return false;
    auto *book = new BibleElement(p_Parent);
    book->setName(name);
    QString values[BookFormat::WordFieldCount];
    bool complete = false;
    for (;;) {
        if (literal(layout.tail)) {
            complete = m_At == m_End;
            break;
        }
        bool read = literal(layout.wordStart) && value(values[BookFormat::Name]);
        for (int field = BookFormat::Pron; read && field < BookFormat::WordFieldCount; ++field)
            read = literal(layout.attributes[field]) &&
                   (field == BookFormat::Type ? typeValue(values[field]) : value(values[field]));
        if (!read || !literal(layout.wordEnd))
            break;
        auto *word = new BibleElement(p_Parent);
        word->setName(values[BookFormat::Name]);
        word->addText(values[BookFormat::Text]);
        word->setPron(values[BookFormat::Pron]);
        word->setType(values[BookFormat::Type]);
        word->setSynonyms(values[BookFormat::Synonyms]);
        book->addChild(word);
    }
    if (!complete) {
        for (int i = 0; i < book->getChildCount(); ++i)
            delete book->getChild(i);
        delete book;
        return false;
    }
    p_Books.append(book);
    return true;
}

bool LaidOutBook::literal(const QByteArray &p_Text)
{
    if (m_End - m_At < p_Text.size() || std::memcmp(m_At, p_Text.constData(), p_Text.size()) != 0)
        return false;
    m_At += p_Text.size();
    return true;
}

// An attribute value up to and with its closing quote, its references
// resolved. Gives up on what the XML reader would turn into something else
// (a tab, line feed or carriage return, which it normalises, and references
// other than the ones the books write) or would refuse (a "<", other control
// characters, U+FFFE and U+FFFF).
bool LaidOutBook::value(QString &p_Value)
{
    // The scan stops at the end of the document as at any control character:
    // QByteArray keeps a NUL after its data, and the document holds no other.
    const char *start = m_At;
    bool references = false;
    for (;; ++m_At) {
        const auto c = uchar(*m_At);
        if (c == '"')
            break;
        if (c < 0x20 || c == '<')
            return false;
        if (c == '&')
            references = true;
        else if (c == 0xEF && uchar(m_At[1]) == 0xBF && (uchar(m_At[2]) & 0xFE) == 0xBE)
            return false;
    }
    const char *stop = m_At++;
    if (!references) {
        p_Value = QString::fromUtf8(start, int(stop - start));
        return true;
    }
    static const QList<QPair<QByteArray, char>> known = {
        {"&amp;", '&'},   {"&lt;", '<'},  {"&gt;", '>'},   {"&quot;", '"'},
        {"&apos;", '\''}, {"&#9;", '\t'}, {"&#10;", '\n'},
    };
    QByteArray resolved;
    resolved.reserve(int(stop - start));
    for (const char *p = start; p < stop;) {
        if (*p != '&') {
            resolved += *p++;
            continue;
        }
        auto match = known.cbegin();
        while (match != known.cend() &&
               (stop - p < match->first.size() ||
                std::memcmp(p, match->first.constData(), match->first.size()) != 0))
            ++match;
        if (match == known.cend())
            return false;
        resolved += match->second;
        p += match->first.size();
    }
    p_Value = QString::fromUtf8(resolved);
    return true;
}

// A value as value() reads it, shared with every earlier one of the same
// bytes.
bool LaidOutBook::typeValue(QString &p_Value)
{
    const char *start = m_At;
    if (!value(p_Value))
        return false;
    const QByteArray bytes = QByteArray::fromRawData(start, int(m_At - 1 - start));
    for (const auto &type : qAsConst(m_Types))
        if (type.first == bytes) {
            p_Value = type.second;
            return true;
        }
    if (m_Types.size() < 8)
        m_Types.append({QByteArray(bytes.constData(), bytes.size()), p_Value});
    return true;
}

} // namespace

// The whole stream is inflated in one call into a buffer of the size the
// header names, as the books are written. A header that names too little
// makes the buffer double and the stream start again, never past the cap, so
// a header that lies cannot make it allocate more.
QByteArray inflateBook(const QByteArray &p_Stored)
{
    if (p_Stored.size() <= BookFormat::lengthBytes)
        return QByteArray();
    const quint32 named = BookFormat::documentLength(p_Stored);
    if (named > BookFormat::maxDocumentBytes)
        return QByteArray();
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    const char *stream = p_Stored.constData() + BookFormat::lengthBytes;
    const size_t streamSize = size_t(p_Stored.size() - BookFormat::lengthBytes);
    QByteArray document(qMax(int(named), 1), Qt::Uninitialized);
    for (;;) {
        size_t length = 0;
        const libdeflate_result result =
            libdeflate_zlib_decompress(decompressor.get(), stream, streamSize, document.data(),
                                       size_t(document.size()), &length);
        if (result == LIBDEFLATE_SUCCESS) {
            document.truncate(int(length));
            return document;
        }
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE ||
            document.size() == int(BookFormat::maxDocumentBytes))
            return QByteArray();
        document = QByteArray(qMin(document.size() * 2, int(BookFormat::maxDocumentBytes)),
                              Qt::Uninitialized);
    }
}

QString readBook(const QByteArray &p_Stored, QObject *p_Parent, QList<BibleElement *> &p_Books)
{
    QByteArray document = inflateBook(p_Stored);
    // memchr rather than QByteArray::indexOf, which in Qt 5 goes byte by byte.
    if (const void *nul = std::memchr(document.constData(), '\0', size_t(document.size())))
        document.truncate(int(static_cast<const char *>(nul) - document.constData()));
    if (document.isEmpty())
        return QString();

    // The document is specified as a QString decoded from UTF-8. Where that
    // decoding is lossless and no declared encoding could differ, the bytes
    // are read directly, to the same characters without the copies: by the
    // scan of the books' own layout, or else by the XML reader, which through
    // a buffer decodes them a piece at a time, while they are in the cache.
    if (isWellFormedUtf8(document) && !declaresEncoding(document)) {
        if (LaidOutBook(document).read(p_Parent, p_Books))
            return p_Books.constLast()->getName();
        QBuffer buffer(&document);
        buffer.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&buffer);
        return parseBook(reader, p_Parent, p_Books);
    }
    const QString text = QString::fromUtf8(document);
    document.clear();
    QXmlStreamReader reader(text);
    return parseBook(reader, p_Parent, p_Books);
}
