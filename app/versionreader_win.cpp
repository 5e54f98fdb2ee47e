// The file version of a Windows executable, from its version resource.
#include "fileversion.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

bool readFileVersion(const std::wstring &p_Path, FileVersion &p_Version)
{
    const DWORD size = GetFileVersionInfoSizeW(p_Path.c_str(), nullptr);
    if (size == 0)
        return false;

    // The buffer is released on every way out of the function.
    std::vector<BYTE> buffer(size);
    if (!GetFileVersionInfoW(p_Path.c_str(), 0, size, buffer.data()))
        return false;

    LPVOID root = nullptr;
    UINT rootSize = 0;
    if (!VerQueryValueW(buffer.data(), L"\\", &root, &rootSize) || root == nullptr)
        return false;
    VS_FIXEDFILEINFO info = {};
    std::memcpy(&info, root, std::min<std::size_t>(rootSize, sizeof info));

    p_Version.major = HIWORD(info.dwFileVersionMS);
    p_Version.minor = LOWORD(info.dwFileVersionMS);
    p_Version.build = HIWORD(info.dwFileVersionLS);
    p_Version.revision = LOWORD(info.dwFileVersionLS);
    return true;
}
