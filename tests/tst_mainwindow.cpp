/*
 * Checks that MainWindow is built as its form describes, with each named widget's class, parent,
 * texts, tooltips, shortcuts, accessible names, geometry, layout, style sheet and stacking order,
 * and then checks how it behaves: its state at start, a background picture that follows the
 * window's width, dragging the frameless window with the mouse, and minimizing. Each test builds
 * its own MainWindow, so no state passes from one test to the next. WindowProbe supplies the
 * window's books, current element and click position. Mouse input goes through sendMouse instead
 * of QTest's helpers, so an event the pressed widget ignores travels up to the window, as the drag
 * tests need.
 */
#include "mainwindow.h"
#include "windowprobe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Sends a mouse event to p_Widget as the window system would deliver it: the
// toolkit passes it on to the parents while nobody takes it.
void sendMouse(QWidget *p_Widget, QEvent::Type p_Type, const QPoint &p_Pos,
               Qt::MouseButton p_Button)
{
    // Local and global positions must agree for the drag code: p_Pos (5,6) on a widget whose
    // origin lies at global (120,140) gives global (125,146).
    const QPoint global = p_Widget->mapToGlobal(p_Pos);
    // A move names no triggering button but reports p_Button as held, and a release reports
    // nothing held, so a move sent with a button continues a drag that a press began.
    QMouseEvent event(p_Type, p_Pos, global, p_Type == QEvent::MouseMove ? Qt::NoButton : p_Button,
                      p_Type == QEvent::MouseButtonRelease ? Qt::NoButton : p_Button,
                      Qt::NoModifier);
    // Delivery is synchronous, so checks made right after the call already see the press or move
    // handled.
    QApplication::sendEvent(p_Widget, &event);
}

// findChild searches every level below the window by object name, and qFatal stops the run at once
// instead of letting a test dereference null when the form lacks a widget.
template <typename T> T *child(QWidget &p_Window, const char *p_Name)
{
    T *widget = p_Window.findChild<T *>(p_Name);
    if (!widget)
        qFatal("no widget %s", p_Name);
    return widget;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formWidgets_data();
    void formWidgets();
    void texts_data();
    void texts();
    void accessibleNames_data();
    void accessibleNames();
    void formSettings();
    void styleSheet();
    void stackingOrder();
    void startsReady();
    void backgroundFollowsWidth_data();
    void backgroundFollowsWidth();
    void backgroundKeptAtSameWidth();
    void dragMovesWindow_data();
    void dragMovesWindow();
    void pressTakenByChildDoesNotDrag();
    void buttonUnderMouseStopsDrag();
    void minimizeButton();
};

void TestMainWindow::initTestCase()
{
    // texts and startsReady expect title_label to show this same name.
    QCoreApplication::setApplicationName("Corvelle");
}

void TestMainWindow::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");

    // Each row holds an object name, the class it must have and its parent's object name. The
    // contents widget's parent is the viewport that QScrollArea names qt_scrollarea_viewport, not
    // the scroll area itself, and a layout's parent is the widget it is set on.
    const QList<QStringList> widgets = {
        {"centralWidget", "QWidget", "MainWindow"},
        {"backgroung_label", "QLabel", "centralWidget"},
        {"minimize_button", "QToolButton", "centralWidget"},
        {"close_button", "QToolButton", "centralWidget"},
        {"widget_3", "QWidget", "centralWidget"},
        {"gridLayout", "QGridLayout", "widget_3"},
        {"title_label", "QLabel", "widget_3"},
        {"widget", "QWidget", "widget_3"},
        {"verticalLayout_2", "QVBoxLayout", "widget"},
        {"label", "QLabel", "widget"},
        {"book_box", "QComboBox", "widget"},
        {"contents_list", "QTreeWidget", "widget"},
        {"widget_2", "QWidget", "widget_3"},
        {"gridLayout_2", "QGridLayout", "widget_2"},
        {"search_edit", "QLineEdit", "widget_2"},
        {"find_button", "QPushButton", "widget_2"},
        {"label_2", "QLabel", "widget_2"},
        {"found_tree", "QTreeWidget", "widget_2"},
        {"label_4", "QLabel", "widget_3"},
        {"scrollArea", "QScrollArea", "widget_3"},
        {"scrollAreaWidgetContents", "QWidget", "qt_scrollarea_viewport"},
        {"verticalLayout", "QVBoxLayout", "scrollAreaWidgetContents"},
        {"name_edit", "QLabel", "scrollAreaWidgetContents"},
        {"text_label", "QLabel", "scrollAreaWidgetContents"},
        {"bookmark_icon", "QToolButton", "centralWidget"},
        {"help_button", "QToolButton", "centralWidget"},
    };
    for (const QStringList &w : widgets)
        QTest::newRow(qPrintable(w[0])) << w[0] << w[1] << w[2];
}

