// The pictures and icons of the resource collection, read back through Qt's
// image readers (the ico plugin for the icons): each one of the listed kind,
// image count, sizes and alpha channel; nothing more in the folder.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QtEndian>
#include <QtTest>

namespace {

using Sizes = QList<QSize>;

Sizes squares(std::initializer_list<int> p_Sides)
{
    Sizes sizes;
    for (int side : p_Sides)
        sizes << QSize(side, side);
    return sizes;
}

// One entry of an ICO file's directory, with how its image is stored.
struct IconEntry
{
    QSize size;
    bool png = false;
    int bitsPerPixel = 0; // of a bitmap entry, from its BITMAPINFOHEADER
};

// Reads the directory of an ICO file; empty when it is not one.
QList<IconEntry> iconEntries(const QByteArray &p_Data)
{
    QList<IconEntry> entries;
    const auto *bytes = reinterpret_cast<const uchar *>(p_Data.constData());
    if (p_Data.size() < 6 || qFromLittleEndian<quint16>(bytes + 2) != 1)
        return entries;
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    for (int i = 0; i < count; ++i) {
        const int entry = 6 + 16 * i;
        if (entry + 16 > p_Data.size())
            return {};
        const quint32 size = qFromLittleEndian<quint32>(bytes + entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(bytes + entry + 12);
        if (offset + quint64(size) > quint64(p_Data.size()) || size < 40)
            return {};
        IconEntry icon;
        icon.size =
            QSize(bytes[entry] ? bytes[entry] : 256, bytes[entry + 1] ? bytes[entry + 1] : 256);
        icon.png = p_Data.mid(int(offset), 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
        if (!icon.png && qFromLittleEndian<quint32>(bytes + offset) == 40)
            icon.bitsPerPixel = qFromLittleEndian<quint16>(bytes + offset + 14);
        entries << icon;
    }
    return entries;
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void iconStorage_data();
    void iconStorage();
    void bookOutlineAndPages_data();
    void bookOutlineAndPages();
    void noBookmarkIcon();
    void folderHoldsExactlyTheCollection();
};

void TestImages::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<Sizes>("sizes");

    const Sizes nine = squares({256, 128, 96, 72, 64, 48, 32, 24, 16});
    QTest::newRow("main_icon") << "://images/main_icon.ico" << QByteArray("ico")
                               << squares({256, 128, 96, 64, 48, 32, 24, 16});
    QTest::newRow("the_book") << "://images/the_book.png" << QByteArray("png")
                              << Sizes{QSize(1024, 728)};
    QTest::newRow("the_book@2x") << "://images/the_book@2x.png" << QByteArray("png")
                                 << Sizes{QSize(2048, 1456)};
    QTest::newRow("logo") << ":/images/logo.png" << QByteArray("png") << Sizes{QSize(322, 40)};
    QTest::newRow("logo@2x") << ":/images/logo@2x.png" << QByteArray("png")
                             << Sizes{QSize(644, 80)};
    QTest::newRow("Actions-help-about")
        << ":/images/Actions-help-about.ico" << QByteArray("ico") << nine;
    QTest::newRow("Actions-page-zoom")
        << ":/images/Actions-page-zoom.ico" << QByteArray("ico") << nine;
    QTest::newRow("help") << ":/images/help.ico" << QByteArray("ico") << squares({32});
    QTest::newRow("exit") << ":/images/exit.ico" << QByteArray("ico") << squares({32});
    QTest::newRow("minimize") << ":/images/minimize.ico" << QByteArray("ico") << squares({32});
    QTest::newRow("help@2x") << ":/images/help@2x.ico" << QByteArray("ico") << squares({64});
    QTest::newRow("exit@2x") << ":/images/exit@2x.ico" << QByteArray("ico") << squares({64});
    QTest::newRow("minimize@2x") << ":/images/minimize@2x.ico" << QByteArray("ico")
                                 << squares({64});
}

// Every image of the file decodes with the expected size and an alpha channel
// that is used: some pixels are transparent, some opaque.
void TestImages::pictures()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(Sizes, sizes);

    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.imageCount(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        if (i > 0) // a reader of a single picture has nowhere to jump
            QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(),
                 qPrintable(QString("image %1: %2").arg(i).arg(reader.errorString())));
        QCOMPARE(image.size(), sizes.at(i));
        QVERIFY(image.hasAlphaChannel());
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        bool transparent = false;
        bool opaque = false;
        for (int y = 0; y < argb.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                transparent |= qAlpha(line[x]) == 0;
                opaque |= qAlpha(line[x]) == 255;
            }
        }
        QVERIFY2(transparent && opaque, qPrintable(QString("image %1").arg(i)));
    }
}

