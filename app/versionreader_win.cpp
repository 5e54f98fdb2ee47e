// The file version of a Windows executable, from its version resource.
#include "fileversion.h"

#include <windows.h>

#include <cstddef>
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

    // The system takes the record's length from the file and checks it
    // against nothing: the record must lie whole inside the buffer and carry
    // its signature.
    LPVOID root = nullptr;
    UINT rootSize = 0;
    VS_FIXEDFILEINFO info;
    if (!VerQueryValueW(buffer.data(), L"\\", &root, &rootSize) || rootSize < sizeof info)
        return false;
    const std::size_t offset = static_cast<const BYTE *>(root) - buffer.data();
    if (offset > size || size - offset < sizeof info)
        return false;
    std::memcpy(&info, root, sizeof info);
    if (info.dwSignature != VS_FFI_SIGNATURE)
        return false;

    p_Version.major = HIWORD(info.dwFileVersionMS);
    p_Version.minor = LOWORD(info.dwFileVersionMS);
    p_Version.build = HIWORD(info.dwFileVersionLS);
    p_Version.revision = LOWORD(info.dwFileVersionLS);
    return true;
}
