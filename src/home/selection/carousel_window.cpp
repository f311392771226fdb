#include "home/selection/carousel_window.h"

#include "config/constants/define_audio_name.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/scroll_view_helper.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr float GLIDE_DISTANCE = 100;
constexpr float GLIDE_SPEED = 100;

}  // namespace

void CarouselCard::Init(int index, CarouselWindow& window) {
    _index = index;
    _window = &window;
    ShowRow(index);
}

void CarouselCard::OnCenterEnter() {
    if (_window) _window->InitData(_index);
    Global::PlayAudio(DefineAudioName::SLIDE);
}

void CarouselCard::ShowPicture(const std::string& path, bool isGrey, bool isLocked) {
    auto* battleImage = Util::FindChild<RawImage>(this, "BattleImage");
    Util::SetTexture(battleImage, path);
    Util::SetGrey(battleImage, isGrey);
    Util::SetActive(Util::FindChild(this, "Lock"), isLocked);
}

void CarouselWindow::InitCards(ComponentFactory makeCard, int count, int teasers) {
    _carousel = Util::GetComponentInChild<ScrollViewHelper>(this);
    _scrollView = Util::GetComponent<ScrollView>(_carousel);
    if (!_carousel) return;
    int index = 0;
    for (ScrollViewCell* cell : _carousel->InitContent(count, teasers)) {
        auto& card = static_cast<CarouselCard&>(cell->GetNode().Add(makeCard));
        card.Init(index++, *this);
        cell->OnCenterEnter.Add(Bind(&card, &CarouselCard::OnCenterEnter));
    }
}

void CarouselWindow::FocusCard(int index) {
    RectTransform* content = _carousel ? _carousel->ContentRT() : nullptr;
    if (!content || !_scrollView) return;
    const float centred = -(_carousel->space + _carousel->cellSize.x) * static_cast<float>(index);
    content->SetAnchoredPosition({centred + GLIDE_DISTANCE, content->AnchoredPosition().y});
    // The first card is beyond the end of the row there, and springs back by itself.
    if (index != 0) _scrollView->SetVelocity({-GLIDE_SPEED, 0});
    // The card in the middle writes the window's texts. Now, and not in the next update, which comes after the first
    // picture when the window opens late in a tick.
    _carousel->FollowCells();
}

float CarouselWindow::ScrollSpeed() const {
    return _scrollView ? std::abs(_scrollView->Velocity().x) : 0;
}

void CarouselWindow::Close(std::string_view window) {
    Windows::Hide(window);
    Global::PlayAudio(DefineAudioName::UI_CLICK);
}

}  // namespace game
