// The file version of an ELF executable: the fixed-information record in its
// own section, found through the section header table and the section-name
// string table. The file is only read, never loaded or run, and every offset
// and size taken from it is checked against the file's length before use.
#include "fileversion.h"
#include "fixedfileinfo.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstddef>
#include <cstring>
#include <limits>

namespace {

// Where the fields read here lie, as byte offsets, in the file header and in
// a section header of each ELF class. e_shoff, sh_offset and sh_size are one
// word long; e_shentsize, e_shnum and e_shstrndx 2 bytes; sh_name and sh_type
// are 4 bytes at offsets 0 and 4 of a section header in both classes.
struct ElfLayout
{
    int word; // the size of an address or a file offset
    int fileHeaderSize;
    int shoff;
    int shentsize;
    int shnum;
    int shstrndx;
    int sectionHeaderSize;
    int shOffset;
    int shSize;
};

constexpr ElfLayout Elf32 = {4, 52, 0x20, 0x2E, 0x30, 0x32, 40, 16, 20};
constexpr ElfLayout Elf64 = {8, 64, 0x28, 0x3A, 0x3C, 0x3E, 64, 24, 32};

constexpr int EiClass = 4;
constexpr int EiData = 5;
constexpr char ElfClass32 = 1;
constexpr char ElfClass64 = 2;
constexpr char ElfDataLittleEndian = 1;
constexpr quint64 ShtProgbits = 1;

// True when p_Size bytes from p_Offset lie inside p_File.
bool fits(const QByteArray &p_File, quint64 p_Offset, quint64 p_Size)
{
    const quint64 length = quint64(p_File.size());
    return p_Offset <= length && p_Size <= length - p_Offset;
}

// The little-endian number of p_Size bytes (2, 4 or 8) at p_Offset, which
// the caller has checked to lie inside p_File.
quint64 number(const QByteArray &p_File, quint64 p_Offset, int p_Size)
{
    const uchar *at = reinterpret_cast<const uchar *>(p_File.constData()) + p_Offset;
    switch (p_Size) {
    case 2:
        return qFromLittleEndian<quint16>(at);
    case 4:
        return qFromLittleEndian<quint32>(at);
    default:
        return qFromLittleEndian<quint64>(at);
    }
}

} // namespace

bool readFileVersion(const std::wstring &p_Path, FileVersion &p_Version)
{
    QFile file(QString::fromStdWString(p_Path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Mapped rather than read: only the headers and the record are touched,
    // not the whole executable. A file that cannot be mapped gives an empty
    // array, which holds no version; of a file longer than an array can be,
    // the part that fits is read.
    const int size = int(qMin(file.size(), qint64(std::numeric_limits<int>::max())));
    const uchar *mapped = file.map(0, size);
    const QByteArray elf = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size);

    // Identification: the magic number, the class, little-endian data.
    if (!fits(elf, 0, EiData + 1) || !elf.startsWith("\177ELF") ||
        elf[EiData] != ElfDataLittleEndian)
        return false;
    const ElfLayout *layout = elf[EiClass] == ElfClass32   ? &Elf32
                              : elf[EiClass] == ElfClass64 ? &Elf64
                                                           : nullptr;
    if (layout == nullptr || !fits(elf, 0, layout->fileHeaderSize))
        return false;

    // The section header table, and in it the header of the string table
    // with the sections' names. Files with more sections than the 2-byte
    // count can hold keep the count elsewhere; ours never have that many.
    const quint64 table = number(elf, layout->shoff, layout->word);
    const quint64 entrySize = number(elf, layout->shentsize, 2);
    const quint64 count = number(elf, layout->shnum, 2);
    const quint64 namesIndex = number(elf, layout->shstrndx, 2);
    if (entrySize < quint64(layout->sectionHeaderSize) || namesIndex >= count ||
        !fits(elf, table, count * entrySize))
        return false;
    const quint64 namesHeader = table + namesIndex * entrySize;
    const quint64 names = number(elf, namesHeader + layout->shOffset, layout->word);
    const quint64 namesSize = number(elf, namesHeader + layout->shSize, layout->word);
    if (!fits(elf, names, namesSize))
        return false;

    // The record's section, by its name with the terminating NUL.
    static const char recordName[] = FIXEDFILEINFO_SECTION;
    for (quint64 index = 0; index < count; ++index) {
        const quint64 header = table + index * entrySize;
        const quint64 name = number(elf, header, 4);
        if (number(elf, header + 4, 4) != ShtProgbits || name >= namesSize ||
            sizeof recordName > namesSize - name ||
            std::memcmp(elf.constData() + names + name, recordName, sizeof recordName) != 0)
            continue;

        const quint64 record = number(elf, header + layout->shOffset, layout->word);
        const quint64 recordSize = number(elf, header + layout->shSize, layout->word);
        if (!fits(elf, record, recordSize) || recordSize < sizeof(FixedFileInfo) ||
            number(elf, record + offsetof(FixedFileInfo, dwSignature), 4) != FixedFileInfoSignature)
            return false;
        const quint64 versionMS = number(elf, record + offsetof(FixedFileInfo, dwFileVersionMS), 4);
        const quint64 versionLS = number(elf, record + offsetof(FixedFileInfo, dwFileVersionLS), 4);
        p_Version.major = std::uint32_t(versionMS >> 16);
        p_Version.minor = std::uint32_t(versionMS & 0xFFFF);
        p_Version.build = std::uint32_t(versionLS >> 16);
        p_Version.revision = std::uint32_t(versionLS & 0xFFFF);
        return true;
    }
    return false;
}
