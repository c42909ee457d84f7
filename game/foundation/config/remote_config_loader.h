#pragma once

#include "engine/data/json_value.h"

namespace hexring {

// Turns the publisher's remote configuration into typed values once the SDK reports it loaded:
// every configuration asset and scalar switch, in one fixed order, each time the event comes.
// A step that fails logs one error naming its key and leaves that feature on its defaults; the
// steps after it still run.
class RemoteConfigLoader {
public:
    RemoteConfigLoader() = delete;

    // Start-up hook before the first scene loads: empties the resolved values and subscribes.
    static void LoadConfigs();
    static void OsprelCoreOnRemoteConfigLoaded();

    // Resolutions run since LoadConfigs.
    static int ResolutionCount();
    // A resolution has run and the boss order has taken its document.
    static bool IsSettled();
    // What the game made of the configuration, as a remote document that resolves to it again:
    // every stored key with its record or integer, the scalar switches and the debug switch under
    // their remote keys, the store products' record, the spell cards' document, and the boss
    // order, sorted, in the shape its document has.
    static engine::Json ResolvedConfiguration();
};

}  // namespace hexring
