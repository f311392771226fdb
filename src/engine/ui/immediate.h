#pragma once

#include <string>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class ImmediateGui;

// The controls of the developer windows, which are described anew every tick and drawn above everything else.
// Rectangles are in screen pixels from the TOP left.
class Gui {
public:
    // True in the tick in which it is clicked.
    bool Button(const Rect& place, std::string_view label);
    // At the left of its rectangle, half way down. It may hold colour tags.
    void Label(const Rect& place, std::string_view text, float fontSize);

    // A titled panel that takes the pointer. Controls with a rectangle of their own stay above it.
    void BeginWindow(const Rect& place, std::string_view title);
    void EndWindow();

    // Inside a window: the controls that follow go left to right from the corner of `area`. A size is the least that
    // a control gets; a button grows to hold its label.
    void BeginRow(const Rect& area);
    void Label(std::string_view text);
    bool Button(std::string_view label, const Vec2& size);
    void TextField(std::string& text, const Vec2& size);

private:
    friend class ImmediateGui;

    explicit Gui(ImmediateGui& owner) : _owner(owner) {}
    void NextControl();
    std::string Identified(std::string_view label);

    ImmediateGui& _owner;
    int _controlCount = 0;
    bool _rowIsEmpty = true;
};

// A component that shows such controls while it is enabled.
class GuiComponent : public Component {
public:
    virtual void OnGui(Gui& gui) = 0;

    // Whether any of these controls lies at that screen point, and so keeps the pointer from the game.
    static bool AnyCovers(const Vec2& screen);

protected:
    void OnEnable() override;
};

}  // namespace engine
