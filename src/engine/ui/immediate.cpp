/*
 * Ties Dear ImGui to the engine's ticks, input and batched painting. Enabling a component
 * registers it with one shared service, whose input phase bakes missing letters, feeds events,
 * calls the components and closes the library's frame; painting later turns the finished draw
 * lists into batches. The controls call the library directly, so they work only inside that frame.
 * Each notes its characters first, and an unknown one drops the letter texture so that a later
 * tick bakes another. The panel rectangles of the latest frame stay behind to tell whether a point
 * is covered.
 */
#include "engine/ui/immediate.h"

#include <fmt/core.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <deque>
#include <set>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/host/input.h"
#include "engine/render/batcher.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

// In screen pixels. The library measures a font from its highest to its lowest point, which in ours is this many sizes.
constexpr float FONT_SIZE = 22;
constexpr float LINE_PER_SIZE = 1.45f;
constexpr float FONT_OVERSAMPLING = 1.5f;
// The least number of bytes that a text field has room for. A text that is already longer gets
// exactly its own length.
constexpr size_t FIELD_CAPACITY = 256;

constexpr std::pair<Key, ImGuiKey> KEYS[] = {
    {Key::Backspace, ImGuiKey_Backspace}, {Key::Delete, ImGuiKey_Delete}, {Key::Left, ImGuiKey_LeftArrow},
    {Key::Right, ImGuiKey_RightArrow},    {Key::Home, ImGuiKey_Home},     {Key::End, ImGuiKey_End},
    {Key::Enter, ImGuiKey_Enter},         {Key::Escape, ImGuiKey_Escape}, {Key::Tab, ImGuiKey_Tab}};

// Every panel is put in its place by code. One that appears must not take the focus from a field
// in which someone is typing.
constexpr ImGuiWindowFlags FIXED = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoFocusOnAppearing;

// The library counts y downwards.
Vec2 Flipped(const Vec2& point) {
    // This is its own inverse, so it serves both ways: on a screen 720 high, 700 becomes 20 and 20
    // becomes 700.
    return {point.x, Screen::Size().y - point.y};
}

ImVec2 ToImGui(const Vec2& vector) {
    return {vector.x, vector.y};
}

}  // namespace

// Runs the developer windows with Dear ImGui: feeds it the input, asks every GuiComponent for its controls at the start
// of a tick, and paints the result. It exists only once there is such a component.
class ImmediateGui : public Service, public Painter {
public:
    // The font is held by reference and has to outlive this service, since BakeFont reads its file
    // again for new characters.
    ImmediateGui() : _font(Use<GlyphCache>().GetFont()), _context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps the library from storing window positions in a file.
        io.IniFilename = nullptr;
        io.DisplaySize = ToImGui(Screen::Size());
        io.FontGlobalScale = 1 / FONT_OVERSAMPLING;
        // The engine's key codes stand in for native ones, so FeedInput can use them directly as
        // indices into KeysDown.
        for (const auto& [key, imGuiKey] : KEYS) io.KeyMap[imGuiKey] = static_cast<int>(key);
        ImGuiStyle& style = ImGui::GetStyle();
        // With no padding and no border, a button of the panel's size fills a panel of its own
        // exactly.
        style.WindowPadding = {0, 0};
        style.WindowBorderSize = 0;
        style.FrameRounding = 6;
        style.FramePadding = {8, 9};
        style.Colors[ImGuiCol_Button].w = 0.9f;
        Use<Input>();
        Use<RenderWorld>().AddPainter(this);
    }

    ~ImmediateGui() override { ImGui::DestroyContext(_context); }

    // A disabled component stays in the list and is merely skipped, so enabling it again must not
    // enter it twice, or its controls would appear twice.
    void Add(GuiComponent& component) {
        if (std::ranges::find(_components, &component, &Handle<GuiComponent>::Get) == _components.end()) {
            _components.push_back(&component);
        }
    }

    // The library wants its characters in advance, so a new one shows from the next tick on.
    void Need(std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) {
            if (character <= IM_UNICODE_CODEPOINT_MAX && _characters.insert(character).second) _letters.reset();
        }
    }

    // The library knows a window by its name: two panels with the same name in one frame would
    // become one. The caller has to close the panel with ImGui::End.
    void BeginPanel(const std::string& name, const Rect& place, ImGuiWindowFlags flags) {
        _panels.push_back(place);
        ImGui::SetNextWindowPos(ToImGui(place.Min()));
        ImGui::SetNextWindowSize(ToImGui(place.Size()));
        ImGui::Begin(name.c_str(), nullptr, FIXED | flags);
    }

    // Panels are kept as given, with y downwards, so the point is flipped instead. Labels with a
    // rectangle of their own add no panel and cover nothing.
    bool Covers(const Vec2& screen) const {
        return std::ranges::any_of(_panels, [&](const Rect& panel) { return panel.Contains(Flipped(screen)); });
    }

    int PaintOrder() const override { return OVERLAY_ORDER; }

    void Paint(Batcher& batcher) override {
        // Null until a frame has been rendered, in which case nothing is painted.
        const ImDrawData* data = ImGui::GetDrawData();
        for (int i = 0; data && i < data->CmdListsCount; ++i) PaintList(*data->CmdLists[i], batcher);
    }

