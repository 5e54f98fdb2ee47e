// libFuzzer target for the book loader: every input is a whole book file,
// given to readBookFromFile of one long-lived main window. What it builds
// must be what the plainly written loader builds from the same file. The
// elements it creates are walked, the word list and the search are run over
// them, an entry is shown, and then everything the input created is deleted
// again.
//
// Most inputs are made by decompressing the document of a book file,
// mutating the document and compressing it again (LLVMFuzzerCustomMutator),
// so that the fuzzer works on XML rather than on deflate bits; now and then
// the stored bytes themselves are mutated, length header and zlib stream.

#include "bibleelement.h"
#include "mainwindow.h"
#include "plainloader.h"
#include "windowprobe.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t *p_Data, size_t p_Size, size_t p_MaxSize);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size);

namespace {

MainWindow *window = nullptr;
QString bookPath;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString load(const QString &p_Path)
{
    QString name;
    QMetaObject::invokeMethod(window, "readBookFromFile", Qt::DirectConnection,
                              Q_RETURN_ARG(QString, name), Q_ARG(QString, p_Path));
    return name;
}

void invoke(const char *p_Slot, QGenericArgument p_Argument)
{
    QMetaObject::invokeMethod(window, p_Slot, Qt::DirectConnection, p_Argument);
}

void click(QTreeWidgetItem *p_Item)
{
    QMetaObject::invokeMethod(window, "itemClicked", Qt::DirectConnection,
                              Q_ARG(QTreeWidgetItem *, p_Item), Q_ARG(int, 0));
}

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

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    Q_UNUSED(argc)
    new QApplication(qtArgc, qtArgv);
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    bookPath = folder.filePath(QStringLiteral("List For Letter F.dat"));
    // Without a resource collection the window finds no books of its own.
    window = new MainWindow;

    // One book through every step before fuzzing starts, so that what the
    // toolkit sets up once (fonts, caches) is not taken for a leak of the
    // first input.
    const QByteArray warmUp = qCompress(
        "<?xml version=\"1.0\"?>\n<BOOK NAME=\"List For Letter E\">\n    <WORD NAME=\"ear\" "
        "PRON=\"ˈēr\" TYPE=\"Term\" SYNONYMS=\"auris\" TEXT=\"1. The organ of "
        "hearing.\"/>\n</BOOK>\n");
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(warmUp.constData()),
                           size_t(warmUp.size()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    {
        QFile file(bookPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(p_Data), qint64(p_Size)) != qint64(p_Size))
            std::abort();
    }
    QList<BibleElement *> &books = WindowProbe::books(*window);
    const QString name = load(bookPath);

    // The name returned is the last book's, or empty; the books are the plain
    // loader's, to the last character.
    if (!name.isEmpty() && (books.isEmpty() || books.last()->getName() != name))
        std::abort();
    QList<PlainBook> plainBooks;
    if (plainLoad(bookPath, plainBooks) != name || !(plainView(books) == plainBooks))
        std::abort();
    volatile qint64 total = walk(books);
    Q_UNUSED(total)

    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("contents_list"));
    auto *found = window->findChild<QTreeWidget *>(QStringLiteral("found_tree"));
    invoke("fillBookContent", Q_ARG(int, 0));
    invoke("fillBookContent", Q_ARG(int, books.size()));
    invoke("fillBookContent", Q_ARG(int, 0));
    if (list->topLevelItemCount() > 0)
        click(list->topLevelItem(list->topLevelItemCount() - 1));
    invoke("findWord", Q_ARG(QString, QStringLiteral("e|^[^a-z]")));
    if (found->topLevelItemCount() > 0) {
        QTreeWidgetItem *bookNode = found->topLevelItem(0);
        click(bookNode);
        if (bookNode->childCount() > 0)
            click(bookNode->child(0));
    }

    // Back to an empty window, so that memory stays flat.
    list->clear();
    found->clear();
    // Every element the loader made, wherever in the window's object tree.
    qDeleteAll(window->findChildren<BibleElement *>());
    books.clear();
    return 0;
}

// Mutates the document inside a book file and stores it again; one input in
// eight is mutated as stored bytes instead.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *p_Data, size_t p_Size, size_t p_MaxSize,
                                          unsigned int p_Seed)
{
    if (p_Seed % 8 == 0 || p_Size <= 4)
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);

    // The length header is only a first guess for qUncompress: one that lies
    // must not make the mutator allocate gigabytes.
    QByteArray stored(reinterpret_cast<const char *>(p_Data), int(p_Size));
    stored[0] = 0;
    stored[1] = 1;
    stored[2] = 0;
    stored[3] = 0;
    QByteArray document = qUncompress(stored);
    if (document.isEmpty())
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);

    const int size = document.size();
    document.resize(qMax(size * 2, 1024));
    document.resize(int(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(document.data()), size_t(size),
                                         size_t(document.size()))));
    QByteArray mutated = qCompress(document, int(p_Seed / 8 % 10));
    if (p_Seed / 80 % 16 == 0) {
        // A length header that does not match the document.
        const quint32 length = quint32(document.size()) + (p_Seed >> 12) % 64 - 32;
        mutated[0] = char(length >> 24);
        mutated[1] = char(length >> 16);
        mutated[2] = char(length >> 8);
        mutated[3] = char(length);
    }
    if (size_t(mutated.size()) > p_MaxSize)
        return LLVMFuzzerMutate(p_Data, p_Size, p_MaxSize);
    std::memcpy(p_Data, mutated.constData(), size_t(mutated.size()));
    return size_t(mutated.size());
}
