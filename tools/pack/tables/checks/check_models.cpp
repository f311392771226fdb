/*
 * Opens the models, maps and scenes that table rows point to and tests that they hold what the
 * game looks up in them. A model is instantiated as a Specimen, asked for its nodes, components,
 * clips or size, and removed when the Specimen goes out of scope. A map file is decoded by
 * RequireFile, and the ids in it are looked up in the tables. CheckChapterMaps judges a chapter's
 * route by its numbers alone, while CheckChapterScenes loads the scene and tests the same map
 * against its navigation mesh.
 */
#include <fmt/core.h>

#include <map>

#include "config/chapter/chapter_info.h"
#include "config/constants/define_anim_name.h"
#include "core/map/map_info.h"
#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "pack/tables/checks/check_assets.h"
#include "pack/tables/checks/check_route.h"

using namespace engine;
using namespace game;

namespace pack {

namespace {

// Boxes are refilled only while more than two characters are in a match.
constexpr size_t FEWEST_ROBOTS = 2;
// Counted on one side of the ground, since ExpectGroundOf compares half sizes.
constexpr float WIDEST_GROUND_MARGIN = 1.5f;

// An instance of a model under an inactive node, where none of its hooks run.
class Specimen {
public:
    // Left without explicit on purpose of use: RequireModel and calls such as
    // CheckCharacter({packer, path, model}) build a Specimen from a braced list.
    Specimen(const Packer& packer, std::string_view path, const Place& wantedBy) : _path(path), _wantedBy(wantedBy) {
        const auto prefab = packer.RequireAsset<Prefab>(path, wantedBy.origin);
        _holder = &Node::Create("specimen");
        // This must come before Instantiate. Under a holder that is still active, the model would
        // be active as well and its hooks could run.
        _holder->SetActive(false);
        _root = &prefab->Instantiate(_holder);
    }
    ~Specimen() { _holder->Destroy(); }
    // A copy would destroy the same holder a second time. RequireModel can still return a Specimen
    // by value, because its braced return builds the object in place.
    Specimen(const Specimen&) = delete;
    Specimen& operator=(const Specimen&) = delete;

    // Paths start at the root and may lead through several levels, as "circle/circle1" does.
    void ExpectChildren(std::initializer_list<std::string_view> paths) const {
        for (const std::string_view path : paths) Expect(_root->Find(path), "child", path);
    }

    // Goes by name alone, for nodes whose parents are not laid down. ExpectChildren is the one to
    // use when the exact path matters.
    void ExpectDescendant(std::string_view name) const { Expect(_root->FindDescendant(name), "node", name); }

    // On the root itself, where the code looks for it.
    template <class T>
    void ExpectComponent(std::string_view name) const {
        Expect(_root->Get<T>() != nullptr, "component", name);
    }

    // Closely, so that what looks like the edge is the edge.
    void ExpectGroundOf(const Vec2& halfSize) const {
        // Without a ground or a renderer, half stays zero. The margin is then negative for a map
        // of any positive size, so the one Expect below covers these cases too.
        const Node* ground = _root->Find("ground");
        const MeshRenderer* renderer = ground ? ground->Get<MeshRenderer>() : nullptr;
        const Vec3 half = renderer ? renderer->WorldBounds().Size() / 2.0f : Vec3();
        // The map lies in the x-z plane, so halfSize.y is set against z. For a halfSize of 20 by
        // 15, a ground of 42 by 31 leaves margins of 1 and 0.5 and passes; a ground 44 wide leaves
        // 2 and is too large.
        const Vec2 margin = Vec2(half.x, half.z) - halfSize;
        Expect(std::min(margin.x, margin.y) >= 0 && std::max(margin.x, margin.y) <= WIDEST_GROUND_MARGIN,
               "child of the row's size named", "ground");
    }

    // Each argument is a clip's name, or a list of such arguments.
    template <class... Clips>
    void ExpectClips(const Clips&... clips) const {
        (ExpectClip(clips), ...);
    }

private:
    // A clip counts only if the model's animator has a state of that name. A model without an
    // animator fails for the first clip asked of it.
    void ExpectClip(const char* clip) const {
        const Animator* animator = _root->GetInChildren<Animator>(true);
        Expect(animator && animator->HasState(clip), "clip", clip);
    }

    // Calls ExpectClip again for each element, so arrays within arrays are unfolded until single
    // names are left.
    template <class T, size_t COUNT>
    void ExpectClip(const std::array<T, COUNT>& clips) const {
        for (const T& clip : clips) ExpectClip(clip);
    }

