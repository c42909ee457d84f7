#pragma once

namespace engine {

class AdService;
class DebugOptions;
class StoreService;

// The ad and store stand-ins' switches on the debug options panel, under "Ads" and "Store".
class ServiceSwitches {
public:
    ServiceSwitches() = delete;

    // Returns the container's id.
    static int addTo(DebugOptions& options, AdService& ads, StoreService& store);
};

}  // namespace engine
