#pragma once

#include "engine/data/asset.h"

namespace engine {

// An object template: a document of an object tree (see ObjectDocument), loaded as a resource.
class Template : public Asset {
public:
    Json writeFields() const override { return _document; }
    void readFields(const Json& document) override { _document = document; }
    std::vector<FieldAccess> fieldAccess() override { return {}; }

    const Json& document() const { return _document; }

private:
    Json _document = Json::object();
};

}  // namespace engine