    // The tests above all end here, which gives their messages one form: the model's path, the
    // kind of part and its name.
    void Expect(bool has, std::string_view what, std::string_view name) const {
        _wantedBy.Expect(has, fmt::format("'{}' has no {} '{}'", _path, what, name));
    }

    // A string of its own, since the constructor gets only a view, and the text behind that may
    // not last as long as the Specimen.
    std::string _path;
    Place _wantedBy;
    Handle<Node> _holder;
    Handle<Node> _root;
};

// Leads from a model id to an instance: the id must be in the models table, a texture must exist
// if one is named, and the Specimen asks for the prefab. Callers that drop the result still get
// these three tests.
Specimen RequireModel(const Packer& packer, const TableSet& tables, int modelId) {
    const auto& model = tables.models.Require(modelId);
    if (!model.texturePath.empty()) packer.RequireAsset<Asset>(model.texturePath, model.origin);
    return {packer, model.resourcePath, model};
}

// Content can be any type with a Load that takes a BinaryReader, here MapInfo or ChapterInfo. A
// file may exist and still have another layout; the FormatError from Load is then turned into a
// failure of the row that named the file.
template <class Content>
Content RequireFile(const Packer& packer, const std::string& path, const Place& wantedBy) {
    const auto file = packer.RequireAsset<DataAsset>(path, wantedBy.origin);
    BinaryReader reader(file->Data());
    Content content;
    try {
        content.Load(reader);
    } catch (const FormatError& error) {
        wantedBy.origin.Fail(fmt::format("'{}' is not a map of this kind: {}", path, error.what()));
    }
    return content;
}

// Chapters may share a scene. Since emplace leaves an existing key alone, the first row with a
// path stays its owner and is the one named for faults in the scene. The map holds pointers to
// rows, so the tables must outlive it.
std::map<std::string, const Place*> FirstRowsByScene(const TableSet& tables) {
    std::map<std::string, const Place*> rows;
    for (const auto& row : tables.chapters) rows.emplace(row.scenePath, &row);
    return rows;
}

void CheckCharacter(const Specimen& character) {
    character.ExpectDescendant("weapon_R");
    character.ExpectDescendant("point_head");
}

// Wanted of the model at resourcePath, whereas the fighter clips below are wanted of the one at
// chapterCharacterPath.
void ExpectPlayerClips(const Specimen& character) {
    using Clip = DefineAnimName;
    character.ExpectClips(Clip::Show, Clip::UIShow, Clip::Defence, Clip::Move, Clip::Explosion, Clip::Whirlwind,
                          Clip::FlyKnifeMove, Clip::FlickArr, Clip::Recovers, Clip::AttackIdles, Clip::AttackMoves,
                          Clip::Show_Merge_Fly, Clip::Show_Merge_Recover, Clip::Show_Merge_Move,
                          Clip::Show_Merge_Complete_Fly, Clip::Show_Merge_Idles);
}

void ExpectFighterClips(const Specimen& character) {
    using Clip = DefineAnimName;
    character.ExpectClips(Clip::Battle_Idle, Clip::Battle_Dead, Clip::Battle_Run, Clip::Battle_Near_Run,
                          Clip::Battle_Captain_Near_Run, Clip::Battle_Base_Atk, Clip::Battle_Fly,
                          Clip::Battle_Fly_Recover, Clip::Battle_Celebrate, Clip::Battle_Captain_Attack);
}

}  // namespace

void CheckCharacterModels(const Packer& packer, const TableSet& tables) {
    for (const auto& row : tables.players) {
        CheckCharacter(RequireModel(packer, tables, row.modelId));
        const auto& model = tables.models.Require(row.modelId);
        // The chapter model may be left out here, but CheckCharacterClips needs it for a skin that
        // has a source.
        if (!model.chapterCharacterPath.empty()) CheckCharacter({packer, model.chapterCharacterPath, model});
        for (const int attachment : row.attachmentID) RequireModel(packer, tables, attachment);
    }
}

void CheckCharacterClips(const Packer& packer, const TableSet& tables) {
    for (const auto& row : tables.players) {
        // A skin without a source may lack clips. The skins that the game picks by a fixed id are
        // checked after the loop, whatever their source.
        if (row.GetSource() == GetSource::None) continue;
        const auto& model = tables.models.Require(row.modelId);
        ExpectPlayerClips({packer, model.resourcePath, model});
        ExpectFighterClips({packer, model.chapterCharacterPath, model});
    }

    using Clip = DefineAnimName;
    // Goes from a player id over its row and model id to a fresh instance, which lives until the
    // end of the statement that uses it.
    const auto character = [&](int id) { return RequireModel(packer, tables, tables.players.Require(id).modelId); };
    ExpectPlayerClips(character(KnownRow::FALLBACK_SKIN));
    character(KnownRow::GACHA_PRESENTER_SKIN).ExpectClips(Clip::Duck_Anims);
    character(KnownRow::SKILL_GIVER_SKIN)
        .ExpectClips(Clip::Battle_Duck_Idle, Clip::Battle_Duck_Show, Clip::Battle_Duck_Keep, Clip::Battle_Duck_Leave);
    for (const int worker : {KnownRow::FORGE_WORKER_SKIN, KnownRow::EXTRA_FORGE_WORKER_SKIN}) {
        character(worker).ExpectClips(Clip::Show_Forge_Fly, Clip::Show_Forge_Recover, Clip::Show_Forge_Move,
                                      Clip::Show_Move_To_Forge, Clip::Show_Forge, Clip::Show_Idles);
    }
}

void CheckBladeModels(const Packer& packer, const TableSet& tables) {
    for (const auto& row : tables.weapons) {
        // The box is what hits: a blade without one would cut nothing.
        const Specimen blade = RequireModel(packer, tables, row.modelId);
        blade.ExpectChildren({"trail", "trail_speed"});
        blade.ExpectComponent<BoxCollider>("BoxCollider");
    }
}

void CheckItemModels(const Packer& packer, const TableSet& tables) {
    // Nothing inside an item's model is looked up, so the instance is dropped as soon as it has
    // loaded.
    for (const auto& row : tables.items) RequireModel(packer, tables, row.modelId);
}

void CheckSceneModels(const Packer& packer, const TableSet& tables) {
    for (const auto* scenes : {&tables.scenes, &tables.compareScenes}) {
        for (const auto& row : *scenes) {
            const Specimen scene = RequireModel(packer, tables, row.modelId);
            // The row's width and height are used as half sizes. A gameMapWidth of 20 therefore
            // asks for a ground between 40 and 43 wide.
            if (IsArena(row.id)) scene.ExpectGroundOf({row.gameMapWidth, row.gameMapHeight});
            if (row.id == KnownRow::STAGE_SCENE) scene.ExpectChildren({"circle/circle1", "circle/circle2", "level"});
        }
    }
}

void CheckBuildingModels(const Packer& packer, const TableSet& tables) {
    for (const auto& row : tables.buildings) RequireModel(packer, tables, row.buildingModelID);
}

void CheckSceneMaps(const Packer& packer, const TableSet& tables) {
    for (const auto* scenes : {&tables.scenes, &tables.compareScenes}) {
        for (const auto& row : *scenes) {
            const auto map = RequireFile<MapInfo>(packer, row.dataPath, row);
            for (const MapItemInfo& item : map.items) tables.items.Require(item.itemId, row);
            // Scenes that are not arenas may have fewer robots, or none.
            row.Expect(!IsArena(row.id) || map.robotPos.size() >= FEWEST_ROBOTS,
                       "an arena's map needs two robots or more");
        }
    }
}

void CheckChapterMaps(const Packer& packer, const TableSet& tables) {
    for (const auto& row : tables.chapters) {
        const auto map = RequireFile<ChapterInfo>(packer, row.mapAsssetPath, row);
        for (const MissionInfo& mission : map.missions) {
            for (const EnemyInfo& enemy : mission.enemies) tables.monsters.Require(enemy.enemyId, row);
        }
        // CheckRoute needs only the map and the row. Whether the floor bears the route is left to
        // CheckChapterScenes, which has the scene loaded.
        CheckRoute(map, row);
    }
}

// Works scene by scene rather than chapter by chapter, so a scene that several chapters share is
// loaded once.
void CheckChapterScenes(const Packer& packer, const TableSet& tables) {
    for (const auto& [path, first] : FirstRowsByScene(tables)) {
        // The scene has no parent node that would take it away, so the loop has to destroy it
        // before it goes on to the next one.
        Node& scene = packer.RequireAsset<SceneAsset>(path, first->origin)->Instantiate(nullptr);
        NavigationMesh* floor = scene.GetInChildren<NavigationMesh>();
        first->Expect(floor, "the scene has no NavigationMesh");
        first->Expect(!scene.GetInChildren<Camera>(true) && !scene.GetInChildren<Light>(true) &&
                          !scene.GetInChildren<AudioListener>(true),
                      "the game brings its own camera, light and listener, so the scene must have none");
        // Picks out the chapters that play in this scene. Their maps must be tested while the
        // scene is loaded, because the floor belongs to it.
        for (const auto& row : tables.chapters) {
            if (row.scenePath == path)
                CheckFooting(RequireFile<ChapterInfo>(packer, row.mapAsssetPath, row), *floor, row);
        }
        scene.SetActive(false);
        scene.Destroy();
    }
}

}  // namespace pack
