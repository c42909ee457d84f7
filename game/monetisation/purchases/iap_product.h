#pragma once

#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "game/monetisation/purchases/product_base.h"

namespace hexring {

// A single product: its grant runs each time it becomes purchased.
class IAPProduct : public engine::AssetOf<IAPProduct, ProductBase> {
public:
    // A live preview of what it sells; optional.
    engine::AssetRef<engine::Template> renderObject;

    static constexpr auto fields() {
        return engine::fieldsOf(ProductBase::fields(), std::make_tuple(engine::field("renderObject", &IAPProduct::renderObject)));
    }

    bool TryGetRenderObject(engine::AssetRef<engine::Template>& renderTemplate) const;

    void Purchase(bool withoutCallbacks, IAPSourceEnum source) override;
    void Restore() override;
};

}  // namespace hexring
