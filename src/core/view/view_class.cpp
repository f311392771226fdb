/*
 * Turns the type held by a view class into a readable name, or its raw name if demangling fails.
 */
#include "core/view/view_class.h"

#include <cxxabi.h>

#include <cstdlib>

namespace game {

std::string ViewClass::Name() const {
    // The demangler allocates its result with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type->name();
}

}  // namespace game
