#include "fileversion.h"
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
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
