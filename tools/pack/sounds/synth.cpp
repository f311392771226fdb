/*
 * Renders a layer by running an oscillator through a filter, an optional drive, an envelope and a
 * tremolo, sample by sample. The constructor reads and checks the description, so that the
 * rendering can divide by its times and frequencies without further tests. Every call of MixInto
 * builds its own oscillator and filter, which leaves the layer unchanged and lets it play many
 * notes. Pitch and cut-off both come from a Sweep, looked up by how far the note has come.
 */
#include "pack/sounds/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random_source.h"
#include "engine/base/strings.h"

namespace pack {

using namespace engine;

namespace {

constexpr float TAU = 2 * PI;
constexpr float MAX_SECONDS = 20;
// Pitch and cut-off move slowly, so they are worked out once for this many samples.
constexpr size_t CONTROL_STEP = 16;

// Rounds off the jump in a saw or square wave, which would otherwise whistle with aliases.
float SoftenJump(float phase, float step) {
    // Only the samples within one step of the jump are touched. With a step of 0.1, phase 0.05
    // gives -0.25 and phase 0.95 gives 0.25. A step of 0 meets neither condition, so nothing is
    // divided by it.
    if (phase < step) return -std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2.0f);
    return 0;
}

// Works for negative phases as well, which frequency modulation can produce: -0.25 becomes 0.75.
float Wrap(float phase) {
    return phase - std::floor(phase);
}

}  // namespace

// Phases count in whole cycles, not radians. Next must be called once per sample, as each call
// moves both phases on by one step.
class Layer::Oscillator {
public:
    Oscillator(Wave wave, float fmRatio, uint64_t seed) : _wave(wave), _fmRatio(fmRatio), _noise(seed) {}

    // The step is the part of a cycle that passes in one sample. The limit keeps it below half a
    // cycle, beyond which a pitch would fold back down.
    void Tune(float hertz) { _step = std::min(hertz / SAMPLE_RATE, 0.45f); }

    float Next(float fmDepth) {
        // The depth is in radians, so it is divided by TAU to match a phase counted in cycles.
        const float bend = fmDepth == 0 ? 0 : fmDepth * std::sin(TAU * _fmPhase) / TAU;
        const float phase = Wrap(_phase + bend);
        _phase = Wrap(_phase + _step);
        _fmPhase = Wrap(_fmPhase + _step * _fmRatio);
        switch (_wave) {
            case Wave::Sine:
                return std::sin(TAU * phase);
            case Wave::Triangle:
                // The shift by a quarter makes the wave start at 0 and rise like the sine: phase 0
                // gives 0, 0.25 gives 1 and 0.75 gives -1.
                return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
            case Wave::Square:
                // A square jumps up at phase 0 and down at 0.5, hence the two corrections of
                // opposite sign. The saw only falls, at phase 0.
                return (phase < 0.5f ? 1 : -1) + SoftenJump(phase, _step) - SoftenJump(Wrap(phase + 0.5f), _step);
            case Wave::Saw:
                return 2 * phase - 1 - SoftenJump(phase, _step);
            case Wave::Noise:
                break;
        }
        return _noise.Value() * 2 - 1;
    }

private:
    Wave _wave;
    float _fmRatio;
    RandomSource _noise;
    float _step = 0, _phase = 0, _fmPhase = 0;
};

// A state-variable filter, which stays stable while its cut-off moves.
class Layer::Filter {
public:
    Filter(FilterMode mode, float resonance) : _mode(mode), _damping(1 / resonance) {}

    // The tangent grows without bound towards half the sample rate, so the cut-off stops at 0.45
    // of it.
    void Tune(float hertz) { _gain = std::tan(PI * std::min(hertz / SAMPLE_RATE, 0.45f)); }

    float Next(float input) {
        if (_mode == FilterMode::None) return input;
        // The new band value depends on the new low value and the other way round; this solves
        // both at once, using the states left by the previous sample.
        const float band = (_bandState + _gain * (input - _lowState)) / (1 + _gain * (_gain + _damping));
        const float low = _lowState + _gain * band;
        _bandState = 2 * band - _bandState;
        _lowState = 2 * low - _lowState;
        if (_mode == FilterMode::Lowpass) return low;
        return _mode == FilterMode::Bandpass ? band : input - _damping * band - low;
    }

private:
    FilterMode _mode;
    float _damping;
    float _gain = 0, _bandState = 0, _lowState = 0;
};

std::optional<float> NoteFrequency(std::string_view name) {
    // The place of a letter is its distance from C in semitones, and the spaces stand for the
    // black keys. That is why a space must be refused as a name.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    constexpr int A4 = 4 * 12 + 9;
    if (name.size() < 2 || name[0] == ' ' || SEMITONES.find(name[0]) == std::string_view::npos) return std::nullopt;
    const int accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    const std::optional<int> octave = ParseInt(name.substr(accidental ? 2 : 1));
    if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
    // "Bb5" gives 5 * 12 + 11 - 1 = 70, which is 13 semitones above A4, or about 932 hertz.
    const int semitone = *octave * 12 + static_cast<int>(SEMITONES.find(name[0])) + accidental;
    return CONCERT_A * std::exp2(static_cast<float>(semitone - A4) / 12);
}

