#pragma once

#include "engine/scene/engine.h"

namespace framework {
class AudioManager;
class DeviceManager;
class EffectManager;
class SceneManager;
class UIManager;
class WebRequestManager;
}  // namespace framework

namespace sdk {
class SDKManager;
}

namespace game {

class ABTestManager;
class AIManager;
class BattleAIManager;
class BattleManager;
class ConfigManager;
class DuckMasterManager;
class GameDataManager;
class MapObjectManager;
class MatchManager;

// Where Global finds the sixteen managers, in the order they are made. The start-up routine fills it in, and so does
// a test that runs only some of them. Everyone else goes through Global.
struct Managers : engine::Service {
    engine::Handle<framework::UIManager> ui;
    engine::Handle<MatchManager> match;
    engine::Handle<MapObjectManager> mapObjects;
    engine::Handle<ConfigManager> config;
    engine::Handle<AIManager> ai;
    engine::Handle<GameDataManager> gameData;
    engine::Handle<framework::EffectManager> effects;
    engine::Handle<sdk::SDKManager> sdk;
    engine::Handle<framework::DeviceManager> device;
    engine::Handle<framework::WebRequestManager> webRequests;
    engine::Handle<framework::AudioManager> audio;
    engine::Handle<ABTestManager> abTests;
    engine::Handle<DuckMasterManager> duckMaster;
    engine::Handle<BattleManager> battle;
    engine::Handle<framework::SceneManager> scenes;
    engine::Handle<BattleAIManager> battleAI;
};

}  // namespace game
