#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/object.h"

namespace engine {
class Material;
class Node;
}  // namespace engine

namespace framework {
class UI3DEffect;
namespace resource {
class ResourceInfo;
}
}  // namespace framework

namespace game {

struct ModelConfigItem;
struct PlayerConfigItem;

// A character's or a blade's bare model in a window's 3D view, with no entity behind it. Whatever is still loading for
// one model is dropped when the next is asked for, so a view that is reused never shows a latecomer. A model without a
// row leaves the view as it is.
class ModelPreview {
public:
    // Of everything that the windows of the stage show in a view.
    static constexpr float SCALE = 0.4f;

    void Init(framework::UI3DEffect* view);

    // `position` is before the view's camera. The rotation is the model row's unless one is given.
    void ShowCharacter(const PlayerConfigItem& character, const engine::Vec3& position);
    void ShowBlade(int modelId, const engine::Vec3& position, std::optional<engine::Quat> rotation = {});
    // Destroys the model, and lets go of the view's camera and texture.
    void Clear();

    // Null until it has arrived.
    engine::Node* Model() const { return _model; }

private:
    struct Order {
        const ModelConfigItem* model = nullptr;
        std::shared_ptr<engine::Material> material;
        engine::Vec3 position;
        std::optional<engine::Quat> rotation;
        std::vector<int> attachments;
    };

    void LoadModel(Order order);
    void OnModelLoaded(const Order& order, engine::Node& model);
    void LoadAttachment(const std::vector<int>& modelIds, const std::shared_ptr<engine::Material>& material);
    void Load(const std::string& path, std::function<void(framework::resource::ResourceInfo&)> callback);

    engine::Handle<framework::UI3DEffect> _view;
    engine::Handle<engine::Node> _model;
    // Owns the callbacks of the loads under way.
    std::unique_ptr<engine::Object> _loads;
};

}  // namespace game
