// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The DOS launcher of desktops without the Windows shell: a detached process, the file's full
// path as its one argument, the folder as its working directory, and no shell in between.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ui/DosLauncher.h"

namespace ra3 {
namespace {

namespace fs = std::filesystem;

// A launcher that writes what it received into a report: the number of arguments, each
// argument and its working directory, each ended by a NUL, so any byte of a name survives.
constexpr const char* kRecordingLauncher = R"sh(#!/bin/sh
{ printf '%s\0' "$#"; for a in "$@"; do printf '%s\0' "$a"; done; printf '%s\0' "$(pwd -P)"; } > "$RA3_LAUNCH_REPORT.tmp"
mv "$RA3_LAUNCH_REPORT.tmp" "$RA3_LAUNCH_REPORT"
)sh";

class DetachedLauncherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/ra3-launcher-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        launcher = root / "launcher";
        std::ofstream(launcher) << kRecordingLauncher;
        fs::permissions(launcher, fs::perms::owner_all);
        report = root / "report";
        setenv("RA3_LAUNCH_REPORT", report.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(root); }

    // A program folder with a DOS edition in it.
    fs::path programFolder(const std::string& name) {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        std::ofstream(folder / "VO2.exe") << "MZ";
        return folder;
    }

    // What the launcher received, or nothing when it did not run within the wait.
    std::vector<std::string> received(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!fs::exists(report) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> fields;
        std::ifstream in(report, std::ios::binary);
        for (std::string field; std::getline(in, field, '\0');) fields.push_back(field);
        return fields;
    }

    fs::path root, launcher, report;
};

class HostileFolders : public DetachedLauncherTest,
                       public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(HostileFolders, ReachTheLauncherAsOneUnchangedArgument) {
    const fs::path folder = programFolder(GetParam().second);
    const std::string directory = folder.string() + "/";
    DetachedProcessLauncher(launcher.string()).open("VO2.exe", directory);

    const std::vector<std::string> fields = received();
    ASSERT_EQ(fields.size(), 3u) << "the launcher did not run, or got other arguments";
    EXPECT_EQ(fields[0], "1");
    EXPECT_EQ(fields[1], directory + "VO2.exe");
    EXPECT_EQ(fields[2], fs::canonical(folder).string());
    // A shell would have run the command substitution and created this file.
    EXPECT_FALSE(fs::exists(root / "pwned"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, HostileFolders,
    ::testing::Values(std::pair{"Blanks", "con degli spazi"},
                      std::pair{"Quotes", "virgolette \"doppie\" e 'semplici'"},
                      std::pair{"Semicolon", "punto; e virgola"},
                      std::pair{"CommandSubstitution", "$(touch ../pwned)"},
                      std::pair{"Backticks", "`touch ../pwned`"},
                      std::pair{"LineFeed", "a capo\nqui"},
                      std::pair{"NonAscii", "Citt\u00e0 per\u00f2 \u00dcn\u00efcode"},
                      std::pair{"LeadingDash", "-inizia con un trattino"},
                      std::pair{"Wildcards", "* e ? e [x]"}),
    [](const auto& row) { return std::string(row.param.first); });
// clang-format on

TEST_F(DetachedLauncherTest, NothingStartsWithoutTheDosEdition) {
    const fs::path folder = root / "vuota";
    fs::create_directories(folder);
    DetachedProcessLauncher(launcher.string()).open("VO2.exe", folder.string() + "/");
    EXPECT_TRUE(received(std::chrono::milliseconds(500)).empty());
}

TEST_F(DetachedLauncherTest, MissingLauncherIsNoError) {
    const fs::path folder = programFolder("cartella");
    DetachedProcessLauncher((root / "nessun-emulatore").string())
        .open("VO2.exe", folder.string() + "/");
    DetachedProcessLauncher("ra3-no-such-emulator-on-path").open("VO2.exe", folder.string() + "/");
    EXPECT_TRUE(received(std::chrono::milliseconds(500)).empty());
}

TEST_F(DetachedLauncherTest, LauncherThatCannotRunIsNoError) {
    const fs::path folder = programFolder("cartella");
    const fs::path notExecutable = root / "not-executable";
    std::ofstream(notExecutable) << "#!/bin/sh\ntouch \"$RA3_LAUNCH_REPORT\"\n";
    fs::permissions(notExecutable, fs::perms::owner_read | fs::perms::owner_write);
    DetachedProcessLauncher(notExecutable.string()).open("VO2.exe", folder.string() + "/");
    EXPECT_TRUE(received(std::chrono::milliseconds(500)).empty());
}

// The started program shares no stream or other open file with the calendar: its standard
// streams are the null device and nothing else is open when it starts.
TEST_F(DetachedLauncherTest, SharesNoOpenFileWithTheCalendar) {
    const fs::path folder = programFolder("cartella");
    const fs::path lister = root / "lister";
    // Python lists its descriptors before it opens a file of its own; the listing's own is
    // closed again by the time it is looked at, and left out.
    std::ofstream(lister)
        << "#!/usr/bin/python3\n"
           "import os\n"
           "fds = {}\n"
           "for fd in os.listdir('/proc/self/fd'):\n"
           "    try: fds[fd] = os.readlink('/proc/self/fd/' + fd)\n"
           "    except FileNotFoundError: pass\n"
           "report = os.environ['RA3_LAUNCH_REPORT']\n"
           "with open(report + '.tmp', 'w') as out:\n"
           "    out.write(''.join(f'{fd} -> {target}\\0' for fd, target in fds.items()))\n"
           "os.rename(report + '.tmp', report)\n";
    fs::permissions(lister, fs::perms::owner_all);
    std::ofstream heldOpen(root / "held-open");  // a file the calendar has open meanwhile
    DetachedProcessLauncher(lister.string()).open("VO2.exe", folder.string() + "/");

    std::vector<std::string> descriptors = received();
    std::sort(descriptors.begin(), descriptors.end());
    EXPECT_EQ(descriptors,
              (std::vector<std::string>{"0 -> /dev/null", "1 -> /dev/null", "2 -> /dev/null"}));
}

TEST_F(DetachedLauncherTest, LauncherIsFoundOnThePath) {
    const fs::path folder = programFolder("cartella");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (root.string() + ":" + path).c_str(), 1);
    DetachedProcessLauncher("launcher").open("VO2.exe", folder.string() + "/");
    setenv("PATH", path.c_str(), 1);
    const std::vector<std::string> fields = received();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], folder.string() + "/VO2.exe");
}

}  // namespace
}  // namespace ra3