void TestImages::iconStorage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("count");

    QTest::newRow("main_icon") << "://images/main_icon.ico" << 8;
    QTest::newRow("Actions-help-about") << ":/images/Actions-help-about.ico" << 9;
    QTest::newRow("Actions-page-zoom") << ":/images/Actions-page-zoom.ico" << 9;
    QTest::newRow("help") << ":/images/help.ico" << 1;
    QTest::newRow("exit") << ":/images/exit.ico" << 1;
    QTest::newRow("minimize") << ":/images/minimize.ico" << 1;
    QTest::newRow("help@2x") << ":/images/help@2x.ico" << 1;
    QTest::newRow("exit@2x") << ":/images/exit@2x.ico" << 1;
    QTest::newRow("minimize@2x") << ":/images/minimize@2x.ico" << 1;
}

// The 256 pixel image of an icon is stored as PNG, every other one as a
// bitmap of 32 bits per pixel.
void TestImages::iconStorage()
{
    QFETCH(QString, path);
    QFETCH(int, count);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<IconEntry> entries = iconEntries(file.readAll());
    QCOMPARE(entries.size(), count);
    for (const IconEntry &entry : entries) {
        const QString what = QString("%1x%2").arg(entry.size.width()).arg(entry.size.height());
        QVERIFY2(entry.png == (entry.size.width() == 256), qPrintable(what));
        if (!entry.png)
            QVERIFY2(entry.bitsPerPixel == 32, qPrintable(what));
    }
}

// The window's outline is the book's: the corners and the margin around the
// cover are fully transparent, the pages opaque and light enough for black
// text.
void TestImages::bookOutlineAndPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::newRow("the_book") << "://images/the_book.png" << 1;
    QTest::newRow("the_book@2x") << "://images/the_book@2x.png" << 2;
}

// The double-size picture has the same outline and pages, at twice the
// coordinates.
void TestImages::bookOutlineAndPages()
{
    QFETCH(QString, path);
    QFETCH(int, scale);
    const QImage book = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(book.size(), QSize(1024, 728) * scale);
    const QPoint outside[] = {{0, 0},   {1023, 0},   {0, 727}, {1023, 727},
                              {2, 364}, {1021, 364}, {512, 1}, {512, 726}};
    for (const QPoint &point : outside)
        QVERIFY2(qAlpha(book.pixel(point * scale)) == 0,
                 qPrintable(QString("%1,%2").arg(point.x()).arg(point.y())));
    // Points of the left and the right page where the form shows text.
    const QPoint pages[] = {{80, 60}, {270, 400}, {480, 690}, {560, 60}, {760, 400}, {970, 690}};
    for (const QPoint &point : pages) {
        const QColor colour = QColor::fromRgba(book.pixel(point * scale));
        QVERIFY2(colour.alpha() == 255 && colour.lightness() > 220,
                 qPrintable(QString("%1,%2").arg(point.x()).arg(point.y())));
    }
}

void TestImages::noBookmarkIcon()
{
    QVERIFY(!QFile::exists(":/images/bookmark.ico"));
    QVERIFY(!QImageReader(":/images/bookmark.ico").canRead());
    QVERIFY(QIcon(":/images/bookmark.ico").availableSizes().isEmpty());
}

void TestImages::folderHoldsExactlyTheCollection()
{
    const QStringList entries =
        QDir(":/images").entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(entries, QStringList({"Actions-help-about.ico", "Actions-page-zoom.ico", "exit.ico",
                                   "exit@2x.ico", "help.ico", "help@2x.ico", "logo.png",
                                   "logo@2x.png", "main_icon.ico", "minimize.ico",
                                   "minimize@2x.ico", "the_book.png", "the_book@2x.png"}));
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"