void TestMainWindow::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    MainWindow window;
    QCOMPARE(window.objectName(), QString("MainWindow"));
    const QObject *object = window.findChild<QObject *>(name);
    QVERIFY(object);
    // className gives the most derived class, so a subclass in place of the listed class fails
    // here.
    QCOMPARE(object->metaObject()->className(), qPrintable(className));
    // The parent is matched by object name only, so two parents with the same name are not told
    // apart.
    QCOMPARE(object->parent()->objectName(), parentName);
}

void TestMainWindow::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shortcut");

    // An empty expected value means the widget shows no text, has no tooltip or has no shortcut.
    // The tool buttons show only icons, so their tooltips carry their meaning.
    QTest::newRow("minimize") << "minimize_button"
                              << ""
                              << "Minimize"
                              << "";
    QTest::newRow("close") << "close_button"
                           << ""
                           << "Exit"
                           << "";
    QTest::newRow("bookmark") << "bookmark_icon"
                              << ""
                              << "Make bookmark"
                              << "Ctrl+B";
    QTest::newRow("help") << "help_button"
                          << ""
                          << "About..."
                          << "F1";
    QTest::newRow("find") << "find_button"
                          << "Find"
                          << ""
                          << "";
    QTest::newRow("title") << "title_label"
                           << "Corvelle"
                           << ""
                           << "";
    QTest::newRow("browse") << "label"
                            << "Browse:"
                            << ""
                            << "";
    QTest::newRow("search") << "label_2"
                            << "Search"
                            << ""
                            << "";
    QTest::newRow("name") << "name_edit"
                          << ""
                          << ""
                          << "";
    QTest::newRow("text") << "text_label"
                          << ""
                          << ""
                          << "";
    QTest::newRow("background") << "backgroung_label"
                                << ""
                                << ""
                                << "";
}

void TestMainWindow::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, shortcut);
    MainWindow window;
    QWidget *widget = child<QWidget>(window, qPrintable(name));
    // A widget without a text property yields an invalid QVariant, which converts to an empty
    // string and so matches a row that expects none.
    QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->toolTip(), toolTip);
    // Only buttons have shortcuts; for labels this check is skipped.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->shortcut().toString(), shortcut);
}

void TestMainWindow::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    // The entry's labels keep the text they show as their name: the toolkit
    // gives a screen reader no other way to their text.
    const QList<QStringList> controls = {
        {"help_button", "About", "Shows the program's name, version and credits"},
        {"minimize_button", "Minimize", "Minimizes the window"},
        {"close_button", "Exit", "Closes the dictionary"},
        {"bookmark_icon", "Make bookmark", "Bookmarks the entry shown"},
        {"book_box", "Letter", "The book to browse: the words that begin with this letter"},
        {"contents_list", "Words in this book", "Choose a word to read its entry"},
        {"search_edit", "Search",
         "A regular expression to look for in the names of all words, in any case"},
        {"find_button", "Find", "Lists every word whose name matches the search, grouped by book"},
        {"found_tree", "Search results",
         "The words that match the search, grouped by book; choose one to read its entry"},
        {"name_edit", "", "The name of the chosen word"},
        {"text_label", "", "The chosen word's pronunciation, type, definitions and synonyms"},
    };
    // Each row is named after the widget, so a failure names the control.
    for (const QStringList &c : controls)
        QTest::newRow(qPrintable(c[0])) << c[0] << c[1] << c[2];
}

void TestMainWindow::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    MainWindow window;
    QWidget *widget = child<QWidget>(window, qPrintable(name));
    // An empty expected name, as for name_edit and text_label, means none is set, and the screen
    // reader falls back to the label's own text.
    QCOMPARE(widget->accessibleName(), accessibleName);
    QCOMPARE(widget->accessibleDescription(), description);
}

