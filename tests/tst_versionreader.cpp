#include "fileversion.h"
#include "fixedfileinfo.h"

#include <QtTest>

#include <elf.h>

#include <cstring>
#include <limits>

// Lets FileVersion be a column type in the data tables.
Q_DECLARE_METATYPE(FileVersion)

namespace {

// Elf32 and Elf64 give addElfRows the header types of one ELF class, so one template serves both.
struct Elf32
{
    using Ehdr = Elf32_Ehdr;
    using Shdr = Elf32_Shdr;
};

struct Elf64
{
    using Ehdr = Elf64_Ehdr;
    using Shdr = Elf64_Shdr;
};

QByteArray readAll(const QString &p_Path)
{
    QFile file(p_Path);
    // Yields an empty array if the file cannot be opened; files_data then fails its ELFMAG check.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small ELF32 file that carries the record of version 65535.0.7.1: the
// file header, the record, the section names and the section header table
// (the null section, the record's section, the names' section).
QByteArray elf32WithRecord()
{
    // The record is zeroed, then filled. The high word 0xFFFF and low word 0 of dwFileVersionMS
    // give 65535.0, and 0x0007, 0x0001 of dwFileVersionLS give .7.1.
    FixedFileInfo info = {};
    info.dwSignature = FixedFileInfoSignature;
    info.dwStrucVersion = FixedFileInfoStrucVersion;
    info.dwFileVersionMS = 0xFFFF0000;
    info.dwFileVersionLS = 0x00070001;
    // Index 0 is the empty name, the record's name starts at 1, and ".shstrtab" follows its
    // terminator. sizeof counts the literal's final NUL.
    static const char names[] = "\0" FIXEDFILEINFO_SECTION "\0.shstrtab";

    Elf32_Ehdr header = {};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS32;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_EXEC;
    header.e_machine = EM_386;
    header.e_version = EV_CURRENT;
    header.e_ehsize = sizeof header;
    // The parts are laid out back to back with no padding, so the section table starts after the
    // header, the record and the names.
    header.e_shoff = sizeof header + sizeof info + sizeof names;
    header.e_shentsize = sizeof(Elf32_Shdr);
    header.e_shnum = 3;
    header.e_shstrndx = 2;

    // Entry 0 stays all zero as the ELF null section.
    Elf32_Shdr sections[3] = {};
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_PROGBITS;
    sections[1].sh_offset = sizeof header;
    sections[1].sh_size = sizeof info;
    // sizeof of the literal includes its NUL, so this points just past the record's name, at
    // ".shstrtab".
    sections[2].sh_name = 1 + sizeof FIXEDFILEINFO_SECTION;
    sections[2].sh_type = SHT_STRTAB;
    sections[2].sh_offset = sizeof header + sizeof info;
    sections[2].sh_size = sizeof names;

    QByteArray file;
    file.append(reinterpret_cast<const char *>(&header), sizeof header);
    file.append(reinterpret_cast<const char *>(&info), sizeof info);
    file.append(names, sizeof names);
    file.append(reinterpret_cast<const char *>(sections), sizeof sections);
    return file;
}

// Rows of the file table for the intact ELF file p_Good, which carries the
// record of p_Version, and for broken copies of it, each with one fault.
template <class Elf>
void addElfRows(const char *p_Kind, const QByteArray &p_Good, const QString &p_Version)
{
    using Ehdr = typename Elf::Ehdr;
    using Shdr = typename Elf::Shdr;
    using Offset = decltype(Shdr::sh_offset);
    constexpr Offset Huge = std::numeric_limits<Offset>::max();

    // Precondition for copying the file header out of p_Good below.
    QVERIFY(p_Good.size() > int(sizeof(Ehdr)));
    Ehdr file;
    std::memcpy(&file, p_Good.constData(), sizeof file);
    // headerAt gives the file offset of section header p_Index, and section copies that header out
    // of the intact image.
    const auto headerAt = [&](int p_Index) { return file.e_shoff + p_Index * file.e_shentsize; };
    const auto section = [&](int p_Index) {
        Shdr header;
        std::memcpy(&header, p_Good.constData() + headerAt(p_Index), sizeof header);
        return header;
    };
    const Shdr names = section(file.e_shstrndx);
    // This scans the sections for the one whose name in the names table equals
    // FIXEDFILEINFO_SECTION. If none is found, the QVERIFY below records a failure and returns.
    int record = 0;
    while (record < file.e_shnum &&
           qstrcmp(p_Good.constData() + names.sh_offset + section(record).sh_name,
                   FIXEDFILEINFO_SECTION) != 0)
        ++record;
    QVERIFY(record < file.e_shnum);
    const Offset recordOffset = section(record).sh_offset;
    const Offset tableEnd = file.e_shoff + file.e_shnum * file.e_shentsize;
    const Offset size = p_Good.size();

    // Every fault row writes a file named "file" that exists. An omitted p_Expected means no
    // version must be found.
    const auto row = [&](const char *p_Fault, const QByteArray &p_Content,
                         const QString &p_Expected = QString()) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(p_Kind, p_Fault)))
            << QStringLiteral("file") << true << p_Content << p_Expected;
    };
    // withHeader and withSection change a copy of one header and write it back over the same bytes
    // of a copy of p_Good. withIdent changes one byte of the identification.
    const auto withHeader = [&](auto p_Change) {
        Ehdr header = file;
        p_Change(header);
        QByteArray copy = p_Good;
        std::memcpy(copy.data(), &header, sizeof header);
        return copy;
    };
    const auto withSection = [&](int p_Index, auto p_Change) {
        Shdr header = section(p_Index);
        p_Change(header);
        QByteArray copy = p_Good;
        std::memcpy(copy.data() + headerAt(p_Index), &header, sizeof header);
        return copy;
    };
    const auto withIdent = [&](int p_Index, char p_Value) {
        QByteArray copy = p_Good;
        copy[p_Index] = p_Value;
        return copy;
    };

    row("intact", p_Good, p_Version);
    row("wrong magic number", withIdent(EI_MAG0, 'X'));
    row("big-endian", withIdent(EI_DATA, ELFDATA2MSB));
    row("unknown class", withIdent(EI_CLASS, ELFCLASSNONE));
    row("cut in the file header", p_Good.left(sizeof(Ehdr) - 1));
    row("cut after the identification", p_Good.left(EI_NIDENT));
    // This cuts the file halfway through the record's bytes.
    row("cut in the record", p_Good.left(recordOffset + sizeof(FixedFileInfo) / 2));
    // The cut falls 3 bytes into the entry after the first half: for the three-entry small ELF32,
    // 3 / 2 = 1 whole entry plus 3 bytes.
    row("cut in the section header table",
        p_Good.left(file.e_shoff + file.e_shnum / 2 * file.e_shentsize + 3));
    row("cut before the end of the section header table", p_Good.left(tableEnd - 1));
    row("section header table past the end", withHeader([&](Ehdr &h) { h.e_shoff = size; }));
    // One entry still fits below the maximum, but any table of two or more entries ends beyond
    // what Offset can hold.
    row("section header table offset overflows",
        withHeader([&](Ehdr &h) { h.e_shoff = Huge - sizeof(Shdr); }));
    row("section header entries too small",
        withHeader([&](Ehdr &h) { h.e_shentsize = sizeof(Shdr) - 1; }));
    row("section header entries empty, at the end", withHeader([&](Ehdr &h) {
            h.e_shentsize = 0;
            h.e_shoff = size;
        }));
    row("no sections", withHeader([&](Ehdr &h) { h.e_shnum = 0; }));
    // e_shnum is one past the last valid index.
    row("name table index out of range", withHeader([&](Ehdr &h) { h.e_shstrndx = file.e_shnum; }));
    row("name table past the end",
        withSection(file.e_shstrndx, [&](Shdr &s) { s.sh_offset = size; }));
    row("name table size overflows",
        withSection(file.e_shstrndx, [&](Shdr &s) { s.sh_size = Huge; }));
    row("record name far past the name table",
        withSection(record, [&](Shdr &s) { s.sh_name = 0x7FFFFFF0; }));
    // The names table now ends 3 bytes after the start of the record's name.
    row("record name cut by the end of the name table",
        withSection(file.e_shstrndx, [&](Shdr &s) { s.sh_size = section(record).sh_name + 3; }));
    // A SHT_NOBITS section occupies no bytes in the file, so its offset points at nothing to read.
    row("record without data in the file",
        withSection(record, [&](Shdr &s) { s.sh_type = SHT_NOBITS; }));
    // FixedFileInfo holds at least four 32-bit fields, so an 8-byte tail cannot hold it.
    row("record past the end", withSection(record, [&](Shdr &s) { s.sh_offset = size - 8; }));
    row("record offset overflows", withSection(record, [&](Shdr &s) { s.sh_offset = Huge - 8; }));
    // The record now ends exactly one byte past the end of the file.
    row("record size past the end",
        withSection(record, [&](Shdr &s) { s.sh_size = size - s.sh_offset + 1; }));
    row("record offset plus size overflows",
        withSection(record, [&](Shdr &s) { s.sh_size = Huge; }));
    row("record section too small",
        withSection(record, [&](Shdr &s) { s.sh_size = sizeof(FixedFileInfo) - 1; }));
    QByteArray wrongSignature = p_Good;
    // This flips the lowest bit of the record's first byte.
    wrongSignature[int(recordOffset)] = char(wrongSignature[int(recordOffset)] ^ 1);
    row("wrong signature", wrongSignature);
}

} // namespace

class TestVersionReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void executables_data();
    void executables();
    void files_data();
    void files();
    void fileThatCannotBeMapped();
    void fileLongerThanAnArray();
};

void TestVersionReader::initTestCase()
{
    // A QSKIP in initTestCase skips every test of the class.
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        QSKIP("the record is read from little-endian ELF files only");
}

void TestVersionReader::executables_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::addColumn<FileVersion>("version");
    QTest::addColumn<QString>("text");

    QTest::newRow("record of 2.10.0.65535")
        << QStringLiteral(FIXTURE_WITH_RECORD) << true << FileVersion{2, 10, 0, 65535}
        << QStringLiteral("2.10.0.65535");
    QTest::newRow("no record") << QStringLiteral(FIXTURE_WITHOUT_RECORD) << false << FileVersion{}
                               << QString();
    // The program's own executable, at the path the build supplies; it must carry version 1.0.0.0.
    QTest::newRow("the program") << QStringLiteral(CORVELLE_EXECUTABLE) << true
                                 << FileVersion{1, 0, 0, 0} << QStringLiteral("1.0.0.0");
}

void TestVersionReader::executables()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    QFETCH(FileVersion, version);
    QFETCH(QString, text);

    QVERIFY(QFileInfo(path).isExecutable());
    FileVersion read = {7, 7, 7, 7};
    QCOMPARE(readFileVersion(path.toStdWString(), read), found);
    if (!found)
        version = {7, 7, 7, 7};
    QCOMPARE(read.major, version.major);
    QCOMPARE(read.minor, version.minor);
    QCOMPARE(read.build, version.build);
    QCOMPARE(read.revision, version.revision);
    if (found)
        QCOMPARE(QString::fromStdString(fileVersionText(read)), text);
}

