#ifndef WINDOWPROBE_H
#define WINDOWPROBE_H

#include "bibleelement.h"
#include "mainwindow.h"

// What tests, benchmarks and the fuzz target may see of a MainWindow's
// private members.
struct WindowProbe
{
    static QList<BibleElement *> &books(MainWindow &p_Window) { return p_Window.m_Books; }
    static BibleElement *currentElement(MainWindow &p_Window) { return p_Window.m_CurrentElement; }
    // True from the start of a word search until its result is in the window.
    static bool searching(MainWindow &p_Window) { return !p_Window.m_SearchWatcher.isFinished(); }
    static QPoint clickPosition(MainWindow &p_Window)
    {
        return QPoint(p_Window.m_ClickX, p_Window.m_ClickY);
    }
};

#endif // WINDOWPROBE_H
