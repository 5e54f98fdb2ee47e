// Writes the seed corpus of the loader's fuzz target into a folder: a few
// small valid books and as many broken ones, each file a few hundred bytes.
//
//     corvelle-fuzz-seeds FOLDER

#include "bookfixture.h"
#include "bookformat.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>

#include <cstdio>

namespace {

// Hand-built documents below start with this line themselves, since their markup around the words
// is not what book() writes.
const QByteArray declaration = QByteArray(BookFormat::declaration) + '\n';
using BookFixture::wordLine;

// One whole book: declaration, BOOK start tag, the given word lines and the end tag. p_Name is
// written unescaped, so callers pass it ready to write.
QByteArray book(const QByteArray &p_Name, const QByteArray &p_Words)
{
    return BookFixture::documentHead(p_Name) + p_Words + BookFixture::documentTail();
}

// Five word lines that hold characters outside ASCII, escaped tab and line feed in synonyms, an
// escaped ampersand in a name, an empty text and a name that occurs twice, so the valid seeds
// already carry these cases.
QByteArray words()
{
    return wordLine("Abdomen", "ăbˈdō·mĕn", "Term", "belly;&#10;venter,&#9;tummy",
                    "1. The part of the body between the thorax and the pelvis.") +
           wordLine("A &amp; E", "", "Abbreviation", "", "1. Accident &amp; emergency.") +
           wordLine("abscess", "", "Term", "", "") +
           wordLine("abscess", "ˈab·ses", "Term", "",
                    "1. A &lt;localized&gt; collection of pus. 2. "
                    "&quot;Cold&quot; abscess.") +
           wordLine("Å", "", "Symbol", "", "1. Ångström, 10⁻¹⁰ m.");
}

// Returns a copy of p_Document with the byte at p_At replaced; p_At must lie inside the array.
QByteArray withByte(QByteArray p_Document, int p_At, char p_Byte)
{
    p_Document[p_At] = p_Byte;
    return p_Document;
}

// Returns a copy of a stored file with its length header rewritten by
// BookFormat::setDocumentLength, while the zlib stream stays as it was.
QByteArray withLength(QByteArray p_Stored, quint32 p_Length)
{
    BookFormat::setDocumentLength(p_Stored, p_Length);
    return p_Stored;
}

} // namespace

