/*
 * Resolves slash-separated paths against the running scene and describes what a player could see
 * or press there. FindAll walks the tree one step at a time, and Require, FindVisible and
 * WhyNotVisible build on its result. The control and look listings filter the same depth-first
 * walk through the visibility and cover tests. Nothing is remembered between calls, so an answer
 * reflects the scene at that moment and its pointers last only as long as the nodes.
 */
#include "drive/paths.h"

#include <algorithm>

#include "drive/driver.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "framework/widgets/guide.h"

namespace drive {

using namespace engine;

namespace {

using Nodes = std::vector<Node*>;

void AddTree(Node& node, Nodes& all) {
    all.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) AddTree(node.Child(i), all);
}

Nodes WithDescendants(const Nodes& roots) {
    Nodes all;
    for (Node* root : roots) AddTree(*root, all);
    return all;
}

Nodes ChildrenOf(const Nodes& parents) {
    Nodes children;
    for (const Node* parent : parents) std::ranges::copy(parent->Children(), std::back_inserter(children));
    return children;
}

// Without an index, inactive nodes stay in; with one, only active nodes are counted, across all
// candidates and not per parent.
Nodes Named(Nodes nodes, std::string_view step) {
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    const std::string_view name = step.substr(0, bracket);
    std::erase_if(nodes, [name](const Node* node) { return node->Name() != name; });
    if (bracket == std::string_view::npos) return nodes;

    std::erase_if(nodes, [](const Node* node) { return !node->IsActiveInHierarchy(); });
    // For "cell[2]" the bracket is at 4 and the size is 7, so one character, "2", is parsed.
    // Anything unparsable becomes -1 and, like an index past the end, matches nothing.
    const int index = ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
    return index >= 0 && index < std::ssize(nodes) ? Nodes{nodes[index]} : Nodes();
}

// The step of a path that leads to this node from its parent.
std::string StepTo(const Node& node) {
    if (!node.Parent()) return node.Name();
    Nodes namesakes = Named(node.Parent()->Children(), node.Name());
    // Named keeps inactive nodes when no index is given, so they go here to make the count agree
    // with the one Named uses to read "[n]" back.
    std::erase_if(namesakes, [](const Node* other) { return !other->IsActiveInHierarchy(); });
    if (namesakes.size() < 2) return node.Name();
    return fmt::format("{}[{}]", node.Name(), std::ranges::find(namesakes, &node) - namesakes.begin());
}

// Windows are named after their assets, which all start like this, so what lies above one can be left out.
std::string ShortPath(const Node& node) {
    // The climb stops at the nearest such name, so root/ui_shop/list/cell becomes
    // ui_shop/list/cell.
    const bool isStart = !node.Parent() || node.Name().starts_with("ui_");
    return isStart ? node.Name() : ShortPath(*node.Parent()) + "/" + StepTo(node);
}

const Text* VisibleText(const Node& node) {
    const auto* text = node.Get<Text>();
    return text && text->IsEnabled() && IsVisible(node) ? text : nullptr;
}

std::string Quoted(const Text& text) {
    return fmt::format(" \"{}\"", ReplaceAll(text.ShownText(), "\n", "\\n"));
}

Nodes NodesFrom(const Node* root) {
    Nodes nodes = WithDescendants(Use<Scene>().Roots());
    if (root) std::erase_if(nodes, [root](const Node* node) { return !node->IsUnder(*root); });
    return nodes;
}

std::string Spell(const Vec3& vector) {
    return fmt::format("({:.6g} {:.6g} {:.6g})", vector.x, vector.y, vector.z);
}

}  // namespace

Nodes FindAll(std::string_view path) {
    Nodes candidates = NodesFrom(nullptr);
    Nodes found;
    // The candidates are what the next step may match, and found is what the last named step
    // matched. Since "**" only widens the candidates, it adds nothing at the end of a path.
    for (const std::string_view step : Split(path, '/')) {
        if (step == "**") {
            candidates = WithDescendants(candidates);
        } else {
            found = Named(std::move(candidates), step);
            candidates = ChildrenOf(found);
        }
    }
    return found;
}

Node& Require(std::string_view path) {
    const Nodes found = FindAll(path);
    if (found.empty()) throw StepError(fmt::format("{}: {}", path, WhyNotVisible(path)));
    return *found.front();
}

bool IsVisible(const Node& node) {
    return node.IsActiveInHierarchy() && (!node.Get<RectTransform>() || IsOnScreen(node));
}

Node* FindVisible(std::string_view path) {
    const Nodes found = FindAll(path);
    const auto visible = std::ranges::find_if(found, [](const Node* node) { return IsVisible(*node); });
    return visible == found.end() ? nullptr : *visible;
}

