// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The DOS launcher of desktops without the Windows shell: a detached process, the file's full
// path as its one argument, the folder as its working directory, and no shell in between.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "ui/DetachedProcessLauncher.h"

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

// What may lie in the program's folder in place of the DOS edition: nothing starts for it.
struct NoDosEdition {
    const char* name;
    std::function<void(const fs::path& folder)> make;
};
void PrintTo(const NoDosEdition& row, std::ostream* out) { *out << row.name; }

class NoDosEditions : public DetachedLauncherTest,
                      public ::testing::WithParamInterface<NoDosEdition> {};

TEST_P(NoDosEditions, StartNothing) {
    const fs::path folder = root / "cartella";
    fs::create_directories(folder);
    GetParam().make(folder);
    DetachedProcessLauncher(launcher.string()).open("VO2.exe", folder.string() + "/");
    EXPECT_EQ(received(std::chrono::milliseconds(500)), std::vector<std::string>{})
        << "the launcher ran with these arguments and working folder";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Folders, NoDosEditions,
    ::testing::Values(
        NoDosEdition{"Nothing", [](const fs::path&) {}},
        NoDosEdition{"FolderNamedVO2", [](const fs::path& folder) {
            fs::create_directory(folder / "VO2.exe");
        }},
        NoDosEdition{"LinkToAFolder", [](const fs::path& folder) {
            fs::create_directory(folder / "altrove");
            fs::create_directory_symlink(folder / "altrove", folder / "VO2.exe");
        }}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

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

// The launcher starts with the environment it was given, which the calendar takes from the
// user at its start, and with nothing of the calendar's own environment beside it.
TEST_F(DetachedLauncherTest, StartsWithTheEnvironmentItWasGiven) {
    std::ofstream(launcher) << "#!/bin/sh\n"
                               "printf '%s|%s' \"${RA3_DALLUTENTE-assente}\" "
                               "\"${RA3_DELCALENDARIO-assente}\" > \"$RA3_LAUNCH_REPORT.tmp\"\n"
                               "mv \"$RA3_LAUNCH_REPORT.tmp\" \"$RA3_LAUNCH_REPORT\"\n";
    const fs::path folder = programFolder("cartella");
    setenv("RA3_DELCALENDARIO", "sì", 1);
    DetachedProcessLauncher(launcher.string(),
                            {"RA3_LAUNCH_REPORT=" + report.string(), "RA3_DALLUTENTE=sì"})
        .open("VO2.exe", folder.string() + "/");
    unsetenv("RA3_DELCALENDARIO");
    EXPECT_EQ(received(), std::vector<std::string>{"sì|assente"});
}

// The emulators that keep their window at the DOS prompt after the program ends (DOSBox,
// DOSBox-X, and DOSBox Staging where its program keeps its own name) are told to close with
// it; the path of the program stays one argument, and other launchers get it alone.
struct Emulator {
    const char* name;
    std::vector<std::string> options;  // after the program's path
};
void PrintTo(const Emulator& emulator, std::ostream* out) { *out << emulator.name; }

class Emulators : public DetachedLauncherTest, public ::testing::WithParamInterface<Emulator> {};

TEST_P(Emulators, GetTheirOptionToCloseWithTheProgram) {
    const Emulator& emulator = GetParam();
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    const fs::path named = bin / emulator.name;
    fs::copy_file(launcher, named);
    const std::string directory = programFolder("con degli spazi").string() + "/";
    std::vector<std::string> expected{std::to_string(1 + emulator.options.size()),
                                      directory + "VO2.exe"};
    expected.insert(expected.end(), emulator.options.begin(), emulator.options.end());
    expected.push_back(fs::canonical(directory).string());

    DetachedProcessLauncher(named.string()).open("VO2.exe", directory);
    EXPECT_EQ(received(), expected) << "started by its full path";

    fs::remove(report);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    DetachedProcessLauncher(emulator.name).open("VO2.exe", directory);
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(received(), expected) << "found on the path";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, Emulators,
    ::testing::Values(Emulator{"dosbox", {"-exit"}}, Emulator{"dosbox-x", {"-exit"}},
                      Emulator{"dosbox-staging", {"-exit"}}, Emulator{"dosemu", {}},
                      Emulator{"dosbox-avvio", {}}),
    [](const auto& row) {
        std::string name = row.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });
// clang-format on

// A launcher that keeps running, as an emulator does while the DOS edition is open: it notes
// its process id and waits until the test lets go of a lock, which it does at its end at the
// latest.
constexpr const char* kLastingLauncher = R"sh(#!/bin/sh
echo $$ >> "$RA3_LAUNCHER_PIDS"
exec flock --shared "$RA3_LAUNCHER_HOLD" true
)sh";

// A field of /proc/<pid>/status, such as "Threads" or "PPid"; empty when the process is gone.
std::string statusField(const std::string& pid, std::string_view field) {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            const std::size_t value = line.find_first_not_of(" \t", field.size() + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    return {};
}

// The processes whose parent is `parent`, as "pid state" pairs.
std::vector<std::string> childrenOf(pid_t parent) {
    std::vector<std::string> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (statusField(pid, "PPid") == std::to_string(parent)) {
            children.push_back(pid + " " + statusField(pid, "State"));
        }
    }
    return children;
}

class LastingLaunchTest : public DetachedLauncherTest {
  protected:
    void SetUp() override {
        DetachedLauncherTest::SetUp();
        std::ofstream(launcher) << kLastingLauncher;
        pids = root / "pids";
        setenv("RA3_LAUNCHER_PIDS", pids.c_str(), 1);
        const fs::path hold = root / "hold";
        setenv("RA3_LAUNCHER_HOLD", hold.c_str(), 1);
        holdDescriptor = ::open(hold.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        ASSERT_EQ(flock(holdDescriptor, LOCK_EX), 0);
        folder = programFolder("cartella");
    }
    void TearDown() override {
        close(holdDescriptor);  // the launchers end
        DetachedLauncherTest::TearDown();
    }

    // The launchers started so far, once `count` of them have noted themselves.
    std::vector<std::string> startedPids(std::size_t count = 0) {
        std::vector<std::string> started;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            started.clear();
            std::ifstream in(pids);
            for (std::string pid; std::getline(in, pid);) started.push_back(pid);
            if (started.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        return started;
    }

    void launch(int times) {
        DetachedProcessLauncher dos(launcher.string());
        for (int i = 0; i < times; ++i) dos.open("VO2.exe", folder.string() + "/");
    }

    fs::path pids, folder;
    int holdDescriptor = -1;
};

// Each start leaves nothing behind in the calendar: no thread waits for the launcher and no
// process of its own remains, not even one that has ended; the launchers belong to the system.
TEST_F(LastingLaunchTest, LeaveNoThreadAndNoChildBehind) {
    constexpr int kLaunches = 40;
    const std::string threadsBefore = statusField("self", "Threads");
    launch(kLaunches);
    const std::vector<std::string> started = startedPids(kLaunches);
    ASSERT_EQ(started.size(), static_cast<std::size_t>(kLaunches));

    EXPECT_EQ(statusField("self", "Threads"), threadsBefore);
    EXPECT_EQ(childrenOf(getpid()), std::vector<std::string>{});
    int ownLaunchers = 0;
    for (const std::string& pid : started)
        ownLaunchers += statusField(pid, "PPid") == std::to_string(getpid());
    EXPECT_EQ(ownLaunchers, 0) << "launchers that are still the calendar's children";
}

// With the system short of processes or memory, a start may fail: the calendar goes on.
struct ShortSupply {
    const char* name;
    std::function<void()> impose;  // runs in the calendar's process before the starts
};
void PrintTo(const ShortSupply& supply, std::ostream* out) { *out << supply.name; }

// The tasks (processes and threads) that the real user of this process runs.
rlim_t tasksOfThisUser() {
    rlim_t tasks = 0;
    const std::string uid = std::to_string(getuid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string uids = statusField(pid, "Uid");
        if (uids.substr(0, uids.find_first_of(" \t")) != uid) continue;
        tasks += static_cast<rlim_t>(std::atol(statusField(pid, "Threads").c_str()));
    }
    return tasks;
}

void limit(int resource, rlim_t value) {
    const rlimit limited{value, value};
    if (setrlimit(resource, &limited) != 0) std::_Exit(3);
}

class LaunchesInShortSupply : public LastingLaunchTest,
                              public ::testing::WithParamInterface<ShortSupply> {};

TEST_P(LaunchesInShortSupply, NeverEndTheCalendar) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (getuid() == 0) {
        // The limit on processes binds no superuser: the starts run as an ordinary user.
        fs::permissions(root, fs::perms::all);
        fs::permissions(launcher, fs::perms::all);
        fs::permissions(folder, fs::perms::all);
    }
    EXPECT_EXIT(
        {
            GetParam().impose();
            const std::string threadsBefore = statusField("self", "Threads");
            launch(30);
            const bool asItWas =
                statusField("self", "Threads") == threadsBefore && childrenOf(getpid()).empty();
            std::exit(asItWas ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Limits, LaunchesInShortSupply,
    ::testing::Values(
        // A room of one process more than the user runs now: the first start takes it.
        ShortSupply{"processes", [] {
            if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(4);
            limit(RLIMIT_NPROC, tasksOfThisUser() + 1);
        }},
        // 64 MiB more than the calendar maps now: room for a few threads' stacks at most.
        ShortSupply{"address_space", [] {
            const rlim_t mapped = static_cast<rlim_t>(std::atol(statusField("self", "VmSize").c_str())) * 1024;
            limit(RLIMIT_AS, mapped + (64 << 20));
        }}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

}  // namespace
}  // namespace ra3
