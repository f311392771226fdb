#pragma once

#include <string>

#include "core/game_text.h"
#include "framework/windows/ui_base_window.h"

namespace engine {
class ScrollView;
}

namespace framework {
class ScrollViewHelper;
}  // namespace framework

namespace game {

class CarouselWindow;

// A card of a CarouselWindow: a picture, which may be grey or carry a lock.
class CarouselCard : public engine::Component {
public:
    void Init(int index, CarouselWindow& window);
    void OnCenterEnter();

protected:
    // Shows the table's row at that place.
    virtual void ShowRow(int index) = 0;
    void ShowPicture(const std::string& path, bool isGrey, bool isLocked);

private:
    int _index = 0;
    engine::Handle<CarouselWindow> _window;
};

// A window in which the player swipes through the rows of a table, one card for each, and reads about the one in the
// middle.
class CarouselWindow : public framework::UIBaseWindow {
public:
    // The card at `index` has come to the middle.
    virtual void InitData(int index) = 0;

protected:
    static constexpr int NO_CARD = -1;

    // The last `teasers` cards show at the end of the row and never reach the middle.
    template <class Card>
    void InitCards(int count, int teasers) {
        InitCards(&engine::MakeComponent<Card>, count, teasers);
    }

    // Puts the card almost in the middle, and lets it glide the rest of the way.
    void FocusCard(int index);
    // In canvas units a second.
    float ScrollSpeed() const;
    // Hides the window at that path with a click.
    static void Close(std::string_view window);
    static GameText TitleOf(int textId) { return {textId, "title  not ready yet"}; }

    int _curIndex = NO_CARD;

private:
    void InitCards(engine::ComponentFactory makeCard, int count, int teasers);

    engine::Handle<framework::ScrollViewHelper> _carousel;
    engine::Handle<engine::ScrollView> _scrollView;
};

}  // namespace game