std::string WhyNotVisible(std::string_view path) {
    const Nodes found = FindAll(path);
    if (found.empty()) {
        const size_t slash = path.rfind('/');
        if (slash == std::string_view::npos) return fmt::format("nothing is named {}", path);
        const std::string_view above = path.substr(0, slash);
        // Goes up until the part above exists, so the message names the first missing step: for
        // "ui_shop/list/cell" without a list it is "ui_shop has no list".
        if (FindAll(above).empty()) return WhyNotVisible(above);
        return fmt::format("{} has no {}", above, path.substr(slash + 1));
    }
    for (const Node* node = found.front(); node; node = node->Parent()) {
        if (!node->IsActiveSelf()) return fmt::format("{} is inactive", node->Name());
    }
    // Reached when the first match and its ancestors are all active. Visibility itself is not
    // tested here, so the answer fits only once a visible match has been ruled out.
    return "it is faded out, shrunk to nothing, masked or off the screen";
}

Vec2 CenterOf(const Node& node) {
    if (const auto* rect = node.Get<RectTransform>()) return ScreenRect(*rect).Center();
    return WorldToScreen(Camera::Main(), node.Position());
}

const Node* CoverOf(const Node& node) {
    const std::vector<Node*> elements = Pointer::ElementsAt(CenterOf(node));
    const Node* top = elements.empty() ? nullptr : elements.front();
    // The tutorial's mask passes a tap on to its target.
    const auto* mask = top ? top->GetInParents<framework::EventPermeate>() : nullptr;
    if (mask && std::ranges::count(elements, mask->target.Get()) > 0) top = mask->target;
    // A label on its own button, or a panel around the node, is no cover. With no element at the
    // centre the result is null too, so null alone does not prove that a press lands.
    return !top || top->IsUnder(node) || node.IsUnder(*top) ? nullptr : top;
}

std::optional<std::string> TextOf(const Node& node) {
    for (const Text* text : node.GetAllInChildren<Text>()) {
        if (VisibleText(text->GetNode())) return text->ShownText();
    }
    return std::nullopt;
}

namespace {

bool IsReachable(const Node& node) {
    const auto* control = node.Get<Control>();
    // A control's own state decides even if the node also has a click handler; without a control,
    // the handler is enough.
    const bool isOperable = control ? control->IsInteractable() : node.Get<ClickHandler>() != nullptr;
    return isOperable && IsVisible(node) && !CoverOf(node);
}

}  // namespace

Nodes ListReachable() {
    Nodes reachable = NodesFrom(nullptr);
    std::erase_if(reachable, [](const Node* node) { return !IsReachable(*node); });
    return reachable;
}

bool AnyReachable() {
    return std::ranges::any_of(NodesFrom(nullptr), [](const Node* node) { return IsReachable(*node); });
}

std::vector<std::string> ListControls(const Node* root) {
    std::vector<std::string> lines;
    for (const Node* node : NodesFrom(root)) {
        const Text* text = VisibleText(*node);
        const auto* control = node->Get<Control>();
        // Draggable nodes count here, though IsReachable leaves out those that can only be
        // dragged.
        const bool isOperable = control || node->Get<ClickHandler>() || node->Get<DragHandler>();
        if (!text && !(isOperable && IsVisible(*node))) continue;

        std::string line = ShortPath(*node) + (text ? Quoted(*text) : "");
        if (isOperable) line += CoverOf(*node) ? " [covered]" : " [control]";
        if (control && !control->IsInteractable()) line += " [disabled]";
        if (text && text->Overflows()) line += " [overflows]";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> ListLooks() {
    std::vector<std::string> lines;
    for (const Node* node : NodesFrom(nullptr)) {
        if (!node->Get<RectTransform>() || !IsVisible(*node)) continue;
        std::string line = ShortPath(*node);
        if (const auto* image = node->Get<Image>(); image && image->IsEnabled()) {
            // The address stands for the picture, so lines can be compared within one run but not
            // between runs.
            line += fmt::format(" {}", static_cast<const void*>(image->GetSprite().get()));
        }
        if (const Text* text = VisibleText(*node); text && !CoverOf(*node)) line += Quoted(*text);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Hides nothing: inactive nodes are marked, and text is given even where it is disabled or out of
// sight.
std::vector<std::string> ListNodes(const Node* root) {
    std::vector<std::string> lines;
    for (const Node* node : NodesFrom(root)) {
        const auto* text = node->Get<Text>();
        lines.push_back(fmt::format("{} at {} turned {} scaled {}{}{}", node->Path(), Spell(node->LocalPosition()),
                                    Spell(node->LocalEulerAngles()), Spell(node->LocalScale()),
                                    text ? Quoted(*text) : "", node->IsActiveSelf() ? "" : " [inactive]"));
    }
    return lines;
}

}  // namespace drive
