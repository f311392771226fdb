#pragma once

#include <string>

#include "core/windows/model_preview.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace framework {
class UI3DEffect;
}

namespace game {

struct PlayerConfigItem;
struct WeaponConfigItem;

// What one entry of the list of characters or blades looks like at the moment.
struct CellLook {
    // What stands under the model.
    enum class Footer { Locked, Buy, Activity, State };

    // The number in the corner. The places for gifts count up from below 0, and have a ground of their own.
    int index = 0;
    // At most one of the two. Without either the cell shows a question mark, and cannot be selected.
    const PlayerConfigItem* character = nullptr;
    const WeaponConfigItem* blade = nullptr;
    bool isGreyed = false;
    bool isInUse = false;

    Footer footer = Footer::Locked;
    // The footer's words.
    std::string text;
    // These two are for the buy button. One that lacks gold turns grey, and still takes the tap if it can buy.
    bool canBuy = false;
    bool lacksGold = false;
};

// One cell of that list. The list lends it to one entry after another.
class CollectionCell : public engine::Component {
public:
    // Replaces the listeners of the entry before.
    void Listen(engine::Action onModelClicked, engine::Action onBuyClicked);
    // Loads a model only when it is another than the one on show.
    void Draw(const CellLook& look, bool isSelected);
    // For a cell that has left the view.
    void Release();

    engine::Node* BuyButton() const { return _btnBuy; }

private:
    void Awake() override;

    void DrawModel(const CellLook& look);
    OnPreviewLoaded ShowAt(const engine::Vec3& position);
    void DrawFooter(const CellLook& look);

    engine::Handle<framework::UI3DEffect> _objModel;
    engine::Handle<engine::Node> _btnPanel;
    engine::Handle<engine::Node> _btnBuy;
    // Rises whenever the cell lets go of a model, so that one which was still loading is known when it arrives.
    int _showing = 0;
    const PlayerConfigItem* _character = nullptr;
    const WeaponConfigItem* _blade = nullptr;
};

}  // namespace game
