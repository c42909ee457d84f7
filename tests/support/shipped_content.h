#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace testing_support {

// The resources read a copy of the shipped content, or of one folder of it, so that a test can
// break one asset and see what the game makes of it.
class ShippedContentCopy : public EngineFixture {
protected:
    explicit ShippedContentCopy(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    void SetUp() override {
        EngineFixture::SetUp();
        content.copyShipped(_folder);
        e().resources().setRoot(content.root());
    }

    ContentFolder content;

private:
    std::filesystem::path _folder;
};

}  // namespace testing_support
