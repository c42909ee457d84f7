/*
 * Runs the content validator over the shipped data, turning each reported problem into its own
 * test failure, then points the resource root at a nonexistent folder and expects complaints.
 */
#include <gtest/gtest.h>

#include "game/foundation/data/content_validator.h"
#include "support/engine_fixture.h"

namespace {

class ShippedContent : public testing_support::EngineFixture {};

TEST_F(ShippedContent, PassesEveryCheck) {
    const auto problems = hexring::ContentValidator::Run();
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST_F(ShippedContent, AMissingTableIsReported) {
    testing_support::EngineFixture::e().resources().setRoot("/nonexistent-content");
    EXPECT_FALSE(hexring::ContentValidator::Run().empty());
}

}  // namespace
