/*
 * Clears a render component for reuse and settles which resource path applies.
 */
#include "core/entity/entity_components.h"

#include "config/cast/model_config.h"

namespace game {

void RenderComponent::Reset() {
    model = nullptr;
    renderObject = nullptr;
    trailEnable = false;
    _resourcePath.clear();
}

const std::string& RenderComponent::ResourcePath() const {
    // With neither a path nor a model this is empty, which LoadResource takes as a failed load.
    return _resourcePath.empty() && model ? model->ResourcePath() : _resourcePath;
}

}  // namespace game
