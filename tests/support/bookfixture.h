#ifndef BOOKFIXTURE_H
#define BOOKFIXTURE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Book files as the program stores them: the four-byte big-endian length and
// the zlib stream around a UTF-8 document, laid out as BookFormat describes.
namespace BookFixture {

QByteArray container(const QByteArray &p_Document);

// p_Value as the books write an attribute value: "&amp;", "&lt;", "&gt;",
// "&quot;", and tab and line feed as "&#9;" and "&#10;".
QByteArray escaped(const QByteArray &p_Value);

// The declaration and the BOOK start tag of a book named p_Name, each on its
// line; the name as written, already escaped.
QByteArray documentHead(const QByteArray &p_Name);

// The line of one WORD: four blanks, the element with its attributes in the
// books' order, a line feed. The values as written, already escaped.
QByteArray wordLine(const QByteArray &p_Name, const QByteArray &p_Pron, const QByteArray &p_Type,
                    const QByteArray &p_Synonyms, const QByteArray &p_Text);

// The BOOK end tag and the last line feed.
QByteArray documentTail();

// A complete book document whose words carry a NAME, the TYPE "Term" and a
// one-sentence TEXT.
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
