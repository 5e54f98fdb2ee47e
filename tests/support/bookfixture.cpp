/*
 * Builds book documents and stored book files for tests from the tag and attribute names in
 * BookFormat, and installs files as a resource collection. documentHead, wordLine and documentTail
 * write raw pieces that callers join. document joins them after passing each value through
 * escaped, and container compresses a document the way books are stored. FixtureCollection writes
 * files into a temporary folder, lists them in a qrc file, compiles it with rcc and keeps it
 * registered until destruction.
 */
#include "bookfixture.h"

#include "bookformat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>

namespace BookFixture {

QByteArray container(const QByteArray &p_Document)
{
    return qCompress(p_Document, 9);
}

QByteArray escaped(const QByteArray &p_Value)
{
    QByteArray out;
    // The reserve covers the case where nothing needs escaping; each escape only makes the output
    // longer.
    out.reserve(p_Value.size());
    for (const char c : p_Value) {
        // Tab and line feed become character references because an XML parser turns a literal one
        // inside an attribute value into a blank. For example, a line feed then b is written as
        // a&#10;b.
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        // Every other byte passes through, including the bytes of multi-byte UTF-8 characters.
        default:
            out += c;
        }
    }
    return out;
}

QByteArray documentHead(const QByteArray &p_Name)
{
    // p_Name is inserted as given, between the quotes of the nameKey attribute of the bookTag
    // element.
    return QByteArray(BookFormat::declaration) + "\n<" + BookFormat::bookTag + ' ' +
           BookFormat::nameKey + "=\"" + p_Name + "\">\n";
}

QByteArray wordLine(const QByteArray &p_Name, const QByteArray &p_Pron, const QByteArray &p_Type,
                    const QByteArray &p_Synonyms, const QByteArray &p_Text)
{
    // The values are indexed by BookFormat::WordField, so this initializer relies on the fields
    // being numbered in the order name, pron, type, synonyms, text.
    const QByteArray values[BookFormat::WordFieldCount] = {p_Name, p_Pron, p_Type, p_Synonyms,
                                                           p_Text};
    QByteArray line = QByteArray("    <") + BookFormat::wordTag;
    for (int field = 0; field < BookFormat::WordFieldCount; ++field)
        line += QByteArray(" ") + BookFormat::wordKeys[field] + "=\"" + values[field] + '"';
    return line + "/>\n";
}

QByteArray documentTail()
{
    return QByteArray("</") + BookFormat::bookTag + ">\n";
}

QByteArray document(const QString &p_BookName, const QStringList &p_WordNames)
{
    QByteArray xml = documentHead(escaped(p_BookName.toUtf8()));
    for (const QString &name : p_WordNames) {
        const QByteArray value = escaped(name.toUtf8());
        // Each text is "1. ", the escaped name and a full stop; the name abscess gives the TEXT
        // "1. abscess.".
        xml += wordLine(value, "", "Term", "", "1. " + value + '.');
    }
    return xml + documentTail();
}

bool writeFile(const QString &p_Path, const QByteArray &p_Bytes)
{
    QFile file(p_Path);
    // A short write counts as a failure too.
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
    // Registration is tried only after rcc exits with status 0; the destructor undoes only a
    // registration that succeeded.
    m_Registered = status == 0 && QResource::registerResource(m_CollectionPath);
}

FixtureCollection::~FixtureCollection()
{
    if (m_Registered)
        QResource::unregisterResource(m_CollectionPath);
}
