#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A stable identifier of this device: made once, at random, and kept in the data folder.
class DeviceIdentity {
public:
    static constexpr const char* fileName = "device_id";

    // The identifier kept in `folder`, made and stored when there is none (or it is unreadable).
    // With no folder it is made for this run only.
    static std::string load(const std::filesystem::path& folder);
};

}  // namespace engine
