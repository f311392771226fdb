/*
 * Reads two wordings of a text from the layout, requires both, and on waking puts the one for the
 * current language into its node's Text.
 */
#include "core/windows/early_text.h"

#include "config/locallization_system.h"
#include "engine/assets/fields.h"
#include "engine/ui/text/text.h"
#include "framework/util.h"

namespace game {

using namespace engine;

void EarlyText::Describe(Fields& fields) {
    fields("zh", _zh);
    fields("en", _en);
    fields.Require(!_zh.empty() && !_en.empty(), "it needs both languages");
}

void EarlyText::Awake() {
    framework::Util::SetText(GetNode().Get<Text>(), LocallizationSystem::IsChinese() ? _zh : _en);
}

}  // namespace game
