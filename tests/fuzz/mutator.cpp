#include "fuzz/mutator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/log_mute.h"
#include "engine/base/system/files.h"
#include "support/source_folder.h"

#if defined(__SANITIZE_ADDRESS__)
// A length prefix that a reader believes would show here as an allocation of gigabytes. No reader of this game needs
// more than a picture of the largest size, twice over.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=600:allocator_may_return_null=0";
}
#endif

namespace fuzz {

using namespace engine;

namespace {

constexpr int DEFAULT_ROUNDS = 300;
constexpr double SLOWEST_ROUND_SECONDS = 5;

// Values that readers tend to get wrong at the edges, as single bytes and as little-endian lengths or counts.
constexpr uint8_t EDGE_BYTES[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x40, 0x20};
constexpr uint32_t EDGE_WORDS[] = {0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x80000001, 0x7FFFFFF0,
                                   0x10000000, 0x00010000, 0x0000FFFF, 0x00000000, 0xFFFFFFFE};

}  // namespace

int Rounds() {
    const char* text = std::getenv("ANVIL_FUZZ_ROUNDS");
    if (!text || !*text) return DEFAULT_ROUNDS;
    return std::max(std::atoi(text), 0);
}

Mutator::Mutator(std::vector<Bytes> seeds, uint64_t randomSeed, std::vector<std::string> tokens)
    : _seeds(std::move(seeds)), _random(randomSeed), _tokens(std::move(tokens)) {}

std::vector<std::string> JsonTokens() {
    return {"null",
            "true",
            "false",
            "0",
            "-0",
            "1e999",
            "-1e999",
            "2147483648",
            "-2147483649",
            "9223372036854775808",
            "-9223372036854775809",
            "18446744073709551616",
            "1.5",
            "\"\"",
            "\"x\"",
            "\"\\ud800\"",
            "[",
            "]",
            "{",
            "}",
            ",",
            ":",
            "[]",
            "{}",
            "\"\xff\xfe\"",
            "\"7\"",
            "\"true\"",
            "\"1e999\""};
}

Bytes Mutator::Next() {
    return Mutate(_seeds.empty() ? Bytes() : _seeds[Below(static_cast<int>(_seeds.size()))]);
}

Bytes Mutator::Mutate(Bytes input) {
    // Half of the inputs have a single change, which keeps more of them readable enough to get far.
    for (int changes = Below(2) == 0 ? 1 : 1 + Below(5); changes > 0; --changes) MutateOnce(input);
    return input;
}

void Mutator::MutateOnce(Bytes& bytes) {
    const auto size = static_cast<int>(bytes.size());
    const auto at = [&](int extra = 0) { return Below(size + extra); };
    // Most changes fall near the front, where the headers and counts are.
    const auto early = [&] { return Below(2) == 0 ? Below(std::min(size, 64)) : Below(size); };
    if (!_tokens.empty() && Below(3) == 0) {
        const std::string& token = _tokens[Below(static_cast<int>(_tokens.size()))];
        const int place = Below(size + 1);
        // Written over a stretch as long as itself, or put in.
        if (Below(2) == 0)
            bytes.erase(bytes.begin() + place, bytes.begin() + std::min<int>(size, place + token.size()));
        bytes.insert(bytes.begin() + place, token.begin(), token.end());
        return;
    }
    switch (size == 0 ? 4 : Below(10)) {
        case 0: {
            const int place = early();
            bytes[place] ^= static_cast<uint8_t>(1 << Below(8));
            return;
        }
        case 1:
            bytes[early()] = EDGE_BYTES[Below(std::size(EDGE_BYTES))];
            return;
        case 2: {
            // A length or count made huge, at any alignment.
            const uint32_t word = EDGE_WORDS[Below(std::size(EDGE_WORDS))];
            const int place = early();
            for (int i = 0; i < 4 && place + i < size; ++i) bytes[place + i] = static_cast<uint8_t>(word >> (8 * i));
            return;
        }
        case 3:
            bytes.resize(at());
            return;
        case 4: {
            const int place = at(1);
            const int count = 1 + Below(8);
            Bytes inserted(count);
            for (uint8_t& byte : inserted) {
                byte = Below(2) ? EDGE_BYTES[Below(std::size(EDGE_BYTES))] : static_cast<uint8_t>(Below(256));
            }
            bytes.insert(bytes.begin() + place, inserted.begin(), inserted.end());
            return;
        }
        case 5: {
            const int place = at();
            const int count = std::min(1 + Below(16), size - place);
            bytes.erase(bytes.begin() + place, bytes.begin() + place + count);
            return;
        }
        case 6: {
            // A chunk repeated where it stands, as a list with one item too many would look.
            const int place = at();
            const int count = std::min(1 + Below(64), size - place);
            const Bytes chunk(bytes.begin() + place, bytes.begin() + place + count);
            bytes.insert(bytes.begin() + place, chunk.begin(), chunk.end());
            return;
        }
        case 7: {
            // The front of this input and the back of another.
            const Bytes& other = _seeds[Below(static_cast<int>(_seeds.size()))];
            if (other.empty()) return;
            bytes.resize(at(1));
            const int from = Below(static_cast<int>(other.size()));
            bytes.insert(bytes.end(), other.begin() + from, other.end());
            return;
        }
        case 8:
            bytes[at()] = static_cast<uint8_t>(Below(256));
            return;
        default: {
            // A small number nudged, as a count that is one off.
            const int place = early();
            bytes[place] = static_cast<uint8_t>(bytes[place] + (Below(2) ? 1 : -1));
            return;
        }
    }
}

std::vector<std::pair<std::string, Bytes>> Fixtures(std::string_view name) {
    std::vector<std::pair<std::string, Bytes>> found;
    const std::filesystem::path folder = test::SourcePath("tests/fuzz/fixtures");
    if (!std::filesystem::exists(folder)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(std::string(name) + "-"))
            found.emplace_back(file, ReadFile(entry.path().string()).value());
    }
    std::ranges::sort(found);
    return found;
}

Outcome Survive(std::string_view name, std::vector<Bytes> seeds, const Reader& read, std::vector<std::string> tokens) {
    using Clock = std::chrono::steady_clock;
    Outcome outcome{.reader = std::string(name)};
    const char* keep = std::getenv("ANVIL_FUZZ_KEEP");

    bool failed = false;
    const auto feed = [&](ByteView input, const std::string& what) {
        if (keep && *keep && !WriteFile(keep, input)) ADD_FAILURE() << "cannot write " << keep;
        try {
            return read(input);
        } catch (const std::exception& error) {
            failed = true;
            const std::string kept = fmt::format("{}/{}-failed.bin", testing::TempDir(), name);
            (void)WriteFile(kept, input);
            ADD_FAILURE() << name << " threw on " << what << ": " << error.what() << " (the input is in " << kept
                          << ")";
            return false;
        }
    };

    for (const auto& [file, bytes] : Fixtures(name)) feed(bytes, file);
    for (size_t i = 0; i < seeds.size(); ++i) EXPECT_TRUE(feed(seeds[i], fmt::format("seed {}", i))) << name;

    // Each reader has a seed of its own, so that adding one leaves the inputs of the others alone.
    Mutator mutator(std::move(seeds), Crc32(AsBytes(name)), std::move(tokens));
    // A refused input is logged, which would bury the outcome.
    SetLogMuted(true);
    const auto start = Clock::now();
    for (int round = 0; round < Rounds() && !failed; ++round) {
        const Bytes input = mutator.Next();
        const auto roundStart = Clock::now();
        (feed(input, fmt::format("round {}", round)) ? outcome.accepted : outcome.refused) += 1;
        outcome.slowestRound =
            std::max(outcome.slowestRound, std::chrono::duration<double>(Clock::now() - roundStart).count());
        ++outcome.rounds;
    }
    outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    SetLogMuted(false);
    fmt::print("{}: {} rounds in {:.1f} s, {} accepted, {} refused, slowest round {:.3f} s\n", name, outcome.rounds,
               outcome.seconds, outcome.accepted, outcome.refused, outcome.slowestRound);
    EXPECT_LT(outcome.slowestRound, SLOWEST_ROUND_SECONDS) << name << " nearly hung";
    return outcome;
}

}  // namespace fuzz