Layer::Sweep Layer::Sweep::Parse(const Value& value) {
    // The inner braces clear the default point, or every sweep would begin at CONCERT_A.
    Sweep sweep{{}};
    for (const Value& point : value.IsList() ? value.AsList() : Value::List{value}) {
        const std::optional<float> note = NoteFrequency(point.AsText());
        sweep.points.push_back(note ? *note : point.AsFloat());
        // At divides by the points and raises their ratio to a power, so none may be 0 or
        // negative.
        if (sweep.points.back() <= 0) point.Fail("a frequency must be above 0");
    }
    if (sweep.points.empty()) value.Fail("a frequency is missing");
    return sweep;
}

// Glides by ratio, so equal times cover equal intervals: halfway from 200 to 800 hertz is 400, not
// 500. Progress above 1, as during the release, stays on the last point.
float Layer::Sweep::At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

Layer::Layer(const Value& description)
    : _resonance(description.Get("resonance", 0.7).AsFloat()),
      _start(description.Get("at", 0).AsFloat()),
      _length(description.Get("length", 0).AsFloat()),
      _gain(description.Get("gain", 1).AsFloat()),
      _attack(description.Get("attack", 0.002).AsFloat()),
      _decay(description.Get("decay", 0).AsFloat()),
      _release(description.Get("release", 0.02).AsFloat()),
      _drive(description.Get("drive", 0).AsFloat()),
      _vibrato(description.Get("vibrato", 0).AsVec2()),
      _tremolo(description.Get("tremolo", 0).AsVec2()),
      _fm(description.Get("fm", 0).AsVec2()) {
    description.AllowOnly({"wave", "pitch", "lowpass", "bandpass", "highpass", "resonance", "at", "length", "gain",
                           "attack", "decay", "release", "drive", "vibrato", "tremolo", "fm"});
    // Resonance, attack and release are divisors later on and must be above 0. A length of 0 means
    // that the caller decides it, and a decay of 0 means none.
    if (std::min({_start, _length, _decay}) < 0 || std::min({_resonance, _attack, _release}) <= 0 ||
        _start + _length + _release > MAX_SECONDS) {
        description.Fail("a time or the resonance is out of range");
    }

    constexpr std::string_view WAVES[] = {"sine", "triangle", "square", "saw", "noise"};
    const auto wave = std::ranges::find(WAVES, description.Get("wave", "sine").AsText());
    if (wave == std::end(WAVES)) description.Fail("the wave is sine, triangle, square, saw or noise");
    // The cast relies on WAVES listing the names in the order of the Wave enum.
    _wave = static_cast<Wave>(wave - WAVES);
    if (const Value* pitch = description.Find("pitch")) _pitch = Sweep::Parse(*pitch);

    constexpr std::pair<std::string_view, FilterMode> FILTERS[] = {
        {"lowpass", FilterMode::Lowpass}, {"bandpass", FilterMode::Bandpass}, {"highpass", FilterMode::Highpass}};
    for (const auto& [key, mode] : FILTERS) {
        if (!description.Has(key)) continue;
        if (_filterMode != FilterMode::None) description.Fail("a layer has one filter");
        _filterMode = mode;
        _cutoff = Sweep::Parse(description[key]);
    }
}

// Multiplies a straight rise, an exponential decay that begins after the attack, and a straight
// fall that begins at the length. With a length of 0.25 and a release of 0.02, the last factor is
// 0.5 at 0.26 seconds.
float Layer::Envelope(float time, float length) const {
    const float decayed = _decay > 0 ? std::exp(-std::max(time - _attack, 0.0f) / _decay) : 1;
    return std::min(time / _attack, 1.0f) * decayed * Clamp01(1 - (time - length) / _release);
}

void Layer::MixInto(Samples& out, float transpose, float heldFor) const {
    const float length = _length > 0 ? _length : heldFor;
    const auto first = static_cast<size_t>(_start * SAMPLE_RATE);
    const auto count = static_cast<size_t>((length + _release) * SAMPLE_RATE);
    out.resize(std::max(out.size(), first + count));

    // The noise is seeded from the layer's timing and not from a clock, so the seed is the same
    // each time the same note is rendered.
    Oscillator oscillator(_wave, _fm.x, first + count);
    Filter filter(_filterMode, _resonance);
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / SAMPLE_RATE;
        // This also holds for the first sample, so both are tuned before they are used.
        if (i % CONTROL_STEP == 0) {
            const float semitones = _vibrato.y * std::sin(TAU * _vibrato.x * time);
            oscillator.Tune(_pitch.At(time / length) * transpose * std::exp2(semitones / 12));
            filter.Tune(_cutoff.At(time / length));
        }
        // The modulation fades with the note, as the overtones of a struck bell do.
        const float envelope = Envelope(time, length);
        float sample = filter.Next(oscillator.Next(_fm.y * envelope));
        // The drive comes before the envelope, so a fading note gets quieter without losing its
        // distortion.
        if (_drive > 0) sample = std::tanh(sample * _drive);
        // Swings between 1 and 1 minus the depth, starting at 1: a depth of 0.4 dips to 0.6.
        const float flutter = 1 - _tremolo.y * (0.5f - 0.5f * std::cos(TAU * _tremolo.x * time));
        out[first + i] += sample * envelope * flutter * _gain;
    }
}

}  // namespace pack
