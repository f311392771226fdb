/*
 * Enters the UI's asset and component types into a TypeRegistry, each under a string that equals
 * its class name. The class is passed as a template argument, so a new type needs its header
 * included above as well as a line in RegisterUiTypes.
 */
#include "engine/ui/ui_types.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_3d.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    // Assets are added through a call of their own, apart from the components below.
    types.AddAsset<Font>("Font");
    types.AddAsset<Sprite>("Sprite");

    // In alphabetical order, which makes a missing or doubled entry easy to spot.
    types.AddComponent<Button>("Button");
    types.AddComponent<Canvas>("Canvas");
    types.AddComponent<CanvasGroup>("CanvasGroup");
    types.AddComponent<CanvasScaler>("CanvasScaler");
    types.AddComponent<ColumnLayout>("ColumnLayout");
    types.AddComponent<GridLayout>("GridLayout");
    types.AddComponent<IgnoreLayout>("IgnoreLayout");
    types.AddComponent<Image>("Image");
    types.AddComponent<RawImage>("RawImage");
    types.AddComponent<RectMask>("RectMask");
    types.AddComponent<RectTransform>("RectTransform");
    types.AddComponent<RowLayout>("RowLayout");
    types.AddComponent<ScrollView>("ScrollView");
    types.AddComponent<SizeFitter>("SizeFitter");
    types.AddComponent<Slider>("Slider");
    types.AddComponent<Text>("Text");
    types.AddComponent<Text3D>("Text3D");
    types.AddComponent<TextField>("TextField");
}

}  // namespace engine
