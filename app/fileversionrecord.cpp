// The executable's file version, as a fixed-information record in a section
// of its own, where readFileVersion finds it without running the file. The
// build defines the four numbers FILEVERSION_MAJOR, FILEVERSION_MINOR,
// FILEVERSION_BUILD and FILEVERSION_REVISION (each 0 to 65535).
#include "fixedfileinfo.h"

#define FILEVERSION_MS (std::uint32_t(FILEVERSION_MAJOR) << 16 | FILEVERSION_MINOR)
#define FILEVERSION_LS (std::uint32_t(FILEVERSION_BUILD) << 16 | FILEVERSION_REVISION)

namespace {

// Flag, system and type values as in a Windows version resource: all flags
// defined, none set; operating system unknown; an application.
constexpr std::uint32_t FileFlagsMask = 0x3F;
constexpr std::uint32_t FileOsUnknown = 0;
constexpr std::uint32_t FileTypeApp = 1;

// "used" keeps the record although no code refers to it.
__attribute__((used, section(FIXEDFILEINFO_SECTION))) const FixedFileInfo fileVersionRecord = {
    FixedFileInfoSignature,
    FixedFileInfoStrucVersion,
    FILEVERSION_MS,
    FILEVERSION_LS,
    FILEVERSION_MS,
    FILEVERSION_LS,
    FileFlagsMask,
    0,
    FileOsUnknown,
    FileTypeApp,
    0,
    0,
    0,
};

} // namespace
