/*
 * Keeps the tail of the log in one string and shows it in a text node. The listener calls Append
 * on whichever thread logs, and that touches nothing but the guarded string; Update alone writes
 * to the text.
 */
#include "core/developer/log_console.h"

#include "engine/ui/text/text.h"
#include "framework/util.h"

namespace gm {

using namespace engine;
using framework::Util;

namespace {

// Older lines are dropped.
constexpr size_t MAX_BYTES = 12'000;

}  // namespace

void LogConsole::Awake() {
    GetNode().SurviveSceneLoads();
    _panel = Util::FindChild(this, "panel");
    _txtLog = Util::FindChild<Text>(_panel, "view/txt_log");
    Util::AddButtonClickEventListener(this, "btn_toggle",
                                      Bind(_panel, [panel = _panel] { panel->SetActive(!panel->IsActiveSelf()); }));
    _listener.emplace([this](LogLevel level, std::string_view text) { Append(level, text); });
}

void LogConsole::Append(LogLevel level, std::string_view text) {
    const std::lock_guard lock(_mutex);
    // A single entry is cut to 3000 bytes, a quarter of the limit, so one long message can't push
    // out all the others.
    _lines += fmt::format("{}{}\n", level == LogLevel::Info ? "" : "! ", text.substr(0, MAX_BYTES / 4));
    while (_lines.size() > MAX_BYTES) _lines.erase(0, _lines.find('\n') + 1);
    _hasNewLines = true;
}

void LogConsole::Update() {
    // Leaves _hasNewLines set while the panel is closed, so that the first update after opening
    // shows what came in meanwhile.
    if (!_txtLog || !_panel->IsActiveSelf()) return;
    std::unique_lock lock(_mutex);
    if (!std::exchange(_hasNewLines, false)) return;
    const std::string lines = _lines;
    // Whatever logs from here on comes back to Append.
    lock.unlock();
    _txtLog->SetText(lines);
}

}  // namespace gm
