#pragma once

#include <string>
#include <string_view>

#include "framework/text_format.h"
#include "framework/util/node_ref.h"

namespace game {

// A row of the language table, and what is shown while the table lacks it.
//
//     constexpr GameText LENGTH = {50007, "{0:N2}米"};
//     Util::SetText(_txtLength, LENGTH.Format(length));
struct GameText {
    int id = 0;
    std::string_view fallback = {};

    std::string Get() const;

    template <class... Args>
    std::string Format(const Args&... args) const {
        return framework::FormatText(Get(), args...);
    }

    // Writes it into the text at that path.
    void ShowAt(framework::NodeRef root, std::string_view path) const;
};

}  // namespace game
