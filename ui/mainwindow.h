#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QString>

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
    void minimize();

private:
    friend struct WindowProbe; // the tests' view of the members below

    Ui::MainWindow *ui;
    QList<BibleElement *> m_Books;
    int m_ClickX;
    int m_ClickY;
    BibleElement *m_CurrentElement;
};

#endif // MAINWINDOW_H