int main(int argc, char *argv[])
{
    // Exit status 2 is for wrong usage, 1 for a folder or file that cannot be written, and 0 for
    // success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvelle-fuzz-seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parents, and it succeeds when the folder already exists.
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    // The base document: several seeds change this text, and the broken containers below all start
    // from its container.
    const QByteArray valid = book("List For Letter A", words());
    QByteArray withNul = valid;
    // The NUL goes just before the first word named abscess. A reader that stops at the first NUL
    // therefore sees only the first two words and no BOOK end tag.
    withNul.insert(valid.indexOf("    <WORD NAME=\"abscess\""), '\0');

    // Documents, stored the way the program stores them.
    const QList<QPair<const char *, QByteArray>> documents = {
        {"valid", valid},
        {"valid-one-word", book("List For Letter Q", wordLine("Q fever", "", "Term", "", "1. A."))},
        {"valid-no-words", book("List For Letter X", "")},
        {"two-books", book("List For Letter B", wordLine("bone", "", "Term", "", "1. B.")) +
                          "<BOOK NAME=\"List For Letter C\">\n" +
                          wordLine("cell", "", "Term", "", "1. C.") + "</BOOK>\n"},
        {"nested-books", declaration + "<BOOK NAME=\"outer\">\n<BOOK NAME=\"inner\">\n" +
                             wordLine("w", "", "Term", "", "") + "</BOOK>\n" +
                             wordLine("x", "", "Term", "", "") + "</BOOK>\n"},
        {"nul-inside", withNul},
        {"cut-short", valid.left(valid.indexOf("TYPE=\"Symbol\"") + 8)},
        {"word-before-book", declaration + "<ROOT>\n" + wordLine("early", "", "Term", "", "") +
                                 "<BOOK NAME=\"late\">\n" + wordLine("late", "", "Term", "", "") +
                                 "</BOOK>\n</ROOT>\n"},
        {"no-book", declaration + "<DICTIONARY>\n" + wordLine("orphan", "", "Term", "", "1. O.") +
                        "</DICTIONARY>\n"},
        {"malformed-last-word", book("List For Letter M", wordLine("muscle", "", "Term", "", "") +
                                                              "    <WORD NAME=\"myoma/>\n")},
        {"other-markup",
         declaration + "<!DOCTYPE BOOK [<!ENTITY e \"entity\">]>\n<!-- comment -->\n<?pi x?>\n" +
             "<BOOK NAME=\"&e;\" EXTRA=\"1\">\n<book NAME=\"lower\"/>\n<word NAME=\"lower\"/>\n" +
             "<WORD NAME=\"n\" EXTRA=\"x\"><![CDATA[<WORD NAME=\"cdata\"/>]]><WORD NAME=\"in\"/>" +
             "</WORD>\n<WORD/>\n<x:WORD xmlns:x=\"urn:x\" NAME=\"namespaced\"/>\n</BOOK>\n"},
        {"declared-latin1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<BOOK NAME=\"caf\xe9\">"
         "\n    <WORD NAME=\"na\xefve\" PRON=\"\" TYPE=\"Term\" SYNONYMS=\"\" "
         "TEXT=\"\"/>\n</BOOK>\n"},
        {"invalid-utf8", book("List For Letter U",
                              wordLine("ul\xff\xfe"
                                       "cer",
                                       "", "Term", "", "1. \xc3\x28 \xed\xa0\x80 \xef\xbf\xbf"))},
        {"byte-order-mark", "\xef\xbb\xbf" + valid},
        {"utf16-declared", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<BOOK NAME=\"x\"/>\n"},
        {"empty-document", QByteArray()},
        {"blank-document", " \n"},
        {"not-xml", "List For Letter A"},
        {"entity-expansion", declaration + "<!DOCTYPE BOOK [<!ENTITY e \"" + QByteArray(64, 'e') +
                                 "\">]>\n<BOOK NAME=\"x\">\n" +
                                 wordLine(QByteArray("&e;").repeated(1000), "", "Term", "", "") +
                                 "</BOOK>\n"},
        {"numeric-references", book("List For Letter 9", wordLine("&#945;-&#x3B2;", "&#9;", "Term",
                                                                  "&#10;&#13;&#0;&#xD800;", "1."))},
    };
    // Each document is wrapped by container, so in these seeds the container is sound and only the
    // XML inside is broken.
    QList<QPair<const char *, QByteArray>> files;
    for (const auto &document : documents)
        files.append({document.first, BookFixture::container(document.second)});

    // Containers that are broken themselves.
    const QByteArray stored = BookFixture::container(valid);
    // Compression level 0 leaves the document uncompressed inside the zlib stream, which is still
    // a valid container.
    files.append({"stored-uncompressed", qCompress(valid, 0)});
    // Byte 4 is the first byte of the zlib stream, right after the four-byte length, so replacing
    // it damages the stream header.
    files.append({"bad-zlib-header", withByte(stored, 4, 0x12)});
    files.append({"bad-zlib-data", withByte(stored, stored.size() / 2, '\x55')});
    // The last byte belongs to the stream's Adler-32 checksum; inverting its bits guarantees it
    // differs.
    files.append({"bad-adler32", withByte(stored, stored.size() - 1, char(~stored.back()))});
    // Half of the stored bytes, so the stream ends early.
    files.append({"truncated-stream", stored.left(stored.size() / 2)});
    // Headers that disagree with the document: 16 and 0 are below its real length and 1 << 20
    // above it. maxDocumentBytes + 1 and 0xFFFFFFFF pass the cap that plainRead checks before
    // inflating.
    files.append({"length-too-small", withLength(stored, 16)});
    files.append({"length-zero", withLength(stored, 0)});
    files.append({"length-too-large", withLength(stored, 1 << 20)});
    files.append({"length-past-cap", withLength(stored, BookFormat::maxDocumentBytes + 1)});
    files.append({"length-4gb", withLength(stored, 0xFFFFFFFF)});
    // A document of blanks one byte past the size cap, its header naming a
    // small one.
    files.append(
        {"inflates-past-cap",
         withLength(BookFixture::container(book(
                        "List For Letter S", QByteArray(int(BookFormat::maxDocumentBytes), ' '))),
                    4096)});
    // A length header with no stream after it, then three bytes that are shorter than a header,
    // then an empty file.
    files.append({"length-only", stored.left(4)});
    files.append({"three-bytes", stored.left(3)});
    files.append({"empty-file", QByteArray()});

    // Each seed is written as NAME.dat. The first failed open or short write ends the program with
    // status 1, leaving the files written so far.
    for (const auto &file : files) {
        QFile out(folder.filePath(QString::fromLatin1(file.first) + QStringLiteral(".dat")));
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size())
            return 1;
    }
    std::printf("%d seeds in %s\n", int(files.size()), argv[1]);
    return 0;
}
