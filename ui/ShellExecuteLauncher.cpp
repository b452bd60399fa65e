// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The start of the DOS edition on Windows. Needs nothing but the Windows API.
//
// Only the file of the program's own folder is ever started, by its full path: a bare name
// would be looked up by the shell in the working folder, in the Windows folder, on PATH and
// under App Paths, and could start a stranger's program of the same name. A Windows program
// is started directly, since the shell expands "%NAME%" in a path and trips over ";". A DOS
// program goes to a DOS emulator when one is installed (64-bit Windows cannot run it), or
// else to the shell, which says itself that it cannot run it. From a folder too deep for a
// program's path nothing starts at all, and an emulator is taken only from an absolute path.
#include "ui/ShellExecuteLauncher.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/DosEmulator.h"
#include "ui/WideText.h"

namespace ra3 {
namespace {

enum class ProgramKind { missing, windows, dos };

// A Windows program has an "MZ" header whose e_lfanew points at "PE\0\0"; any other file
// that can be read is taken for a DOS program, as DOS itself would.
ProgramKind kindOf(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ProgramKind::missing;  // also a folder of that name
    const auto readAt = [file](LONG offset, void* buffer, DWORD size) {
        DWORD read = 0;
        return SetFilePointer(file, offset, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
               ReadFile(file, buffer, size, &read, nullptr) && read == size;
    };
    IMAGE_DOS_HEADER header{};
    std::array<char, 4> signature{};
    const bool windows = readAt(0, &header, sizeof(header)) &&
                         header.e_magic == IMAGE_DOS_SIGNATURE && header.e_lfanew > 0 &&
                         readAt(header.e_lfanew, signature.data(), 4) &&
                         signature == std::array<char, 4>{'P', 'E', '\0', '\0'};
    CloseHandle(file);
    return windows ? ProgramKind::windows : ProgramKind::dos;
}

// One argument as the C run-time of the started program splits its command line: in double
// quotes, with the backslashes before a quote (and before the closing one) doubled.
std::wstring quoted(const std::wstring& argument) {
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

// Starts `program` with `arguments` after its own name, in `directory`, in a normal window,
// without waiting and keeping nothing of it. A start that fails is no error of the calendar's.
void startProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
                  const std::wstring& directory) {
    std::wstring commandLine = quoted(program);
    for (const std::wstring& argument : arguments) commandLine += L" " + quoted(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                       CREATE_DEFAULT_ERROR_MODE, nullptr, directory.c_str(), &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

// Whether a program of this path can be started at all: CreateProcessW and the shell take a
// program's path of fewer than MAX_PATH characters and a working folder no longer than that
// (Wine's CreateProcessW corrupts its heap on a longer program path, and a longer working
// folder is not taken: the program would start in the Windows folder).
bool fitsToStart(const std::wstring& path) { return path.size() < MAX_PATH; }

// A path that names the same file whatever the current folder and drive: a drive letter, its
// colon and a separator, or two separators (a network share, or the "\\?\" form). A bare
// name, ".\dosbox.exe", "Z:dosbox.exe" or "\dosbox.exe" would be looked up from the calendar's
// working folder or its drive, where anybody's dosbox.exe may lie.
bool isAbsolute(const std::wstring& path) {
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    const auto letter = [](wchar_t c) {
        return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
    };
    return (path.size() >= 3 && letter(path[0]) && path[1] == L':' && separator(path[2])) ||
           (path.size() >= 2 && separator(path[0]) && separator(path[1]));
}

// A DOS emulator's program file that may be started: an absolute path of a file (not a folder
// of that name), short enough to start.
bool isEmulatorFile(const std::wstring& path) {
    if (!isAbsolute(path) || !fitsToStart(path)) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A text value of the registry, nothing when there is none. REG_SZ alone also asks for a
// REG_EXPAND_SZ value, expanded.
std::optional<std::wstring> registryText(HKEY root, const wchar_t* key, const wchar_t* name) {
    DWORD size = 0;
    constexpr DWORD kText = RRF_RT_REG_SZ;
    if (RegGetValueW(root, key, name, kText, nullptr, nullptr, &size) != ERROR_SUCCESS) return {};
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(root, key, name, kText, nullptr, text.data(), &size) != ERROR_SUCCESS) {
        return {};
    }
    text.resize(wcsnlen(text.c_str(), text.size()));
    if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

// The usual folders of the emulators' installers, under Program Files and Program Files (x86).
struct EmulatorFolder {
    const wchar_t* programFilesValue;  // of HKLM\...\CurrentVersion
    const wchar_t* relativePath;
    std::string_view program;  // which emulator it is
};
constexpr EmulatorFolder kEmulatorFolders[] = {
    {L"ProgramFilesDir", L"DOSBox Staging\\dosbox.exe", "dosbox"},
    {L"ProgramFilesDir", L"DOSBox-X\\dosbox-x.exe", "dosbox-x"},
    {L"ProgramFilesDir (x86)", L"DOSBox-0.74-3\\DOSBox.exe", "dosbox"},
    {L"ProgramFilesDir", L"DOSBox-0.74-3\\DOSBox.exe", "dosbox"},
    {L"ProgramFilesDir (x86)", L"DOSBox-X\\dosbox-x.exe", "dosbox-x"},
};

struct InstalledEmulator {
    std::wstring path;
    std::string_view program;  // which emulator it is, by the name of its program file
};

// An installed DOS emulator: registered under App Paths, the user's and then the machine's
// (the order in which Windows itself reads them), or else in its usual folder.
std::optional<InstalledEmulator> installedEmulator() {
    for (const DosEmulator& emulator : kDosEmulators) {
        const std::wstring key = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" +
                                 wideText(emulator.program) + L".exe";
        for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            const std::optional<std::wstring> path = registryText(root, key.c_str(), nullptr);
            if (path && isEmulatorFile(*path)) return InstalledEmulator{*path, emulator.program};
        }
    }
    for (const EmulatorFolder& folder : kEmulatorFolders) {
        const std::optional<std::wstring> programFiles =
            registryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion",
                         folder.programFilesValue);
        if (!programFiles || programFiles->empty()) continue;
        const std::wstring path = *programFiles + L"\\" + folder.relativePath;
        if (isEmulatorFile(path)) return InstalledEmulator{path, folder.program};
    }
    return {};
}

using ShellExecuteFunction = ShellExecuteLauncher::ShellExecuteFunction;

// The shell's start of a program file, from shell32 of the system folder, loaded when it is
// first needed.
void shellOpen(HWND owner, const std::wstring& file, const std::wstring& directory,
               ShellExecuteFunction givenShellExecute) {
    static const ShellExecuteFunction systemShellExecute = []() -> ShellExecuteFunction {
        std::wstring path(MAX_PATH, L'\0');
        const UINT length = GetSystemDirectoryW(path.data(), MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return nullptr;
        path.resize(length);
        const HMODULE shell32 = LoadLibraryExW((path + L"\\shell32.dll").c_str(), nullptr,
                                               LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!shell32) return nullptr;
        return reinterpret_cast<ShellExecuteFunction>(
            reinterpret_cast<void*>(GetProcAddress(shell32, "ShellExecuteW")));
    }();
    const ShellExecuteFunction shellExecute =
        givenShellExecute ? givenShellExecute : systemShellExecute;
    // No operation: the default action of a program file is to run it. The result is not
    // examined; what the shell has to say it says itself.
    if (shellExecute) {
        shellExecute(owner, nullptr, file.c_str(), nullptr, directory.c_str(), SW_SHOWNORMAL);
    }
}

}  // namespace

void ShellExecuteLauncher::open(std::string_view file, std::string_view directory) {
    // The wide forms: the ANSI ones cannot name a folder with letters outside the system's
    // code page, Cyrillic in an Italian Windows for example.
    const std::wstring folder = wideText(directory);  // ends with its backslash
    const std::wstring program = folder + wideText(file);
    // A program in a folder too deep to start it from is not started at all, by no one. The
    // folder is the start of the program's path, so it fits as the working folder as well.
    if (!fitsToStart(program)) return;
    switch (kindOf(program)) {
        case ProgramKind::missing: return;  // no other folder's program is tried in its place
        case ProgramKind::windows: startProcess(program, {}, folder); return;
        case ProgramKind::dos:
            if (const std::optional<InstalledEmulator> emulator = installedEmulator()) {
                std::vector<std::wstring> arguments;
                for (const std::string& argument : dosEmulatorArguments(
                         emulator->program, std::string(directory) + std::string(file))) {
                    arguments.push_back(wideText(argument));
                }
                startProcess(emulator->path, arguments, folder);
            } else {
                shellOpen(static_cast<HWND>(ownerWindow_), program, folder, shellExecute_);
            }
            return;
    }
}

std::unique_ptr<DosLauncher> makeDosLauncher(DosLauncherSetting setting) {
    return std::make_unique<ShellExecuteLauncher>(setting.ownerWindow);
}

}  // namespace ra3
