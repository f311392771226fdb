#pragma once

#include <memory>
#include <vector>

#include "engine/physics/simulation/actor.h"

namespace engine {

class ContactList;
class LayerRules;

// The solver's side of the simulation: it keeps a Solid for each actor that can push or be pushed, advances them, and
// writes the result back to the nodes.
class SolidWorld {
public:
    explicit SolidWorld(const LayerRules& rules);
    ~SolidWorld();

    // Brings the solids into line with freshly refreshed actors. Empty actors may be deleted afterwards.
    void Mirror(const Actors& actors);
    void Advance(float seconds, ContactList& contacts);

private:
    struct Solver;

    bool WantsSolid(const Actor& actor) const;
    void Add(Actor& actor, const Solid* predecessor);
    void WakeDisturbed(const std::vector<const Actor*>& newScenery);
    void CollectContacts(ContactList& contacts) const;

    const LayerRules& _rules;
    std::unique_ptr<Solver> _solver;
    std::vector<std::unique_ptr<Solid>> _solids;
};

}  // namespace engine
