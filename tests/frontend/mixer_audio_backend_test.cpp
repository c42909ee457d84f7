/*
 * Starts, changes and stops voices through the backend on a real mixer, then checks the outcome
 * from both sides: the backend tells which channel a voice holds, and the mixer or SDL_mixer tells
 * whether that channel plays and how loud. Every test builds its own backend on the mixer opened
 * in SetUp. A channel has to be looked up before its voice is stopped, since afterwards the id
 * leads to -1.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "frontend/mixer.h"
#include "frontend/mixer_audio_backend.h"

namespace {

using frontend::Mixer;
using frontend::MixerAudioBackend;

// SDL's dummy driver mixes into nothing, so this runs on any machine.
class MixerBackends : public ::testing::Test {
protected:
    // The driver name has to be in the environment before the mixer opens, as SDL reads it when
    // audio starts. A failed assertion here keeps the test body from running on a null mixer or
    // clip.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        mixer = Mixer::open(error);
        ASSERT_TRUE(mixer) << error;
        clip = engine::AudioClip::loadWav(std::string(HEXRING_CONTENT_DIR) + "/Audio/throw_common.wav", "throw_common");
        ASSERT_TRUE(clip);
    }
    engine::AudioVoice voice(std::uint64_t id, bool loop = false) {
        engine::AudioVoice v;
        v.id = id;
        v.clip = clip;
        v.volume = 0.5f;
        v.loop = loop;
        return v;
    }

    std::shared_ptr<Mixer> mixer;
    engine::AudioClipHandle clip;
};

TEST_F(MixerBackends, AVoiceSoundsOnAChannelAtItsVolumeUntilStopped) {
    MixerAudioBackend backend(mixer);
    // A looping voice cannot run out by itself, so silence at the end can only come from the stop.
    backend.start(voice(1, true));
    const int channel = backend.channelOf(1);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(mixer->isPlaying(channel));
    // Passing -1 asks for the volume without setting it; 0.5 of 128 is 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    auto louder = voice(1, true);
    louder.volume = 1.0f;
    backend.change(louder);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    backend.stop(1, false);
    EXPECT_FALSE(mixer->isPlaying(channel));
    EXPECT_EQ(backend.channelOf(1), -1);
}

// The game ends a voice by its own clock; the sound itself is left to finish, never cut.
TEST_F(MixerBackends, AVoiceTheGameCountsAsOverPlaysOutWhileAStoppedOneIsCut) {
    MixerAudioBackend backend(mixer);
    backend.start(voice(1));
    backend.start(voice(2));
    const int over = backend.channelOf(1);
    const int cut = backend.channelOf(2);
    ASSERT_GE(over, 0);
    ASSERT_GE(cut, 0);
    // With true the backend forgets the voice but lets its channel play on; with false the channel
    // is halted at once.
    backend.stop(1, true);
    backend.stop(2, false);
    EXPECT_TRUE(mixer->isPlaying(over));
    EXPECT_FALSE(mixer->isPlaying(cut));
    EXPECT_EQ(backend.channelOf(1), -1);
}

TEST_F(MixerBackends, EndingAnOldVoiceLeavesTheNewOneOnItsChannel) {
    MixerAudioBackend backend(mixer);
    backend.start(voice(1));
    const int first = backend.channelOf(1);
    mixer->halt(first);  // it ran out on its own; the channel is free again
    backend.start(voice(2, true));
    const int second = backend.channelOf(2);
    ASSERT_GE(second, 0);
    // Whether the freed channel is handed out again is left open. If it is, voice 1 must have lost
    // its claim, or stopping it could reach voice 2.
    if (second == first) {
        EXPECT_EQ(backend.channelOf(1), -1);
    }
    backend.stop(1, true);
    EXPECT_TRUE(mixer->isPlaying(second));
}

TEST_F(MixerBackends, ClipsWithoutAFileAreSilentAndTheListenerVolumeIsTheMasters) {
    MixerAudioBackend backend(mixer);
    auto made = voice(3);
    // This clip is made from a name and a length, with no sound loaded, so starting it takes no
    // channel.
    made.clip = std::make_shared<engine::AudioClip>("beep", 0.5);
    backend.start(made);
    EXPECT_EQ(backend.channelOf(3), -1);
    mixer->setMasterVolume(0.25f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(mixer->chunk("/nonexistent/sound.wav"), nullptr);
}

}  // namespace
