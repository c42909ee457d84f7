/*
 * Wipes preferences first, so they go even when there is no data folder, then the files and last
 * the emptied directories. An exception from DeleteFiles leaves DeleteAllSave before the folder is
 * removed, and DeleteAllSaveAndQuit then never requests the quit.
 */
#include "core/common.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/data/file_system.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace kelvaro {
namespace fs = std::filesystem;

void Common::DeleteAllSave() {
    engine::Log::warning("DeleteAllSave");
    auto& e = engine::Engine::current();
    e.preferences().deleteAll();
    e.preferences().save();
    const fs::path folder = e.persistentDataPath();
    if (folder.empty()) return;
    DeleteFiles(folder);
    std::string error;
    if (!engine::FileSystem::removeRecursive(folder, &error)) engine::Log::error(error);
}

void Common::DeleteFiles(const fs::path& sourceDir) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a directory fails this test, as does a
    // missing path.
    if (!fs::is_directory(fs::symlink_status(sourceDir, ec))) return;
    std::vector<fs::path> files, folders;
    // Entries are gathered before any is deleted, so the directory does not change while it is
    // being iterated.
    for (fs::directory_iterator it(sourceDir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto status = it->symlink_status(ec);
        (fs::is_directory(status) ? folders : files).push_back(it->path());
    }
    for (const auto& file : files) {
        engine::Log::info("delete:" + file.string());
        // fs::remove returns false without an error code when the file is already gone, and that
        // case throws as well.
        if (!fs::remove(file, ec) || ec) throw std::runtime_error("cannot delete " + file.string() + ": " + ec.message());
    }
    for (const auto& folder : folders) DeleteFiles(folder);
}

void Common::DeleteAllSaveAndQuit() {
    DeleteAllSave();
    auto& e = engine::Engine::current();
    // The second wipe catches whatever is written between this call and the end of the quit.
    e.addQuittingHandler(&Common::DeleteAllSave);
    e.requestQuit();
}

}  // namespace kelvaro
