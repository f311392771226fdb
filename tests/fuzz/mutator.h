#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/random_source.h"

// Seeded mutation of real inputs, for the tests that feed every reader of outside bytes with damaged copies of what it
// normally reads.
namespace fuzz {

// The rounds for each reader: ANVIL_FUZZ_ROUNDS, or a number small enough for every run of the tests.
int Rounds();

// Makes damaged copies of a set of good inputs: bit flips, bytes overwritten with edge values, little-endian lengths
// that are far too large, cuts, insertions, deletions, repeated chunks and the splice of two inputs. The same seed
// gives the same inputs on every machine.
class Mutator {
public:
    // Tokens, when there are any, are also put in or written over, which reaches further into a text format.
    Mutator(std::vector<engine::Bytes> seeds, uint64_t randomSeed, std::vector<std::string> tokens = {});

    // A copy of one of the seeds with one to five changes.
    engine::Bytes Next();
    // The same changes to a given input; a splice takes its other half from the seeds.
    engine::Bytes Mutate(engine::Bytes input);
    const std::vector<engine::Bytes>& Seeds() const { return _seeds; }

private:
    int Below(int count) { return _random.Range(0, count); }
    void MutateOnce(engine::Bytes& bytes);

    std::vector<engine::Bytes> _seeds;
    engine::RandomSource _random;
    std::vector<std::string> _tokens;
};

// What a run of one reader saw: how many inputs it took, how many it refused, and how long it took.
struct Outcome {
    std::string reader;
    int rounds = 0;
    int accepted = 0;
    int refused = 0;
    double seconds = 0;
    double slowestRound = 0;
};

// Says whether the reader accepted the input (true) or refused it as it should (false). Anything that it throws
// fails the test, with the input kept in a file named in the failure.
using Reader = std::function<bool(engine::ByteView input)>;

// First feeds `read` the fixtures of tests/fuzz/fixtures whose names begin with `name` and a dash, then Rounds()
// damaged copies of `seeds`. It prints the outcome and checks that every seed is accepted and no round hung. With
// ANVIL_FUZZ_KEEP set to a path, each input is written there before it is read, so that one which crashes the program
// is left behind.
Outcome Survive(std::string_view name, std::vector<engine::Bytes> seeds, const Reader& read,
                std::vector<std::string> tokens = {});

// Pieces of JSON that readers of it tend to get wrong.
std::vector<std::string> JsonTokens();

// The fixtures of that reader, by file name.
std::vector<std::pair<std::string, engine::Bytes>> Fixtures(std::string_view name);

}  // namespace fuzz
