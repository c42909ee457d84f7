/*
 * Runs FileSystem against real files, folders, links and pipes and checks both what it returns and
 * what is left on disk. The fixture hands a test its own root, and put() lays out the starting
 * files without going through the functions under test. Writes and moves are judged by reading the
 * content back and by listing the names in root, where a leftover temporary file would show as an
 * extra name.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/file_system.h"
#include "support/content_folder.h"
#include "support/file_size_limit.h"
#include "support/temporary_folder.h"

namespace {

using testing_support::namesIn;

namespace fs = std::filesystem;
using engine::FileSystem;

// A fresh temporary folder per test, removed afterwards.
class FileSystemTest : public ::testing::Test {
protected:
    // An ofstream does not create folders, so they are made first. The stream is a temporary that
    // closes at the end of its statement, so the content can be read once put() returns.
    static void put(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    // Must stay above root: members are initialised in declaration order, and root takes its value
    // from folder.path().
    const testing_support::TemporaryFolder folder{"hexring-fs"};
    const fs::path root = folder.path();
};

using testing_support::FileSizeLimit;

TEST_F(FileSystemTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    const fs::path file = root / "save.json";
    // The length is given because a string made from the bare literal would stop at the zero byte
    // and hold just "a".
    const std::string binary("a\0b\n\xff", 5);
    for (const std::string& content : {std::string("first"), std::string(), binary, std::string(1 << 20, 'x')}) {
        std::string error;
        ASSERT_TRUE(FileSystem::writeFileAtomic(file, content, &error)) << error;
        EXPECT_EQ(FileSystem::readFile(file), content);
        EXPECT_EQ(namesIn(root), std::vector<std::string>{"save.json"});
    }
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldFileWhole) {
    const fs::path file = root / "save.json";
    const std::string old = R"({"coins": 120, "level": 7})";
    ASSERT_TRUE(FileSystem::writeFileAtomic(file, old));
    {
        // The limit lives as long as this block, so the old file is written before it begins and
        // the checks below run after it has ended.
        FileSizeLimit limit(16);
        std::string error;
        EXPECT_FALSE(FileSystem::writeFileAtomic(file, std::string(4096, 'n'), &error));
        EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    }
    EXPECT_EQ(FileSystem::readFile(file), old);
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"save.json"}) << "the torn temporary file is removed";
}

TEST_F(FileSystemTest, WriteThatCannotReplaceTheTargetReportsAndCleansUp) {
    // A folder in the way: the rename fails, after the temporary file was written.
    put(root / "save.json" / "inside", "x");
    std::string error;
    EXPECT_FALSE(FileSystem::writeFileAtomic(root / "save.json", "new", &error));
    EXPECT_NE(error.find("save.json"), std::string::npos) << error;
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"save.json"});
    EXPECT_EQ(FileSystem::readFile(root / "save.json" / "inside"), "x");

    // The write does not create a missing folder. The string still holds the message from the
    // failed rename, so finding "missing" shows that this failure reported itself too.
    EXPECT_FALSE(FileSystem::writeFileAtomic(root / "missing" / "save.json", "new", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(FileSystemTest, ReadGivesNothingForWhatIsNotAReadableFile) {
    EXPECT_EQ(FileSystem::readFile(root / "absent"), std::nullopt);
    EXPECT_EQ(FileSystem::readFile(root), std::nullopt);
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
    // would hang the test. ASSERT, because without the pipe the read would give nothing for the
    // wrong reason.
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(FileSystem::readFile(root / "pipe"), std::nullopt) << "must not block on a pipe";
}

// What is not there may be made anew; what cannot be read may hold data and must not be replaced.
TEST_F(FileSystemTest, ReadTellsAnAbsentFileFromOneThatCannotBeRead) {
    put(root / "file", "text");
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(FileSystem::read(root / "absent").absent());
    EXPECT_TRUE(FileSystem::read(root / "file" / "below").absent()) << "nothing stands below a file";
    const auto folder = FileSystem::read(root);
    EXPECT_TRUE(folder.unreadable());
    EXPECT_EQ(folder.error, "a folder stands in its place");
    EXPECT_TRUE(FileSystem::read(root / "pipe").unreadable());
    const auto file = FileSystem::read(root / "file");
    ASSERT_TRUE(file.read());
    EXPECT_EQ(file.text, "text");
}

TEST_F(FileSystemTest, KeepAsideTakesTheNextFreeName) {
    const fs::path file = root / "preferences.json";
    // A successful keepAside moves the file away, so put() makes a new one in the next pass, and
    // after the loop nothing is left under the plain name.
    for (const char* content : {"one", "two", "three"}) {
        put(file, content);
        EXPECT_TRUE(FileSystem::keepAside(file).has_value());
    }
    EXPECT_EQ(namesIn(root), (std::vector<std::string>{"preferences.json.damaged-1", "preferences.json.damaged-2",
                                                       "preferences.json.damaged-3"}));
    EXPECT_EQ(FileSystem::readFile(root / "preferences.json.damaged-2"), "two");
    EXPECT_EQ(FileSystem::keepAside(file), std::nullopt) << "nothing to move";
}

TEST_F(FileSystemTest, RecursiveDeleteNeverFollowsSymbolicLinks) {
    const fs::path outside = root / "outside";
    put(outside / "keep.txt", "keep");
    put(outside / "deep" / "keep.txt", "keep");
    const fs::path data = root / "data";
    put(data / "a.json", "a");
    put(data / "sub" / "b.json", "b");
    put(data / "sub" / "deeper" / "c.json", "c");
    // The delete has to judge an entry by the link itself. Following link-to-folder would empty
    // outside, and a check that follows dangling would take it for absent and leave it, so that
    // data could not be removed.
    fs::create_directory_symlink(outside, data / "link-to-folder");
    fs::create_directory_symlink(outside, data / "sub" / "nested-link");
    fs::create_symlink(outside / "keep.txt", data / "link-to-file");
    fs::create_symlink(root / "nowhere", data / "dangling");

    std::string error;
    ASSERT_TRUE(FileSystem::removeRecursive(data, &error)) << error;
    EXPECT_FALSE(fs::exists(fs::symlink_status(data)));
    EXPECT_EQ(FileSystem::readFile(outside / "keep.txt"), "keep");
    EXPECT_EQ(FileSystem::readFile(outside / "deep" / "keep.txt"), "keep");
}

TEST_F(FileSystemTest, RecursiveDeleteOfALinkRemovesOnlyTheLink) {
    put(root / "outside" / "keep.txt", "keep");
    fs::create_directory_symlink(root / "outside", root / "data");
    EXPECT_TRUE(FileSystem::removeRecursive(root / "data"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "data")));
    EXPECT_EQ(FileSystem::readFile(root / "outside" / "keep.txt"), "keep");

    EXPECT_TRUE(FileSystem::removeRecursive(root / "never-there")) << "nothing to delete is no failure";
}

TEST_F(FileSystemTest, ListFilesSortsByRelativePathAndFiltersByExtension) {
    for (const char* name : {"b.json", "a.json", "a/z.json", "a/b/c.json", "B.json", "notes.txt", "c.json.tmp-1-0"})
        put(root / "list" / name, "{}");
    fs::create_directory_symlink(root / "list", root / "list" / "loop");  // would never end if followed

    std::vector<std::string> names;
    for (const auto& file : FileSystem::listFiles(root / "list", ".json"))
        names.push_back(file.lexically_relative(root / "list").generic_string());
    // The order is that of paths compared part by part: "a" sorts before "a.json", so what lies in
    // folder a comes first. As plain text a.json would lead, because '.' is below '/'. B.json is
    // first since capitals sort before small letters.
    EXPECT_EQ(names, (std::vector<std::string>{"B.json", "a/b/c.json", "a/z.json", "a.json", "b.json"}));
    EXPECT_EQ(FileSystem::listFiles(root / "list").size(), 7u);
    EXPECT_TRUE(FileSystem::listFiles(root / "absent").empty());
}

TEST_F(FileSystemTest, CreateDirectoriesReportsAFileInTheWay) {
    std::string error;
    EXPECT_TRUE(FileSystem::createDirectories(root / "x" / "y", &error)) << error;
    EXPECT_TRUE(FileSystem::createDirectories(root / "x" / "y", &error)) << "already there";
    put(root / "file", "f");
    EXPECT_FALSE(FileSystem::createDirectories(root / "file" / "sub", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
