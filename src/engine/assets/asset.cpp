/*
 * Reads and writes a DataAsset's bytes as one raw field.
 */
#include "engine/assets/asset.h"

#include "engine/assets/fields.h"

namespace engine {

void DataAsset::Describe(Fields& fields) {
    fields.Raw("bytes", _bytes);
}

}  // namespace engine