void TestVersionReader::files_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version"); // empty: no version found

    const QByteArray good = readAll(QStringLiteral(FIXTURE_WITH_RECORD));
    QVERIFY(good.startsWith(ELFMAG));

    QTest::newRow("missing file") << QStringLiteral("missing") << false << QByteArray()
                                  << QString();
    // filePath(".") names the temporary folder itself, so the reader is given a directory.
    QTest::newRow("directory") << QStringLiteral(".") << false << QByteArray() << QString();
    QTest::newRow("empty file") << QStringLiteral("file") << true << QByteArray() << QString();
    QTest::newRow("text file") << QStringLiteral("file") << true
                               << QByteArray("Not an executable.\n") << QString();
    QTest::newRow("ELF magic only")
        << QStringLiteral("file") << true << QByteArray(ELFMAG) << QString();
    // The non-ASCII name checks that the path reaches the file intact through toStdWString.
    QTest::newRow("intact, under a name that is not ASCII")
        << QStringLiteral("Überprüfung ñ 名") << true << good << QStringLiteral("2.10.0.65535");
    // The fixture's class byte picks which header types parse it. The fault rows then expect the
    // fixture's version on the intact copy only.
    if (good[EI_CLASS] == ELFCLASS64)
        addElfRows<Elf64>("ELF64", good, QStringLiteral("2.10.0.65535"));
    else
        addElfRows<Elf32>("ELF32", good, QStringLiteral("2.10.0.65535"));
    // The small ELF32 rows are always added, so the 32-bit faults run even when the fixture is
    // ELF64.
    addElfRows<Elf32>("small ELF32", elf32WithRecord(), QStringLiteral("65535.0.7.1"));
}

void TestVersionReader::files()
{
    QFETCH(QString, fileName);
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, version);

    // Each row gets its own folder, which is removed when the test function returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }

    FileVersion read = {7, 7, 7, 7};
    const bool found = readFileVersion(path.toStdWString(), read);
    // An empty version column means the read must fail.
    QCOMPARE(found, !version.isEmpty());
    if (found) {
        QCOMPARE(QString::fromStdString(fileVersionText(read)), version);
    } else {
        QCOMPARE(read.major, 7u);
        QCOMPARE(read.minor, 7u);
        QCOMPARE(read.build, 7u);
        QCOMPARE(read.revision, 7u);
    }
}

void TestVersionReader::fileThatCannotBeMapped()
{
    // A kernel attribute file tells a size of a page but cannot be mapped.
    const QString path = QStringLiteral("/sys/devices/system/cpu/online");
    if (!QFileInfo(path).isReadable())
        QSKIP("This system has no kernel attribute files.");
    FileVersion read = {7, 7, 7, 7};
    // The read must fail on this file rather than succeed or crash.
    QVERIFY(!readFileVersion(path.toStdWString(), read));
}

void TestVersionReader::fileLongerThanAnArray()
{
    // The record lies at the start; the file goes on, sparse, past 2 GiB.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("long")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray good = readAll(QStringLiteral(FIXTURE_WITH_RECORD));
    QCOMPARE(file.write(good), qint64(good.size()));
    // 3 << 30 is 3,221,225,472 bytes, beyond 2^31 - 1, so the whole file cannot fit in one
    // int-sized array. resize fills the added part with zeros.
    QVERIFY(file.resize(qint64(3) << 30));
    file.close();
    FileVersion read;
    QVERIFY(readFileVersion(file.fileName().toStdWString(), read));
    QCOMPARE(QString::fromStdString(fileVersionText(read)), QStringLiteral("2.10.0.65535"));
}

// No widgets are used, so a non-GUI application suffices.
QTEST_GUILESS_MAIN(TestVersionReader)
#include "tst_versionreader.moc"
