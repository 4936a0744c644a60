// What every test program does around its tests (tests/test_main.cpp), seen from a copy of it: a
// test that runs past the time limit stops the program, named, and leaves no folder and no process
// behind, nor does one that dies; the folders of test processes that are gone are removed by the
// next program, those of live ones kept.
#include "../program_copy.h"
#include "temp_folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <spawn.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace ohmira {
namespace {

namespace fs = std::filesystem;

// Run only by the test below, in a copy of the program: it starts a process that runs on (as a
// print server would), says its number beside the program's folder, then keeps writing into its
// folder, which must stay whole while it runs; with OHMIRA_PROBE_END=abort it dies at once.
TEST(TestProgram, DISABLED_RunsForEver) {
    const fs::path folder = fs::current_path();
    pid_t server = 0;
    char program[] = "/bin/sleep", seconds[] = "599.5";
    char *arguments[] = {program, seconds, nullptr};
    // Its output goes elsewhere, as a print server's does: the program's output ends with it.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (const int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", O_RDWR, 0);
    ASSERT_EQ(::posix_spawn(&server, program, &quiet, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    std::ofstream(folder.parent_path() / "server.pid") << server;
    if (const char *end = std::getenv("OHMIRA_PROBE_END"); end && std::string(end) == "abort")
        std::abort();
    for (long n = 0;; ++n) {
        fs::create_directories(folder / "work");
        std::ofstream(folder / "work" / std::to_string(n % 10)) << n;
        if (!fs::exists(folder / "lock"))
            ADD_FAILURE() << "the folder was removed under the running test";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Past the time limit, or dead on its own: no folder and no process of the test is left.
TEST(TestProgram, ATestPastTheTimeLimitStopsTheProgramNamedAndLeavesNoFolder) {
    for (const std::string end : {"", "abort"}) {
        const TempFolder temp;
        const test::CopyRun run = test::run_program_copy(
            "TestProgram.DISABLED_RunsForEver",
            "OHMIRA_TEST_TIME_LIMIT=1 OHMIRA_PROBE_END=" + end + " TMPDIR=" + temp.path());
        if (end.empty())
            test::expect_failed_soon_saying(run, "TestProgram.DISABLED_RunsForEver has run longer "
                                                 "than 1 s: the test program stops.");
        else
            EXPECT_NE(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Failure"), std::string::npos) << run.output;
        // The process the test started was stopped with it.
        std::ifstream pid_file(temp / "server.pid");
        long server = 0;
        ASSERT_TRUE(pid_file >> server) << end;
        std::ifstream command("/proc/" + std::to_string(server) + "/cmdline");
        std::string arguments((std::istreambuf_iterator<char>(command)),
                              std::istreambuf_iterator<char>());
        std::replace(arguments.begin(), arguments.end(), '\0', ' ');
        const bool running = arguments == "/bin/sleep 599.5 ";
        EXPECT_FALSE(running) << end << ": the process the test started runs on";
        if (running)
            ::kill(static_cast<pid_t>(server), SIGKILL);
        fs::remove(temp / "server.pid");
        EXPECT_TRUE(fs::is_empty(temp.path())) << end;
    }
}

TEST(TestProgram, FoldersOfGoneProcessesAreRemovedThoseOfLiveOnesKept) {
    const TempFolder temp;
    const auto folder = [&](const std::string &name, bool with_lock) {
        fs::create_directories(temp / name + "/home");
        return with_lock ? ::open((temp / name + "/lock").c_str(), O_RDWR | O_CREAT, 0600) : -1;
    };
    ::close(folder("ohmira-tests-gone", true));
    const int live = folder("ohmira-tests-live", true);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    folder("ohmira-tests-old", false); // made before folders had a lock
    fs::last_write_time(temp / "ohmira-tests-old",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    folder("ohmira-tests-new", false); // its process is taking its lock
    folder("other-program", true);

    const test::CopyRun run = test::run_program_copy("-*", "TMPDIR=" + temp.path());
    ::close(live);
    EXPECT_EQ(run.status, 0) << run.output;
    std::set<std::string> left;
    for (const auto &entry : fs::directory_iterator(temp.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left,
              (std::set<std::string>{"ohmira-tests-live", "ohmira-tests-new", "other-program"}));
}

} // namespace
} // namespace ohmira
