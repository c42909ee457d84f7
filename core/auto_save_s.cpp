/*
 * Moves an asset's marked fields between memory and its JSON file. Enabling the asset loads once;
 * Load tries the current path, then the legacy one, converts the fields found and only then
 * assigns them. Save collects the same fields and replaces the file in one step. The two are tied
 * by _withheldBecause: when Load meets a file it can neither read nor set aside, it stores the
 * reason there, and Save then refuses to write. An empty data folder turns both into no-ops on
 * disk.
 */
#include "core/auto_save_s.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/data/file_system.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"

extern char** environ;

namespace kelvaro {
namespace {

// Built during static initialization, so the save folder is requested at start-up without an asset
// having to ask for it.
const engine::StartupHook createFolderHook(engine::StartupPhase::BeforeSplashScreen, "AutoSaveS.CreateRuntimeDirectory",
                                           &AutoSaveS::CreateRuntimeDirectory);

std::filesystem::path dataFolder() { return engine::Engine::current().persistentDataPath(); }

// An empty string counts as blank, since the loop finds nothing to object to. The cast matters
// because std::isspace is undefined for negative char values, which non-ASCII bytes can have.
bool blank(const std::string& s) {
    for (char c : s) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path AutoSaveS::SaveFolder() { return dataFolder() / saveFolderName; }

// The suffix is appended as text and not set as an extension, so a savePath of "slot.1" gives
// "slot.1.json" and not "slot.json".
std::filesystem::path AutoSaveS::fullSavePath() const { return SaveFolder() / (savePath + ".json"); }

std::filesystem::path AutoSaveS::LegacySavePath() const { return dataFolder() / savePath; }

void AutoSaveS::CreateRuntimeDirectory() {
    // With an empty data folder SaveFolder would be a relative path, and the directory would be
    // made under the working directory.
    if (dataFolder().empty()) return;
    std::string error;
    if (!engine::FileSystem::createDirectories(SaveFolder(), &error)) engine::Log::error(error);
}

void AutoSaveS::onEnable() {
    // Load sets isLoaded whatever its outcome, so enabling the asset again does not replace values
    // changed during play with those on disk.
    if (autoLoad && !isLoaded) Load();
}

void AutoSaveS::OnValidate() {
    if (blank(savePath)) engine::Log::warning("Please set savepath!:" + name());
}

void AutoSaveS::Save() {
    // Without a data folder nothing goes to disk (tests and tools run without one).
    if (dataFolder().empty()) return;
    if (!_withheldBecause.empty()) {
        // Save may be called often, so the refusal is logged on the first attempt and later ones
        // return quietly.
        if (!_withheldLogged) {
            engine::Log::error("The save file of " + name() + " is not written in this run: " + _withheldBecause);
            _withheldLogged = true;
        }
        return;
    }
    engine::Json doc = engine::Json::object();
    for (const auto& f : fieldAccess()) {
        if (f.flags & engine::RuntimeData) doc[f.name] = f.get();
    }
    std::string error;
    // A failed write is thrown to the caller, unlike the withheld case above, which returns
    // normally.
    if (!engine::FileSystem::writeFileAtomic(fullSavePath(), doc.dump(2), &error)) throw std::runtime_error(error);
}

void AutoSaveS::Load() {
    // Set before the early returns below, so a missing or bad file is not tried again on the next
    // enable.
    isLoaded = true;
    if (dataFolder().empty()) return;
    // A file that cannot be read may still hold the player's progress: it is never written over.
    const auto withhold = [&](const std::filesystem::path& file, const std::string& why) {
        // A non-empty reason is what makes Save stop. No method of the class clears it, so it
        // holds for the life of this object, even after a later Load succeeds.
        _withheldBecause = file.string() + " " + why;
        engine::Log::error("The save file " + file.string() + " of " + name() + " " + why +
                           "; using the editor values, and it is not written in this run");
        RevertToEditorValues();
    };
    const auto path = fullSavePath();
    auto read = engine::FileSystem::read(path);
    // An unreadable file ends the load here. Going on to the legacy file would bring back older
    // progress and leave Save free to replace the newer file.
    if (read.unreadable()) return withhold(path, "cannot be read (" + read.error + ")");
    std::string text = std::move(read.text);
    std::filesystem::path readFrom = path;
    if (text.empty()) {
        auto legacy = engine::FileSystem::read(LegacySavePath());
        if (legacy.unreadable()) return withhold(LegacySavePath(), "cannot be read (" + legacy.error + ")");
        if (legacy.read()) {
            text = std::move(legacy.text);
            // Remembers which file the text came from, so that a damaged legacy file is the one
            // kept aside below.
            readFrom = LegacySavePath();
        }
    }
    if (text.empty()) {
        engine::Log::warning("Can Not Found Save:" + savePath);
        return;
    }
    // Every field is converted before any is changed: a file either loads whole or not at all.
    std::vector<std::function<void()>> steps;
    try {
        const engine::Json doc = engine::JsonMapping::parse(text);
        if (!doc.is_object()) throw engine::JsonMappingError("a save file is a JSON object");
        for (const auto& f : fieldAccess()) {
            if (!(f.flags & engine::RuntimeData)) continue;
            auto it = doc.find(f.name);
            // A field the file lacks keeps its present value, so a save written before the field
            // existed still loads.
            if (it == doc.end()) continue;
            const char* how = it->is_array() || it->is_object() ? "jToken:" : (f.isEnum ? "IsEnum:" : "other:");
            engine::Log::info(std::string(how) + f.name);
            try {
                // stage converts the value now and returns the assignment as a function to run
                // later. If the third field fails, the first two have not been touched.
                steps.push_back(f.stage(*it));
            } catch (const engine::JsonMappingError& e) {
                throw engine::JsonMappingError(std::string(f.name) + ": " + e.what());
            }
        }
    } catch (const engine::JsonMappingError& e) {
        const auto aside = engine::FileSystem::keepAside(readFrom);
        // Once the damaged file is kept aside, saving stays allowed because a new file no longer
        // replaces the only copy. If that fails, saving is withheld instead.
        if (!aside) return withhold(readFrom, std::string("is damaged (") + e.what() + ") and cannot be kept aside");
        engine::Log::error("The save file " + readFrom.string() + " of " + name() + " cannot be read (" + e.what() +
                           "); kept as " + aside->string() + ", using the editor values");
        RevertToEditorValues();
        return;
    }
    for (auto& step : steps) step();
}

void AutoSaveS::RevertToEditorValues() {
    const engine::Json& source = sourceDocument();
    for (const auto& f : fieldAccess()) {
        if (!(f.flags & engine::RuntimeData)) continue;
        auto it = source.find(f.name);
        if (it == source.end()) continue;
        // Unlike Load, each field is staged and applied on its own, so one bad editor value is
        // logged and the remaining fields are still restored.
        try {
            f.stage(*it)();
        } catch (const engine::JsonMappingError& e) {
            engine::Log::error(name() + ": editor value of " + f.name + " cannot be read: " + e.what());
        }
    }
}

void AutoSaveS::OpenSaveFile() {
    const auto path = fullSavePath();
    if (!engine::FileSystem::isRegularFile(path)) {
        engine::Log::warning(name() + ":file not exist:" + path.string());
        return;
    }
    // The path goes to the viewer as one argument, never through a shell.
    std::string file = path.string();
    char program[] = "xdg-open";
    // posix_spawnp takes a null-terminated array of mutable char pointers. These point into
    // program and file, which must stay alive and unchanged until the call returns.
    std::vector<char*> argv{program, file.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number directly, so anything but 0 is a failure to start. A 0
    // does not tell whether the viewer managed to open the file.
    if (::posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ) != 0) {
        engine::Log::warning("Cannot open " + file);
    }
}

void AutoSaveS::ClearSave() {
    const auto path = fullSavePath();
    // The check limits the recursive removal to a regular file, so a directory at this path is
    // left alone. Values in memory are not reset.
    if (engine::FileSystem::isRegularFile(path)) engine::FileSystem::removeRecursive(path);
}

}  // namespace kelvaro
