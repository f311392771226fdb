#pragma once

#include "engine/assets/fields.h"

namespace framework {

// The packed form of content/settings/services.yaml: a map of texts. The game reads it through Setting::ServiceValue.
class ServiceSettings : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override { fields("entries", entries); }

    engine::Value entries;
};

}  // namespace framework
