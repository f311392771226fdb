#pragma once

#include "engine/net/network.h"

namespace framework {

// Lets the game tell a player who is offline from one whose server is.
class NetworkCheckManager {
public:
    static bool CheckNetwork() { return engine::Use<engine::Network>().IsReachable(); }
};

}  // namespace framework
