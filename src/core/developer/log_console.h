#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace gm {

// The end of the log on the screen, for a build with enableConsole. A small button opens and closes it.
class LogConsole : public engine::Component {
private:
    void Awake() override;
    void Update() override;

    // On any thread.
    void Append(engine::LogLevel level, std::string_view text);

    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Text> _txtLog;
    // Guards the next two.
    std::mutex _mutex;
    std::string _lines;
    bool _hasNewLines = false;
    // Last, so that it stops listening before the rest is destroyed.
    std::optional<engine::LogListener> _listener;
};

}  // namespace gm
