/*
 * Builds tweens that move, scale and turn a node, each as a getter and a setter handed to
 * TweenValue with the node as owner. The getter runs when the tween's turn comes, not when it is
 * made, so a late step of a sequence starts from where the node is by then.
 */
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// The lambdas here may hold the node by reference, because it owns their tween.
namespace engine {
namespace {

Tween TweenLocalAxis(Node& node, int axis, float to, float seconds) {
    const auto get = [&node, axis] { return node.LocalPosition()[axis]; };
    const auto set = [&node, axis](float value) {
        // Read afresh at each write, so that an X and a Y tween can run on one node at once
        // without undoing each other.
        Vec3 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return TweenValue(node, get, set, to, seconds);
}

}  // namespace

Tween TweenPosition(Node& node, const Vec3& to, float seconds) {
    return TweenValue(
        node, [&node] { return node.Position(); }, [&node](const Vec3& p) { node.SetPosition(p); }, to, seconds);
}

Tween TweenLocalPosition(Node& node, const Vec3& to, float seconds) {
    const auto set = [&node](const Vec3& position) { node.SetLocalPosition(position); };
    return TweenValue(
        node, [&node] { return node.LocalPosition(); }, set, to, seconds);
}

Tween TweenLocalX(Node& node, float to, float seconds) {
    return TweenLocalAxis(node, 0, to, seconds);
}

Tween TweenLocalY(Node& node, float to, float seconds) {
    return TweenLocalAxis(node, 1, to, seconds);
}

Tween TweenScale(Node& node, const Vec3& to, float seconds) {
    return TweenValue(
        node, [&node] { return node.LocalScale(); }, [&node](const Vec3& s) { node.SetLocalScale(s); }, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) {
    return TweenScale(node, Vec3(to), seconds);
}

Tween TweenLocalRotation(Node& node, const Vec3& eulerDegrees, float seconds) {
    const auto nearestStart = [&node, eulerDegrees] {
        Vec3 angles = node.LocalEulerAngles();
        // Shifts the start by whole turns and leaves the target alone, so the motion ends on
        // exactly the angles asked for. From 350 to 10 the difference is 20, so the start becomes
        // -10 and the angle covers 20 degrees, not 340.
        for (int i = 0; i < 3; ++i) angles[i] = eulerDegrees[i] - DeltaAngle(angles[i], eulerDegrees[i]);
        return angles;
    };
    const auto set = [&node](const Vec3& angles) { node.SetLocalEulerAngles(angles); };
    return TweenValue(node, nearestStart, set, eulerDegrees, seconds);
}

}  // namespace engine
