#pragma once

#include <string_view>

#include "config/config_tables.h"
#include "data/local_notification.h"

namespace engine {
class Node;
}

// All that the player data asks of the tables, the windows and the platform. Only the tables must be there: without the
// manager that a call is for, it does nothing.
namespace game::data {

const ConfigTables& Tables();

// Windows. One that is not open hears nothing.

bool IsViewShowing(std::string_view window);
void ShowWindow(std::string_view window);
void HideWindow(std::string_view window);
void TellGoldChanged(int legacyGold);
void TellBuffEnded(std::string_view window, std::string_view tag);
void TellBladeForged(int weaponId, int nextId);
void PointGuide(int step, engine::Node* target, std::string_view tips);

// Analytics

// An event that is only a number.
void Report(const char* eventId, int number);
// An event with the pair "value".
void ReportValue(const char* eventId, int value);
void ReportStars(int stars, std::string_view source);
// The player is back after so long that it counts as another visit.
void ReportNewVisit();

// Local notifications

void SendPush(const LocalNotification& notification);
void ClearNotify();

}  // namespace game::data
