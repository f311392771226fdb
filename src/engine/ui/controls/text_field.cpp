/*
 * Edits one line of text, held as UTF-32 so that the caret and the limit can count characters by
 * plain index; UTF-8 is used only towards the outside. Starting an edit takes the keyboard and
 * creates the caret node, and ending it undoes both. Input changes the text, the composition or
 * the caret, and Show then lays out the label afresh and places the caret by the letters of that
 * layout.
 */
#include "engine/ui/controls/text_field.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/strings.h"
#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

constexpr float CARET_WIDTH = 4;
constexpr double BLINK_SECONDS = 1;

std::u32string WithoutControlCharacters(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return !TextField::Keeps(c); });
    return characters;
}

}  // namespace

std::string TextField::GetText() const {
    return EncodeUtf8(_text);
}

void TextField::SetText(std::string_view text) {
    _text = WithoutControlCharacters(text);
    // The limit is not applied to text set in code, only to what Insert adds.
    _caret = _text.size();
    Show();
}

void TextField::BeginEdit() {
    if (_isEditing || !IsActiveAndEnabled() || !_label) return;
    Use<Pointer>().GiveKeyboard(this);
    Use<Input>().StartTextEntry(ScreenRect(_label->GetRect()));
    _isEditing = true;
    _textBeforeEdit = _text;
    _caret = _text.size();
    // Made before Show, because PlaceCaret does nothing without a mark.
    _caretMark = &Node::Create("caret", &_label->GetNode()).Add<Image>();
    _caretMark->SetColor(_label->GetColor());
    Show();
    onBeginEdit.Raise();
}

void TextField::EndEdit() {
    // Clearing the flag first makes a nested call, as through OnKeyboardLost, return at once, so
    // the end of an edit is raised once.
    if (!std::exchange(_isEditing, false)) return;
    if (auto* pointer = FindService<Pointer>()) pointer->ReleaseKeyboard(*this);
    if (auto* input = FindService<Input>()) input->StopTextEntry();
    if (_caretMark) _caretMark->GetNode().Destroy();
    _composition.clear();
    Show();
    onEndEdit.Raise(GetText());
}

// The press that starts editing leaves the caret at the end, where a player expects to go on typing.
void TextField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    if (!_isEditing) return BeginEdit();
    // The caret stays put during a composition, whose letters are in the label but not in the
    // text, so an index counted from the label would be wrong.
    if (_composition.empty()) _caret = IndexAt(event.position);
    Show();
}

void TextField::OnKeyboard(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Composition) {
        _composition = WithoutControlCharacters(event.text);
    } else if (event.kind == InputEvent::Kind::Text) {
        _composition.clear();
        Insert(event.text);
    } else if (_composition.empty()) {
        // While an input method is at work, the keys are meant for it.
        OnKey(event.key);
    }
    Show();
}

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    std::string text = GetText();
    fields("text", text);
    fields("label", _label);
    fields("placeholder", _placeholder);
    fields("limit", _characterLimit);
    fields.Require(_label, "a text field needs a label");
    // Taken back from the local copy, in case the fields have changed it.
    _text = DecodeUtf8(text);
}

void TextField::OnFocus(bool focus) {
    if (!focus) EndEdit();
}

void TextField::Update() {
    if (_caretMark) {
        // Shown for the first half of each second since the caret was placed: at 0.3 it is
        // visible, at 0.7 hidden. Placing it restarts the count, so it is visible right after each
        // key.
        _caretMark->SetEnabled(std::fmod(Time::PreciseRealNow() - _caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS / 2);
    }
}

void TextField::OnKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (_caret > 0) _text.erase(--_caret, 1);
            break;
        case Key::Delete:
            // At the end of the text this erases nothing, which is allowed for an index equal to
            // the size.
            _text.erase(_caret, 1);
            break;
        case Key::Left:
            if (_caret > 0) --_caret;
            break;
        case Key::Right:
            if (_caret < _text.size()) ++_caret;
            break;
        case Key::Home:
            _caret = 0;
            break;
        case Key::End:
            _caret = _text.size();
            break;
        case Key::Escape:
            // Restored before EndEdit, so that the event carries the old text.
            _text = _textBeforeEdit;
            [[fallthrough]];
        case Key::Enter:
        case Key::Tab:
            EndEdit();
    }
}

void TextField::Insert(std::string_view text) {
    for (const char32_t character : WithoutControlCharacters(text)) {
        // With a limit of 5 and four characters present, inserting "abc" keeps only the "a".
        if (_characterLimit > 0 && std::ssize(_text) >= _characterLimit) return;
        _text.insert(_caret++, 1, character);
    }
}

size_t TextField::IndexAt(const Vec2& screen) const {
    const float x = ScreenToLocal(_label->GetRect(), screen).x - _label->GetRect().LocalRect().x;
    // A press left of a letter's middle puts the caret before it. With an origin of 10 and an
    // advance of 8, the middle is 14, so 13 falls before the letter and 15 after it.
    const auto isBefore = [x](const TextLayout::Letter& letter) { return letter.origin.x + letter.advance / 2 < x; };
    return std::min(_firstShown + std::ranges::count_if(_label->Layout().letters, isBefore), _text.size());
}

void TextField::Show() {
    if (_placeholder) _placeholder->SetEnabled(_text.empty() && !_isEditing);
    if (!_label) return;
    _label->SetPlain(true);
    // On a single line, the extent that ShowAround compares with the label is that of the whole
    // text.
    _label->SetWraps(false);
    if (!_isEditing) return ShowAround(_text, 0);
    const size_t caret = _caret + _composition.size();
    // The composition goes into a copy, so the text itself stays unchanged until the input method
    // delivers its result.
    ShowAround(std::u32string(_text).insert(_caret, _composition), caret);
    PlaceCaret(caret - _firstShown);
}

// Shows as much as fits, from as far left as keeps the caret in view.
void TextField::ShowAround(const std::u32string& text, size_t caret) {
    // This test also sets the label, so whatever was tried last is what stays shown.
    const auto fits = [&](size_t end) {
        _label->SetText(EncodeUtf8(std::u32string_view(text).substr(_firstShown, end - _firstShown)));
        return _label->Layout().extent.x <= _label->GetRect().Size().x;
    };
    // With ten equal letters, room for four and the caret at 6, the start moves up to 2, and then
    // the end comes down from 10 to 6.
    _firstShown = 0;
    while (!fits(caret) && _firstShown < caret) ++_firstShown;
    size_t end = text.size();
    while (!fits(end) && end > caret) --end;
}

void TextField::PlaceCaret(size_t shownIndex) {
    if (!_caretMark) return;
    const TextLayout& layout = _label->Layout();
    float x = layout.letters.empty() ? layout.corner.x : layout.letters.front().origin.x;
    // Relies on the layout having one letter for each character shown.
    if (shownIndex > 0) x = layout.letters[shownIndex - 1].origin.x + layout.letters[shownIndex - 1].advance;
    RectTransform& mark = _caretMark->GetRect();
    mark.SetAnchors({}, {});
    mark.SetSizeDelta({CARET_WIDTH, layout.extent.y});
    mark.SetAnchoredPosition({x, layout.corner.y + layout.extent.y / 2});
    _caretMovedAt = Time::PreciseRealNow();
}

}  // namespace engine
