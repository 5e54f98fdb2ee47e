// The start-up benchmark's baseline: a blank frameless, translucent window of
// the main window's size (the form's 732 × 521), started the way the program
// starts its window.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setWindowFlags(window.windowFlags() | Qt::FramelessWindowHint);
    window.resize(732, 521);
    window.show();
    return QApplication::exec();
}
