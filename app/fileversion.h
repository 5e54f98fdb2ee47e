#ifndef FILEVERSION_H
#define FILEVERSION_H

#include <cstdint>
#include <string>

// The four numbers of an executable's file version.
struct FileVersion
{
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
    std::uint32_t revision = 0;
};

// Reads the file version recorded in the executable at p_Path into
// p_Version; returns false, leaving p_Version alone, when there is none.
bool readFileVersion(const std::wstring &p_Path, FileVersion &p_Version);

// The version as text: the four numbers in decimal, major first, joined by
// "." (as in 1.0.0.0).
inline std::string fileVersionText(const FileVersion &p_Version)
{
    return std::to_string(p_Version.major) + '.' + std::to_string(p_Version.minor) + '.' +
           std::to_string(p_Version.build) + '.' + std::to_string(p_Version.revision);
}

#endif // FILEVERSION_H
