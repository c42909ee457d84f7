#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/config/remote_config_loader.h"

namespace {

constexpr double frame = 1.0 / 60.0;

// One game for the whole run: each input is a new remote document, delivered as the publisher's
// SDK would deliver another one.
engine::Engine& game() {
    static engine::Engine e;
    static const bool started = [] {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        e.resources().setRoot(HEXRING_CONTENT_DIR);
        e.setBatchMode(true);
        e.startUp();
        e.step(frame);
        return true;
    }();
    (void)started;
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = game();
    const std::string document(reinterpret_cast<const char*>(data), size);
    if (!e.remoteConfig().setDocumentText(document)) return 0;
    e.remoteConfig().raiseLoaded();
    // The boss order takes its document one frame after the rest.
    e.step(frame);
    e.step(frame);
    // What --print-config would print of it.
    if (hexring::RemoteConfigLoader::IsSettled()) (void)hexring::RemoteConfigLoader::ResolvedConfiguration().dump();
    return 0;
}
