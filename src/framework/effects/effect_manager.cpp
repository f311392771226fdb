/*
 * Effects are handed out by asset path from two stores: a list of playing items, which owns them
 * while they run, and a map of idle ones by name. The AddEffect overloads go through Take, which
 * moves an idle item over or has CreateEffect make one whose asset arrives later. Update follows
 * targets each tick and passes ended items to ReturnEffect, which files them as idle. Initialize
 * must run first, because instances are hung under the parent node that it makes.
 */
#include "framework/effects/effect_manager.h"

#include <algorithm>

#include "framework/resource/resource_manager.h"

namespace framework {

using namespace engine;
using namespace resource;

void EffectManager::Initialize() {
    _effectParent = &Node::Create("EffectParent");
    _effectParent->SurviveSceneLoads();
    _isInitialized = true;
}

EffectItem* EffectManager::AddEffect(std::string_view effectPath, const Vec3& pos, std::optional<Color> color) {
    EffectItem& effect = Take(effectPath, pos);
    if (color) effect.SetParticleColor(*color);
    effect.Play();
    return &effect;
}

EffectItem* EffectManager::AddEffect(std::string_view effectPath, const Vec3& pos, std::string_view key,
                                     const Color& color) {
    EffectItem& effect = Take(effectPath, pos);
    effect.SetRenderParticleColor(key, color);
    effect.Play();
    return &effect;
}

// A null `target` puts the effect at the origin and leaves it following nothing.
EffectItem* EffectManager::AddEffect(std::string_view effectPath, Node* target) {
    EffectItem* effect = AddEffect(effectPath, target ? target->Position() : Vec3());
    effect->SetTarget(target);
    return effect;
}

EffectItem& EffectManager::Take(std::string_view effectPath, const Vec3& pos) {
    const auto idle = _unusedEffects.find(effectPath);
    if (idle == _unusedEffects.end() || idle->second.empty()) {
        _playingEffects.push_back(CreateEffect(std::string(effectPath)));
    } else {
        _playingEffects.push_back(std::move(idle->second.front()));
        // The move leaves an empty pointer at the front, so it has to be popped before the next
        // Take.
        idle->second.pop_front();
    }
    EffectItem& effect = *_playingEffects.back();
    // A reused item still carries the target and colour of its last use.
    effect.SetTarget(nullptr);
    effect.ClearColor();
    effect.SetPosition(pos);
    return effect;
}

std::unique_ptr<EffectItem> EffectManager::CreateEffect(const std::string& effectPath) {
    auto item = std::make_unique<EffectItem>();
    const auto onLoaded = [effect = item.get(), parent = _effectParent, effectPath](ResourceInfo& info) {
        // With no parent, as before Initialize or after Clear, nothing is instantiated and the
        // asset is released again.
        Node* instance = parent ? info.Instantiate(nullptr, parent) : nullptr;
        if (!instance) return info.Release();
        instance->SetLayerRecursively(EFFECT_LAYER);
        effect->SetEffectObject(*instance);
        effect->SetEffectName(effectPath);
    };
    ResourceManager::Instance()->LoadAsync(effectPath, BindLoad(item.get(), onLoaded));
    return item;
}

void EffectManager::ReturnEffect(EffectItem* effect) {
    // The pointer is compared but not followed until it is found among the playing items, so
    // returning an item twice does nothing.
    const auto place = std::ranges::find(_playingEffects, effect, &std::unique_ptr<EffectItem>::get);
    if (place == _playingEffects.end()) return;
    _unusedEffects[effect->EffectName()].push_back(std::move(*place));
    _playingEffects.erase(place);
    // Stopped too, or an asset that is still on its way would start to play with nobody to end it.
    effect->Stop();
    effect->Hide();
}

void EffectManager::Clear() {
    if (_effectParent) _effectParent->Destroy();
    _effectParent = nullptr;
    _unusedEffects.clear();
    _playingEffects.clear();
}

void EffectManager::Update() {
    // It runs backwards because ReturnEffect erases from the list. Erasing index 1 of three moves
    // item 2, already visited, into its place, and the loop goes on with 0.
    for (auto i = std::ssize(_playingEffects) - 1; i >= 0; --i) {
        EffectItem& effect = *_playingEffects[i];
        effect.Follow();
        if (!effect.IsPlaying()) ReturnEffect(&effect);
    }
}

}  // namespace framework