void TestMainWindow::formSettings()
{
    MainWindow window;
    QCOMPARE(window.size(), QSize(732, 521));
    QCOMPARE(window.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(window.windowTitle(), QString("MainWindow"));
    // widget_3 begins 20 pixels down, while the tool buttons sit at y -1 or -2, so they overlap
    // the top edge of the central widget above the content area.
    QCOMPARE(child<QWidget>(window, "widget_3")->geometry(), QRect(0, 20, 731, 501));
    QCOMPARE(child<QWidget>(window, "help_button")->geometry(), QRect(200, -2, 35, 35));
    QCOMPARE(child<QWidget>(window, "minimize_button")->geometry(), QRect(240, -1, 35, 35));
    QCOMPARE(child<QWidget>(window, "close_button")->geometry(), QRect(280, -2, 35, 35));
    QCOMPARE(child<QWidget>(window, "bookmark_icon")->geometry(), QRect(460, -1, 35, 35));

    // The three window buttons each carry an icon at 32 by 32 and draw no raised frame, so only
    // the icon shows.
    for (const char *name : {"help_button", "minimize_button", "close_button"}) {
        auto *button = child<QToolButton>(window, name);
        QCOMPARE(button->iconSize(), QSize(32, 32));
        QVERIFY2(!button->icon().availableSizes().isEmpty(), name);
        QVERIFY(!button->autoRaise());
    }
    // bookmark_icon is the one tool button with no icon set.
    QVERIFY(child<QToolButton>(window, "bookmark_icon")->icon().availableSizes().isEmpty());
    QVERIFY(!child<QPushButton>(window, "find_button")->icon().availableSizes().isEmpty());

    auto *grid = child<QGridLayout>(window, "gridLayout");
    QCOMPARE(grid->contentsMargins(), QMargins(30, 9, 30, 18));
    QCOMPARE(grid->horizontalSpacing(), 18);
    QCOMPARE(grid->verticalSpacing(), 6);
    // getItemPosition fills all four outputs. The scroll area must sit in row 0, column 1 and span
    // four rows and one column, forming the right-hand column beside the lists.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(child<QWidget>(window, "scrollArea")), &row, &column,
                          &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 1, 4, 1}));

    for (const char *name : {"contents_list", "found_tree"}) {
        auto *tree = child<QTreeWidget>(window, name);
        QCOMPARE(tree->columnCount(), 1);
        QVERIFY(tree->isHeaderHidden());
        // "1" is the label QTreeWidget gives its single column when none is set; the header is
        // hidden anyway.
        QCOMPARE(tree->headerItem()->text(0), QString("1"));
    }
    // The word list shows the first book's words; no search has run yet.
    const QList<BibleElement *> &books = WindowProbe::books(window);
    // With no books loaded the list is empty; otherwise it holds one top-level item per child of
    // the first book.
    QCOMPARE(child<QTreeWidget>(window, "contents_list")->topLevelItemCount(),
             books.isEmpty() ? 0 : books.first()->getChildCount());
    QCOMPARE(child<QTreeWidget>(window, "found_tree")->topLevelItemCount(), 0);
    QCOMPARE(child<QWidget>(window, "contents_list")->sizePolicy().verticalPolicy(),
             QSizePolicy::Expanding);
    QVERIFY(child<QScrollArea>(window, "scrollArea")->widgetResizable());
    QVERIFY(child<QLabel>(window, "label_4")->openExternalLinks());
    // The caption labels the letter selector for a screen reader.
    QCOMPARE(child<QLabel>(window, "label")->buddy(), child<QWidget>(window, "book_box"));
    QVERIFY(child<QLabel>(window, "label_4")->text().contains("href=\"https://"));

    const Qt::TextInteractionFlags selectable =
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
    auto *name = child<QLabel>(window, "name_edit");
    auto *text = child<QLabel>(window, "text_label");
    // Both labels let the mouse select text and follow links, but not change the text.
    QCOMPARE(name->textInteractionFlags(), selectable);
    QCOMPARE(text->textInteractionFlags(), selectable);
    QVERIFY(name->wordWrap() && text->wordWrap());
    QCOMPARE(name->textFormat(), Qt::AutoText);
    // name_edit picks its format from the text, while text_label always reads it as rich text.
    QCOMPARE(text->textFormat(), Qt::RichText);
    QCOMPARE(name->alignment(), Qt::AlignCenter);
    QCOMPARE(text->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
}

