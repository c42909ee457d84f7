/*
 * Writes small WAV files into a content folder, loads them through the engine's audio, and checks
 * what clips report and what sources play. The free functions build files byte by byte, so that a
 * case can have extra chunks, missing parts or a wrong tag. Clips made by tone() go to an
 * AudioSource, and the silent backend keeps the record: playing() is what sounds now, played() the
 * starts in order, and two counts tell voices that ran out from voices that were stopped. Time
 * moves through step(), by 1/60 s a frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/audio/wav_writer.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Json;
using engine::LogLevel;

// Lowest byte first, as RIFF stores its numbers: le(44100, 2) gives the bytes 44 AC in hex. Bytes
// above the asked width are dropped.
std::string le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

// The size field leaves out the padding: "abc" is stored with size 3 but takes 12 bytes, 8 of
// header, 3 of body and a zero that keeps the next chunk on an even offset.
std::string chunk(const std::string& tag, const std::string& body) {
    std::string out = tag + le(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

// One sample of all channels takes channels * bits / 8 bytes, so 8-bit stereo has a block of 2
// and, at 8000 Hz, a byte rate of 16000.
std::string format(std::uint16_t code, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    return chunk("fmt ", le(code, 2) + le(channels, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) + le(bits, 2));
}

// The outer size covers the WAVE tag and the chunks, but not the 8 bytes of the RIFF tag and the
// size itself.
std::string riff(const std::string& chunks) { return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks; }

class Sound : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().resources().setRoot(content.root());
    }

    void writeClip(const std::string& path, const std::string& bytes) {
        testing_support::writeFile(content.root() / (path + ".wav"), bytes);
    }
    engine::AudioClipHandle tone(const std::string& path, float seconds) {
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which doesn't compile in
        // a function that returns a handle.
        EXPECT_TRUE(engine::WavWriter::writeTone(content.root() / (path + ".wav"), 440.0f, seconds));
        return e().audio().loadClip(path);
    }
    AudioSource& source(const std::string& name = "Speaker") {
        return GameObject::create(name).addComponent<AudioSource>();
    }
    // The pointer is used unchecked, so these tests need an engine that runs on its silent
    // backend.
    engine::SilentAudioBackend& silent() { return *e().audio().silentBackend(); }

    testing_support::ContentFolder content;
};

struct WavCase {
    const char* name;
    std::string bytes;
    double length;
    int frequency;
    int channels;
};

TEST_F(Sound, AClipIsTimedFromItsRiffHeader) {
    const std::string second16 = std::string(44100 * 2, '\0');
    // Lengths follow from data size over byte rate: stereo8 has 8000 bytes at 16000 a second, so
    // 0.5 s, and floats 48000 at 192000, so 0.25 s. For compressedWithFact that would give 100 /
    // 4000 = 0.025 s; the 12000 samples in its fact chunk, at 8000 Hz, give the expected 1.5 s.
    const std::vector<WavCase> cases = {
        {"writer", engine::WavWriter::tone(880.0f, 0.5f, 22050), 0.5, 22050, 1},
        {"stereo8", riff(format(1, 2, 8000, 8) + chunk("data", std::string(8000 * 2 / 2, '\0'))), 0.5, 8000, 2},
        {"chunksBeforeAndOddPadding",
         riff(chunk("LIST", "abc") + format(1, 1, 44100, 16) + chunk("junk", "x") + chunk("data", second16)), 1.0,
         44100, 1},
        {"floats", riff(format(3, 1, 48000, 32) + chunk("data", std::string(48000 * 4 / 4, '\0'))), 0.25, 48000, 1},
        {"compressedWithFact",
         riff(chunk("fmt ", le(2, 2) + le(1, 2) + le(8000, 4) + le(4000, 4) + le(256, 2) + le(4, 2) + le(0, 2)) +
              chunk("fact", le(12000, 4)) + chunk("data", std::string(100, '\0'))),
         1.5, 8000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeClip(std::string("Audio/") + c.name, c.bytes);
        auto clip = e().audio().loadClip(std::string("Audio/") + c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->lengthExact(), c.length, 1e-9);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->resourcePath(), std::string("Audio/") + c.name);
    }
    EXPECT_EQ(engine::Log::count(LogLevel::Error) + engine::Log::count(LogLevel::Warning), 0u);

    auto clip = e().audio().loadClip("Audio/writer.wav");
    EXPECT_EQ(clip, e().audio().loadClip("Audio/writer")) << "loaded once, with or without the extension";
    EXPECT_EQ(clip->samples(), 22050 / 2);
}

TEST_F(Sound, AClipThatCannotBeReadIsLoggedAndYieldsNone) {
    // Apart from the empty file, each case spoils one thing: notRiff differs in its first tag
    // alone, shortFormat has a format body of 4 bytes instead of 16, and noRate has a rate of 0,
    // from which no length can be worked out.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"empty", ""},
        {"notRiff", "RIFX" + le(4, 4) + "WAVE"},
        {"noData", riff(format(1, 1, 44100, 16))},
        {"noFormat", riff(chunk("data", "abcd"))},
        {"shortFormat", riff(chunk("fmt ", "abcd") + chunk("data", "abcd"))},
        {"noRate", riff(format(1, 1, 0, 16) + chunk("data", "abcd"))},
    };
    for (const auto& [name, bytes] : broken) {
        SCOPED_TRACE(name);
        writeClip(std::string("Audio/") + name, bytes);
        // Cleared for each case, so that the count below is of this file's error alone.
        engine::Log::clear();
        EXPECT_EQ(e().audio().loadClip(std::string("Audio/") + name), nullptr);
        EXPECT_EQ(engine::Log::count(LogLevel::Error, name), 1u);
    }
    EXPECT_EQ(e().audio().loadClip("Audio/missing"), nullptr);
    EXPECT_EQ(e().audio().loadClip("../outside"), nullptr);

    // Nothing is remembered of a failure: once the file is there, it loads.
    EXPECT_NE(tone("Audio/missing", 0.1f), nullptr);

    // A file cut short is timed by what it holds, with a warning.
    std::string cut = riff(format(1, 1, 1000, 16) + chunk("data", std::string(2000, '\0')));
    // The header still claims 2000 bytes, one second at 1000 Hz and 2 bytes a sample, but only
    // 1000 are left, so 0.5 s.
    cut.resize(cut.size() - 1000);
    writeClip("Audio/cut", cut);
    auto clip = e().audio().loadClip("Audio/cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-6);
    EXPECT_EQ(engine::Log::count(LogLevel::Warning, "cut short"), 1u);
}

// A source keeps real time: with the game frozen it still ends after length / pitch seconds.
struct Ending {
    // The sign doesn't change how long it takes: 0.5 s at -1 is 30 frames, just as at 1.
    float pitch;
    int framesBeforeEnd;  // frames of 1/60 s
};

class SourceEnding : public Sound, public ::testing::WithParamInterface<Ending> {};

TEST_P(SourceEnding, StopsByItselfOnRealTimeWhileTheGameIsFrozen) {
    auto clip = tone("Audio/throw_common", 0.5f);
    ASSERT_NE(clip, nullptr);
    auto& speaker = source();
    speaker.setClip(clip);
    speaker.setPitch(GetParam().pitch);
    e().setTimeScale(0.0f);
    speaker.play();
    // Stops one frame short, so that the checks before and after the next step pin the ending to
    // an exact frame.
    step(GetParam().framesBeforeEnd - 1);
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_EQ(silent().playing().size(), 1u);
    step();
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_TRUE(silent().playing().empty());
    EXPECT_EQ(silent().endedCount(), 1u);
    EXPECT_FLOAT_EQ(speaker.time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, SourceEnding,
                         ::testing::Values(Ending{1.0f, 30}, Ending{2.0f, 15}, Ending{0.5f, 60}, Ending{-1.0f, 30}));

TEST_F(Sound, VolumeAndPitchAreClampedAndRetimeWhatPlays) {
    auto clip = tone("Audio/coin", 1.0f);
    auto& speaker = source();
    speaker.setVolume(2.0f);
    EXPECT_FLOAT_EQ(speaker.volume(), 1.0f);
    speaker.setVolume(-1.0f);
    EXPECT_FLOAT_EQ(speaker.volume(), 0.0f);
    speaker.setPitch(5.0f);
    EXPECT_FLOAT_EQ(speaker.pitch(), 3.0f);

    speaker.setVolume(0.8f);
    speaker.setPitch(1.0f);
    speaker.setClip(clip);
    speaker.play();
    step(30);
    EXPECT_NEAR(speaker.time(), 0.5f, 1e-4);
    // Half the clip is left; at half speed that is one more second.
    speaker.setPitch(0.5f);
    speaker.setVolume(0.4f);
    ASSERT_EQ(silent().playing().size(), 1u);
    EXPECT_FLOAT_EQ(silent().playing()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(silent().playing()[0].pitch, 0.5f);
    // That second is 60 frames, so after 59 it must still be playing.
    step(59);
    EXPECT_TRUE(speaker.isPlaying());
    step();
    EXPECT_FALSE(speaker.isPlaying());

    ASSERT_EQ(silent().played().size(), 1u);
    EXPECT_FLOAT_EQ(silent().played()[0].voice.volume, 0.8f) << "recorded as it started";
}

TEST_F(Sound, OneShotsPlayBesideTheSourcesOwnClip) {
    auto music = tone("Audio/music", 2.0f);
    auto hit = tone("Audio/hit", 0.25f);
    auto& speaker = source();
    speaker.setVolume(0.5f);
    speaker.setClip(music);
    speaker.setLoop(true);
    // The listener's volume is recorded beside the voice's and not multiplied into it: the first
    // one-shot shows 0.5 * 0.5 = 0.25, from source and call, with a listener volume of 0.
    e().setListenerVolume(0.0f);

    speaker.playOneShot(hit, 0.5f);
    EXPECT_TRUE(speaker.isPlaying());
    EXPECT_EQ(speaker.clip(), music) << "a one-shot leaves the clip alone";
    // isPlaying() counts one-shots too, while time() follows the source's own clip, which hasn't
    // started yet.
    EXPECT_FLOAT_EQ(speaker.time(), 0.0f);
    speaker.play();
    speaker.playOneShot(hit);
    ASSERT_EQ(silent().played().size(), 3u);
    EXPECT_FLOAT_EQ(silent().played()[0].voice.volume, 0.25f);
    EXPECT_TRUE(silent().played()[0].voice.oneShot);
    EXPECT_FLOAT_EQ(silent().played()[0].listenerVolume, 0.0f);
    EXPECT_TRUE(silent().played()[1].voice.loop);
    EXPECT_FALSE(silent().played()[2].voice.loop) << "a one-shot never loops";
    EXPECT_EQ(silent().playCount("hit"), 2u);

    step(15);
    EXPECT_EQ(silent().playing().size(), 1u) << "both one-shots are over";
    step(150);
    EXPECT_TRUE(speaker.isPlaying()) << "the looping clip goes round";
    // 165 frames are 2.75 s since play(), so the 2 s clip is 0.75 s into its second round.
    EXPECT_NEAR(speaker.time(), 165.0f / 60.0f - 2.0f, 1e-3);

    speaker.playOneShot(hit);
    speaker.stop();
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_TRUE(silent().playing().empty());
    // stop() ends the looping clip and the new one-shot together; the two earlier one-shots ran
    // out by themselves and don't count here.
    EXPECT_EQ(silent().stoppedCount(), 2u);
}

TEST_F(Sound, ClearingOrChangingTheClipStopsIt) {
    auto a = tone("Audio/a", 1.0f);
    auto b = tone("Audio/b", 1.0f);
    auto& speaker = source();
    speaker.setClip(a);
    speaker.play();
    speaker.playOneShot(b);
    speaker.setClip(a);
    EXPECT_EQ(silent().playing().size(), 2u) << "the same clip again changes nothing";
    // Taking the clip away stops the voice that plays it, while the one-shot of b goes on.
    speaker.setClip(nullptr);
    EXPECT_EQ(speaker.clip(), nullptr);
    ASSERT_EQ(silent().playing().size(), 1u);
    EXPECT_TRUE(silent().playing()[0].oneShot);
    speaker.play();
    EXPECT_EQ(engine::Log::count(LogLevel::Warning, "no clip"), 1u);
}

TEST_F(Sound, OnlyAnActiveSourcePlaysAndDisablingStopsIt) {
    auto clip = tone("Audio/gate", 1.0f);
    auto& speaker = source();
    speaker.setClip(clip);
    speaker.play();
    speaker.gameObject().setActive(false);
    EXPECT_FALSE(speaker.isPlaying());
    speaker.play();
    speaker.playOneShot(clip);
    // Both calls are refused with a warning, and played() stays at the one start made while the
    // object was active.
    EXPECT_EQ(engine::Log::count(LogLevel::Warning, "disabled AudioSource"), 2u);
    EXPECT_EQ(silent().played().size(), 1u);

    speaker.setPlayOnAwake(true);
    speaker.gameObject().setActive(true);
    EXPECT_TRUE(speaker.isPlaying()) << "play on awake starts it when it is enabled";

    e().destroyImmediate(speaker.gameObject());
    EXPECT_TRUE(silent().playing().empty());
    EXPECT_EQ(e().audio().playingCount(), 0u);
}

TEST_F(Sound, DocumentsNameClipsByResourcePath) {
    tone("Audio/spell", 0.5f);
    // Registered under a name with no file behind it; written fields then hold that name where a
    // path would stand.
    auto made = e().audio().addClip(std::make_shared<AudioClip>("made-in-code", 0.75));
    auto& object = engine::ObjectDocument::instantiate(Json::parse(R"({"name": "Horn", "components": [
        {"type": "AudioSource", "fields": {"clip": "Audio/spell", "volume": 3, "pitch": 1.25, "loop": true}}]})"));
    auto* speaker = object.getComponent<AudioSource>();
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(speaker->clip(), nullptr);
    EXPECT_EQ(speaker->clip()->name(), "spell");
    EXPECT_FLOAT_EQ(speaker->volume(), 1.0f) << "clamped as the setter does";
    EXPECT_FLOAT_EQ(speaker->pitch(), 1.25f);
    EXPECT_TRUE(speaker->loop());

    speaker->setClip(made);
    auto& copy = engine::ObjectDocument::clone(object);
    auto* copied = copy.getComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip(), made);
    EXPECT_EQ(speaker->writeFields()["clip"], "made-in-code");

    auto& odd = engine::ObjectDocument::instantiate(Json::parse(R"({"components": [
        {"type": "AudioSource", "fields": {"clip": "Audio/none", "pitch": 0.5}}]})"));
    EXPECT_EQ(odd.getComponent<AudioSource>()->clip(), nullptr);
    EXPECT_FLOAT_EQ(odd.getComponent<AudioSource>()->pitch(), 0.5f) << "a missing clip loses no other field";
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "Audio/none"), 1u);
}

}  // namespace
