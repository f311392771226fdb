/*
 * Looks up the audio items in the scene after each update and notes the name of those whose id is
 * new. An item is therefore heard once, however long it plays, while the same sound started again
 * as a new item counts again.
 */
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "drive/paths.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_item.h"

namespace test {

// Notes the sound effects that the running game starts from now on.
class SoundRecorder : public engine::Component {
public:
    static SoundRecorder& Install() {
        auto& recorder = engine::Node::Create("sound recorder").Add<SoundRecorder>();
        // Marks the sounds already playing as known; their names are then dropped.
        recorder.LateUpdate();
        recorder.heard.clear();
        return recorder;
    }

    int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(heard, name)); }

    std::vector<std::string> heard;

private:
    void LateUpdate() override {
        for (const engine::Node* node : drive::FindAll("audioItem")) {
            const auto& item = *node->Get<framework::AudioItem>();
            if (_known.insert(item.Id()).second) heard.push_back(item.AudioName());
        }
    }

    std::set<uint64_t> _known;
};

}  // namespace test
