// libFuzzer target for the book reader: every input is a whole book file,
// given to readBook. What it builds must be what the plainly written loader
// builds from the same file; the elements it creates are walked and then
// deleted with their parent.
//
// Most inputs are made by inflating the document of a book file, mutating
// the document and compressing it again (LLVMFuzzerCustomMutator), so that
// the fuzzer works on XML rather than on deflate bits; now and then the
// stored bytes themselves are mutated, length header and zlib stream.

#include "bibleelement.h"
#include "bookformat.h"
#include "bookreader.h"
#include "plainloader.h"

#include <QObject>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t *p_Data, size_t p_Size, size_t p_MaxSize);

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Reads every value of every element, so that a broken string is touched.
qint64 walk(const QList<BibleElement *> &p_Books)
{
    qint64 total = 0;
    for (const BibleElement *book : p_Books) {
        total += book->getName().size() + book->getTextCount() + book->getPron().size() +
                 book->getType().size() + book->getSynonyms().size();
        for (int i = 0; i < book->getChildCount(); ++i) {
            const BibleElement *word = book->getChild(i);
            total += word->getName().size() + word->getPron().size() + word->getType().size() +
                     word->getSynonyms().size() + word->getChildCount();
            for (int t = 0; t < word->getTextCount(); ++t)
                total += word->getText(t).size();
        }
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The plain loader's qUncompress warns about every broken stream.
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QByteArray stored(reinterpret_cast<const char *>(p_Data), int(p_Size));
    QObject parent;
    QList<BibleElement *> books;
    const QString name = readBook(stored, &parent, books);

    // The name returned is the last book's, or empty; the books are the plain
    // loader's, to the last character.
    if (!name.isEmpty() && (books.isEmpty() || books.last()->getName() != name))
        std::abort();
    QList<PlainBook> plainBooks;
    if (plainRead(stored, plainBooks) != name || !(plainView(books) == plainBooks))
        std::abort();
    volatile qint64 total = walk(books);
    Q_UNUSED(total)
    return 0;
}

// Mutates the document inside a book file and stores it again; one input in
// eight is mutated as stored bytes instead.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *p_Data, size_t p_Size, size_t p_MaxSize,
                                          unsigned int p_Seed)
{
    if (p_Seed % 8 == 0 || p_Size <= 4)
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);

    // A header that lies, too small or too large, must not lose the document.
    QByteArray stored(reinterpret_cast<const char *>(p_Data), int(p_Size));
    BookFormat::setDocumentLength(stored, 0);
    QByteArray document = inflateBook(stored);
    if (document.isEmpty())
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);

    const int size = document.size();
    document.resize(qMax(size * 2, 1024));
    document.resize(int(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(document.data()), size_t(size),
                                         size_t(document.size()))));
    QByteArray mutated = qCompress(document, int(p_Seed / 8 % 10));
    if (p_Seed / 80 % 16 == 0) {
        // A length header that does not match the document.
        BookFormat::setDocumentLength(mutated, quint32(document.size()) + (p_Seed >> 12) % 64 - 32);
    }
    if (size_t(mutated.size()) > p_MaxSize)
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);
    std::memcpy(p_Data, mutated.constData(), size_t(mutated.size()));
    return size_t(mutated.size());
}
