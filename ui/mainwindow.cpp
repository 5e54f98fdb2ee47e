#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutdialog.h"
#include "bibleelement.h"
#include "bookformat.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtAlgorithms>
#include <QtEndian>

#include <cstring>

#include <zlib.h>

namespace {

// The document of a stored book, as qUncompress gives it, or an empty array
// when the stream does not inflate or the document would pass
// BookFormat::maxDocumentBytes. The buffer starts at the size the header
// names and grows only while the stream goes on, never past the cap, so a
// header that lies cannot make it allocate more.
QByteArray inflateDocument(const QByteArray &p_Stored)
{
    if (p_Stored.size() <= BookFormat::lengthBytes)
        return QByteArray();
    const quint32 named = BookFormat::documentLength(p_Stored);
    if (named > BookFormat::maxDocumentBytes)
        return QByteArray();
    QByteArray document(qMax(int(named), 1), Qt::Uninitialized);
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(
        const_cast<char *>(p_Stored.constData() + BookFormat::lengthBytes));
    stream.avail_in = uInt(p_Stored.size() - BookFormat::lengthBytes);
    // Once the buffer is full at the cap, inflate makes no more progress
    // unless the stream ends right there.
    int status = Z_OK;
    while (status == Z_OK) {
        if (int(stream.total_out) == document.size())
            document.resize(qMin(document.size() * 2, int(BookFormat::maxDocumentBytes)));
        stream.next_out = reinterpret_cast<Bytef *>(document.data()) + stream.total_out;
        stream.avail_out = uInt(document.size() - int(stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return QByteArray();
    document.truncate(int(stream.total_out));
    return document;
}

// True when p_Bytes is UTF-8 that QString::fromUtf8() followed by toUtf8()
// gives back unchanged: well-formed, without a byte-order mark and without
// the noncharacters U+FFFE and U+FFFF. Such a document can be handed to the
// XML reader as it is, without the detour through a QString.
bool isRoundTripUtf8(const QByteArray &p_Bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(p_Bytes.constData());
    const auto *end = p + p_Bytes.size();
    if (end - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return false;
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
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (p[i] & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint == 0xFFFE ||
            codePoint == 0xFFFF)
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

// The value of the attribute p_Name, looked for first at p_Position, where the
// book files write it, then among all attributes. A start tag never holds two
// attributes of one name, so the result is the same as a plain lookup.
QStringRef attributeValue(const QXmlStreamAttributes &p_Attributes, int p_Position,
                          QLatin1String p_Name)
{
    if (p_Position < p_Attributes.size()) {
        const QXmlStreamAttribute &attribute = p_Attributes.at(p_Position);
        if (attribute.qualifiedName() == p_Name)
            return attribute.value();
    }
    return p_Attributes.value(p_Name);
}

// A word as both trees show it: its name as the text of column 0 and the
// element under the user role there. The item reads both from the element,
// which outlives the trees' items, rather than keeping copies: a list of ten
// thousand words fills and clears at once.
class WordItem : public QTreeWidgetItem
{
public:
    explicit WordItem(BibleElement *p_Word) : m_Word(p_Word) {}

    QVariant data(int p_Column, int p_Role) const override
    {
        if (p_Column == 0 && (p_Role == Qt::DisplayRole || p_Role == Qt::EditRole))
            return m_Word->getName();
        if (p_Column == 0 && p_Role == Qt::UserRole)
            return QVariant::fromValue(m_Word);
        return QTreeWidgetItem::data(p_Column, p_Role);
    }

private:
    BibleElement *m_Word;
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), m_ClickX(0), m_ClickY(0)
{
    ui->setupUi(this);
    m_CurrentElement = nullptr;

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    connect(ui->book_box, SIGNAL(currentIndexChanged(int)), this, SLOT(fillBookContent(int)));
    connect(ui->contents_list, SIGNAL(itemClicked(QTreeWidgetItem *, int)), this,
            SLOT(itemClicked(QTreeWidgetItem *, int)));
    connect(ui->found_tree, SIGNAL(itemClicked(QTreeWidgetItem *, int)), this,
            SLOT(itemClicked(QTreeWidgetItem *, int)));
    connect(ui->find_button, SIGNAL(clicked()), this, SLOT(findWord()));
    connect(ui->close_button, SIGNAL(clicked()), this, SLOT(close()));
    connect(ui->minimize_button, SIGNAL(clicked()), this, SLOT(minimize()));
    connect(ui->help_button, SIGNAL(clicked()), this, SLOT(showAboutDialog()));

    ui->bookmark_icon->hide();
    ui->title_label->setText(QCoreApplication::applicationName());

    fillBooks();
    // The elements are children of the window too, listed after the form.
    // Painting looks at every sibling above a widget, so the form goes on
    // top of the list and a repaint no longer walks past the whole dictionary
    // to find nothing there. There is nothing else to stack it against.
    centralWidget()->raise();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    m_ClickX = qRound(event->localPos().x());
    m_ClickY = qRound(event->localPos().y());
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (ui->book_box->underMouse() || ui->minimize_button->underMouse() ||
        ui->help_button->underMouse() || ui->close_button->underMouse())
        return;
    move(qRound(event->screenPos().x()) - m_ClickX, qRound(event->screenPos().y()) - m_ClickY);
}

void MainWindow::resizeEvent(QResizeEvent *)
{
    ui->backgroung_label->move(0, 0);
    ui->backgroung_label->resize(width(), height());
    const QPixmap picture(QStringLiteral("://images/the_book.png"));
    ui->backgroung_label->setPixmap(
        picture.isNull() ? picture : picture.scaledToWidth(width(), Qt::SmoothTransformation));
}

void MainWindow::showAboutDialog()
{
    (new AboutDialog(this))->show();
}

void MainWindow::fillBooks()
{
    QDir folder(QStringLiteral("://data/"));
    folder.setFilter(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    folder.setSorting(QDir::Name);
    folder.setNameFilters(QStringList(QStringLiteral("*.dat")));
    const QFileInfoList files = folder.entryInfoList();
    for (const QFileInfo &file : files)
        ui->book_box->addItem(readBookFromFile(file.absoluteFilePath()));
}

void MainWindow::fillBookContent(int p_Id)
{
    ui->contents_list->clear();
    // A book file that produced no book leaves later entries without one.
    if (p_Id < 0 || p_Id >= m_Books.size())
        return;
    const BibleElement *book = m_Books.at(p_Id);
    QList<QTreeWidgetItem *> items;
    items.reserve(book->getChildCount());
    for (int i = 0; i < book->getChildCount(); ++i)
        items.append(new WordItem(book->getChild(i)));
    ui->contents_list->insertTopLevelItems(0, items);
}

QString MainWindow::readBookFromFile(QString p_File)
{
    QFile file(p_File);
    QByteArray document;
    if (file.open(QIODevice::ReadOnly))
        document = inflateDocument(file.readAll());
    file.close();
    // memchr rather than QByteArray::indexOf, which in Qt 5 goes byte by byte.
    if (const void *nul = std::memchr(document.constData(), '\0', size_t(document.size())))
        document.truncate(int(static_cast<const char *>(nul) - document.constData()));
    if (document.isEmpty())
        return QString();

    // The document is specified as a QString decoded from UTF-8. Where that
    // decoding is lossless and no declared encoding could differ, the reader
    // takes the bytes directly and sees the same characters without the copies;
    // through a buffer it decodes them a piece at a time, while they are in the
    // cache.
    if (isRoundTripUtf8(document) && !declaresEncoding(document)) {
        QBuffer buffer(&document);
        buffer.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&buffer);
        return readBook(reader);
    }
    const QString text = QString::fromUtf8(document);
    document.clear();
    QXmlStreamReader reader(text);
    return readBook(reader);
}

QString MainWindow::readBook(QXmlStreamReader &p_Reader)
{
    static const QLatin1String bookTag("BOOK"), wordTag("WORD"), nameKey("NAME"), pronKey("PRON"),
        typeKey("TYPE"), synonymsKey("SYNONYMS"), textKey("TEXT");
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
                book = new BibleElement(this);
                book->setName(p_Reader.attributes().value(nameKey).toString());
                m_Books.append(book);
            } else if (tag == wordTag && book) {
                const QXmlStreamAttributes attributes = p_Reader.attributes();
                auto *word = new BibleElement(this);
                word->setName(attributeValue(attributes, 0, nameKey).toString());
                word->addText(attributeValue(attributes, 4, textKey).toString());
                word->setPron(attributeValue(attributes, 1, pronKey).toString());
                word->setType(sharedValue(attributeValue(attributes, 2, typeKey), types));
                word->setSynonyms(attributeValue(attributes, 3, synonymsKey).toString());
                book->addChild(word);
            }
        }
        p_Reader.readNext();
    }
    if (p_Reader.hasError() || !book)
        return QString();
    return book->getName();
}

void MainWindow::itemClicked(QTreeWidgetItem *p_Item, int p_Id)
{
    Q_UNUSED(p_Id)
    ui->text_label->setText(QString());
    ui->name_edit->setText(QString());
    if (!p_Item)
        return;
    const QVariant data = p_Item->data(0, Qt::UserRole);
    if (!data.canConvert<BibleElement *>())
        return;
    m_CurrentElement = qobject_cast<BibleElement *>(data.value<QObject *>());
    if (!m_CurrentElement)
        return;

    ui->name_edit->setText(m_CurrentElement->getName());
    // Values are escaped so that a "<" or "&" in a definition reads as itself.
    QString text;
    const QString pron = m_CurrentElement->getPron();
    if (!pron.isEmpty())
        text += "Pronunciation:<br><i>" + pron.toHtmlEscaped() + "</i><br><br>";
    const QString type = m_CurrentElement->getType();
    if (!type.isEmpty())
        text += "Type:<br><i>" + type.toHtmlEscaped() + "</i><br><br>";
    for (int i = 0; i < m_CurrentElement->getTextCount(); ++i)
        text += m_CurrentElement->getText(i).toHtmlEscaped() + "<br><br>";
    const QString synonyms = m_CurrentElement->getSynonyms();
    if (!synonyms.isEmpty())
        text += "Synonyms:<br><i>" + synonyms.toHtmlEscaped() + "</i>";
    ui->text_label->setText(text);
}

void MainWindow::findWord(QString p_Word)
{
    if (p_Word.isEmpty()) {
        // The button passes nothing: search for what is typed, if anything.
        const QString typed = ui->search_edit->text();
        if (!typed.isEmpty())
            findWord(typed);
        return;
    }

    ui->found_tree->clear();
    // The limit makes a nested quantifier that would backtrack for minutes over
    // a long name give up at once and count as no match; ordinary expressions
    // on names of a hundred characters stay far below it.
    QRegularExpression matcher("(*LIMIT_MATCH=10000)" + p_Word,
                               QRegularExpression::CaseInsensitiveOption);
    if (!matcher.isValid())
        return;
    matcher.optimize();

    // Each book node is built complete and enters the tree in one insertion.
    QList<QTreeWidgetItem *> bookNodes;
    for (const BibleElement *book : qAsConst(m_Books)) {
        QList<QTreeWidgetItem *> hits;
        for (int i = 0; i < book->getChildCount(); ++i) {
            BibleElement *word = book->getChild(i);
            if (matcher.match(word->getName()).hasMatch())
                hits.append(new WordItem(word));
        }
        if (hits.isEmpty())
            continue;
        auto *bookNode = new QTreeWidgetItem(QStringList(book->getName()));
        bookNode->addChildren(hits);
        bookNodes.append(bookNode);
    }
    ui->found_tree->addTopLevelItems(bookNodes);
}

void MainWindow::minimize()
{
    setWindowState(Qt::WindowMinimized);
}
