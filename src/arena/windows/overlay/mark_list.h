#pragma once

#include <memory>
#include <vector>

#include "framework/pool.h"
#include "framework/util.h"

namespace game {

// The marks of one kind on the player overlay: copies of a template, which are hidden and kept when they are dropped.
// A Mark has a `root`, and starts afresh whenever it is added. Without a template the root is null.
template <class Mark>
class MarkList {
public:
    void SetTemplate(engine::Node* node) {
        _template = node;
        framework::Util::SetActive(node, false);
    }

    // It stands at the centre of the template's parent.
    Mark& Add() {
        Mark& mark = *_used.emplace_back(_unused.Require());
        engine::Node* root = mark.root;
        if (!root && _template) root = &_template->Clone(_template->Parent());
        mark = Mark(root);
        if (root) root->ResetLocalPose();
        framework::Util::SetActive(root, true);
        return mark;
    }

    // Steps every mark, the newest first, and drops those for which `step` gives false.
    template <class Step>
    void Update(Step step) {
        for (size_t i = _used.size(); i-- > 0;) {
            if (step(*_used[i])) continue;
            framework::Util::SetActive(_used[i]->root, false);
            _unused.Return(std::move(_used[i]));
            _used.erase(_used.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    void Clear() {
        Update([](Mark&) { return false; });
    }

    // The newest mark of that player, or null.
    Mark* Find(uint64_t playerId) const {
        for (size_t i = _used.size(); i-- > 0;) {
            if (_used[i]->playerId == playerId) return _used[i].get();
        }
        return nullptr;
    }

private:
    engine::Handle<engine::Node> _template;
    std::vector<std::shared_ptr<Mark>> _used;
    framework::Pool<Mark> _unused;
};

}  // namespace game