void TestMainWindow::styleSheet()
{
    MainWindow window;
    const QString expected =
        "#name_edit {\n\tfont-size: 24px;\n\tfont-weight: bold;\n}\n\n#text_label {\n\tfont-size: "
        "16px;\n}\n\nQScrollArea, #scrollAreaWidgetContents {\n\tbackground: transparent;\n}\n\n"
        "QScrollArea {\n\tborder: none;\n}\n\nQToolButton {\n\tbackground: transparent;\n\tborder: "
        "none;\n}\n\n#title_label {\n\tfont-size: 16px;\n}";
    // The length is checked first, so a difference in whitespace alone fails with a short message
    // before the long comparison.
    QCOMPARE(window.styleSheet().size(), 283);
    QCOMPARE(window.styleSheet(), expected);
}

void TestMainWindow::stackingOrder()
{
    MainWindow window;
    // Lists the direct child widgets of p_Parent in the order of children(), which raise() and
    // lower() keep in stacking order, bottom first.
    const auto order = [&](const char *p_Parent) {
        QStringList names;
        for (QObject *object : child<QWidget>(window, p_Parent)->children())
            if (object->isWidgetType())
                names << object->objectName();
        return names.join(' ');
    };
    // The background label lies at the bottom and the tool buttons lie above widget_3, so the
    // content area never covers them.
    QCOMPARE(order("centralWidget"),
             QString("backgroung_label widget_3 close_button minimize_button bookmark_icon "
                     "help_button"));
    QCOMPARE(order("widget_3"), QString("widget_2 scrollArea widget title_label label_4"));
}

void TestMainWindow::startsReady()
{
    MainWindow window;
    // With a translucent background and no frame, the window's outline is that of the background
    // picture.
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(child<QLabel>(window, "title_label")->text(), QString("Corvelle"));
    QVERIFY(child<QLabel>(window, "name_edit")->text().isEmpty());
    QVERIFY(child<QLabel>(window, "text_label")->text().isEmpty());
    // No word is chosen yet, and the click position stays at (0,0) until a press reaches the
    // window.
    QCOMPARE(WindowProbe::currentElement(window), nullptr);
    QCOMPARE(WindowProbe::clickPosition(window), QPoint(0, 0));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *bookmark = child<QToolButton>(window, "bookmark_icon");
    // The bookmark button starts hidden, and a hidden button's shortcut is inactive, so Ctrl+B
    // must not click it.
    QVERIFY(!bookmark->isVisible());
    QSignalSpy bookmarkClicks(bookmark, SIGNAL(clicked()));
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(bookmarkClicks.count(), 0);
}

void TestMainWindow::backgroundFollowsWidth_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QSize>("pictureSize");
    // The picture keeps the source's shape at the window's width, whatever its height: a width of
    // 512 gives a height of 728 × 512 / 1024 = 364, taller than the 200-pixel window, so its lower
    // part is cut; a width of 1024 gives 728 in a window 900 tall.
    QTest::newRow("initial size") << QSize(732, 521) << QSize(732, 521);
    QTest::newRow("picture's own width") << QSize(1024, 900) << QSize(1024, 728);
    QTest::newRow("half width, cut at the bottom") << QSize(512, 200) << QSize(512, 364);
}

void TestMainWindow::backgroundFollowsWidth()
{
    QFETCH(QSize, windowSize);
    QFETCH(QSize, pictureSize);
    MainWindow window;
    window.resize(windowSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *background = child<QLabel>(window, "backgroung_label");
    // The label's geometry follows the resize only after events are processed, hence the retrying
    // compare.
    QTRY_COMPARE(background->geometry(), QRect(QPoint(0, 0), windowSize));
    QCOMPARE(background->pixmap(Qt::ReturnByValue).size(), pictureSize);
    // The label does not stretch the picture to its own size; it shows the scaled pixmap at that
    // pixmap's size.
    QVERIFY(!background->hasScaledContents());
}

// A resize that keeps the width keeps the picture that is set, unscaled again.
void TestMainWindow::backgroundKeptAtSameWidth()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *background = child<QLabel>(window, "backgroung_label");
    const QPixmap picture = background->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    window.resize(window.width(), window.height() + 80);
    QTRY_COMPARE(background->height(), window.height());
    // An equal cacheKey shows the same pixmap is still set and was not scaled again for a resize
    // that keeps the width.
    QCOMPARE(background->pixmap(Qt::ReturnByValue).cacheKey(), picture.cacheKey());
}

