#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Run {
    int status;
    std::string output;  // stdout and stderr together
};

Run run(const std::string& args) {
    const std::string command = std::string(HEXRING_EXE) + " " + args + " 2>&1";
    Run r{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(Executable, HeadlessRunStepsAndExitsNormally) {
    auto r = run("--headless --frames 30 --seed 4 --log-level error");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Executable, BadFlagsExitWithStatusTwoAndOneLine) {
    for (const char* args : {"--nope", "--frames many", "--log-level shouty"}) {
        auto r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

TEST(Executable, HelpListsTheFlags) {
    auto r = run("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* flag : {"--headless", "--frames", "--seconds", "--seed", "--log-level"}) {
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
    }
}

TEST(Executable, WithoutAWindowItSaysItRunsHeadless) {
    auto r = run("--frames 3");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("headless"), std::string::npos) << r.output;
}

}  // namespace
