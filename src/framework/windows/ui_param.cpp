/*
 * Builds a parameter set from a flat list of alternating keys and values, and looks values up by
 * key. Push erases an equal key before it appends, so a key has at most one entry and the last
 * value given wins.
 */
#include "framework/windows/ui_param.h"

#include "framework/logger.h"

namespace framework {

ParamTypeError::ParamTypeError(std::string_view key)
    : std::logic_error(FormatText("the window parameter '{0}' has another type", key)) {}

UIParam::UIParam(const std::vector<ParamValue>& param) {
    if (param.size() % 2 != 0) {
        CLogger::Log(ELoggerLevel::Error, "the param is not match");
        return;
    }
    for (size_t i = 0; i < param.size(); i += 2) {
        const std::optional<std::string> key = param[i].As<std::string>();
        // The message counts pairs from 0: a key at item 4 that is not text is reported as "key
        // 2".
        if (!key) throw ParamTypeError(FormatText("key {0}", i / 2));
        Push(*key, param[i + 1]);
    }
}

void UIParam::Push(std::string_view key, ParamValue data) {
    std::erase_if(_keyValues, [key](const auto& entry) { return entry.first == key; });
    _keyValues.emplace_back(key, std::move(data));
}

const ParamValue* UIParam::Find(std::string_view key) const {
    for (const auto& [name, value] : _keyValues) {
        if (name == key) return &value;
    }
    return nullptr;
}

}  // namespace framework
