/*
 * Holds independent components that each exercise one facility: navigation, byte conversion, local
 * storage, a computed arc and a shader. They share no state with each other. Those with Describe
 * expose their settings as named fields, set things up in Awake or Start, and do any continuing
 * work in Update.
 */
#include "core/developer/test_scenes.h"

#include <chrono>
#include <cmath>

#include "config/constants/define_shader_name.h"
#include "engine/base/strings.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/material.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "framework/resource/resource_manager.h"
#include "framework/settings/local_storage.h"
#include "framework/util.h"

namespace gm {

using namespace engine;
using namespace framework;

namespace {

constexpr int CHARACTER_CODES = 255;
constexpr int SERIALIZED_STRINGS = 100;
constexpr float HALF_GRAVITY = 4.9f;

// By the machine's own clock, to the millisecond: the game's clocks stand still within a tick.
double SecondsToRepeat(int passes, const Action& work) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    for (int i = 0; i < passes; ++i) work();
    // The cast cuts off fractions of a millisecond: 1234.9 ms gives 1.234, and work that takes
    // less than 1 ms in total gives 0.
    return duration<double>(duration_cast<milliseconds>(steady_clock::now() - start)).count();
}

}  // namespace

void NavMeshTest::Describe(Fields& fields) {
    fields("target", _target);
}

void NavMeshTest::Awake() {
    _agent = &GetNode().GetOrAdd<NavigationAgent>();
    _agent->SetEnabled(true);
    _obstacle = &GetNode().Add<NavigationObstacle>();
    _obstacle->SetEnabled(false);
    if (_target) _agent->SetDestination(_target->Position());
}

// Sets the destination anew in each tick until arrival, so a moving target is followed. Arrival is
// final: the agent is not enabled again, and the first line then ends every later call.
void NavMeshTest::Update() {
    if (!_agent->IsEnabled()) return;
    if (_agent->RemainingDistance() <= _agent->stoppingDistance) {
        // The agent goes off before the obstacle comes on, so the two are never enabled together
        // on this node.
        _agent->SetEnabled(false);
        _obstacle->SetEnabled(true);
    } else if (_target && _agent->SetDestination(_target->Position())) {
        LogError("{} find path  ", GetNode().Name());
    }
}

void ForPerformaceTest::Describe(Fields& fields) {
    fields("length", _length);
    fields("passes", _passes);
}

void ForPerformaceTest::Start() {
    std::u32string characters(static_cast<size_t>(_length), 0);
    // No code exceeds 255, so the narrowing cast in copyEach loses nothing. In UTF-8 the codes
    // from 128 on take two bytes each.
    for (char32_t& character : characters) character = static_cast<char32_t>(Random::Range(0, CHARACTER_CODES));
    const std::string text = EncodeUtf8(characters);
    // Allocated outside the timed work and shared by both runs, so neither figure includes the
    // allocation.
    Bytes buffer(characters.size());

    const auto copyEach = [&] {
        for (size_t i = 0; i < characters.size(); ++i) buffer[i] = static_cast<uint8_t>(characters[i]);
    };
    LogError("for use time {}", SecondsToRepeat(_passes, copyEach));
    LogError("pointer use time {}", SecondsToRepeat(_passes, [&] { Util::ConvertStringToBytes(text, buffer); }));
}

void SerializeTest::Describe(Fields& fields) {
    fields("age", age);
    fields("sex", sex);
    fields("name", name);
    fields("name1", name1);
    fields("name2", name2);
    fields("name3", name3);
    fields("ss", ss);
}

std::string SerializeTest::ToString() const {
    // The list ss is left out. A default record gives "1-1-test-test-test-", with nothing after
    // the last dash because name3 is empty.
    return fmt::format("{0}-{1}-{2}-{3}-{4}-{5}", age, sex, name, name1, name2, name3);
}

void Test::Start() {
    for (int i = 0; i < SERIALIZED_STRINGS; ++i) test.ss.push_back(fmt::format("test{}", i));
    // Start comes before the first Update, so the storage is initialized before anything is saved.
    LocalStorage::Initialize({});
}

void Test::Update() {
    LocalStorage::SaveData(test);
}

void ThrowLineTest::Describe(Fields& fields) {
    fields("angle", _angle);
    fields("obj", _obj);
    fields("dir", _dir);
    fields("speed", _speed);
}

void ThrowLineTest::Awake() {
    if (_obj) _originalPos = _obj->Position();
}

// Each throw begins at the position noted in Awake, so a click in mid-flight puts the node back
// and starts over.
void ThrowLineTest::OnStartClick() {
    if (!_obj) return;
    _v0 = Normalized(_dir) * _speed;
    _time = 0;
    _obj->SetPosition(_originalPos);
    _start = true;
}

void ThrowLineTest::Update() {
    if (!_start || !_obj) return;
    _time += Time::Delta();
    // Worked out from the total time and not added up step by step, so the path doesn't drift with
    // the tick length. With speed 10 and a sine of 0.5, the rise after one second is 5 - 4.9 =
    // 0.1.
    const float rise = _speed * std::sin(_angle) * _time - HALF_GRAVITY * _time * _time;
    _obj->SetPosition(_originalPos + _v0 * std::cos(_angle) * _time + UP * rise);
    if (_obj->Position().y < 0) _start = false;
}

void UIPageTest::Awake() {
    Image* icon = Util::FindChild<Image>(this, "Image");
    if (!icon) return;
    auto material = std::make_shared<Material>(resource::ResourceManager::GetShader(game::DefineShaderName::UI_FLASH));
    // A new material doesn't know the icon's picture, so it is copied over before the material
    // replaces the old one.
    material->SetMainTexture(icon->MainTexture());
    icon->SetMaterial(std::move(material));
}

}  // namespace gm
