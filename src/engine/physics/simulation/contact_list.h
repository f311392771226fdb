#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collision.h"

namespace engine {

struct Actor;

// Collects the touches of a step, and tells the components which of them have begun, gone on and ended.
class ContactList {
public:
    enum class Kind { Solid, Sensed };

    // The normal points from `b` to `a`.
    void Add(const Actor& a, const Actor& b, const ContactPoint& point, Kind kind);
    // Ends come first, so that a contact that starts afresh is never seen twice at once.
    void Deliver();

private:
    struct Contact {
        // The lower one first.
        std::pair<uint64_t, uint64_t> serials;
        Kind kind;
        Handle<Node> first;
        // As the first node sees it.
        Collision collision;
    };
    using Hook = void (Component::*)(const Collision&);

    static bool Holds(const std::vector<Contact>& contacts, const Contact& contact);
    static void TellBoth(const Contact& contact, Hook hook);

    std::vector<Contact> _found;
    std::vector<Contact> _previous;
    // Kept from step to step for their room.
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, size_t>> _order;
    std::vector<Contact> _sorted;
};

}  // namespace engine