private:
    void Step(Phase phase) override {
        if (phase != Phase::Input) return;
        // This has to come before NewFrame, which needs a built atlas and locks it until the frame
        // ends.
        if (!_letters) BakeFont();
        // OnGui may reset _letters during this frame, while its vertices still refer to this
        // texture.
        _paintedLetters = _letters;
        FeedInput();
        ImGui::GetIO().DeltaTime = Time::RealDelta();
        ImGui::NewFrame();
        _panels.clear();
        std::erase_if(_components, [](const auto& component) { return !component; });
        Gui gui(*this);
        // The loop runs over a copy because OnGui may enable another component, which makes Add
        // grow the list. The newcomer gets its turn in the next tick.
        for (GuiComponent* component : std::vector(_components)) {
            if (component->IsActiveAndEnabled()) Guarded("developer window", [&] { component->OnGui(gui); });
            // An exception may have left a window open.
            ImGui::ErrorCheckEndFrameRecover(nullptr);
        }
        ImGui::Render();
        FollowTextEntry();
    }

    void BakeFont() {
        // Pairs of first and last character, ended by a 0. Printable ASCII is always there; any
        // other character is a range of its own, so U+00E9 adds 0xE9 twice.
        std::vector<ImWchar> ranges{U' ', U'~'};
        for (const char32_t character : _characters) {
            if (character > U'~') ranges.insert(ranges.end(), 2, static_cast<ImWchar>(character));
        }
        ranges.push_back(0);
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        atlas.Clear();
        ImFontConfig config;
        // The bytes belong to the font. Otherwise the library would free them when the atlas is
        // cleared.
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 1;
        // The library keeps the pointer to the ranges and reads them when GetTexDataAsAlpha8
        // builds the atlas, so the vector must live until then.
        atlas.AddFontFromMemoryTTF(const_cast<uint8_t*>(_font.file.data()), static_cast<int>(_font.file.size()),
                                   FONT_SIZE * LINE_PER_SIZE * FONT_OVERSAMPLING, &config, ranges.data());
        uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
        Picture picture(width, height, PixelFormat::Alpha);
        // The atlas owns these pixels and frees them at the next Clear, so the texture needs a
        // copy.
        std::copy_n(pixels, picture.pixels.size(), picture.pixels.begin());
        _letters = std::make_shared<Texture>(std::move(picture), Sampling{.mipmaps = true});
    }

    // The library samples buttons and keys once a frame, so each change gets a tick of its own.
    void FeedInput() {
        ImGuiIO& io = ImGui::GetIO();
        _waiting.insert(_waiting.end(), Use<Input>().Events().begin(), Use<Input>().Events().end());
        // A key is held for one tick, and letting it go counts as a change too. Two presses of the
        // same key thus take three ticks: down, up, down. Without the gap the library would see
        // one long press.
        bool changed = std::ranges::count(io.KeysDown, true) > 0;
        std::ranges::fill(io.KeysDown, false);
        // Takes events up to and including the first change and leaves the rest for later ticks.
        // Of a move, a press and a release, the first two go now and the release in the next tick.
        for (; !changed && !_waiting.empty(); _waiting.pop_front()) changed = Feed(_waiting.front(), io);
    }

    // Whether it needs the rest of the tick for itself.
    bool Feed(const InputEvent& event, ImGuiIO& io) {
        using Kind = InputEvent::Kind;
        const bool isCancel = event.kind == Kind::PointerCancel;
        // The library reads -FLT_MAX as having no pointer, so the release that a cancel brings
        // lands on no button and clicks nothing.
        io.MousePos = isCancel ? ImVec2(-FLT_MAX, -FLT_MAX) : ToImGui(Flipped(event.position));
        if (event.kind == Kind::PointerDown || event.kind == Kind::PointerUp || isCancel) {
            io.MouseDown[0] = event.kind == Kind::PointerDown;
        } else if (event.kind == Kind::Key) {
            io.KeysDown[static_cast<int>(event.key)] = true;
        } else if (event.kind == Kind::Text) {
            io.AddInputCharactersUTF8(event.text.c_str());
        } else {
            return false;
        }
        return true;
    }

    void FollowTextEntry() {
        const bool isTyping = ImGui::GetIO().WantTextInput;
        // Text entry starts or stops only when the library's wish differs from that of the tick
        // before.
        if (std::exchange(_isTyping, isTyping) == isTyping) return;
        const Vec2 pointer = Use<Input>().PointerPosition();
        isTyping ? Use<Input>().StartTextEntry({pointer.x, pointer.y, FONT_SIZE, FONT_SIZE})
                 : Use<Input>().StopTextEntry();
    }

    void PaintList(const ImDrawList& list, Batcher& batcher) const {
        std::vector<Vertex2D> vertices;
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            vertices.push_back({Flipped({vertex.pos.x, vertex.pos.y}), {vertex.uv.x, vertex.uv.y}, vertex.col});
        }
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const ImDrawIdx* first = list.IdxBuffer.Data + command.IdxOffset;
            const ImVec4& clip = command.ClipRect;
            // The library gives two corners with y downwards, so the lower edge, clip.w, becomes
            // the bottom. On a screen 720 high, {10, 20, 110, 60} becomes {10, 660, 100, 40}.
            batcher.SetClip(Rect{clip.x, Screen::Size().y - clip.w, clip.z - clip.x, clip.w - clip.y});
            // Indices count from the first vertex of the list, so each command passes all the
            // vertices with its own slice of indices. This holds as long as the library is not
            // told that the renderer supports vertex offsets.
            batcher.Add(vertices, std::vector<uint32_t>(first, first + command.ElemCount), _paintedLetters);
        }
    }

    const Font& _font;
    ImGuiContext* _context;
    // Handles turn null when their component is destroyed; Step then drops them.
    std::vector<Handle<GuiComponent>> _components;
    std::vector<Rect> _panels;
    std::deque<InputEvent> _waiting;
    bool _isTyping = false;
    std::set<char32_t> _characters;
    // Null when it lacks a character. The frame that is on the screen keeps the one that it was made with.
    std::shared_ptr<Texture> _letters;
    std::shared_ptr<Texture> _paintedLetters;
};

