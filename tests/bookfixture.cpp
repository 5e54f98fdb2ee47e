/*
 * Builds stored book files for tests and installs them as a resource collection. document writes a
 * one-book XML text, and container compresses it the way the program stores books.
 * FixtureCollection writes each file into a temporary folder, lists the files in a qrc file, runs
 * rcc over it and registers the result until it is destroyed. The collection is registered only
 * when every one of those steps succeeded, which isRegistered reports.
 */
#include "bookfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>

namespace BookFixture {

QByteArray container(const QByteArray &p_Document)
{
    // Level 9 is zlib's strongest; qCompress puts the document's four-byte big-endian length ahead
    // of the stream.
    return qCompress(p_Document, 9);
}

QByteArray document(const QString &p_BookName, const QStringList &p_WordNames)
{
    // toHtmlEscaped keeps a quote, ampersand or angle bracket in a name from ending the attribute
    // value or the tag.
    QString xml = "<?xml version=\"1.0\"?>\n<BOOK NAME=\"" + p_BookName.toHtmlEscaped() + "\">\n";
    for (const QString &name : p_WordNames)
        xml += "    <WORD NAME=\"" + name.toHtmlEscaped() +
               "\" PRON=\"\" TYPE=\"Term\" SYNONYMS=\"\" TEXT=\"1. " + name.toHtmlEscaped() +
               ".\"/>\n";
    xml += "</BOOK>\n";
    return xml.toUtf8();
}

bool writeFile(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    // A short write counts as a failure too, not only a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(p_Bytes) == p_Bytes.size();
}

} // namespace BookFixture

FixtureCollection::FixtureCollection(const QList<QPair<QString, QByteArray>> &p_Files)
{
    const QDir root(m_Folder.path());
    if (!root.mkpath("data"))
        return;
    QString qrc = "<RCC><qresource prefix=\"/\">\n";
    for (const auto &file : p_Files) {
        if (!BookFixture::writeFile(root.filePath("data/" + file.first), file.second))
            return;
        qrc += "<file>data/" + file.first.toHtmlEscaped() + "</file>\n";
    }
    qrc += "</qresource></RCC>\n";
    const QString qrcPath = root.filePath("fixture.qrc");
    m_CollectionPath = root.filePath("fixture.rcc");
    if (!BookFixture::writeFile(qrcPath, qrc.toUtf8()))
        return;
    const int status = QProcess::execute(
        RCC_EXECUTABLE, {"--binary", "--no-compress", "-o", m_CollectionPath, qrcPath});
    // Registration is tried only when rcc exited with status 0, so the destructor unregisters only
    // a collection that was registered.
    m_Registered = status == 0 && QResource::registerResource(m_CollectionPath);
}

FixtureCollection::~FixtureCollection()
{
    if (m_Registered)
        QResource::unregisterResource(m_CollectionPath);
}
