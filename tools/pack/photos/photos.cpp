/*
 * Turns the photo entries in the content into textures, each a view of models arranged for it.
 * PackPhotos goes through three stages. Prepare uses the engine to set up the models and boils
 * them down to a framing and lit triangles, Develop draws these on several threads or takes the
 * pixels from the cache, and the textures are then written one after another. The stages stay
 * apart because jobs of ParallelFor must not touch the engine.
 */
#include "pack/photos/photos.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/prefab.h"
#include "engine/render/geometry.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "pack/packer.h"
#include "pack/photos/exposure.h"

namespace pack {

using namespace engine;

namespace {

// Parts nearer to the camera than this are cut away.
constexpr float NEAR_PLANE = 2;
constexpr float FAR_PLANE = 1000;
constexpr float USUAL_FIELD_OF_VIEW = 40;
// Shadows reach this many times the camera's distance round what it looks at.
constexpr float SHADOW_REACH = 1.1f;

// Close to the shaders' light, a little brighter on upright faces since a photo looks from lower than the game.
constexpr float SUN_SHARE = 0.39f;
constexpr float FILL_SHARE = 0.3f;

// Prepare fills all but the picture, which Develop adds. The entry is kept for the key and for the
// place to blame when writing fails.
struct Photo {
    Value entry;
    Framing framing;
    std::vector<LitTriangle> triangles;
    Picture picture;
};

struct Daylight {
    Ambient ambient;
    Vec3 sunColor;
    // Level, whatever the camera's height.
    Vec3 toViewer;
    // What has this shader takes no light.
    std::shared_ptr<Shader> unlit = Shader::Find("Anvil/Unlit");
};

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// Serves both the shading and the shadow projection, so that shadows fall the way the light does.
Quat SunRotation() {
    return Euler(Light::DEFAULT_ANGLES);
}

Vec3 SurfaceColor(const Vertex& vertex, const Material& material) {
    // Red is in the lowest byte and the highest is ignored, so 0xFF0000FF is pure red.
    const auto channel = [&](int shift) { return static_cast<float>(vertex.color >> shift & 0xFF) / 255; };
    const Vec3 color(channel(0), channel(8), channel(16));
    const auto texture = material.MainTexture();
    if (!texture) return color;
    const Picture& picture = texture->GetPicture();
    // Takes the one pixel under the vertex, without blending: u = 0.6 in a picture 4 wide gives
    // column 2.
    return color * Rgb(picture.At(FloorToInt(vertex.uv.x * picture.width), FloorToInt(vertex.uv.y * picture.height)));
}

void Chequer(LitTriangle& triangle, const Material& material) {
    const Vec4 size = material.GetVector("_PatternSize");
    const float angle = material.GetFloat("_PatternAngle") * DEG_TO_RAD;
    // A size of 0 puts everything in one square that way. With one such size the chequer becomes
    // stripes, and with both there is no tint.
    const glm::mat2 perUnit(size.x > 0 ? 1 / size.x : 0, 0, 0, size.y > 0 ? 1 / size.y : 0);
    // Works from right to left: first the turn, then the division into squares.
    triangle.toSquares = perUnit * glm::mat2(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
    triangle.squareTint = Rgb(material.GetColor("_PatternColor"));
}

// Faces are flat, so one vertex speaks for all three.
LitTriangle Lit(const Vertex& vertex, const Material& material, const Daylight& light) {
    const Vec3 color = SurfaceColor(vertex, material);
    // Its colour goes into the shade part alone, so a shadow cannot darken it.
    if (material.GetShader() == light.unlit) return {.shade = color};
    const Vec3 normal = Normalized(vertex.normal);
    // Facing down takes the light from below, facing up that from above, and an upright face half
    // of each.
    const Vec3 ambient = Lerp(Rgb(light.ambient.below), Rgb(light.ambient.above), (normal.y + 1) / 2);
    // A soft light from the camera's side: FILL_SHARE of the mean of sun and ambient, fading to
    // nothing on faces turned away.
    const Vec3 fill = (light.sunColor + ambient) * (FILL_SHARE / 2 * std::max(glm::dot(normal, light.toViewer), 0.0f));
    // FORWARD turned this way is where the sunlight travels, hence the minus: a face that looks
    // straight into the sun gets the full share.
    const float sun = SUN_SHARE * std::max(-glm::dot(normal, Rotate(SunRotation(), FORWARD)), 0.0f);
    // The sun's part stays separate because only Expose finds out, sample by sample, what lies in
    // shadow.
    LitTriangle triangle{.shade = color * (ambient + fill), .sun = color * light.sunColor * sun};
    // The pattern is laid out in x and z, so only faces within about 26 degrees of level take it.
    if (normal.y > 0.9f) Chequer(triangle, material);
    return triangle;
}

void Gather(const Renderer& renderer, const Daylight& light, std::vector<LitTriangle>& triangles) {
    const auto& material = renderer.GetMaterial();
    // What is transparent is left out entirely and casts no shadow either.
    if (!material || material->GetShader()->transparent) return;
    Geometry geometry;
    renderer.AppendGeometry(geometry, IDENTITY);
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        LitTriangle& triangle = triangles.emplace_back(Lit(geometry.vertices[geometry.indices[i]], *material, light));
        for (size_t k = 0; k < 3; ++k) triangle.corners[k] = geometry.vertices[geometry.indices[i + k]].position;
    }
}

Framing Frame(const Value& entry, const Material& sky) {
    const Vec2 size = entry["size"].AsVec2();
    const Vec3 from = entry["from"].AsVec3(), at = entry["at"].AsVec3();
    // This is the vertical angle. The horizontal one follows from the picture's proportions.
    const float fieldOfView = entry.Get("fieldOfView", USUAL_FIELD_OF_VIEW).AsFloat() * DEG_TO_RAD;
    // Half the side of the box that the shadow map covers, centred on `at`. From 10 units away it
    // is 11, which gives 1536 points to 22 units, or about 70 to each.
    const float reach = SHADOW_REACH * glm::distance(from, at);
    return {
        .width = RoundToInt(size.x),
        .height = RoundToInt(size.y),
        .cameraProjection = glm::perspectiveLH_NO(fieldOfView, size.x / size.y, NEAR_PLANE, FAR_PLANE) *
                            Inverse(Compose(from, LookRotation(at - from), Vec3(1))),
        .sunProjection =
            glm::orthoLH_NO(-reach, reach, -reach, reach, -reach, reach) * Inverse(Compose(at, SunRotation(), Vec3(1))),
        .sky = {Rgb(sky.GetColor("_Bottom")), Rgb(sky.GetColor("_Middle")), Rgb(sky.GetColor("_Top"))},
    };
}

// Under an inactive node, where no hook runs.
Node& Arrange(const Packer& packer, const Value& entry) {
    Node& set = Node::Create("photo");
    set.SetActive(false);
    for (const Value& thing : entry["show"].AsList()) {
        thing.AllowOnly({"model", "at", "turn", "scale"});
        // The model must already be among the engine's assets, so its bundle has to be written
        // before the photos are packed.
        Node& node = packer.RequireAsset<Prefab>(thing["model"].AsText(), thing.GetOrigin())->Instantiate(&set);
        node.SetLocalPose(thing.Get("at", 0).AsVec3(), thing.Get("turn", IDENTITY).AsQuat(),
                          thing.Get("scale", 1).AsVec3());
    }
    return set;
}

Photo Prepare(const Packer& packer, const Value& entry) {
    entry.AllowOnly({"key", "size", "from", "at", "fieldOfView", "show"});
    Node& set = Arrange(packer, entry);
    const Atmosphere* weather = set.GetInChildren<Atmosphere>(true);
    // Without its height, so that the fill light depends only on the side from which the camera
    // looks.
    const Vec3 toViewer = (entry["from"].AsVec3() - entry["at"].AsVec3()) * Vec3(1, 0, 1);
    const Daylight light{weather ? weather->ambient : Ambient(),
                         Rgb(Light::DEFAULT_COLOR * (weather ? weather->sunTint : WHITE)), Normalized(toViewer)};

    // A set without weather, or whose weather has no sky, gets the built-in one.
    Photo photo{entry, Frame(entry, weather && weather->sky ? *weather->sky : *LoadBuiltIn<Material>("mat/Sky"))};
    for (const Renderer* renderer : set.GetAllInChildren<Renderer>(true)) Gather(*renderer, light, photo.triangles);
    // The framing and the triangles are plain numbers by now. The weather belongs to the set and
    // must not be used after this.
    set.Destroy();
    return photo;
}

void Develop(const Packer& packer, Photo& photo) {
    BinaryWriter input;
    // The framing holds width and height, so a picture of another size gets another cache entry
    // and cached pixels fit the picture made below.
    input.WriteBytes({reinterpret_cast<const uint8_t*>(&photo.framing), sizeof(Framing)});
    input.WriteBytes(
        {reinterpret_cast<const uint8_t*>(photo.triangles.data()), photo.triangles.size() * sizeof(LitTriangle)});
    // The cache holds pixels alone, so the size has to come from the framing.
    photo.picture = Picture(photo.framing.width, photo.framing.height);
    photo.picture.pixels =
        packer.Cached("photos", input.Data(), [&] { return Expose(photo.triangles, photo.framing).pixels; });
}

}  // namespace

void PackPhotos(Packer& packer) {
    std::vector<Photo> photos;
    for (const std::string& file : packer.Files("photos", ".yaml")) {
        const Value document = packer.LoadYaml(file);
        document.AllowOnly({"photos"});
        for (const Value& entry : document["photos"].AsList()) photos.push_back(Prepare(packer, entry));
    }
    // Each job changes only its own photo, and the list no longer grows, so the references stay
    // good.
    ParallelFor(photos.size(), [&](size_t i) { Develop(packer, photos[i]); });
    // Back on one thread, since making textures and writing bundles uses the engine.
    for (Photo& photo : photos) {
        const auto texture = std::make_shared<Texture>(std::move(photo.picture), Sampling{.mipmaps = true});
        packer.Write(photo.entry["key"].AsText(), {texture}, photo.entry.GetOrigin());
    }
}

}  // namespace pack
