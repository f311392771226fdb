#pragma once

#include "engine/base/maths.h"
#include "framework/util.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace framework {

// Ways of putting a node back where it started. Each does nothing for null.
struct TransformEx {
    // Moves it to its parent's origin, unturned, and then makes it a root.
    static void Reset(NodeRef tran, bool worldPositionStay = true);
    // At its parent's origin, unturned and unscaled.
    static void ResetTranform(NodeRef tran);
    static void ResetRotation(NodeRef tran);
};

// Changes of one value among several. Each does nothing for null.
struct Extension {
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static engine::Color SetAlpha(const engine::Color& color, float alpha) { return color.WithAlpha(alpha); }

    // At the world's origin, unturned and unscaled; a rectangle goes to its parent's origin instead.
    static void Identity(engine::Node* object);
    static void Identity(engine::RectTransform* rect);

    static void SetLocalPositionX(NodeRef tran, float x);
    static void SetAnchoredPositionX(engine::RectTransform* rect, float x);
    static void SetAnchoredPositionY(engine::RectTransform* rect, float y);

    // `rect` is a piece of ground as least x, greatest x, greatest z, least z. Its edges count.
    static bool Contains(const engine::Vec4& rect, const engine::Vec3& pos) {
        return rect.x <= pos.x && pos.x <= rect.y && rect.w <= pos.z && pos.z <= rect.z;
    }

    // Turns `origin` round `point` about the vertical axis, seen from the front: only x changes.
    static engine::Vec2 V2RotateAround(const engine::Vec2& origin, const engine::Vec2& point, float angle);

    template <class T>
    static T* GetOrAddComponent(NodeRef go) {
        return Util::GetOrAddComponent<T>(go);
    }

    // It goes at the end of the tick.
    template <class T>
    static void RemoveComponent(NodeRef obj) {
        if (T* component = Util::GetComponent<T>(obj)) component->Destroy();
    }
};

}  // namespace framework
