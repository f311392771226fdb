#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/button.h"

namespace engine {

class Graphic;
class Image;
class Text;
enum class Key;

// One line that the player types, also through an input method. A press on it starts editing; the return key, a press
// elsewhere, the loss of focus or being disabled ends it, and escape ends it with the text that it started with.
class TextField : public Control, public PressHandler, public KeyboardHandler {
public:
    Event<> onBeginEdit;
    Event<const std::string&> onEndEdit;

    std::string GetText() const;
    // Raises nothing.
    void SetText(std::string_view text);
    // In characters; 0 is no limit.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    // Whether the field keeps a character that is typed or set. Control characters are dropped.
    static bool Keeps(char32_t character) { return character >= U' ' && (character < U'\x7F' || character >= U'\xA0'); }

    bool IsEditing() const { return _isEditing; }
    void BeginEdit();
    void EndEdit();

    void OnPointerDown(const PointerEvent& event) override;
    void OnKeyboard(const InputEvent& event) override;
    void OnKeyboardLost() override { EndEdit(); }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnFocus(bool focus) override;
    void Update() override;

    void OnKey(Key key);
    void Insert(std::string_view text);
    size_t IndexAt(const Vec2& screen) const;
    void Show();
    void ShowAround(const std::u32string& text, size_t caret);
    void PlaceCaret(size_t shownIndex);

    Handle<Text> _label;
    Handle<Graphic> _placeholder;
    Handle<Image> _caretMark;
    int _characterLimit = 0;

    std::u32string _text;
    std::u32string _textBeforeEdit;
    // What the input method is still putting together. It is shown at the caret.
    std::u32string _composition;
    size_t _caret = 0;
    // Of a text too long for the label: how many characters are hidden on the left.
    size_t _firstShown = 0;
    double _caretMovedAt = 0;
    bool _isEditing = false;
};

}  // namespace engine
