/*
 * Plays sounds and background music through the audio manager and looks at the audio sources it
 * keeps below one parent node. Sounds are known by the id that their start returns, music by its
 * path. Loading takes time, so the tests let the game run between a request and its check, or
 * leave that time out on purpose to change their mind during a load.
 */
#include "framework/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/resource/resource_info.h"
#include "framework/resource/resource_manager.h"
#include "support/fixtures/engine_test.h"

namespace framework {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view HOME = "data/music/home_bgm.mp3";
constexpr std::string_view BATTLE = "data/music/battle_bgm.mp3";

class AudioManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        audio.Initialize();
        ASSERT_TRUE(RunUntil([&] { return audio.IsInitialized(); }));
    }

    static std::vector<AudioSource*> Players() {
        return Use<Scene>().Find("AudioParent")->GetAllInChildren<AudioSource>();
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const AudioSource* source : Players()) {
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        }
        return names;
    }

    // The bundle must still be loaded, as the result of the lookup is dereferenced. One that was
    // let go shortly before is still found, with a count of 0.
    static int References(std::string_view path) {
        return resource::ResourceManager::Instance()->FindLoaded(path)->RefCount();
    }

    AudioManager& audio = Node::Create("audio").Add<AudioManager>();
};

TEST_F(AudioManagerTest, APlayerFollowsItsTargetAndIsReusedFlat) {
    Node& bee = Node::Create("bee");
    // An unknown sound gives 0 and uses up no id, so the next one gets 1.
    EXPECT_EQ(audio.PlayAudio("no such sound", false, nullptr, 1), 0u);
    const uint64_t buzz = audio.PlayAudio("wing", true, &bee, 1);
    EXPECT_EQ(buzz, 1u);
    bee.SetPosition({3, 0, 4});
    RunFor(5);
    EXPECT_THAT(Playing(), ElementsAre("wing"));
    EXPECT_EQ(Players()[0]->GetNode().Position(), bee.Position());

    audio.SetAudioVolume(0);
    EXPECT_EQ(Players()[0]->Volume(), 0);
    audio.StopAudio(buzz);
    EXPECT_EQ(audio.PlayAudio("click", false, nullptr, 0.5f), 2u);
    // The old id is stopped again after its player has passed to the click. It must not silence
    // the new owner.
    audio.StopAudio(buzz);
    EXPECT_THAT(Playing(), ElementsAre("click"));
    // The bee made this player positional. A sound without a target has to reset that, and it
    // brings its own volume in place of the 0 set before.
    EXPECT_FALSE(Players()[0]->IsPositional());
    EXPECT_EQ(Players()[0]->Volume(), 0.5f);

    // The click has ended after a second, so its player is free and no second one is created.
    RunFor(1);
    audio.PlayAudio("click", false, nullptr, 1);
    EXPECT_EQ(Players().size(), 1u);
}

TEST_F(AudioManagerTest, OnlyTheMusicAskedForLastPlaysAndKeepsAReference) {
    audio.PlayBGMusic(HOME, 1);
    RunFor(1);
    audio.PlayBGMusic(BATTLE, 1);
    // Both requests come before the battle music has loaded, and its late arrival must not start
    // it. The home music is asked for twice and still holds one reference.
    audio.PlayBGMusic(HOME, 1);
    RunFor(1);
    EXPECT_THAT(Playing(), ElementsAre("home_bgm"));
    EXPECT_EQ(References(HOME), 1);
    EXPECT_EQ(References(BATTLE), 0);

    RunFor(6);
    audio.PlayBGMusic(BATTLE, 1);
    // Stops music that is still loading: it may neither start nor keep its reference.
    audio.StopBGMusic();
    RunFor(1);
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_EQ(References(HOME) + References(BATTLE), 0);
}

TEST_F(AudioManagerTest, MusicThatIsMutedWhileItLoadsStartsMuted) {
    audio.PlayBGMusic(HOME, 1);
    audio.SetBGMusicVolume(0);
    RunFor(1);
    EXPECT_EQ(Players().at(0)->Volume(), 0);
}

}  // namespace
}  // namespace framework
