#include "core/global.h"
#include "drive/verbs/verbs.h"
#include "platform/sdk_manager.h"
#include "platform/vendors/ad_card.h"

// The verb that deals with the card which stands in for an advertisement.
namespace drive {

namespace {

constexpr float PATIENCE_SECONDS = 10;
// The window hears the result a tenth of a second and a few ticks after the card has gone.
constexpr float RESULT_SECONDS = 0.2f;

void AwaitVideo(Driver& driver) {
    const auto isReady = [] { return game::Global::SDKManager()->IsRewardAdLoaded(sdk::AdsPosType::Pos0); };
    if (!driver.WaitFor(isReady, PATIENCE_SECONDS)) throw StepError("no video is ready, and none loads in a pause");
}

void LeaveCard(Driver& driver, std::string_view button) {
    const std::string path = fmt::format("{}/{}", sdk::AdCard::ASSET, button);
    driver.Until(path, PATIENCE_SECONDS);
    driver.Tap(path);
    driver.Wait(RESULT_SECONDS);
}

void Video(Driver& driver, Arguments& arguments) {
    const std::string action = arguments.Word();
    if (action == "ready") return AwaitVideo(driver);
    if (action == "watch") return LeaveCard(driver, "btn_done");
    if (action == "close") return LeaveCard(driver, "btn_close");
    throw StepError(fmt::format("'{}' is not ready, watch or close", action));
}

}  // namespace

void AddVideoVerbs(Verbs& verbs) {
    verbs.push_back({"video ready|watch|close", Video});
}

}  // namespace drive
