/*
 * Drives controls with a simulated pointer, keyboard and text input and checks what reaches them.
 * Trees are written as YAML for a canvas of 1080 by 1920 units. Names of clicked buttons collect
 * in one list, which also takes the finished texts of the field, so it gives the order of events.
 * Steps within a test build on the presses and scrolling before them.
 */
#include <gmock/gmock.h>

#include "engine/host/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/immediate.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "support/fixtures/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 MIDDLE{540, 960};

class ControlsTest : public test::UiTest {
protected:
    // Every button under it notes its name when it is clicked.
    Node& ShowCounted(std::string_view yaml) {
        Node& node = Show(yaml);
        for (Button* button : node.GetAllInChildren<Button>()) {
            button->onClick.Add([this, name = button->GetNode().Name()] { heard.push_back(name); });
        }
        return node;
    }

    std::vector<std::string> heard;
};

TEST_F(ControlsTest, ATapReachesAButtonUnlessSomethingStopsIt) {
    // A picture that takes the pointer blocks a sibling below it, even when transparent, but
    // passes the tap up to a parent button. The rotated bar stands upright from 910 to 1310 and so
    // holds the middle at 960; unturned it would miss it.
    const std::pair<const char*, bool> cases[] = {
        {"{children: [{size: 100, Button: }, {Image: , Text: {text: over}}]}", true},
        {"{Button: , children: [{size: 100, Image: {takesPointer: true}}]}", true},
        {"{Button: , children: [{size: 100, Slider: }]}", true},
        {"{size: [400, 20], pos: [0, 150], rotation: 90, scale: [-1, 1, 0], Button: }", true},
        {"{children: [{size: 100, Button: }, {Image: {color: '#00000000', takesPointer: true}}]}", false},
        {"{Button: , children: [{size: 100, Button: {interactable: false}}]}", false},
        {"{CanvasGroup: {takesPointer: false}, children: [{Button: }]}", false},
        {"{at: top, size: 100, RectMask: , children: [{size: 4000, Button: }]}", false},
        {"{scale: 0, Button: }", false},
    };
    for (const auto& [yaml, isHeard] : cases) {
        heard.clear();
        Node& node = ShowCounted(yaml);
        Tap(MIDDLE);
        EXPECT_EQ(heard.size(), isHeard ? 1u : 0u) << yaml;
        // Switched off so that this tree takes no part in the next case.
        node.SetActive(false);
    }
}

TEST_F(ControlsTest, APressThatEndsElsewhereOrIsCutShortIsNoClick) {
    Node& node = ShowCounted("{size: 100, Button: }");
    const Handle button = node.Get<Button>();
    Press(MIDDLE);
    EXPECT_EQ(button->Dip(), 1);
    Move({0, 0});
    Release();

    Press(MIDDLE);
    // Losing the focus ends the press, so the release that follows has nothing to complete.
    Engine::Current().SetFocus(false);
    Engine::Current().SetFocus(true);
    Release();
    RunFor(0.2f);
    EXPECT_EQ(button->Dip(), 0);

    Press(MIDDLE);
    node.Destroy();
    Tick();
    Release();
    EXPECT_TRUE(heard.empty());
}

TEST_F(ControlsTest, CanvasesStackByKindAndThenByOrder) {
    Node& plain = Show("{Button: }");
    Node& above = Build("{Canvas: {sortingOrder: 1}, Button: }");
    Node& filmed =
        Build("{Camera: {orthographic: true}, children: [{Canvas: {camera: .., sortingOrder: 9}, Button: }]}");
    // Front to back: the canvas seen by a camera comes last in spite of its order 9.
    EXPECT_THAT(Pointer::ElementsAt({1070, 10}), ElementsAre(&above, &plain, &filmed.Child(0)));
}

TEST_F(ControlsTest, AListTakesADragFromItsButtonCoastsInAPauseAndSpringsBack) {
    Node& list = ShowCounted(R"(
        size: [400, 600]
        RectMask:
        ScrollView: {content: content}
        children: [{name: content, at: top, size: [fill, 2000], children: [{name: cell, Button: }]}])");
    RectTransform& content = *list.Get<ScrollView>()->Content();
    Time::SetScale(0);
    Press(MIDDLE);
    // Five units of travel still count as a tap; the 150 further down count as a drag and cancel
    // the click.
    Move(MIDDLE + Vec2(0, 5));
    Release();
    EXPECT_THAT(heard, ElementsAre("cell"));

    Press(MIDDLE);
    for (int step = 1; step <= 10; ++step) Move(MIDDLE + Vec2(3, 15) * static_cast<float>(step));
    Release();
    EXPECT_THAT(heard, ElementsAre("cell"));
    RunFor(5);
    EXPECT_EQ(content.AnchoredPosition().x, 0);
    // The drag itself accounts for 150 at most, so the rest is coasting, with the time scale at 0.
    EXPECT_THAT(content.AnchoredPosition().y, testing::AllOf(testing::Gt(400), testing::Lt(700)));

    Press(MIDDLE);
    Move(MIDDLE - Vec2(0, 900));
    // Following the pointer in full would put the content between -500 and -200, so the pull past
    // the end is damped.
    EXPECT_THAT(content.AnchoredPosition().y, testing::AllOf(testing::Gt(-200), testing::Lt(-50)));
    Release();
    RunFor(2);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.02f);

    list.Get<ScrollView>()->SetVelocity({0, 9000});
    RunFor(3);
    // The furthest scroll is the content less the view, 2000 - 600 = 1400.
    EXPECT_NEAR(content.AnchoredPosition().y, 1400, 0.02f);
    content.SetSize({400, 100});
    RunFor(2);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.02f);
    EXPECT_EQ(list.Get<ScrollView>()->Velocity(), Vec2());
}

