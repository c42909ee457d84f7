#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/json_mapping.h"
#include "engine/log.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"

namespace hexring {

// What every card kind shares: the remote card that replaces its data when remote configuration
// delivers one, and reading and writing only the data members. `Derived` declares its own data
// in `static constexpr auto kindFields()`.
template <class Derived>
class SpellAffectorOf : public engine::AssetOf<Derived, SpellAffectorDataBaseSo> {
public:
    // A card of the same kind built from the remote document; none until one is delivered.
    std::shared_ptr<Derived> remoteData;

    static constexpr auto fields() {
        return engine::fieldsOf(SpellAffectorDataBaseSo::fields(), Derived::kindFields());
    }
    static constexpr auto dataFields() {
        return engine::fieldsOf(Derived::kindFields(), SpellAffectorDataBaseSo::dataFields());
    }

    // The remote card when one was delivered, else the card itself.
    const Derived& RemoteData() const { return remoteData ? *remoteData : static_cast<const Derived&>(*this); }

    // A blank card of this kind (values of a new card, not of this asset) takes the members the
    // document has; the members it leaves out stay blank.
    bool CloneRemoteData(const std::string& json) override {
        auto blank = std::make_shared<Derived>();
        try {
            engine::overwriteFieldsFromJson(engine::JsonMapping::parse(json), *blank, dataFields());
        } catch (const engine::JsonMappingError& e) {
            engine::Log::error("The remote data of the card " + this->name() + " cannot be read: " + e.what());
            return false;
        }
        blank->setName(this->name() + " (remote)");
        remoteData = std::move(blank);
        return true;
    }

    engine::Json WriteData() const override {
        return engine::fieldsToJson(static_cast<const Derived&>(*this), dataFields());
    }
    engine::Json WriteRemoteData() const override { return engine::fieldsToJson(RemoteData(), dataFields()); }
};

}  // namespace hexring
