// Starts the main window as the program does and saves a picture of it.
//
//     QT_QPA_PLATFORM=offscreen corvelle-screenshot window.png
//
// With QT_SCALE_FACTOR=2 it shows the window as a screen of twice the
// density does: the picture has twice the window's width and height.
//
// Used to check the pictures against the form: every widget should sit on
// the pages of the book, the tool buttons on its top edge.

#include "mainwindow.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: corvelle-screenshot OUTPUT.png\n";
        return 2;
    }

    // The title label shows the application's name.
    QCoreApplication::setApplicationName(QStringLiteral("Corvelle"));
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();

    if (!window.grab().save(arguments.at(1), "PNG")) {
        QTextStream(stderr) << "cannot write " << arguments.at(1) << "\n";
        return 1;
    }
    return 0;
}
