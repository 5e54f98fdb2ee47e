// The Win32 version reader and the program's resources, on Windows: this
// executable carries the resources the program carries. It reads its own
// version, the version of a fixture stamped 2.10.0.65535, also under a name
// that is not ASCII, of a fixture without a version resource and of fixtures
// whose version resource is broken, and finds the program's icon and the
// common controls its manifest asks for. Prints one line a check; the exit
// code is the number of checks that failed.
#include "fileversion.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int failures = 0;

void check(const char *p_What, const std::string &p_Found, const std::string &p_Expected)
{
    const bool passed = p_Found == p_Expected;
    std::printf("%s %s: %s", passed ? "PASS" : "FAIL", p_What, p_Found.c_str());
    if (!passed)
        std::printf(" (expected %s)", p_Expected.c_str());
    std::printf("\n");
    failures += passed ? 0 : 1;
}

// The version of the file at p_Path as text, or "none" when the reader finds
// none and leaves the record alone.
std::string versionOf(const std::wstring &p_Path)
{
    FileVersion version = {7, 7, 7, 7};
    if (readFileVersion(p_Path, version))
        return fileVersionText(version);
    return fileVersionText(version) == "7.7.7.7" ? "none" : "none, record changed";
}

// The number of images in the icon group p_Name of this executable.
std::string iconImages(const wchar_t *p_Name)
{
    const HRSRC found = FindResourceW(nullptr, p_Name, RT_GROUP_ICON);
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto *group = static_cast<const WORD *>(loaded ? LockResource(loaded) : nullptr);
    // The group starts with three 16-bit fields: reserved, type, image count.
    if (group == nullptr || SizeofResource(nullptr, found) < 3 * sizeof(WORD))
        return "no icon";
    return std::to_string(group[2]);
}

// Where this process takes the common controls from: "side by side, 6" when
// the manifest took effect and the system gave it version 6 of them, as
// the manifest asks; else the path of the library it took. (The path tells,
// not DllGetVersion: Wine's version 6 reports 5.81.)
std::string commonControls()
{
    const HMODULE library = LoadLibraryW(L"comctl32.dll");
    char path[MAX_PATH];
    const DWORD length = library ? GetModuleFileNameA(library, path, MAX_PATH) : 0;
    const std::string found(path, length);
    return found.find("microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::string::npos
               ? "side by side, 6"
               : found;
}

} // namespace

int main()
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH) {
        std::printf("FAIL the path of this executable\n");
        return 1;
    }
    const std::wstring path(self, length);
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
    const std::wstring withResource = folder + L"versionfixture_with_resource.exe";

    wchar_t temporary[MAX_PATH];
    const DWORD temporaryLength = GetTempPathW(MAX_PATH, temporary);
    const std::wstring renamed =
        std::wstring(temporary, temporaryLength) + L"\u00dcberpr\u00fcfung \u00f1 \u540d.exe";
    CopyFileW(withResource.c_str(), renamed.c_str(), FALSE);

    check("this executable", versionOf(path), "1.0.0.0");
    check("fixture with a version resource", versionOf(withResource), "2.10.0.65535");
    check("the same, under a name that is not ASCII", versionOf(renamed), "2.10.0.65535");
    check("fixture without a version resource",
          versionOf(folder + L"versionfixture_without_resource.exe"), "none");
    check("record without its signature", versionOf(folder + L"versionfixture_wrong_signature.exe"),
          "none");
    check("record cut short", versionOf(folder + L"versionfixture_short_record.exe"), "none");
    check("record past the end", versionOf(folder + L"versionfixture_record_past_end.exe"), "none");
    check("missing file", versionOf(folder + L"missing.exe"), "none");
    check("images in the icon IDI_ICON1", iconImages(L"IDI_ICON1"), "8");
    check("common controls", commonControls(), "side by side, 6");

    DeleteFileW(renamed.c_str());
    return failures;
}
