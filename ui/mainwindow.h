#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "wordsearch.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

class BibleElement;
class QTreeWidgetItem;

namespace Ui {
class MainWindow;
}

// The frameless book window: loads every book at construction, lets the user
// browse them letter by letter, read an entry and search all headwords.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void showAboutDialog();
    void fillBooks();
    void fillBookContent(int p_Id);
    QString readBookFromFile(QString p_File);
    void itemClicked(QTreeWidgetItem *p_Item, int p_Id);
    void findWord(QString p_Word = "");
    void showFoundWords();
    void stopSlowSearch();
    void minimize();

private:
    friend struct WindowProbe; // the tests' view of the members below

    // Starts making the background picture for the window's width and pixel
    // ratio, on a pool thread.
    void prepareBackground();
    // Shows p_Text as the one line of the results tree, in place of a list.
    void showSearchStop(const QString &p_Text);

    Ui::MainWindow *ui;
    QList<BibleElement *> m_Books;
    int m_ClickX;
    int m_ClickY;
    BibleElement *m_CurrentElement;
    // The background picture for the width and pixel ratio below, until the
    // resize event sets it; a picture once set is made again only when one
    // of the two changes.
    QFuture<QImage> m_Picture;
    int m_PictureWidth;
    qreal m_PictureRatio;
    // The word search runs on the one thread of m_SearchPool; the watcher
    // brings its result back to the window, and the timer ends it when it
    // takes too long. Each search has a number, and stops once m_SearchNumber
    // has moved past it. The pool comes last: it is destroyed first, and
    // waits for a search still running while the elements and the number it
    // reads are still there.
    std::atomic_int m_SearchNumber;
    QFutureWatcher<WordSearch::Result> m_SearchWatcher;
    QTimer m_SearchTimer;
    QThreadPool m_SearchPool;
};

#endif // MAINWINDOW_H
