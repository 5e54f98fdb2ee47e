#ifndef CLICKITEM_H
#define CLICKITEM_H

#include <QTreeWidget>
#include <QtTest>

// Clicks p_Item with the left mouse button, as a user would; the tree must be
// shown.
inline void clickItem(QTreeWidget *p_Tree, QTreeWidgetItem *p_Item)
{
    p_Tree->scrollToItem(p_Item);
    QTest::mouseClick(p_Tree->viewport(), Qt::LeftButton, {},
                      p_Tree->visualItemRect(p_Item).center());
}

#endif // CLICKITEM_H
