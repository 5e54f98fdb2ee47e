#ifndef BOOKFIXTURE_H
#define BOOKFIXTURE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Book files as the program stores them: the four-byte big-endian length and
// the zlib stream around a UTF-8 document.
namespace BookFixture {

QByteArray container(const QByteArray &p_Document);

// A complete book document whose words carry only a NAME and a TYPE.
QByteArray document(const QString &p_BookName, const QStringList &p_WordNames);

// Writes p_Bytes to p_Path; returns false on failure.
bool writeFile(const QString &p_Path, const QByteArray &p_Bytes);

} // namespace BookFixture

// A resource collection whose data folder "://data/" holds the given files
// (file name, bytes), registered for as long as the object lives. A window
// constructed meanwhile lists these books.
class FixtureCollection
{
public:
    explicit FixtureCollection(const QList<QPair<QString, QByteArray>> &p_Files);
    ~FixtureCollection();
    bool isRegistered() const { return m_Registered; }

private:
    QTemporaryDir m_Folder;
    QString m_CollectionPath;
    bool m_Registered = false;
};

#endif // BOOKFIXTURE_H
