#ifndef WINDOWPROBE_H
#define WINDOWPROBE_H

#include "bibleelement.h"
#include "mainwindow.h"

// What tests and benchmarks may see of a MainWindow's private members.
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

    // The private slots, called directly.
    static QString readBookFromFile(MainWindow &p_Window, const QString &p_File)
    {
        return p_Window.readBookFromFile(p_File);
    }
    static void fillBookContent(MainWindow &p_Window, int p_Id) { p_Window.fillBookContent(p_Id); }
    static void itemClicked(MainWindow &p_Window, QTreeWidgetItem *p_Item)
    {
        p_Window.itemClicked(p_Item, 0);
    }
};

#endif // WINDOWPROBE_H
