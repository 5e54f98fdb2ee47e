// The windows on a screen of the density QT_SCALE_FACTOR gives (CTest runs
// this at 1 and at 2), with the application attributes the program sets: the
// window keeps its size in the screen's units, and its picture, icons and
// logo have a pixel for every pixel of the screen.

#include "aboutdialog.h"
#include "mainwindow.h"

#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

class TestHighDpi : public QObject
{
    Q_OBJECT

public:
    // Run by QTEST_MAIN before the application object exists.
    static void initMain()
    {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    }

private slots:
    void initTestCase();
    void screenshot();
    void icons();
    void logo();

private:
    qreal m_Factor = 1;
};

void TestHighDpi::initTestCase()
{
    m_Factor = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(qApp->devicePixelRatio(), m_Factor);
}

// A picture of the window has the window's size times the factor, and along
// the book's left and right edges, where no widget covers the picture, it
// matches the book drawn at that size from its source: the mean difference of
// the four channels' sums is about 10 at factor 1 and 6 at factor 2, where the
// picture of factor 1 stretched to the window, soft at its edges, gives 27.
void TestHighDpi::screenshot()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot =
        window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shot.size(), QSize(732, 521) * m_Factor);

    QProcess render;
    render.start("rsvg-convert",
                 {"--format=png", QString("--width=%1").arg(shot.width()), BOOK_SVG});
    QVERIFY2(render.waitForFinished(), qPrintable(render.errorString()));
    const QImage drawn = QImage::fromData(render.readAllStandardOutput(), "PNG")
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.width(), shot.width());

    // The strips left and right of the content area's margins.
    const int strip = qRound(25 * m_Factor);
    const int height = qMin(shot.height(), drawn.height());
    qint64 difference = 0;
    qint64 count = 0;
    for (int y = 0; y < height; ++y) {
        const auto *shotLine = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        const auto *drawnLine = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if (x >= strip && x < shot.width() - strip)
                continue;
            const QRgb a = shotLine[x], b = drawnLine[x];
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                          qAbs(qBlue(a) - qBlue(b)) + qAbs(qAlpha(a) - qAlpha(b));
            ++count;
        }
    }
    const double mean = double(difference) / count;
    qInfo("mean difference per pixel along the edges: %.3f", mean);
    QVERIFY2(mean < 15, qPrintable(QString::number(mean)));
}

void TestHighDpi::icons()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char *name : {"help_button", "minimize_button", "close_button"}) {
        const QPixmap icon = window.findChild<QToolButton *>(name)->icon().pixmap(
            window.windowHandle(), QSize(32, 32));
        QCOMPARE(icon.size(), QSize(32, 32) * m_Factor);
    }
}

void TestHighDpi::logo()
{
    MainWindow window;
    AboutDialog dialog(&window);
    const QPixmap logo = dialog.findChild<QLabel *>("date_label")->pixmap(Qt::ReturnByValue);
    QCOMPARE(logo.size(), QSize(322, 40) * m_Factor);
    QCOMPARE(logo.devicePixelRatio(), m_Factor);
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
