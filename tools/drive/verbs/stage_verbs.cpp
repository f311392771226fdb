/*
 * Builds and shows a scene of packed content in an empty engine. The stage verb comes first, as
 * most others ask RequireStage for the open stage. Nodes are put there by place and mount, and
 * later lines find them by path to pose, hide, write on or paint them. Verbs that change what a
 * node shows mostly end in Settle, which lets the change take effect without moving the animations
 * on.
 */
#include "drive/paths.h"
#include "drive/stage.h"
#include "drive/verbs/verbs.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/text/text.h"

// The verbs that show packed content without the game.
namespace drive {

using namespace engine;

namespace {

constexpr Color LAWN = Color::FromBytes(140, 205, 95);
constexpr float USUAL_FIELD_OF_VIEW = 40;
constexpr float USUAL_YAW = 25;
constexpr float USUAL_PITCH = 20;

// Lets the scene settle after a change, with no game time passing.
void Settle(Driver& driver) {
    // The earlier scale is kept and put back, as it need not be 1.
    const float scale = Time::Scale();
    Time::SetScale(0);
    driver.Tick();
    Time::SetScale(scale);
}

void OpenStage(Driver& driver, Arguments&) {
    driver.StartEmpty();
    // The result is dropped: the call is there to open the stage that RequireStage looks for.
    Use<Stage>();
}

void Floor(Driver&, Arguments& arguments) {
    // No word means the lawn colour, while a word that is no colour gives an empty optional and
    // fails below.
    const std::optional<Color> color = arguments.HasMore() ? Color::Parse(arguments.Word()) : LAWN;
    if (!color) throw StepError("a colour looks like #8CCD5F");
    RequireStage().AddFloor(*color);
}

void ReadPose(Node& node, Arguments& arguments) {
    // Each part is read only if words are left, so a scale can't be given without a position and a
    // yaw. What is left out stays as Place set it.
    if (arguments.HasMore()) node.SetLocalPosition(arguments.Vector());
    // Sets pitch and roll to 0, whatever they were.
    if (arguments.HasMore()) node.SetLocalEulerAngles({0, arguments.Number(), 0});
    if (arguments.HasMore()) node.SetLocalScale(arguments.Number());
}

void Place(Driver& driver, Arguments& arguments) {
    ReadPose(RequireStage().Place(arguments.Word()), arguments);
    Settle(driver);
}

void Mount(Driver& driver, Arguments& arguments) {
    const std::string key = arguments.Word();
    // The parent has to be in the scene already, and the key is read before it to keep the order
    // of the usage line.
    Node& mounted = RequireStage().Place(key, &Require(arguments.Word()));
    if (arguments.HasMore()) mounted.SetLocalScale(arguments.Number());
    Settle(driver);
}

void Clear(Driver&, Arguments&) {
    RequireStage().Clear();
}

void Aim(Driver&, Arguments& arguments) {
    const Vec3 from = arguments.Vector();
    const Vec3 at = arguments.Vector();
    RequireStage().Aim(from, at, arguments.Number(USUAL_FIELD_OF_VIEW));
}

void Frame(Driver&, Arguments& arguments) {
    // The yaw is read on its own so that it comes before the pitch. A single number is therefore
    // the yaw, and the pitch keeps its default.
    const float yaw = arguments.Number(USUAL_YAW);
    RequireStage().Frame(yaw, arguments.Number(USUAL_PITCH));
}

void Clip(Driver& driver, Arguments& arguments) {
    const Node& node = Require(arguments.Word());
    const std::string name = arguments.Word();
    const float fraction = arguments.Number(0);
    // Gathered over both kinds of player: one that knows the clip is enough for the step to pass.
    bool isFound = false;
    for (Animator* animator : node.GetAllInChildren<Animator>()) {
        isFound |= animator->HasState(name);
        // Takes the fraction as it is, on layer 0.
        animator->Play(name, 0, fraction);
    }
    for (ClipPlayer* player : node.GetAllInChildren<ClipPlayer>()) {
        // Takes a time and not a fraction: 0.5 of a clip that is 2 long starts at 1. The |= does
        // not cut short, so each player gets the call even after one has been found.
        isFound |= player->Play(name, fraction * player->Length(name));
    }
    if (!isFound) throw StepError("nothing active there has such a clip");
    Settle(driver);
}

void Active(Driver& driver, Arguments& arguments) {
    Node& node = Require(arguments.Word());
    node.SetActive(arguments.Switch());
    Settle(driver);
}

void Write(Driver& driver, Arguments& arguments) {
    // Looks below the node too, so the path may lead to a parent of the text.
    auto* text = Require(arguments.Word()).GetInChildren<Text>();
    if (!text) throw StepError("there is no text there");
    text->SetText(arguments.Rest());
    Settle(driver);
}

void Paint(Driver&, Arguments& arguments) {
    const Node& node = Require(arguments.Word());
    const auto shader = Shader::Find(arguments.Word());
    if (!shader) throw StepError("there is no such shader");
    // One material is shared by all the renderers below, so a later change to it would show on
    // each of them.
    const auto material = std::make_shared<Material>(shader);
    if (arguments.HasMore()) {
        material->SetMainTexture(Use<Assets>().Find<Texture>(arguments.Word()));
        // Checked before a renderer is touched, so a wrong name leaves the node as it was.
        if (!material->MainTexture()) throw StepError("there is no such texture");
    }
    for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>(true)) renderer->SetMaterial(material);
    for (auto* renderer : node.GetAllInChildren<SkinnedMeshRenderer>(true)) renderer->SetMaterial(material);
}

}  // namespace

void AddStageVerbs(Verbs& verbs) {
    // Must not need the game, or Run would start it just before the empty engine is asked for.
    verbs.push_back({.usage = "stage", .run = OpenStage, .needsGame = false});
    verbs.push_back({"floor [COLOUR]", Floor});
    verbs.push_back({"place KEY [X Y Z [YAW [SCALE]]]", Place});
    verbs.push_back({"mount KEY PATH [SCALE]", Mount});
    verbs.push_back({"clear", Clear});
    verbs.push_back({"camera X Y Z AT_X AT_Y AT_Z [FIELD_OF_VIEW]", Aim});
    verbs.push_back({"frame [YAW [PITCH]]", Frame});
    verbs.push_back({"clip PATH NAME [FRACTION]", Clip});
    verbs.push_back({"active PATH on|off", Active});
    verbs.push_back({"write PATH TEXT", Write});
    verbs.push_back({"paint PATH SHADER [TEXTURE]", Paint});
}

}  // namespace drive
