#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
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

namespace {

std::filesystem::path freshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(Executable, TheDataFolderGetsTheSaveFolder) {
    const auto folder = freshFolder("hexring-data");
    auto r = run("--headless --frames 10 --data-dir " + folder.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "VaroSave"));
    std::filesystem::remove_all(folder);
}

TEST(Executable, ADamagedPreferencesFileIsKeptAsideAndTheRunEndsNormally) {
    const auto folder = freshFolder("hexring-damaged");
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "preferences.json") << "{not json";
    auto r = run("--headless --frames 10 --data-dir " + folder.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("preferences"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.damaged-1"));
    std::filesystem::remove_all(folder);
}

}  // namespace
