/*
 * Renders a sound description into one list of samples per channel. The layers are mixed once from
 * time 0 and added to every channel alike, then each track adds its notes at their steps. After
 * that the order matters: the room lengthens the samples, a loop folds what lies past its end back
 * to the start, and only the finished sum is measured and scaled. A sound that does not loop loses
 * its silent end last.
 */
#include "pack/sounds/mixdown.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/strings.h"

namespace pack {

using namespace engine;

namespace {

// The root mean square of a sound's loudest tenth of a second, at level 1.
constexpr float FULL_LOUDNESS = 0.2f;
// Below 1, because the encoder overshoots a little.
constexpr float MAX_PEAK = 0.8f;
constexpr float SOFT_HIT = 0.45f;
constexpr int BEATS_PER_BAR = 4;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

// The pan only turns one side down and never raises the other: 0.5 halves channel 0 and leaves
// channel 1 at full gain, and -0.5 does the reverse. A single channel ignores it.
void Add(Channels& channels, const Samples& samples, size_t start, float gain, float pan) {
    for (size_t c = 0; c < channels.size(); ++c) {
        Samples& channel = channels[c];
        const float side = channels.size() == 1 ? 0 : (c == 0 ? pan : -pan);
        const float factor = gain * (1 - std::max(side, 0.0f));
        channel.resize(std::max(channel.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) channel[start + i] += samples[i] * factor;
    }
}

std::vector<Layer> ParseLayers(const Value& list) {
    return {list.AsList().begin(), list.AsList().end()};
}

// One instrument and what it plays.
class Track {
public:
    Track(const Value& description, double beatSeconds)
        : _description(description),
          _instrument(ParseLayers(description["instrument"])),
          _stepsPerBeat(description.Get("steps", 2).AsInt()),
          _stepSeconds(beatSeconds / _stepsPerBeat),
          _transpose(std::exp2(description.Get("transpose", 0).AsFloat() / 12)) {
        description.AllowOnly({"instrument", "notes", "steps", "transpose", "gain", "pan"});
        // The division by _stepsPerBeat has already run by now; it is done in double, so a 0 gives
        // infinity there and is turned down here.
        if (_stepsPerBeat < 1) description.Fail("a beat has at least one step");
        const Value& notes = description["notes"];
        for (const Value& phrase : notes.IsList() ? notes.AsList() : Value::List{notes}) ReadPhrase(phrase);
        if (_steps.empty()) notes.Fail("the track has no notes");
    }

    // In a loop the notes repeat until it is full.
    void MixInto(Channels& channels, size_t loopLength) {
        const auto total =
            loopLength ? static_cast<size_t>(std::llround(loopLength / (_stepSeconds * SAMPLE_RATE))) : _steps.size();
        // The pattern must fill the loop a whole number of times. At tempo 120 with 2 steps a
        // beat, a loop of 8 beats has 16 steps, so 8 steps play twice, while 6 steps are refused.
        if (total % _steps.size() != 0)
            _description.Fail(fmt::format("{} steps do not fit into {}", _steps.size(), total));
        const float gain = _description.Get("gain", 1).AsFloat();
        const float pan = _description.Get("pan", 0).AsFloat();
        for (size_t index = 0; index < total; ++index) {
            const Step& step = _steps[index % _steps.size()];
            for (const float frequency : step.frequencies) {
                // The start is worked out from the index, not summed step by step, so rounding to
                // whole samples does not pile up.
                Add(channels, Note(frequency, step.held), SampleCount(index * _stepSeconds), gain * step.force, pan);
            }
        }
    }

private:
    // A step without frequencies is silent: it is a rest, or time that an earlier note still
    // fills.
    struct Step {
        std::vector<float> frequencies;
        float force = 1;
        int held = 1;
    };

    void ReadPhrase(const Value& phrase) {
        const std::string text = ReplaceAll(phrase.AsText(), "\n", " ");
        for (const std::string_view word : Split(text, ' ')) {
            if (word == "|") {
                // The count runs from the start of the track, not of the phrase. With 2 steps a
                // beat, a bar line may stand only after a multiple of 8 steps.
                if (_steps.size() % (BEATS_PER_BAR * _stepsPerBeat) != 0) phrase.Fail("a bar is too long or too short");
            } else if (!word.empty()) {
                ReadStep(word, phrase);
            }
        }
    }

    void ReadStep(std::string_view word, const Value& phrase) {
        Step step;
        if (word == "-") {
            if (_steps.empty()) phrase.Fail("there is no note to hold");
            // The held note grows, and an empty step is still added below to let the time pass:
            // "C4 - -" becomes three steps, the first with held at 3.
            ++_steps[_lastNote].held;
        } else {
            // A rest counts here too, so a "-" after a "." lengthens the rest and not the note
            // before it.
            _lastNote = _steps.size();
        }
        if (word == "x" || word == "o") {
            // CONCERT_A leaves the instrument at its own pitch, since Note divides by the same
            // value.
            step = {{CONCERT_A}, word == "x" ? 1 : SOFT_HIT};
        } else if (word != "." && word != "-") {
            for (const std::string_view name : Split(word, '+')) {
                const std::optional<float> frequency = NoteFrequency(name);
                if (!frequency) phrase.Fail(fmt::format("'{}' is not a note", name));
                step.frequencies.push_back(*frequency);
            }
        }
        _steps.push_back(std::move(step));
    }

    const Samples& Note(float frequency, int held) {
        // Each pair of pitch and held steps is rendered once and then reused. An empty list marks
        // one that is not rendered yet.
        Samples& samples = _notes[{frequency, held}];
        if (samples.empty()) {
            // The release begins a little before the next step: 2 steps of 0.25 seconds hold for
            // 0.46.
            const auto seconds = static_cast<float>(held * _stepSeconds * 0.92);
            for (const Layer& layer : _instrument) layer.MixInto(samples, _transpose * frequency / CONCERT_A, seconds);
        }
        return samples;
    }

    const Value& _description;
    std::vector<Layer> _instrument;
    int _stepsPerBeat;
    // Must stay declared after _stepsPerBeat, because members are initialised in this order and it
    // is computed from that one.
    double _stepSeconds;
    float _transpose;
    std::vector<Step> _steps;
    size_t _lastNote = 0;
    std::map<std::pair<float, int>, Samples> _notes;
};

// A few damped echoes of unrelated lengths. They differ between the channels, which makes the room sound wide.
void AddRoom(Samples& samples, float amount, size_t channel) {
    constexpr double ECHOES[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};
    constexpr float RING_SECONDS = 0.9f;
    samples.resize(samples.size() + SampleCount(RING_SECONDS));
    // Every echo reads this copy; reading samples instead would feed one echo into the next.
    const Samples dry = samples;
    for (const double echo : ECHOES) {
        // Chosen so that an echo falls to a thousandth within RING_SECONDS: a delay of 0.0297
        // seconds keeps about 0.8 on each round.
        const float feedback = std::pow(0.001f, static_cast<float>(echo) / RING_SECONDS);
        Samples line(SampleCount(echo * (1 + 0.07 * channel)));
        float damped = 0;
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = (at + 1) % line.size()) {
            // Follows the echo only partly at each sample, so high tones die away sooner than low
            // ones.
            damped += (line[at] - damped) * 0.45f;
            samples[i] += damped * amount / 4;
            line[at] = dry[i] + damped * feedback;
        }
    }
}

void FoldIntoLoop(Samples& samples, size_t length) {
    // A tail longer than the loop wraps more than once: with a length of 100, sample 250 lands on
    // 50. The length must be above 0.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// Keeps a running sum of squares over the last 0.1 seconds. A shorter sound is still divided by
// the whole window, so a brief click counts as quieter than its peak suggests.
float Loudness(const Samples& samples) {
    const size_t window = SampleCount(0.1);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / window));
}

void BringToLevel(Channels& channels, const Value& sound) {
    float loudness = 0, peak = 0;
    for (const Samples& channel : channels) {
        loudness = std::max(loudness, Loudness(channel));
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    if (!(loudness > 0)) sound.Fail("the sound is silent");
    // One factor serves all channels, which keeps their balance. At level 1, a loudness of 0.1
    // asks for a factor of 2, but a peak of 0.5 allows only 1.6.
    const float factor = std::min(sound.Get("level", 1).AsFloat() * FULL_LOUDNESS / loudness, MAX_PEAK / peak);
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= factor;
    }
}

void TrimSilence(Channels& channels) {
    constexpr float SILENCE = 0.0005f;
    size_t length = channels.front().size();
    while (length > 1 && std::abs(channels.front()[length - 1]) < SILENCE) --length;
    // All channels are cut alike, since the clip's length and the encoder both go by the first
    // one.
    for (Samples& channel : channels) channel.resize(length);
}

}  // namespace