bool Gui::Button(const Rect& place, std::string_view label) {
    _owner.Need(label);
    // The place is part of the name so that equal labels in different places stay separate
    // windows. A button that moves or changes its label while pressed is a new one to the library.
    _owner.BeginPanel(fmt::format("{} {} {}", label, place.x, place.y), place,
                      ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground);
    // A long label takes a line for each word.
    const bool isLong = ImGui::CalcTextSize(label.data(), label.data() + label.size()).x > place.width;
    const bool clicked = ImGui::Button(ReplaceAll(label, " ", isLong ? "\n" : " ").c_str(), ToImGui(place.Size()));
    ImGui::End();
    return clicked;
}

void Gui::Label(const Rect& place, std::string_view text, float fontSize) {
    _owner.Need(text);
    const StyledText styled = StyledText::FromTagged(text);
    const float height = fontSize * LINE_PER_SIZE;
    // AddText wants the top left corner, so the pen starts half a line above the middle: at size
    // 20 the line is 29 high and begins 14.5 above it.
    ImVec2 pen(place.x, place.Center().y - height / 2);
    for (size_t i = 0; i < styled.characters.size(); ++i) {
        const std::string character = EncodeUtf8(styled.characters.substr(i, 1));
        const uint32_t color = styled.colors[i].value_or(WHITE).Packed();
        ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), height, pen, color, character.c_str());
        // Characters are drawn one by one, each in its own colour, and spaced by the engine's
        // advances instead of the library's.
        pen.x += Use<GlyphCache>().Advance(styled.characters[i]) * fontSize;
    }
}

