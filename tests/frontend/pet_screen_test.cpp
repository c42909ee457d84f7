/*
 * Checks by pixel colour that the equipped pet is drawn next to the player's hand. The plain test
 * at the end needs a virtual display and runs the fixture's test by name in a window there. That
 * inner test stores the pet choice, opens the menu, takes a picture, projects the pet's body and
 * the palm onto it, and counts matching pixels around both points and halfway between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/cameras/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/screen.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/progression/pets/pet_manager.h"
#include "support/child_named.h"
#include "support/game_window.h"
#include "support/picture.h"
#include "support/virtual_display.h"

namespace {

using testing_support::Picture;
using testing_support::Rgb;

// Fixture and runner both take this name, so the two have to agree on it.
constexpr const char* kInWindowFlag = "HEXRING_PET_SCREEN_IN_WINDOW";

std::string describe(Rgb c) {
    std::ostringstream out;
    out << "(" << c[0] << ", " << c[1] << ", " << c[2] << ")";
    return out.str();
}

// The fire pet's orange, or its flame's yellow, however the light falls on it.
bool fiery(Rgb c) { return c[0] > 150.0f && c[2] < 110.0f && c[0] - c[2] > 100.0f; }
// The bare hand's skin.
bool skin(Rgb c) { return c[0] > 150.0f && c[1] > 100.0f && c[2] > 60.0f && c[0] > c[2] + 30.0f; }

// The fire pet bought for good: the menu shows it beside the hand, and the PNG is kept.
class PetInWindow : public testing_support::GameInWindow {
protected:
    PetInWindow() : GameInWindow(kInWindowFlag, "PetScreen") {}

    // Where a world point shows on the picture.
    engine::Vector2 onPicture(const engine::GameObject& object) {
        // ASSERT cannot be used in a function that returns a value, so a missing camera is
        // recorded as a failure and the function leaves with a default point before the pointer is
        // used.
        const engine::Camera* camera = engine::Camera::main();
        EXPECT_NE(camera, nullptr);
        if (!camera) return {};
        const engine::Vector3 screen = camera->worldToScreenPoint(object.transform().position(), engine::Screen::size());
        // Two mappings follow each other: the camera takes the world point to screen coordinates,
        // and the box takes those to a place in the window, which is where the picture's pixels
        // are.
        return box.toWindow({screen.x, screen.y});
    }
    // Pixels of a 9 x 9 patch around `at` that pass `test`.
    template <class Test>
    int patch(const Picture& pic, engine::Vector2 at, Test test) {
        int hits = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = static_cast<int>(std::lround(at.x)) + dx;
                const int y = static_cast<int>(std::lround(at.y)) + dy;
                // The bounds test comes first, so a pixel off the picture is never read and counts
                // as a miss. The result runs from 0 to 81.
                hits += pic.contains(x, y) && test(pic.at(x, y)) ? 1 : 0;
            }
        }
        return hits;
    }
};

TEST_F(PetInWindow, BesideTheHand) {
    // The choice has to be stored before the menu opens, because the pet is expected to be out as
    // soon as it has. Index 0 is the same pet that is taken from allPets below, and -1 is the
    // duration of one owned for good.
    engine->preferences().setInt(hexring::PlayerPrefsKeys::SelectedPetIndexInt, 0);
    engine->preferences().setInt(hexring::PlayerPrefsKeys::SelectedPetDurationInt, -1);
    ASSERT_NO_FATAL_FAILURE(openMenu());
    auto* manager = engine->world().findObjectOfType<hexring::PetManager>();
    ASSERT_NE(manager, nullptr);
    const hexring::PetController* pet = manager->allPets.at(0).get();
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(pet->gameObject().activeInHierarchy());

    const std::optional<Picture> pic = shoot("pet");
    ASSERT_TRUE(pic);
    const engine::GameObject& body = testing_support::descendant(pet->gameObject(), "Model/Body");
    // The player is reached through the pet manager's constraint, so the palm measured belongs to
    // the very object the constraint points at.
    engine::GameObject* player = manager->constraint->source.get();
    ASSERT_NE(player, nullptr);
    const engine::GameObject& palm = testing_support::descendant(*player, "Hands/PlayerHandParent/Hand/Palm");
    const engine::Vector2 petAt = onPicture(body);
    const engine::Vector2 handAt = onPicture(palm);
    // Both centres must lie on the picture before the checks below, whose failure messages read
    // those pixels without a bounds test of their own.
    ASSERT_TRUE(pic->contains(static_cast<int>(petAt.x), static_cast<int>(petAt.y)));
    ASSERT_TRUE(pic->contains(static_cast<int>(handAt.x), static_cast<int>(handAt.y)));

    // 60 of 81 is about three quarters, which leaves room for edges and shading while still
    // demanding a solid patch.
    EXPECT_GE(patch(*pic, petAt, fiery), 60) << "the pet shows " << describe(pic->at(static_cast<int>(petAt.x), static_cast<int>(petAt.y)));
    EXPECT_GE(patch(*pic, handAt, skin), 60) << "the hand shows " << describe(pic->at(static_cast<int>(handAt.x), static_cast<int>(handAt.y)));
    // Beside it, clear of it: between the two the track shows, neither pet nor hand.
    EXPECT_GT(petAt.x - handAt.x, 0.08f * static_cast<float>(pic->width));
    // With the pet at x 700 and the hand at x 500 this is x 600. One fiery pixel in the patch
    // there is enough to fail, so the pet may not reach halfway to the hand.
    const engine::Vector2 between{(petAt.x + handAt.x) / 2.0f, (petAt.y + handAt.y) / 2.0f};
    EXPECT_EQ(patch(*pic, between, fiery), 0);
}

TEST(PetScreen, ShowsTheEquippedPetBesideTheHand) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    // The last list names the picture expected from the run and has to match the name given to
    // shoot.
    testing_support::runInWindow(kInWindowFlag, {"PetInWindow.BesideTheHand"}, {"pet"});
}

}  // namespace
