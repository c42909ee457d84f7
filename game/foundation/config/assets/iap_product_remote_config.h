#pragma once

#include "game/foundation/config/records/iap_product_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Bundle store order, product amounts and the coin popup's bundles. The loader stores
// the amounts and orders under their own keys, never the record, so the getter gives the defaults.
class IAPProductRemoteConfig : public RemoteConfigAsset<IAPProductRemoteConfig, IAPProductProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring
