#pragma once

#include <array>
#include <optional>
#include <vector>

// The tuning of the board and the forge that the global table holds as text. That table can be replaced from a server,
// so a malformed entry is logged and skipped.
namespace game {

struct SpeedUpBuffData {
    // 0 is no speed-up.
    int Level = 0;
    // The multiplier that the player is shown. Only the forge also works by it.
    float Speed = 1;
    // Seconds that it lasts.
    float Time = 0;
    float MoveSpeed = 1;
    float AniSpeed = 1;
    // Seconds between two pairs. The forge has none.
    float MergeDelay = 1;
};

// The levels of a speed-up. Level 0 is always there, and each entry's level is its place.
class SpeedUpTable {
public:
    static SpeedUpTable OfBoard();
    static SpeedUpTable OfForge();

    int TopLevel() const { return static_cast<int>(_levels.size()) - 1; }
    bool Has(int level) const { return level >= 0 && level <= TopLevel(); }
    // Whether it is the fastest there is, and a speed-up at all.
    bool IsTop(int level) const { return level > 0 && level == TopLevel(); }
    // Level 0 for one that the table lacks.
    const SpeedUpBuffData& operator[](int level) const { return _levels[Has(level) ? level : 0]; }
    // How long that level lasts, rounded up.
    int Minutes(int level) const;

private:
    static SpeedUpTable Read(int row, size_t fieldCount);

    std::vector<SpeedUpBuffData> _levels{1};
};

struct EggData {
    // The row of the item table with its model.
    int Id = 0;
    // Seconds that it stays, and seconds from its leaving to the next egg.
    float Time = 0;
    float Cooldown = 0;
};

std::optional<EggData> ReadEggData(int row);
// The lowest and the highest value; both 0 when the row has none.
std::array<float, 2> ReadRange(int row);

// A stage with room for that many characters.
struct StageSize {
    static constexpr int MIN_SLOTS = 20;

    explicit StageSize(int characters)
        : posCount(characters > MIN_SLOTS ? characters : MIN_SLOTS), scale(static_cast<float>(posCount) / MIN_SLOTS) {}

    int posCount;
    float scale;
};

}  // namespace game
