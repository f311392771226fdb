#pragma once

#include <string>

namespace engine {

// What kind of machine the game runs on. Nothing here tells one machine from another of its kind.
struct Machine {
    std::string system;        // "Linux"
    std::string release;       // "6.1.0"
    std::string architecture;  // "x86_64"
};

Machine DescribeMachine();

}  // namespace engine
