#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/render/batcher.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a tree of interface nodes. It keeps its rectangle over the whole screen, and its graphics are drawn
// parents first and siblings in order. With a camera, which is orthographic and looks along +z, it stands in front of
// that camera, scaled to fill the view. Without one it is an overlay, above every camera, whose world units are screen
// pixels. Among canvases of one kind the higher sorting order is on top. A canvas under another is an ordinary node.
class Canvas : public Component, public Painter {
public:
    // Null for an overlay.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    RectTransform& GetRect() const;
    // Screen pixels to one canvas unit.
    float ScaleFactor() const;
    // Brings size and pose up to date. Every tick does this by itself.
    void FitScreen();

    // The outermost canvas that the node is on, or null.
    static Canvas* Of(const Node& node);
    // The enabled outermost canvases, from the bottom to the top.
    static std::vector<Canvas*> All();

    Camera* PaintedBy() const override { return GetCamera(); }
    int PaintOrder() const override { return _sortingOrder; }
    void Paint(Batcher& batcher) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    void LateUpdate() override { FitScreen(); }

    Handle<Camera> _camera;
    float _planeDistance = 100;
    int _sortingOrder = 0;
};

// Sizes the canvas on its node so that a layout made for the reference resolution suits any screen.
class CanvasScaler : public Component {
public:
    const Vec2& ReferenceResolution() const { return _referenceResolution; }
    // At 0 the canvas is as wide as the reference, at 1 as high. Until this is set, the canvas holds the whole
    // reference and grows along one axis.
    void SetMatchWidthOrHeight(float match);
    float MatchWidthOrHeight() const;
    float ScaleFactor() const;

    void Describe(Fields& fields) override;

private:
    static constexpr float AUTOMATIC = -1;

    Vec2 _referenceResolution{1080, 1920};
    float _match = AUTOMATIC;
};

// Fades everything on and under its node, or lets the pointer through it. Nested groups multiply.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }

    void Describe(Fields& fields) override;

private:
    float _alpha = 1;
    bool _takesPointer = true;
};

// Cuts off everything under its node at the node's rectangle, for the eye and for the pointer.
class RectMask : public Component {};

// Conversions. With no camera, a screen point and a world point are the same thing.

Vec2 WorldToScreen(const Camera* camera, const Vec3& world);
// The point that is seen at a screen point, in the rectangle's own space. Zero for one that is scaled to nothing.
Vec2 ScreenToLocal(const RectTransform& rect, const Vec2& screen, const Camera* camera);
// The same through the camera of the rectangle's canvas.
Vec2 ScreenToLocal(const RectTransform& rect, const Vec2& screen);
bool ContainsScreenPoint(const RectTransform& rect, const Vec2& screen, const Camera* camera);
// The box around the rectangle, in screen pixels.
Rect ScreenRect(const RectTransform& rect);

// Whether the player could see the node's rectangle: it is active on an enabled canvas, not faded out, not scaled
// to nothing, and neither off the screen nor wholly cut off by a mask. It may still be covered.
bool IsOnScreen(const Node& node);

}  // namespace engine
