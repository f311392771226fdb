#include "framework/framework_types.h"

#include "engine/assets/type_registry.h"
#include "framework/settings/build_config.h"
#include "framework/settings/service_settings.h"

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.AddAsset<ServiceSettings>("ServiceSettings");
    types.AddAsset<sdk::BuildConfig>("BuildConfig");
}

}  // namespace framework
