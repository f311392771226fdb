/*
 * Shows window YAML on a canvas and feeds it touches. Input calls only set the state; the tick
 * that follows lets the engine act on it.
 */
#include "support/ui_test.h"

#include "engine/assets/prefab.h"
#include "engine/host/input.h"
#include "pack/packer.h"
#include "pack/scenes/windows.h"
#include "pack/text/yaml.h"

namespace test {

using namespace engine;

UiTest::UiTest() : canvas(&Build("{name: canvas, Canvas: }")) {}

Node& UiTest::Show(std::string_view yaml) {
    const pack::Packer packer({.content = dataFolder.Path()});
    Prefab prefab;
    // Expanded by the packer's own code first, so tests can use the shorthand of window files.
    prefab.Parse(pack::ExpandWindow(packer, packer.Expand(pack::ParseYaml(yaml, "test"))));
    return prefab.Instantiate(canvas);
}

void UiTest::Press(const Vec2& screen) {
    Use<Input>().Press(screen);
    Tick();
}

void UiTest::Move(const Vec2& screen) {
    Use<Input>().Move(screen);
    Tick();
}

void UiTest::Release() {
    Use<Input>().Release();
    Tick();
}

void UiTest::Tap(const Vec2& screen) {
    // No tick comes between press and release, so both fall into the one that Release runs.
    Use<Input>().Press(screen);
    Release();
}

}  // namespace test