void TestMainWindow::dragMovesWindow_data()
{
    QTest::addColumn<QString>("pressedWidget");
    QTest::addColumn<int>("button");
    // Any mouse button on the background starts a drag, and so does the title label with the left
    // button and a tool button with the right button.
    QTest::newRow("picture, left button") << "backgroung_label" << int(Qt::LeftButton);
    QTest::newRow("picture, right button") << "backgroung_label" << int(Qt::RightButton);
    QTest::newRow("picture, middle button") << "backgroung_label" << int(Qt::MiddleButton);
    QTest::newRow("title") << "title_label" << int(Qt::LeftButton);
    QTest::newRow("right button on a tool button") << "help_button" << int(Qt::RightButton);
}

// The point grabbed stays under the pointer while the window moves.
void TestMainWindow::dragMovesWindow()
{
    QFETCH(QString, pressedWidget);
    QFETCH(int, button);
    MainWindow window;
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *pressed = child<QWidget>(window, qPrintable(pressedWidget));

    // With the window at (100,100), moving the pointer 40 right and 30 down puts the window at
    // (140,130). Moving it to global (400,300) then puts the window at (400,300) minus the grabbed
    // point's position in the window, which keeps that point under the pointer.
    const QPoint grab(5, 6);
    const QPoint grabInWindow = pressed->mapTo(&window, grab);
    sendMouse(pressed, QEvent::MouseButtonPress, grab, Qt::MouseButton(button));
    // The press is unhandled by the pressed widget, so it reaches the window, which records it in
    // window coordinates.
    QCOMPARE(WindowProbe::clickPosition(window), grabInWindow);
    sendMouse(pressed, QEvent::MouseMove, grab + QPoint(40, 30), Qt::MouseButton(button));
    QTRY_COMPARE(window.pos(), QPoint(140, 130));
    sendMouse(pressed, QEvent::MouseMove, pressed->mapFromGlobal(QPoint(400, 300)),
              Qt::MouseButton(button));
    QTRY_COMPARE(window.pos(), QPoint(400, 300) - grabInWindow);
}

void TestMainWindow::pressTakenByChildDoesNotDrag()
{
    MainWindow window;
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = child<QTreeWidget>(window, "contents_list");
    // The tree's viewport takes the press itself, so it never reaches the window: there is no
    // drag, and the click position stays (0,0).
    sendMouse(list->viewport(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    sendMouse(list->viewport(), QEvent::MouseMove, QPoint(60, 60), Qt::LeftButton);
    // The short wait lets any queued move take effect before the test asserts that none happened.
    QTest::qWait(50);
    QCOMPARE(window.pos(), QPoint(100, 100));
    QCOMPARE(WindowProbe::clickPosition(window), QPoint(0, 0));
}

void TestMainWindow::buttonUnderMouseStopsDrag()
{
    MainWindow window;
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *close = child<QToolButton>(window, "close_button");
    // underMouse follows real enter events, so the system cursor itself is moved onto the button,
    // and the test waits until the button reports it.
    QCursor::setPos(close->mapToGlobal(QPoint(17, 17)));
    QTRY_VERIFY(close->underMouse());

    sendMouse(close, QEvent::MouseButtonPress, QPoint(17, 17), Qt::RightButton);
    // The right-button press passes up to the window, which records the click position.
    QCOMPARE(WindowProbe::clickPosition(window), close->mapTo(&window, QPoint(17, 17)));
    sendMouse(close, QEvent::MouseMove, QPoint(60, 60), Qt::RightButton);
    QTest::qWait(50);
    // The window does not move while the button under the pointer takes the move, and the right
    // press does not close it.
    QCOMPARE(window.pos(), QPoint(100, 100));
    QVERIFY(window.isVisible());
}

void TestMainWindow::minimizeButton()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(child<QToolButton>(window, "minimize_button"), Qt::LeftButton);
    // One left click on the minimize button minimizes the window.
    QCOMPARE(window.windowState(), Qt::WindowMinimized);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
