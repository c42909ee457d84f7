/*
 * Yields a 32-digit hexadecimal identifier, taken from the stored file when that holds a
 * well-formed one and otherwise made at random. What happens to the file depends on why it was no
 * use: an unreadable one is left in place, a damaged one is kept aside before a replacement is
 * written. Failures are logged and still give an identifier, though one that is not stored lasts
 * for this run only.
 */
#include "engine/services/device_identity.h"

#include <cctype>
#include <random>

#include "engine/data/file_system.h"
#include "engine/log.h"

namespace engine {
namespace {

std::string makeIdentifier() {
    // Not the game's seeded source: the device stays the same whatever seed a run uses.
    std::random_device device;
    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[device() % 16];
    return id;
}

bool valid(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id) {
        // isxdigit is undefined for negative values, which a plain char may hold, hence the cast.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

std::string DeviceIdentity::load(const std::filesystem::path& folder) {
    if (folder.empty()) return makeIdentifier();
    const auto file = folder / fileName;
    const auto read = FileSystem::read(file);
    if (read.unreadable()) {
        // Keys are kept under the identifier: one this file may still hold is not written over.
        Log::error("The device identifier in " + file.string() + " cannot be read (" + read.error +
                   "); this run uses one of its own and leaves the file as it is");
        return makeIdentifier();
    }
    if (read.read()) {
        std::string id = read.text;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (valid(id)) return id;
        // The write further down would replace the damaged file, so it is reached only once that
        // file is kept aside.
        if (!FileSystem::keepAside(file)) {
            Log::error("The device identifier in " + file.string() +
                       " is damaged and cannot be kept aside; this run uses one of its own");
            return makeIdentifier();
        }
        Log::error("The device identifier in " + file.string() + " is damaged; a new one is made");
    }
    std::string id = makeIdentifier();
    std::string error;
    if (!FileSystem::writeFileAtomic(file, id + "\n", &error)) Log::error("Cannot keep the device identifier: " + error);
    return id;
}

}  // namespace engine
