#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace game {

// Parses a file, or throws FormatError.
using FileParser = std::function<void(engine::BinaryReader&)>;

// False, and logged under `name`, when the parser throws FormatError.
bool TryParse(const std::string& name, engine::ByteView bytes, const FileParser& parse);

enum class Loading { Background, Blocking };

// Loads a binary asset and parses it. Whatever goes wrong is logged, and `done` runs exactly once in any case.
void LoadAndParse(const std::string& path, Loading loading, FileParser parse, std::function<void()> done);

// A file that a table row names. It is loaded when first wanted and kept once it has been read completely.
template <class Content>
class KeptFile {
public:
    using Callback = std::function<void(const Content*)>;

    // Answers at once with what is kept. After a failure it answers with null, and the next call tries again.
    void Get(const std::string& path, Callback action) const {
        auto answer = [kept = _kept, action = std::move(action)] {
            if (action) action(kept->get());
        };
        if (*_kept) return answer();

        auto parse = [kept = _kept](engine::BinaryReader& reader) {
            if (*kept) return;
            auto content = std::make_shared<Content>();
            content->Load(reader);
            *kept = std::move(content);
        };
        LoadAndParse(path, Loading::Blocking, parse, answer);
    }

private:
    using Slot = std::shared_ptr<const Content>;

    // Shared with the loads under way, which may outlive the row.
    std::shared_ptr<Slot> _kept = std::make_shared<Slot>();
};

}  // namespace game
