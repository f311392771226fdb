/*
 * Checks sound playback with no device, for its place in space and through to the output. Sources
 * come from the game's own audio content, and the environment variables that SDL reads choose the
 * driver, so they have to be set before OpenDevice is called.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/speakers.h"
#include "engine/scene/time.h"
#include "support/fixtures/engine_test.h"

namespace engine {
namespace {

class AudioTest : public test::EngineTest {
protected:
    // The variable belongs to the whole process, so it would otherwise pass to the tests that run
    // after this one.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioSource& Source(std::string_view address) {
        AudioSource& source = Node::Create("source").Add<AudioSource>();
        source.SetClip(LoadBuiltIn<AudioClip>(address));
        return source;
    }
};

TEST_F(AudioTest, WithoutADeviceASoundStillLastsItsLengthInRealTime) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Use<Speakers>().OpenDevice());
    AudioSource& once = Source("data/audio#match_win");
    AudioSource& looped = Source("data/audio#click");
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    // Stops game time. The sounds must still run out, as they follow real time.
    Time::SetScale(0);

    RunFor(once.Clip()->Length() - 0.1f);
    EXPECT_TRUE(once.IsPlaying());
    // Goes from 0.1 seconds before the end to 0.1 after it.
    RunFor(0.2f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    looped.GetNode().SetActive(false);
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(AudioTest, APositionalSoundFadesWithDistanceAndLeansToItsSide) {
    Node::Create("ears").Add<AudioListener>();
    AudioSource& source = Source("data/audio#click");
    source.SetMinDistance(6);
    source.GetNode().SetPosition({12, 0, 0});
    // Not positional yet, so distance and side have no effect and both ears get 1.
    EXPECT_EQ(Use<Speakers>().Loudness(source), Vec2(1));

    source.SetPositional(true);
    const Vec2 loudness = Use<Speakers>().Loudness(source);
    // At distance 12 with a minimum of 6 the loudness is 6 / 12. The source is on the right, which
    // is y; the left ear, x, gets less.
    EXPECT_FLOAT_EQ(loudness.y, 0.5f);
    EXPECT_LT(loudness.x, 0.3f);
}

TEST_F(AudioTest, EffectsAndMusicReachTheDevice) {
    for (const char* address : {"data/audio#parry", "data/music/battle_bgm.mp3"}) {
        // A new folder for each sound, so that the first recording cannot pass for the second.
        const TemporaryFolder folder;
        const std::string recording = JoinPath(folder.Path(), "heard.raw");
        // SDL's disk driver writes the mixed output to a file instead of playing it.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        ASSERT_TRUE(Use<Speakers>().OpenDevice());
        Source(address).Play();
        // The file may be absent or hold only silence at first, so it is read again until a byte
        // other than 0 appears.
        EXPECT_TRUE(WaitUntil([&] {
            return std::ranges::any_of(ReadFile(recording).value_or(Bytes()), [](uint8_t byte) { return byte != 0; });
        })) << address;
        Restart();
    }
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace engine
