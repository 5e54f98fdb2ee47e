// The start-up benchmark's baseline: a blank frameless, translucent window of
// the main window's size (the form's 732 × 521), shown the way the program
// shows its window. It keeps Qt's default OpenGL integration, which the
// program leaves out; QT_XCB_GL_INTEGRATION=none leaves it out here too.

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
