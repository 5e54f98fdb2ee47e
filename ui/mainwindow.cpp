#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutdialog.h"
#include "bibleelement.h"
#include "bookreader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QtConcurrent>

namespace {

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

// The background picture scaled to p_Width for a screen of p_Ratio: on a
// denser screen from its double-size variant, so that it is drawn sharp in
// the screen's pixels; at a ratio of 1 the plain picture scaled to the width.
// It touches no widget, so it runs on a pool thread.
QImage bookPicture(int p_Width, qreal p_Ratio)
{
    QImage picture(p_Ratio > 1 ? QStringLiteral("://images/the_book@2x.png")
                               : QStringLiteral("://images/the_book.png"));
    if (!picture.isNull()) {
        picture = picture.scaledToWidth(qRound(p_Width * p_Ratio), Qt::SmoothTransformation);
        picture.setDevicePixelRatio(p_Ratio);
    }
    return picture;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), m_ClickX(0), m_ClickY(0), m_PictureWidth(0),
      m_PictureRatio(0), m_SearchNumber(0)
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
    connect(&m_SearchWatcher, SIGNAL(finished()), this, SLOT(showFoundWords()));
    connect(&m_SearchTimer, SIGNAL(timeout()), this, SLOT(stopSlowSearch()));
    m_SearchTimer.setSingleShot(true);
    m_SearchTimer.setInterval(WordSearch::timeLimitSeconds * 1000);
    m_SearchPool.setMaxThreadCount(1);

    ui->bookmark_icon->hide();
    ui->title_label->setText(QCoreApplication::applicationName());

    // The background for the form's size is decoded and scaled while the
    // books load; the first resize event sets it.
    prepareBackground();

    fillBooks();
    // The elements are children of the window too, listed after the form.
    // Painting looks at every sibling above a widget, so the form goes on
    // top of the list and a repaint no longer walks past the whole dictionary
    // to find nothing there. There is nothing else to stack it against.
    centralWidget()->raise();
}

MainWindow::~MainWindow()
{
    // A search still running ends at its next word; the pool waits for it.
    ++m_SearchNumber;
    delete ui;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window ends a search still running.
    ++m_SearchNumber;
    QMainWindow::closeEvent(event);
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
    if (width() != m_PictureWidth || devicePixelRatioF() != m_PictureRatio)
        prepareBackground();
    // A picture already set for this width and ratio stays as it is.
    if (m_Picture.isCanceled())
        return;
    ui->backgroung_label->setPixmap(QPixmap::fromImage(m_Picture.result()));
    m_Picture = QFuture<QImage>();
}

void MainWindow::prepareBackground()
{
    m_PictureWidth = width();
    m_PictureRatio = devicePixelRatioF();
    m_Picture = QtConcurrent::run(bookPicture, m_PictureWidth, m_PictureRatio);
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
    QByteArray stored;
    if (file.open(QIODevice::ReadOnly))
        stored = file.readAll();
    file.close();
    return readBook(stored, this, m_Books);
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
    // The search runs on the pool's thread, so that the window keeps answering
    // whatever the expression costs, and reports back through the watcher; a
    // newer search, its timer or closing the window ends it.
    const int number = ++m_SearchNumber;
    m_SearchWatcher.setFuture(QtConcurrent::run(&m_SearchPool, WordSearch::run, p_Word, m_Books,
                                                &m_SearchNumber, number));
    m_SearchTimer.start();
}

void MainWindow::stopSlowSearch()
{
    if (m_SearchWatcher.isFinished())
        return;
    ++m_SearchNumber;
    showSearchStop(
        tr("Search stopped: it took longer than %1 seconds.").arg(WordSearch::timeLimitSeconds));
}

void MainWindow::showSearchStop(const QString &p_Text)
{
    // The line carries no word, like a book node.
    auto *line = new QTreeWidgetItem(QStringList(p_Text));
    line->setToolTip(0, p_Text);
    ui->found_tree->addTopLevelItem(line);
}

void MainWindow::showFoundWords()
{
    const WordSearch::Result result = m_SearchWatcher.result();
    // Whatever ended a cancelled search has said so, if anything.
    if (result.outcome == WordSearch::Result::Cancelled)
        return;
    // The search may have ended just as its time ran out: its result replaces
    // the timer's line.
    ui->found_tree->clear();
    // A search that could not be finished shows why, in place of a list that
    // would be incomplete.
    if (result.outcome == WordSearch::Result::TooLong) {
        showSearchStop(tr("Not searched: the expression is longer than %1 characters.")
                           .arg(WordSearch::maxPatternLength));
        return;
    }
    if (result.outcome == WordSearch::Result::TooComplex) {
        showSearchStop(tr("Search stopped: the expression is too complex to decide on \"%1\".")
                           .arg(result.undecided));
        return;
    }

    // Every hit (none for an invalid expression): each book node is built
    // complete and all enter the tree in one insertion.
    QList<QTreeWidgetItem *> bookNodes;
    for (const WordSearch::BookHits &hits : result.books) {
        QList<QTreeWidgetItem *> wordNodes;
        wordNodes.reserve(hits.words.size());
        for (BibleElement *word : hits.words)
            wordNodes.append(new WordItem(word));
        auto *bookNode = new QTreeWidgetItem(QStringList(hits.book->getName()));
        bookNode->addChildren(wordNodes);
        bookNodes.append(bookNode);
    }
    ui->found_tree->addTopLevelItems(bookNodes);
}

void MainWindow::minimize()
{
    setWindowState(Qt::WindowMinimized);
}
