#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"
#include "engine/render/gl/vertex_buffers.h"
#include "engine/render/gpu_link.h"

namespace engine {

class Mesh;
class RenderTexture;
class Texture;

// The graphics card's copies of assets, made when first asked for and kept up to date (see GpuLink).
class GpuStore {
public:
    const VertexBuffers& BuffersOf(const Mesh& mesh);
    // `byCorners` asks for a palette shader's copy that samples at the corners; others ignore it.
    const Program& ProgramOf(const Shader& shader, LightShadows shadows, bool byCorners = false);
    Surface& SurfaceOf(const RenderTexture& texture);
    // To the active texture unit.
    void BindTexture(const Texture& texture);

    // Frees the copies of assets that are gone.
    void Sweep();
    int Count() const;

private:
    template <class Copy>
    class Shelf {
    public:
        struct Entry {
            std::weak_ptr<const char> token;
            // 0 until the copy has been filled.
            uint64_t version = 0;
            Copy copy;
        };

        // A token's address is not given out again while its entry is here.
        Entry& Of(const GpuLink& link) {
            const auto [place, isNew] = _entries.try_emplace(link.Token().get());
            if (isNew) place->second.token = link.Token();
            return place->second;
        }
        void Sweep() {
            std::erase_if(_entries, [](const auto& entry) { return entry.second.token.expired(); });
        }
        int Count() const { return static_cast<int>(_entries.size()); }

    private:
        std::unordered_map<const void*, Entry> _entries;
    };

    struct TextureCopy {
        GlObject name;
        int width = 0;
        int height = 0;
        PixelFormat format = PixelFormat::Rgba;
    };

    struct TargetCopy {
        Surface surface{Surface::Kind::Color};
    };

    static void Refresh(TextureCopy& copy, const Texture& texture);

    Shelf<VertexBuffers> _meshes;
    // One for each LightShadows, and as many for a palette sampled at the corners.
    Shelf<std::array<std::optional<Program>, 6>> _programs;
    Shelf<TextureCopy> _textures;
    Shelf<TargetCopy> _targets;
};

}  // namespace engine
