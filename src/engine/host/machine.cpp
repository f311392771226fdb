/*
 * Describes the machine by uname; the names start out empty.
 */
#include "engine/host/machine.h"

#include <sys/utsname.h>

namespace engine {

Machine DescribeMachine() {
    utsname names{};
    uname(&names);
    return {names.sysname, names.release, names.machine};
}

}  // namespace engine
