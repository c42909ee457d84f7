#pragma once

#include <filesystem>

namespace kelvaro {

// The full wipe of everything the game keeps on the device.
class Common {
public:
    // Every preference, every file below the data folder, then the folder itself.
    static void DeleteAllSave();
    // Deletes each file of `sourceDir`, logging each, then each subfolder's, depth first. Throws on
    // the first file that cannot be deleted. Symbolic links are deleted as links, never followed.
    static void DeleteFiles(const std::filesystem::path& sourceDir);
    // Wipes now, again while the application quits, and asks it to quit.
    static void DeleteAllSaveAndQuit();
};

}  // namespace kelvaro
