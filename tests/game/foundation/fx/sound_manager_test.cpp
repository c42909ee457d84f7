/*
 * Checks how the sound manager limits overlapping sounds of one kind, reuses its audio sources and
 * gives its counts back. The fixture writes a short clip, a sound table, a source prefab and a
 * manager template, and a silent backend records each play for the tests to count. The number of
 * sounds under way is kept in the loaded sound table, not in the manager, so it outlasts any one
 * manager. Tests create the manager, step once, play, and then step past the clip's length to see
 * the counts fall.
 */
#include <gtest/gtest.h>

#include "engine/audio/silent_audio_backend.h"
#include "engine/audio/wav_writer.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "game/foundation/fx/sound_manager.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using hexring::SoundManager;
using hexring::SoundType;

// A manager over a small table: ThrowCommon capped at 2, ThrowAir capped at 0 (no cap), and
// clips of 0.25 s.
class Sounds : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().resources().setRoot(content.root());
        engine::WavWriter::writeTone(content.root() / "Audio" / "short.wav", 440, 0.25f);
        // Only kinds 0 and 1 have an entry; the test of a missing kind relies on AirExplosion
        // being absent here.
        content.write("Data/SoundData", R"({"$type": "SoundData", "allSounds": [
            {"clips": ["Audio/short"], "soundType": 0, "limit": 2},
            {"clips": ["Audio/short"], "soundType": 1, "limit": 0}]})");
        content.write("Factory/AudioSource", R"({"name": "Pooled", "components": [{"type": "AudioSource"}]})");
        // References such as "Ambiance#AudioSource" point at the children declared at the end of
        // the document, so the names have to match.
        content.write("Managers/SoundManager",
                      R"({"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
            "soundData": "Data/SoundData", "ambiance": "Ambiance#AudioSource", "staticSource": "Static#AudioSource",
            "audioSourcePrefab": "Factory/AudioSource"}}],
            "children": [{"name": "Ambiance", "components": [{"type": "AudioSource"}]},
                         {"name": "Static", "components": [{"type": "AudioSource"}]}]})");
    }
    // Each call instantiates another manager from the same template, which is how a test gets a
    // second one.
    engine::GameObject& managerObject() {
        auto* t = e().resources().load<engine::Template>("Managers/SoundManager");
        return engine::ObjectDocument::instantiate(t->document());
    }
    // Dereferences the component unchecked, so it suits calls after which the new manager stays
    // alive, not a copy that removes itself.
    SoundManager& manager() { return *managerObject().getComponent<SoundManager>(); }
    // Reads the count from the shared table, so it works even after the manager that raised it has
    // been destroyed.
    int count(SoundType type) { return e().resources().load<hexring::SoundData>("Data/SoundData")->Find(type)->soundCount; }
    engine::SilentAudioBackend& backend() { return *e().audio().silentBackend(); }

    testing_support::ContentFolder content;
};

TEST_F(Sounds, ACappedKindSoundsOnlyUpToItsLimitAtOnce) {
    auto& m = manager();
    step();
    // The first two plays bring the count to the limit of 2 and the third is dropped. Once the
    // clips end, the count is 0 and the next play becomes the third recorded.
    for (int i = 0; i < 3; ++i) m.PlaySound(SoundType::ThrowCommon, 0, true);
    EXPECT_EQ(backend().playCount("short"), 2u);
    EXPECT_EQ(count(SoundType::ThrowCommon), 2);
    step(16);  // 0.25 s of real time
    EXPECT_EQ(count(SoundType::ThrowCommon), 0);
    m.PlaySound(SoundType::ThrowCommon, 0, true);
    EXPECT_EQ(backend().playCount("short"), 3u);
}

