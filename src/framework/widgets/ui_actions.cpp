/*
 * Small looping effects for a node: a steady turn, a pulse in scale and a blink in alpha. The turn
 * advances in Update, while the pulse is a tween that starts and ends with the component's
 * enabling. The blink runs only after a call to DoFade, and holds its sequence so that it can be
 * stopped.
 */
#include "framework/widgets/ui_actions.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"

namespace framework {

using namespace engine;

void UIRotateAction::Update() {
    GetNode().RotateLocal({0, 0, angle});
}

void UIRotateAction::Describe(Fields& fields) {
    fields("angle", angle);
}

void UIScaleAction::OnEnable() {
    // Each pulse starts from the same scale, whatever the node had before.
    GetNode().SetLocalScale(startScale);
    TweenScale(GetNode(), endScale, time).Yoyo();
}

void UIScaleAction::OnDisable() {
    GetNode().SetLocalScale(startScale);
    KillTweens(GetNode());
}

void UIScaleAction::Describe(Fields& fields) {
    fields("startScale", startScale);
    fields("endScale", endScale);
    fields("time", time);
}

void UIFade::DoFade() {
    // Otherwise a second call would leave two sequences writing the same alpha.
    _sequence.Kill();
    if (!_img) _img = GetNode().Get<Image>();
    if (!_img) return;
    // Four parts of equal length make one blink, so 0.5 gives a cycle of 2 seconds.
    _sequence = Sequence(*this).Append(FadeTo(ToValue)).Wait(Frequency).Append(FadeTo(1)).Wait(Frequency).Loop();
}

Tween UIFade::FadeTo(float alpha) {
    return TweenValue(
        *this, [this] { return _img->Alpha(); }, [this](float value) { _img->SetAlpha(value); }, alpha, Frequency);
}

void UIFade::StopFade() {
    _sequence.Kill();
    if (_img) _img->SetColor(WHITE);
}

void UIFade::Describe(Fields& fields) {
    fields("image", _img);
    fields("toValue", ToValue);
    fields("frequency", Frequency);
}

}  // namespace framework
