/*
 * Starts the game executable as a child process with one stop signal blocked, sends it that
 * signal, and waits for it to end. The run passes when the child exits by itself with status 0,
 * not when the signal kills it. The case runs once with SIGINT and once with SIGTERM.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

extern char** environ;

namespace {

struct Stop {
    const char* name;
    int signal;
};

void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

class StopSignal : public ::testing::TestWithParam<Stop> {};

// The game starts with the signal blocked and already pending, so it arrives as early as it ever
// can: before any handler of the game's could be in place. It must still end the run cleanly.
TEST_P(StopSignal, ThatCameBeforeTheStartEndsTheRunCleanly) {
    testing_support::TemporaryFolder folder("hexring-stop-signal");
    const std::string data = (folder / "data").string();
    // So many frames that the run should not end by itself while the test waits; the exit seen
    // below then comes from the signal.
    std::vector<std::string> args{HEXRING_EXE, "--headless", "--frames", "100000000", "--data-dir", data};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // posix_spawn needs a null pointer at the end. The other entries point into args, which must
    // stay unchanged until the spawn.
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, GetParam().signal);
    // The child keeps this mask across exec, so the signal stays pending until the child unblocks
    // or collects it.
    posix_spawnattr_setsigmask(&attributes, &blocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 2, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, HEXRING_EXE, &streams, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&attributes);
    ASSERT_EQ(spawned, 0);
    ASSERT_EQ(::kill(pid, GetParam().signal), 0);

    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Executable, StopSignal,
                         ::testing::Values(Stop{"interrupt", SIGINT}, Stop{"terminate", SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