TEST_F(Sounds, AnUncappedKindIsNeverDroppedAndSourcesAreReused) {
    auto& m = manager();
    step();
    // All 20 plays start before any frame passes, so none can borrow another's source and 20 are
    // created. After the clips end they lie idle, and the next 20 plays use them again.
    for (int i = 0; i < 20; ++i) m.PlaySound(SoundType::ThrowAir, 0, false);
    EXPECT_EQ(backend().playCount("short"), 20u);
    EXPECT_EQ(m.PooledSourceCount(), 20u);
    step(16);
    EXPECT_EQ(m.IdleSourceCount(), 20u);
    for (int i = 0; i < 20; ++i) m.PlaySound(SoundType::ThrowAir, 0, false);
    EXPECT_EQ(m.PooledSourceCount(), 20u) << "no new source once the pool has them";
}

TEST_F(Sounds, AMissingKindPlaysNothingAndFailsNothing) {
    auto& m = manager();
    step();
    // The kind has no table entry, so the call must give up before reaching the backend and
    // without an exception.
    m.PlaySound(SoundType::AirExplosion, 0, true);
    EXPECT_EQ(backend().played().size(), 0u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

TEST_F(Sounds, TheBookkeepingRunsOnRealTimeWhileGameTimeStands) {
    auto& m = manager();
    step();
    // Game time stays stopped for the whole test. Counts measured in game time would never fall,
    // and a capped kind could fill up during a pause.
    e().setTimeScale(0.0f);
    m.PlaySound(SoundType::ThrowCommon, 1.0f, 0);
    step(16);
    EXPECT_EQ(count(SoundType::ThrowCommon), 0);
    EXPECT_EQ(m.PlayingCount(), 0u);
}

TEST_F(Sounds, APlayCutShortStillGivesItsCountBack) {
    auto& m = manager();
    step();
    m.PlaySound(SoundType::ThrowCommon, 1.0f, 0);
    m.PlaySound(SoundType::ThrowCommon, 1.0f, 0);
    ASSERT_EQ(count(SoundType::ThrowCommon), 2);
    // Both places of the limit are taken when the manager is destroyed in mid-play. The next
    // manager reads the same table, so its play is recorded as the third only if both counts came
    // back.
    e().destroyImmediate(m.gameObject());
    EXPECT_EQ(count(SoundType::ThrowCommon), 0) << "or the kind would stay muted for the whole process";
    auto& next = manager();
    step();
    next.PlaySound(SoundType::ThrowCommon, 1.0f, 0);
    EXPECT_EQ(backend().playCount("short"), 3u);
}

TEST_F(Sounds, SwitchingSoundOffSilencesEverything) {
    auto& m = manager();
    step();
    m.SetSoundActive(false);
    EXPECT_EQ(e().listenerVolume(), 0.0f);
    // Switching off turns the listener down instead of dropping plays: the sound is still
    // recorded, heard at volume 0.
    m.PlaySound(SoundType::ThrowAir, 0, false);
    EXPECT_EQ(backend().played().back().listenerVolume, 0.0f);
    m.SetSoundActive(true);
    EXPECT_EQ(e().listenerVolume(), 1.0f);
    // Volumes are clamped, so 3.0 reaches the ambiance source as 1.0.
    m.SetVolume(3.0f);
    EXPECT_EQ(m.ambiance->volume(), 1.0f);
}

TEST_F(Sounds, ALaterCopyRefreshesTheSurvivorAndGoes) {
    auto& first = manager();
    step();
    // Set as a marker: it turning false shows that the arrival of the second copy reset the first.
    first.loopSounds = true;
    // The reference reads as empty once its object is destroyed, so it can be tested after the
    // copy has removed itself.
    engine::Ref<engine::GameObject> second(managerObject());
    EXPECT_FALSE(second) << "the copy removed its own object at once";
    EXPECT_FALSE(first.loopSounds) << "the survivor's sounds were reset";
    EXPECT_EQ(SoundManager::Instance(), &first);
    EXPECT_EQ(first.gameObject().scene(), &e().scenes().persistentScene());
}

// Evaluate is static and needs no engine. The three points fit 1 - (1 - x)², where 0.5 gives 1 -
// 0.25 = 0.75, so the curve rises faster at the start.
TEST(SoundCurve, Evaluate) {
    EXPECT_FLOAT_EQ(SoundManager::Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(SoundManager::Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(SoundManager::Evaluate(1.0f), 1.0f);
}

}  // namespace
