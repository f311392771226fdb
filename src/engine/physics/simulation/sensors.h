#pragma once

#include "engine/physics/simulation/actor.h"

namespace engine {

class ContactList;
class LayerRules;

// Adds a contact for everything that a sensor has met on its way from the last step's pose to this one.
void SweepSensors(const Actors& actors, const LayerRules& rules, ContactList& contacts);

}  // namespace engine