TEST_F(ControlsTest, ASliderFollowsTheSmallestMoveAndStopsAtItsEnds) {
    Node& node = Show(R"(
        size: [400, 60]
        Slider: {fill: fill, handle: knob}
        children: [{name: fill}, {name: knob, size: 80}])");
    std::vector<float> values;
    node.Get<Slider>()->onValueChanged.Add([&](float value) { values.push_back(value); });
    // The track runs from 340 to 740, so 440 lies at 100 / 400 = 0.25.
    Press({440, 960});
    EXPECT_EQ(node.Find("fill")->Get<RectTransform>()->Size().x, 100);
    EXPECT_EQ(node.Find("knob")->Position().x, 440);
    // The press keeps hold of the slider outside its height. 444 gives 0.26, 900 is clamped to 1,
    // and 1000 changes nothing, so it raises no event.
    for (const float x : {444, 900, 1000}) Move({x, 100});
    EXPECT_THAT(values, ElementsAre(0.25f, testing::FloatEq(0.26f), 1));
}

TEST_F(ControlsTest, AFieldEditsByCharactersAndFinishesBeforeTheButtonBesideItIsClicked) {
    Node& form = ShowCounted(R"(
        children:
          - name: field
            size: [200, 80]
            TextField: {label: label, placeholder: hint, limit: 12}
            children: [{name: label, Text: {align: left}}, {name: hint, Text: {text: Name}}]
          - {name: ok, at: bottomLeft, size: 100, Button: })");
    TextField& field = *form.GetInChildren<TextField>();
    const Text& label = *form.Find("field/label")->Get<Text>();
    field.onEndEdit.Add([&](const std::string& text) { heard.push_back(text); });
    Input& input = Use<Input>();
    Tap(MIDDLE);
    EXPECT_TRUE(input.TextEntry());
    EXPECT_FALSE(form.Find("field/hint")->Get<Text>()->IsEnabled());

    input.Compose("tie");
    // Enter pressed during composition does not end the edit, and the unfinished text shows in the
    // label but not in the field's value.
    input.PressKey(Key::Enter);
    Tick();
    EXPECT_EQ(label.GetText(), "tie");
    EXPECT_EQ(field.GetText(), "");

    // The line break is dropped. Left and Backspace remove the second character, leaving two, so
    // the limit of 12 lets in ten digits and refuses ABC.
    input.Type("铁砧\n场");
    input.PressKey(Key::Left);
    input.PressKey(Key::Backspace);
    input.Type("0123456789ABC");
    Tick();
    // The label shows only a part that fits, ending here at the caret; one more character follows
    // until Delete removes it.
    EXPECT_TRUE(label.GetText().ends_with("789")) << label.GetText();
    EXPECT_FALSE(label.Overflows());
    input.PressKey(Key::Delete);
    Tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("铁0123456789", "ok"));
    EXPECT_FALSE(input.TextEntry());

    Tap(MIDDLE);
    input.Type("x");
    input.PressKey(Key::Escape);
    Tick();
    // The list ended with ok before, so Escape also reports an end of editing, with the text from
    // before the x.
    EXPECT_EQ(heard.back(), "铁0123456789");
}

// Its interface is declared anew on each call of OnGui, so the open state and the texts live in
// fields. The Open button is handled before the early return, so the same button also closes the
// window.
class Tools : public GuiComponent {
public:
    void OnGui(Gui& gui) override {
        if (gui.Button({930, 100, 100, 100}, "Open")) isOpen = !isOpen;
        if (!isOpen) return;
        gui.BeginWindow({0, 0, 1080, 1920}, "Tools");
        gui.BeginRow({50, 300, 900, 100});
        gui.TextField(amount, {100, 50});
        if (gui.Button("确定", {100, 50})) confirmed.push_back(amount);
        gui.EndWindow();
    }

    bool isOpen = false;
    std::string amount;
    std::vector<std::string> confirmed;
};

TEST_F(ControlsTest, DeveloperWindowsTakeTapsAndTextAwayFromTheGame) {
    ShowCounted("{name: game, Button: }");
    Tools& tools = Node::Create("tools").Add<Tools>();
    Tick(2);
    // The window counts heights from the top, taps from the bottom.
    const auto tapFromTop = [this](float x, float y) {
        Tap({x, 1920 - y});
        Tick(4);
    };
    tapFromTop(980, 150);
    tapFromTop(100, 320);
    Use<Input>().Type("991");
    Use<Input>().PressKey(Key::Backspace);
    Tick(4);
    tapFromTop(200, 320);
    EXPECT_THAT(tools.confirmed, ElementsAre("99"));
    tapFromTop(980, 150);
    EXPECT_TRUE(heard.empty());
    tapFromTop(200, 320);
    EXPECT_THAT(heard, ElementsAre("game"));
}

}  // namespace
}  // namespace engine