Channels MixDown(const Value& sound, int channelCount) {
    sound.AllowOnly({"layers", "tracks", "tempo", "loop", "room", "level"});
    const double tempo = sound.Get("tempo", 60).AsDouble();
    const int loopBeats = sound.Get("loop", 0).AsInt();
    if (tempo < 10 || loopBeats < 0) sound.Fail("the tempo or the loop is out of range");
    const size_t loopLength = SampleCount(loopBeats * 60 / tempo);

    Channels channels(channelCount);
    Samples layered;
    for (const Layer& layer : ParseLayers(sound.Get("layers", {}))) layer.MixInto(layered);
    Add(channels, layered, 0, 1, 0);
    // The init statement keeps the list alive while each Track holds a reference into it.
    for (const Value tracks = sound.Get("tracks", {}); const Value& track : tracks.AsList()) {
        Track(track, 60 / tempo).MixInto(channels, loopLength);
    }

    for (size_t c = 0; c < channels.size(); ++c) {
        if (sound.Has("room")) AddRoom(channels[c], sound["room"].AsFloat(), c);
        if (loopLength) FoldIntoLoop(channels[c], loopLength);
    }
    BringToLevel(channels, sound);
    // A loop must keep exactly loopLength samples to stay in time, so its end is never trimmed.
    if (!loopLength) TrimSilence(channels);
    return channels;
}

}  // namespace pack
