#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/value.h"

namespace pack {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr float CONCERT_A = 440;

using Samples = std::vector<float>;

// "A4", "F#3" or "Bb5" in hertz.
std::optional<float> NoteFrequency(std::string_view name);

// One oscillator through a filter and an envelope; docs/sound.md describes the keys. A sound is a few of these.
class Layer {
public:
    explicit Layer(const engine::Value& description);

    // Adds the layer to `out`, which grows to hold it. As a note of an instrument its pitch is multiplied by
    // `transpose`, and it lasts `heldFor` seconds unless it has a length of its own.
    void MixInto(Samples& out, float transpose = 1, float heldFor = 0.25f) const;

private:
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    enum class FilterMode { None, Lowpass, Bandpass, Highpass };

    // Frequencies spread evenly over the layer's length, with a glide between them.
    struct Sweep {
        std::vector<float> points{CONCERT_A};

        static Sweep Parse(const engine::Value& value);
        float At(float progress) const;
    };

    class Oscillator;
    class Filter;

    float Envelope(float time, float length) const;

    Wave _wave = Wave::Sine;
    Sweep _pitch;
    FilterMode _filterMode = FilterMode::None;
    Sweep _cutoff;
    float _resonance, _start, _length, _gain, _attack, _decay, _release, _drive;
    engine::Vec2 _vibrato, _tremolo, _fm;
};

}  // namespace pack
