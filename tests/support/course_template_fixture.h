#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/run/bosses/boss_manager.h"
#include "support/shipped_content.h"

namespace testing_support {

// A shipped course-object template built in every boss arena with none and with one accepted
// offer of the kind that changes its look, beside a boss manager.
class CourseTemplateTest : public ShippedContentCopy {
protected:
    void SetUp() override {
        ShippedContentCopy::SetUp();
        useDataFolder();
        engine::GameObject::create("Bosses").addComponent<hexring::BossManager>();
    }

    // Builds the template once for each arena and offer count, checks that nothing was logged as
    // an error and that one look under "Skins" shows, hands the copy to `check`, then removes it.
    void eachArenaAndLook(const std::string& path, const std::string& offerCountKey,
                          const std::function<void(engine::GameObject&)>& check) {
        const auto* source = e().resources().load<engine::Template>(path);
        ASSERT_NE(source, nullptr) << path;
        for (int bossesBeaten : {0, 1, 2}) {
            for (int offers : {0, 1}) {
                SCOPED_TRACE(std::to_string(bossesBeaten) + " bosses beaten, " + std::to_string(offers) + " offers");
                e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, bossesBeaten);
                e().preferences().setInt(offerCountKey, offers);
                engine::Log::clear();
                auto& object = engine::ObjectDocument::instantiate(source->document());
                object.transform().setPosition({0, 0, 50});
                step();
                EXPECT_EQ(complaints(), "");
                EXPECT_EQ(shownLooks(object), 1);
                check(object);
                e().destroy(object);
                step();
            }
        }
    }

private:
    static std::string complaints() {
        std::string out;
        for (const auto& entry : engine::Log::entries()) {
            if (entry.level >= engine::LogLevel::Error) out += entry.text + "\n";
        }
        return out;
    }
    static int shownLooks(const engine::GameObject& object) {
        for (const auto& child : object.children()) {
            if (child->name() != "Skins") continue;
            return static_cast<int>(std::count_if(child->children().begin(), child->children().end(),
                                                  [](const auto& look) { return look->activeSelf(); }));
        }
        return 0;
    }
};

}  // namespace testing_support
