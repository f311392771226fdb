#pragma once

#include <cstdint>
#include <functional>

namespace sdk {

// Every rewarded video uses Pos0. The interstitial after an arena match uses Pos1, and the one after a chapter Pos2.
enum class AdsPosType { None = -1, Pos0, Pos1, Pos2, Pos3, Pos4, Max };

enum class AdsType : uint8_t { None, FullScreen, Reward, Max };

enum class AdsPlayResult { IdError, NotInitialized, Show, Click, Close, Complete, Error, Skip, Reward, AllDone };

enum class AdsLoadResult { Success, Failed };

using ShowAdCallback = std::function<void(AdsPosType pos, AdsPlayResult adsResult)>;

constexpr bool IsFailure(AdsPlayResult result) {
    return result == AdsPlayResult::IdError || result == AdsPlayResult::NotInitialized ||
           result == AdsPlayResult::Error;
}

// The names that analytics knows them by.
const char* NameOf(AdsPosType pos);
const char* NameOf(AdsType type);
const char* NameOf(AdsPlayResult result);

}  // namespace sdk
