/*
 * Decodes packed clips back to raw samples and judges them by measurement. The fixture's tests
 * load clips, pass them through Decode and hand the samples to ExpectHealthy, then compare the end
 * of a clip with its start. The Synth tests need no assets: they give a recipe straight to MixDown
 * and look at the samples or at the exception.
 */
#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "pack/sounds/mixdown.h"
#include "pack/text/yaml.h"
#include "support/fixtures/engine_test.h"

namespace pack {
namespace {

using namespace engine;

class SoundsTest : public test::EngineTest {
protected:
    // The first channel, as a player's machine decodes it.
    Samples Decode(const AudioClip& clip) {
        const std::string path = JoinPath(dataFolder.Path(), "clip.ogg");
        OggVorbis_File file;
        // ov_fopen returns zero on success. A failure gives no samples, which ExpectHealthy
        // reports under the clip's name.
        if (!WriteFile(path, clip.Vorbis()) || ov_fopen(path.c_str(), &file) != 0) return {};
        Samples samples;
        float** channels = nullptr;
        // The count is zero at the end and negative on an error, and either stops the loop. A
        // damaged stream therefore comes out short, and the length check notices.
        for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
            samples.insert(samples.end(), channels[0], channels[0] + count);
        }
        ov_clear(&file);
        return samples;
    }

    static void ExpectHealthy(const AudioClip& clip, const Samples& samples) {
        // ASSERT leaves only this helper, not the test that called it, so the loop over the
        // effects looks for empty samples again.
        ASSERT_FALSE(samples.empty()) << clip.Name();
        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(-low, high), testing::AllOf(testing::Gt(0.08f), testing::Lt(1))) << clip.Name();
        EXPECT_NEAR(static_cast<double>(samples.size()) / SAMPLE_RATE, clip.Length(), 0.0001) << clip.Name();
    }
};

TEST_F(SoundsTest, NoEffectIsSilentClipsOrEndsInAClick) {
    const auto bundle = Use<Assets>().Open(JoinPath(settings.contentFolder, Bundle::FileName("data/audio")));
    ASSERT_TRUE(bundle);
    for (const auto& asset : bundle->AllAssets()) {
        const auto& clip = dynamic_cast<const AudioClip&>(*asset);
        const Samples samples = Decode(clip);
        ExpectHealthy(clip, samples);
        // A sound that stops short of its release ends in a click; a loop comes round to its start instead.
        if (samples.empty()) continue;
        EXPECT_TRUE(std::abs(samples.back()) < 0.01f || std::abs(samples.back() - samples.front()) < 0.02f)
            << clip.Name() << " ends at " << samples.back();
    }
}

TEST_F(SoundsTest, MusicLastsHalfAMinuteAndLoopsWithoutAClick) {
    for (const std::string name : {"home_bgm", "homefast_bgm", "battle_bgm", "battle_bgm2", "battle_bgm3"}) {
        const auto clip = LoadBuiltIn<AudioClip>("data/music/" + name + ".mp3");
        ASSERT_TRUE(clip) << name;
        const Samples samples = Decode(*clip);
        ExpectHealthy(*clip, samples);
        EXPECT_GE(clip->Length(), 30);
        EXPECT_NEAR(samples.back(), samples.front(), 0.02) << name;
    }
}

TEST(Synth, ANoteHasItsPitchAndALoopsTailComesRoundToItsStart) {
    const Channels loop =
        MixDown(ParseYaml("{loop: 1, tracks: [{notes: '. A3', instrument: [{length: 0.75}]}]}", ""), 1);
    ASSERT_EQ(loop[0].size(), size_t{SAMPLE_RATE});
    int cycles = 0;
    // Counts upward zero crossings in the first quarter second: 220 Hz gives 55. The note is the
    // second of two steps, so if it starts at 0.5 its 0.75 seconds run 0.25 past the end, and only
    // that wrapped tail sounds here.
    for (size_t i = 1; i < SAMPLE_RATE / 4; ++i) cycles += loop[0][i - 1] < 0 && loop[0][i] >= 0;
    EXPECT_NEAR(cycles, 220 / 4, 1);
}

TEST(Synth, AMistakeInARecipeIsRefused) {
    for (const char* recipe :
         {"{layers: [{gain: 0}]}", "{layers: [{wave: wobbly}]}", "{layers: [{pitch: -3}]}",
          "{tracks: [{instrument: [{}], notes: H4}]}", "{tracks: [{instrument: [{}], notes: C4 |}]}",
          "{loop: 2, tracks: [{instrument: [{}], notes: x x x}]}"}) {
        EXPECT_THROW(MixDown(ParseYaml(recipe, ""), 1), FormatError) << recipe;
    }
}

}  // namespace
}  // namespace pack
