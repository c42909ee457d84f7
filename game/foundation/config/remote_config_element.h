#pragma once

#include <string>
#include <utility>

#include "engine/data/json_mapping.h"
#include "engine/engine.h"

namespace hexring {

// A remote key with the record to use when the remote configuration has nothing under it.
template <class T>
class RemoteConfigElement {
public:
    RemoteConfigElement(std::string key, T defaultValues)
        : Key(std::move(key)), DefaultValues(std::move(defaultValues)) {}

    std::string Key;
    T DefaultValues;

    // The remote document under the key read fresh, so members it leaves out are empty, not
    // defaults; without a document, a copy of the defaults. Text that is not a record of T throws
    // engine::JsonMappingError.
    T GetInstance() const {
        const std::string defaults = engine::JsonMapping::write(DefaultValues);
        const std::string text = engine::Engine::current().remoteConfig().getString(Key, defaults);
        return engine::JsonMapping::read<T>(text);
    }
};

}  // namespace hexring
