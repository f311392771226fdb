/*
 * Loads YAML text with yaml-cpp, then rebuilds the node tree recursively as engine values, each
 * stamped with a file and line. Values from one parse share one file name string. Parser errors
 * and repeated keys both end in Origin::Fail.
 */
#include "pack/text/yaml.h"

#include <yaml-cpp/yaml.h>

namespace pack {

using engine::Origin;
using engine::Value;

namespace {

Value Convert(const YAML::Node& node, const Origin& outer) {
    // The parser places an empty value on the line of whatever follows it.
    const Origin origin = node.IsNull() ? outer : Origin{outer.file, node.Mark().line + 1};
    // A null node matches no branch below and keeps this default value.
    Value value;
    if (node.IsScalar()) {
        value = node.Scalar();
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) value.EditList().push_back(Convert(item, origin));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            const Origin keyOrigin{outer.file, entry.first.Mark().line + 1};
            const std::string& key = entry.first.Scalar();
            if (value.Has(key)) keyOrigin.Fail("'" + key + "' is given twice");
            value.Set(key, Convert(entry.second, keyOrigin));
        }
    }
    value.SetOrigin(origin);
    return value;
}

}  // namespace

Value ParseYaml(std::string_view text, const std::string& fileName) {
    const auto file = std::make_shared<const std::string>(fileName);
    try {
        return Convert(YAML::Load(std::string(text)), {file, 1});
    } catch (const YAML::Exception& error) {
        Origin{file, error.mark.line + 1}.Fail(error.msg);
    }
}

Value At(const Value& place, Value value) {
    value.SetOrigin(place.GetOrigin());
    return value;
}

}  // namespace pack
