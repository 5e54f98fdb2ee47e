/*
 * Tests the about dialog that a MainWindow opens from its help button: its texts, pictures, fixed
 * size, focus and accessible names, and that each click opens another non-modal dialog that every
 * way of closing destroys. init gives each test function a fresh window that is shown and active,
 * and cleanup deletes it. The window's dialogs are found as its AboutDialog children. initTestCase
 * sets the application name, version and icon that the dialog shows.
 */
#include "aboutdialog.h"
#include "mainwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsIdentity();
    void accessibleNames();
    void eachClickOpensAnotherDialog();
    void closing_data();
    void closing();
    void f1Opens();

private:
    // Because dialogs are found as children of the window, a destroyed dialog drops out of the
    // list.
    QList<AboutDialog *> dialogs() const { return m_Window->findChildren<AboutDialog *>(); }
    AboutDialog *openOne();

    MainWindow *m_Window = nullptr;
};

void TestAboutDialog::initTestCase()
{
    // showsIdentity expects exactly this name and version in the dialog's labels.
    QCoreApplication::setApplicationName("Corvelle");
    QCoreApplication::setApplicationVersion("2.10.0.65535");
    QApplication::setWindowIcon(QIcon("://images/main_icon.ico"));
}

void TestAboutDialog::init()
{
    m_Window = new MainWindow;
    m_Window->show();
    // Tests start from an active window, so the F1 shortcut and the focus checks have a window to
    // act in.
    QVERIFY(QTest::qWaitForWindowActive(m_Window));
}

void TestAboutDialog::cleanup()
{
    // Deleting the window also deletes any dialogs left open, because they are its children.
    delete m_Window;
}

AboutDialog *TestAboutDialog::openOne()
{
    QTest::mouseClick(m_Window->findChild<QToolButton *>("help_button"), Qt::LeftButton);
    // Takes the last dialog found, or nullptr when the click opened none, so callers check the
    // result.
    return dialogs().isEmpty() ? nullptr : dialogs().constLast();
}

void TestAboutDialog::showsIdentity()
{
    AboutDialog *dialog = openOne();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QString("About..."));
    // Non-modal, so the main window stays usable while the dialog is open.
    QVERIFY(!dialog->isModal());
    QVERIFY(!dialog->windowIcon().isNull());
    QCOMPARE(dialog->findChild<QLabel *>("name_label")->text(),
             QString("<span style=\" font-size:24pt;\">Corvelle</span>"));
    QCOMPARE(dialog->findChild<QLabel *>("version_label")->text(),
             QString("<span style=\" font-size:18pt;\">2.10.0.65535</span>"));
    QCOMPARE(dialog->findChild<QLabel *>("icon_label")->pixmap(Qt::ReturnByValue).size(),
             QSize(128, 128));
    QCOMPARE(dialog->findChild<QLabel *>("date_label")->pixmap(Qt::ReturnByValue).size(),
             QSize(322, 40));
    for (const char *name : {"label", "label_2"}) {
        auto *credit = dialog->findChild<QLabel *>(name);
        QVERIFY(credit->openExternalLinks());
        QVERIFY(credit->text().contains("<a href=\"https://"));
    }
    // Fixed at the layout's own size, not the form's 474 x 219.
    QCOMPARE(dialog->minimumSize(), dialog->size());
    QCOMPARE(dialog->maximumSize(), dialog->size());
    QCOMPARE(dialog->size(), dialog->sizeHint());
    QVERIFY(dialog->size() != QSize(474, 219));
    // QTRY_COMPARE retries, since focus may settle only after the dialog is exposed.
    QTRY_COMPARE(QApplication::focusWidget(), dialog->findChild<QPushButton *>("close_button"));
}

// What a screen reader says besides the texts shown: the credit lines keep
// their text as their name, the pictures get one.
void TestAboutDialog::accessibleNames()
{
    AboutDialog *dialog = openOne();
    QVERIFY(dialog);
    // Each row holds an object name, the expected accessible name and the expected accessible
    // description.
    const QList<QStringList> controls = {
        {"close_button", "Close", "Closes this window"},
        {"icon_label", "Program icon", "The program's icon"},
        {"date_label", "Logo", "The maker's logo"},
        {"label_2", "", "The maker, with a link to the maker's web site"},
        {"label", "", "The programmer, with a link to the programmer's web site"},
    };
    for (const QStringList &control : controls) {
        auto *widget = dialog->findChild<QWidget *>(control[0]);
        // QVERIFY2 names the missing object in the failure message.
        QVERIFY2(widget, qPrintable(control[0]));
        QCOMPARE(widget->accessibleName(), control[1]);
        QCOMPARE(widget->accessibleDescription(), control[2]);
    }
}

void TestAboutDialog::eachClickOpensAnotherDialog()
{
    // A QPointer turns null when its dialog is destroyed; that is how the tests see a dialog being
    // freed.
    QPointer<AboutDialog> first = openOne();
    QPointer<AboutDialog> second = openOne();
    QCOMPARE(dialogs().size(), 2);
    QVERIFY(first != second);
    QTest::mouseClick(first->findChild<QPushButton *>("close_button"), Qt::LeftButton);
    // Closing the first dialog must leave the second one open.
    QTRY_VERIFY(first.isNull());
    QVERIFY(second && second->isVisible());
}

void TestAboutDialog::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("title bar") << "window";
}

// Every way of closing frees the dialog.
void TestAboutDialog::closing()
{
    QFETCH(QString, how);
    QPointer<AboutDialog> dialog = openOne();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (how == "button")
        QTest::mouseClick(dialog->findChild<QPushButton *>("close_button"), Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->windowHandle()->close();
    // Destruction may come after the close itself, so the check retries.
    QTRY_VERIFY(dialog.isNull());
    // Closing a dialog must not close the main window.
    QVERIFY(m_Window->isVisible());
}

void TestAboutDialog::f1Opens()
{
    // A shortcut animates the button's click, which comes a moment later.
    QTest::keyClick(m_Window, Qt::Key_F1);
    QTRY_COMPARE(dialogs().size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(dialogs().constFirst()));
}

// QTEST_MAIN creates the application object that the widgets need and runs each private slot as a
// test.
QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
