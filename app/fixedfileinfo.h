#ifndef FIXEDFILEINFO_H
#define FIXEDFILEINFO_H

#include <cstdint>

// The fixed-information record of an executable's version, with the fields,
// field order and sizes of the record in a Windows version resource. On ELF
// platforms the build puts one into a section of its own in the executable.
struct FixedFileInfo
{
    std::uint32_t dwSignature;
    std::uint32_t dwStrucVersion;
    std::uint32_t dwFileVersionMS;
    std::uint32_t dwFileVersionLS;
    std::uint32_t dwProductVersionMS;
    std::uint32_t dwProductVersionLS;
    std::uint32_t dwFileFlagsMask;
    std::uint32_t dwFileFlags;
    std::uint32_t dwFileOS;
    std::uint32_t dwFileType;
    std::uint32_t dwFileSubtype;
    std::uint32_t dwFileDateMS;
    std::uint32_t dwFileDateLS;
};
static_assert(sizeof(FixedFileInfo) == 13 * 4, "the record has no padding");

constexpr std::uint32_t FixedFileInfoSignature = 0xFEEF04BD;
constexpr std::uint32_t FixedFileInfoStrucVersion = 0x00010000;

// The name of the ELF section that holds the record.
#define FIXEDFILEINFO_SECTION ".fileversion"

#endif // FIXEDFILEINFO_H
