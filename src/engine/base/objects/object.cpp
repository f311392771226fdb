#include "engine/base/objects/object.h"

namespace engine {

std::vector<uint32_t> Object::_generations;
std::vector<uint32_t> Object::_freeSlots;

Object::Object() {
    if (_freeSlots.empty()) {
        _slot = static_cast<uint32_t>(_generations.size());
        _generations.push_back(1);
    } else {
        _slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _generation = _generations[_slot];
}

Object::~Object() {
    Retire();
    _freeSlots.push_back(_slot);
}

void Object::Retire() {
    _generations[_slot] = _generation + 1;
}

}  // namespace engine
