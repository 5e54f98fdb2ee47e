#include "fileversion.h"
#include "heap.h"
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    reserveHeap();
    // Scale for the screen's density, and load pictures' double-size variants
    // on a dense screen; both must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The windows paint with the raster engine and never with OpenGL, so the
    // X11 platform need not load an OpenGL integration, a large part of the
    // start-up time; a choice of the user's own is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);

    QString version;
    FileVersion fileVersion;
    if (readFileVersion(QCoreApplication::applicationFilePath().toStdWString(), fileVersion))
        version = QString::fromStdString(fileVersionText(fileVersion));

    QCoreApplication::setApplicationName(QStringLiteral("Corvelle"));
    QCoreApplication::setApplicationVersion(version);
    QCoreApplication::setOrganizationName(QStringLiteral("Trellisant"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("trellisant.example"));
    QApplication::setWindowIcon(QIcon(QStringLiteral("://images/main_icon.ico")));
    // Lets the desktop match the window with the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.trellisant.Corvelle"));

    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.show();
    return app.exec();
}
