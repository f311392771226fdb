/*
 * Places the props of a packed map on the stage and cuts nodes along a plane. The game's tables
 * are not loaded on a stage, so furnish reads its own copies from the assets and drops them when
 * it is done. The placed props stay, and cut can then be given the path of one.
 */
#include "config/arena/item_config.h"
#include "config/cast/model_config.h"
#include "core/map/map_info.h"
#include "drive/paths.h"
#include "drive/stage.h"
#include "drive/verbs/verbs.h"
#include "engine/assets/assets.h"
#include "engine/physics/body.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

// The verbs that furnish an arena on the stage and cut what is there.
namespace drive {

using namespace engine;
using namespace game;

namespace {

// Finds a packed file and lets the content parse it through the given method.
template <class Content>
void Read(const std::string& key, Content& content, void (Content::*read)(BinaryReader&)) {
    const auto file = Use<Assets>().Find<DataAsset>(key);
    if (!file) throw StepError(fmt::format("there is no file '{}'", key));
    BinaryReader reader(file->Data());
    (content.*read)(reader);
}

void Furnish(Driver&, Arguments& arguments) {
    MapInfo map;
    ItemConfig items;
    ModelConfig models;
    Read(arguments.Word(), map, &MapInfo::Load);
    // The type is named because the object and the method would lead to two different ones,
    // ItemConfig and IBaseConfig.
    Read<IBaseConfig>(items.ConfigPath(), items, &IBaseConfig::Initialize);
    Read<IBaseConfig>(models.ConfigPath(), models, &IBaseConfig::Initialize);
    for (const MapItemInfo& item : map.items) {
        const MapTransformInfo& pose = item.transformInfo;
        // Goes from the map's item to its row, from there to the model's row, and so to the key to
        // place.
        Node& prop = RequireStage().Place(models.GetItem(items.GetItem(item.itemId)->modelId)->resourcePath);
        prop.SetLocalPose(pose.pos, pose.rot, pose.scale);
    }
}

void Cut(Driver&, Arguments& arguments) {
    Node& node = Require(arguments.Word());
    const Vec3 normal = arguments.Vector();
    const Vec3 point = arguments.Vector();
    const std::vector<SlicePiece> pieces = node.GetOrAdd<Slicer>().Slice(normal, point);
    if (pieces.empty()) throw StepError("the plane misses it");
    // The first piece goes altogether. The last loses just its body, so it stays where it was cut.
    pieces.front().node->Destroy();
    pieces.back().node->Get<Body>()->Destroy();
    // Carries out both removals within this step.
    Use<Scene>().DestroyPending();
}

}  // namespace

void AddWorldVerbs(Verbs& verbs) {
    verbs.push_back({"furnish MAP", Furnish});
    verbs.push_back({"cut PATH NORMAL_X NORMAL_Y NORMAL_Z X Y Z", Cut});
}

}  // namespace drive