void Gui::BeginWindow(const Rect& place, std::string_view title) {
    _owner.Need(title);
    // A click must not raise the window over the buttons that have panels of their own.
    _owner.BeginPanel(std::string(title), place, ImGuiWindowFlags_NoBringToFrontOnFocus);
    // Numbering restarts with each window, so the same calls in the same order get the same ids
    // every tick. A control that comes or goes shifts the numbers after it.
    _controlCount = 0;
}

void Gui::EndWindow() {
    ImGui::End();
}

void Gui::BeginRow(const Rect& area) {
    // Counted from the window's corner, title bar included. The size of the area has no effect.
    ImGui::SetCursorPos(ToImGui(area.Min()));
    _rowIsEmpty = true;
}

void Gui::Label(std::string_view text) {
    NextControl();
    _owner.Need(text);
    // Lowers the text to the line on which the labels of framed controls in the row stand.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool Gui::Button(std::string_view label, const Vec2& size) {
    NextControl();
    const std::string name = Identified(label);
    // The last argument leaves the hidden id out of the measure. A label 60 wide needs 60 + 2 * 8
    // = 76, even if 40 was asked for.
    const float needed = ImGui::CalcTextSize(name.c_str(), nullptr, true).x + 2 * ImGui::GetStyle().FramePadding.x;
    return ImGui::Button(name.c_str(), {std::max(size.x, needed), size.y});
}

void Gui::TextField(std::string& text, const Vec2& size) {
    NextControl();
    _owner.Need(text);
    const float needed = ImGui::CalcTextSize(text.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
    std::string buffer = text;
    buffer.resize(std::max(FIELD_CAPACITY, text.size()));
    ImGui::SetNextItemWidth(std::max(size.x, needed));
    // The extra byte is the string's own terminator, so all of size() can hold text. Assigning
    // from c_str() stops at the first zero and drops the unused rest.
    if (ImGui::InputText(Identified("").c_str(), buffer.data(), buffer.size() + 1)) text = buffer.c_str();
}

void Gui::NextControl() {
    // The first control stays where BeginRow put the cursor; later ones join its line.
    if (!std::exchange(_rowIsEmpty, false)) ImGui::SameLine();
}

// The library tells controls apart by their labels, and hides what follows "##".
std::string Gui::Identified(std::string_view label) {
    _owner.Need(label);
    return fmt::format("{}##{}", label, ++_controlCount);
}

bool GuiComponent::AnyCovers(const Vec2& screen) {
    // Only looks the service up, so that asking does not create it. Without one nothing is
    // covered.
    const auto* gui = FindService<ImmediateGui>();
    return gui && gui->Covers(screen);
}

void GuiComponent::OnEnable() {
    Use<ImmediateGui>().Add(*this);
}

}  // namespace engine
