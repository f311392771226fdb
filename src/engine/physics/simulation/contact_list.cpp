/*
 * Gathers the contact points of a step into one entry per pair of actors, then compares those
 * pairs with the last step's. Add may be called in any order of actors and pairs; Deliver sorts
 * the entries by serials, which both searches in Holds rely on, and keeps them for the next
 * comparison.
 */
#include "engine/physics/simulation/contact_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/simulation/actor.h"

namespace engine {
namespace {

void Tell(Node* node, void (Component::*hook)(const Collision&), const Collision& collision) {
    // By index, since a hook may add a component.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Guarded("contact", [&] { (*node->Components()[i].*hook)(collision); });
    }
}

}  // namespace

void ContactList::Add(const Actor& a, const Actor& b, const ContactPoint& point, Kind kind) {
    if (a.serial > b.serial) return Add(b, a, {point.point, -point.normal}, kind);
    const std::pair serials(a.serial, b.serial);
    // Only the newest entry is compared, so points of one pair must come in a row to be merged.
    // Pairs 1-2, 1-2, 3-4, 1-2 make three entries, and Deliver keeps the first, with its two
    // points.
    if (_found.empty() || _found.back().serials != serials) {
        _found.push_back({serials, kind, a.node});
        _found.back().collision.other = b.node;
    }
    _found.back().collision.AddPoint(point);
}

void ContactList::Deliver() {
    // The contacts are large, so their places are sorted rather than they. Of a pair found twice the first is kept.
    _order.clear();
    // The index breaks ties between equal serials, which puts the earliest entry in front.
    for (size_t i = 0; i < _found.size(); ++i) _order.push_back({_found[i].serials, i});
    std::ranges::sort(_order);
    _sorted.clear();
    for (const auto& [serials, index] : _order) {
        if (_sorted.empty() || _sorted.back().serials != serials) _sorted.push_back(std::move(_found[index]));
    }
    _found.swap(_sorted);

    for (const Contact& contact : _previous) {
        if (!Holds(_found, contact)) TellBoth(contact, &Component::OnCollisionExit);
    }
    // A sensed contact that goes on is not reported again.
    for (const Contact& contact : _found) {
        if (!Holds(_previous, contact)) {
            TellBoth(contact, &Component::OnCollisionEnter);
        } else if (contact.kind == Kind::Solid) {
            TellBoth(contact, &Component::OnCollisionStay);
        }
    }
    _previous.swap(_found);
    _found.clear();
}

bool ContactList::Holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.serials, {}, &Contact::serials);
}

// The second node gets the same points with their normals reversed.
void ContactList::TellBoth(const Contact& contact, Hook hook) {
    Collision mirrored;
    mirrored.other = contact.first;
    for (const ContactPoint& point : contact.collision.Points()) mirrored.AddPoint({point.point, -point.normal});
    Tell(contact.first, hook, contact.collision);
    Tell(contact.collision.other, hook, mirrored);
}

}  // namespace engine
