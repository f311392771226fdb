/*
 * Expands short YAML documents that import one shared kit, and compares the resulting values.
 * Expand puts the import line in front and answers the import with KIT; Names flattens the names
 * of a list into one string, so that order and count are compared together.
 */
#include "pack/text/templates.h"

#include <gmock/gmock.h>

#include "pack/text/yaml.h"

namespace pack {
namespace {

using engine::Value;

constexpr std::string_view KIT = R"(
constants: {gap: 10}
templates:
  post:
    params: {height: 2, lit: false, extras: []}
    body:
      size: {x: 1, y: $height}
      children: [{name: base}, {if: $lit, name: lamp}, {splice: $extras}]
  loop: {body: {use: loop}}
)";

Value Expand(const std::string& yaml) {
    return ExpandTemplates(ParseYaml("import: [kit]\n" + yaml, "doc"),
                           [](const Value&) { return ParseYaml(KIT, "kit"); });
}

std::string Names(const Value& list) {
    std::string names;
    for (const Value& item : list.AsList()) names += item["name"].AsText() + ' ';
    return names;
}

TEST(Templates, ArgumentsFillTheBodyAndOtherKeysAreLaidOverIt) {
    const Value post = Expand(
        "post: {use: post, height: 5, lit: true, extras: [{name: flag}], size: {x: 3}, children: [{name: sign}]}")
        ["post"];
    EXPECT_EQ(post["size"]["x"].AsInt(), 3);
    EXPECT_EQ(post["size"]["y"].AsInt(), 5);
    EXPECT_EQ(Names(post["children"]), "base lamp flag sign ");
    EXPECT_EQ(Names(Expand("use: post")["children"]), "base ");
}

TEST(Templates, RepeatsCountOrWalkAList) {
    // With gap 10 the names come from 1 * 10 / 4 = 2.5 and 2 * 10 / 4 = 5: the division keeps its
    // fraction, and a whole result is written without one.
    const Value document = Expand(R"(row:
  - {repeat: 2, name: "n${(i + 1) * gap / 4}"}
  - {repeat: [{who: ann}, {who: bob}], name: "${who}_${i}"})");
    EXPECT_EQ(Names(document["row"]), "n2.5 n5 ann_0 bob_1 ");
}

TEST(Templates, AMistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"a: $nothing", "doc:2"},
        {"a: \"${gap +}\"", "doc:2"},
        {"a: 1\nb: {use: none}", "doc:3"},
        {"a: 1\na: 2", "doc:3"},
        {"a: [1", "doc:"},
        {"use: loop", "kit:9"},
    };
    for (const auto& [yaml, place] : cases) {
        EXPECT_THAT([&] { Expand(yaml); }, testing::ThrowsMessage<engine::FormatError>(testing::StartsWith(place)));
    }
}

}  // namespace
}  // namespace pack
