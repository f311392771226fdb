/*
 * Packs shaders, materials and effects from yaml. Shaders and materials are named entries gathered
 * from all files of their folder and read through Fields, while each effect file is one tree for
 * WritePrefab. A shader's stages are file names in yaml, replaced by their whole source, with
 * includes pasted in, before the shader is read.
 */
#include "pack/scenes/rendering.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "pack/scenes/prefabs.h"

namespace pack {

using namespace engine;

namespace {

constexpr std::string_view INCLUDE = "#include \"";
// The stage's own file is depth 0, so includes may nest eight deep and the ninth level fails.
constexpr int MAX_INCLUDE_DEPTH = 8;

// Pastes each included file in place of its line. Names start from shaders/, not from the
// including file's folder. Visited files are not remembered, so a circle is found by its depth,
// and a file included twice is pasted twice.
std::string ReadSource(const Packer& packer, std::string_view name, const Origin& wantedBy, int depth = 0) {
    if (depth > MAX_INCLUDE_DEPTH) wantedBy.Fail("the includes run in a circle");
    const std::string file = fmt::format("shaders/{}", name);
    const std::string text = packer.ReadText(file, wantedBy);
    std::string source;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        if (line.starts_with(INCLUDE)) {
            // Splitting at the quotes leaves the name as the second piece. The origin passed on is
            // this line, so a missing file is reported where it is included.
            source += ReadSource(packer, Split(line, '"')[1], Packer::OriginOf(file, lineNumber), depth + 1);
        } else {
            source += fmt::format("{}\n", line);
        }
    }
    return source;
}

std::shared_ptr<Shader> MakeShader(const Packer& packer, const std::string& name, Value description) {
    std::string defines;
    // Taken out because they become text ahead of both stages and are not read as a field of the
    // shader. FOG with the value 1 gives "#define FOG 1".
    const Value defined = description.Take("defines");
    for (const auto& [macro, value] : defined.AsMap()) defines += fmt::format("#define {} {}\n", macro, value.AsText());
    for (const std::string_view stage : {"vertex", "fragment"}) {
        const Value& file = description[stage];
        description.Set(stage, defines + ReadSource(packer, file.AsText(), file.GetOrigin()));
    }
    auto shader = std::make_shared<Shader>();
    shader->SetName(name);
    Fields::Read(*shader, description);
    return shader;
}

// Every entry under the key `folder` in that folder's files.
Value::Map EntriesIn(const Packer& packer, std::string_view folder) {
    Value::Map entries;
    for (const std::string& file : packer.Files(folder, ".yaml")) {
        const Value document = packer.LoadYaml(file);
        document.AllowOnly({folder});
        // Appended without a check for names, so one that stands in two files comes out twice, in
        // file order.
        for (const auto& entry : document[folder].AsMap()) entries.push_back(entry);
    }
    return entries;
}

}  // namespace

void PackShaders(Packer& packer) {
    for (const auto& [name, description] : EntriesIn(packer, "shaders")) {
        packer.Write(Shader::AddressOf(name), {MakeShader(packer, name, description)}, description.GetOrigin());
    }
}

void PackMaterials(Packer& packer) {
    for (const auto& [name, description] : EntriesIn(packer, "materials")) {
        const auto material = std::make_shared<Material>();
        Fields::Read(*material, description);
        packer.Write("mat/" + name, {material}, description.GetOrigin());
    }
}

void PackEffects(Packer& packer) {
    for (const std::string& file : packer.Files("effects", ".yaml")) {
        // The path is only a default: WritePrefab prefers a `key` in the file.
        WritePrefab(packer, packer.LoadYaml(file), "data/effects/" + Stem(file) + ".prefab");
    }
}

}  // namespace pack
