#pragma once

#include "engine/data/asset.h"

namespace hexring {

// What a product gives when it becomes purchased: saved state, a wallet credit, a queued chest or
// a hub event the feature answers. Run on every grant, restores included.
class IAPActionBase : public engine::Asset {
public:
    virtual void Invoke() = 0;
};

}  // namespace hexring
