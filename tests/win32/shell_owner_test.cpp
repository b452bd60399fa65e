// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the Windows launcher hands to the shell for a DOS-format VO2.exe when no DOS emulator is
// installed: the owner window it was given, so that whatever the shell has to say about the
// program stands over the calendar's window; the full path and the program's folder; and
// nothing at all from a folder too deep for the program's path to be started. The
// shell here is a stand-in with ShellExecuteW's shape, since Wine's shell shows nothing for a
// program it cannot run and so never reveals the owner it got.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/ShellExecuteLauncher.h"
#include "ui/WideText.h"

namespace ra3 {
namespace {

namespace fs = std::filesystem;

struct ShellCall {
    void* owner;
    std::wstring operation, file, parameters, directory;
    int show;
};
std::vector<ShellCall> shellCalls;

void* __stdcall recordingShell(void* owner, const wchar_t* operation, const wchar_t* file,
                               const wchar_t* parameters, const wchar_t* directory, int show) {
    const auto text = [](const wchar_t* value) { return value ? std::wstring(value) : L"<none>"; };
    shellCalls.push_back(
        {owner, text(operation), text(file), text(parameters), text(directory), show});
    return reinterpret_cast<void*>(static_cast<INT_PTR>(42));  // a success, above 32
}

class ShellOwnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shellCalls.clear();
        // A folder named with blanks, "%", ";" and Cyrillic letters, which reach the shell as
        // they are; one for each test, which may run side by side.
        folder_ = fs::temp_directory_path() /
                  fs::path(L"ra3 x%TEMP%;y Календарь " + std::to_wstring(GetCurrentProcessId()));
        fs::create_directories(folder_);
        // A message-only window: the tests run without a display.
        owner_ = CreateWindowExW(0, L"STATIC", L"RA3 - owner", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
    }
    void TearDown() override {
        DestroyWindow(owner_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The folder as the calendar names it: UTF-8, ending with its backslash.
    std::string directory() const { return utf8Text(folder_.wstring()) + "\\"; }

    void writeProgram(const std::string& bytes) const {
        std::ofstream(folder_ / "VO2.exe", std::ios::binary) << bytes;
    }

    fs::path folder_;
    HWND owner_ = nullptr;
};

// A DOS program as small as can be: "MZ", a header with no "PE" behind it, then "int 20h".
std::string dosProgram() {
    std::string bytes(64, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    bytes[8] = 4;  // header paragraphs
    return bytes + "\xCD\x20";
}

TEST_F(ShellOwnerTest, DosProgramGoesToTheShellOnBehalfOfTheOwnerWindow) {
    writeProgram(dosProgram());
    ShellExecuteLauncher(owner_, recordingShell).open("VO2.exe", directory());
    ASSERT_EQ(shellCalls.size(), 1u) << "the shell is asked once";
    const ShellCall& call = shellCalls.front();
    EXPECT_EQ(call.owner, static_cast<void*>(owner_)) << "on behalf of the owner window";
    EXPECT_EQ(call.operation, L"<none>") << "with the default operation";
    EXPECT_EQ(call.file, (folder_ / L"VO2.exe").wstring()) << "the full path";
    EXPECT_EQ(call.parameters, L"<none>");
    EXPECT_EQ(call.directory, folder_.wstring() + L"\\") << "the program's folder";
    EXPECT_EQ(call.show, SW_SHOWNORMAL);
}

TEST_F(ShellOwnerTest, WindowsProgramAndMissingFileNeverReachTheShell) {
    ShellExecuteLauncher(owner_, recordingShell).open("VO2.exe", directory());  // none there
    // A Windows program: the "PE" signature where e_lfanew points. It is started directly, and
    // fails to start, being no whole program.
    std::string windows = dosProgram();
    windows[0x3C] = 64;
    writeProgram(windows.substr(0, 64) + std::string("PE\0\0", 4));
    ShellExecuteLauncher(owner_, recordingShell).open("VO2.exe", directory());
    EXPECT_TRUE(shellCalls.empty());
}

// A DOS program in folders around the longest whose program path Windows can start (MAX_PATH
// characters with the ending NUL) and far beyond: the shell is asked only when the path fits.
class LongFolders : public ::testing::TestWithParam<std::size_t> {
  protected:
    // Removed with the system's own calls, the deepest first: the C++ library's removal
    // stops at MAX_PATH.
    void TearDown() override {
        if (!program_.empty()) DeleteFileW(program_.c_str());
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
            RemoveDirectoryW(folder->c_str());
        }
    }
    // A new folder whose name has exactly `length` characters, each part at most 200 long.
    std::wstring makeFolder(std::size_t length) {
        std::wstring folder =
            fs::temp_directory_path() / (L"ra3 lunga " + std::to_wstring(GetCurrentProcessId()) +
                                         L" " + std::to_wstring(length));
        while (CreateDirectoryW(folder.c_str(), nullptr)) {
            folders_.push_back(folder);
            if (folder.size() >= length) return folder;
            const std::size_t room = length - folder.size();  // a separator and the part
            folder += L"\\" + std::wstring(room <= 201 ? room - 1 : 100, L'c');
        }
        return {};
    }
    std::vector<std::wstring> folders_;
    std::wstring program_;
};

TEST_P(LongFolders, ReachTheShellOnlyWhenTheProgramsPathFits) {
    const std::size_t length = GetParam();
    const std::wstring folder = makeFolder(length);
    ASSERT_EQ(folder.size(), length) << "the folder could not be made";
    program_ = folder + L"\\VO2.exe";
    const std::wstring& program = program_;
    const HANDLE file = CreateFileW(program.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const std::string bytes = dosProgram();
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);

    shellCalls.clear();
    ShellExecuteLauncher(nullptr, recordingShell).open("VO2.exe", utf8Text(folder) + "\\");
    if (program.size() + 1 <= MAX_PATH) {
        ASSERT_EQ(shellCalls.size(), 1u) << program.size() << " characters fit";
        EXPECT_EQ(shellCalls.front().file, program);
        EXPECT_EQ(shellCalls.front().directory, folder + L"\\");
    } else {
        EXPECT_TRUE(shellCalls.empty())
            << "a program path of " << program.size() << " characters reached the shell";
    }
}

// The program's path is the folder and 8 characters, "\VO2.exe": 251 is the last that fits.
INSTANTIATE_TEST_SUITE_P(Lengths, LongFolders,
                         ::testing::Values(250, 251, 252, 260, 300, 1000, 2000),
                         [](const auto& row) { return std::to_string(row.param); });

}  // namespace
}  // namespace ra3
