#include "fileversion.h"

bool readFileVersion(const std::wstring &, FileVersion &)
{
    return false;
}
