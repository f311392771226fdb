#include "engine/render/gl/gpu_store.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Smaller levels would mix the neighbours in an atlas.
constexpr int LAST_MIPMAP_LEVEL = 3;

// Filtering premultiplied colours leaves no dark fringe along the edge of a picture.
void Premultiply(Bytes& pixels) {
    for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == UINT8_MAX) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + UINT8_MAX / 2) / UINT8_MAX);
    }
}

void SetSampling(const Sampling& sampling) {
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapFilter = sampling.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sampling.mipmaps ? LAST_MIPMAP_LEVEL : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLenum LayoutOf(const Picture& picture) {
    return picture.format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

void SetSwizzle(const Picture& picture) {
    if (picture.format != PixelFormat::Alpha) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

int SideAt(int side, int level) {
    return std::max(side >> level, 1);
}

// Some rows of one level of a texture, as they go to the graphics card.
struct Band {
    int width = 0;
    Texture::Rows rows;
    Bytes pixels;
};

// The next smaller level of those rows, each texel the mean of the four under it. It is made here and not by the
// driver, since a software rasteriser would first compile a shader for that, on the way to the first picture.
Band HalveBand(const Band& band, int height, int channels) {
    Band half{SideAt(band.width, 1), {band.rows.first / 2, std::min((band.rows.end + 1) / 2, SideAt(height, 1))}, {}};
    half.pixels.resize(static_cast<size_t>(half.width) * (half.rows.end - half.rows.first) * channels);
    const size_t rowSize = static_cast<size_t>(band.width) * channels;
    uint8_t* out = half.pixels.data();
    for (int y = half.rows.first; y < half.rows.end; ++y) {
        const uint8_t* above = band.pixels.data() + static_cast<size_t>(2 * y - band.rows.first) * rowSize;
        const uint8_t* below = band.pixels.data() +
                               static_cast<size_t>(std::min(2 * y + 1, band.rows.end - 1) - band.rows.first) * rowSize;
        for (int x = 0; x < half.width; ++x) {
            const size_t left = static_cast<size_t>(2 * x) * channels;
            const size_t right = static_cast<size_t>(std::min(2 * x + 1, band.width - 1)) * channels;
            for (int channel = 0; channel < channels; ++channel) {
                const int sum =
                    above[left + channel] + above[right + channel] + below[left + channel] + below[right + channel];
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// A new texture takes each whole level as it is made, an old one the changed rows of each.
void UploadBand(const Picture& picture, const Band& band, int level, bool isNew) {
    const GLsizei rows = band.rows.end - band.rows.first;
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, level, picture.format == PixelFormat::Alpha ? GL_R8 : GL_RGBA8, band.width, rows, 0,
                     LayoutOf(picture), GL_UNSIGNED_BYTE, band.pixels.empty() ? nullptr : band.pixels.data());
    } else if (!band.pixels.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, band.rows.first, band.width, rows, LayoutOf(picture), GL_UNSIGNED_BYTE,
                        band.pixels.data());
    }
}

// The rows and those of the smaller levels that they reach. A smaller level is made from whole blocks of the rows of
// the level above, so the band is widened to start and end on such a block.
void UploadRows(const Picture& picture, Texture::Rows rows, int levels, bool isNew) {
    const size_t rowSize = static_cast<size_t>(picture.width) * picture.BytesPerPixel();
    const bool hasPixels = picture.pixels.size() == rowSize * picture.height;
    if (rows.first >= rows.end || (!hasPixels && !isNew)) return;
    const int block = 1 << (levels - 1);
    rows = {rows.first / block * block, std::min((rows.end + block - 1) / block * block, picture.height)};
    Band band{picture.width, rows, {}};
    if (hasPixels) {
        band.pixels.assign(picture.pixels.data() + rows.first * rowSize, picture.pixels.data() + rows.end * rowSize);
        if (picture.format == PixelFormat::Rgba) Premultiply(band.pixels);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadBand(picture, band, 0, isNew);
    for (int level = 1; level < levels; ++level) {
        const int height = band.rows.end - band.rows.first;
        band = hasPixels ? HalveBand(band, SideAt(picture.height, level - 1), picture.BytesPerPixel())
                         : Band{SideAt(band.width, 1), {0, SideAt(height, 1)}, {}};
        UploadBand(picture, band, level, isNew);
    }
}

}  // namespace

const VertexBuffers& GpuStore::BuffersOf(const Mesh& mesh) {
    auto& entry = _meshes.Of(mesh.Link());
    if (std::exchange(entry.version, mesh.Link().Version()) != mesh.Link().Version()) {
        Geometry geometry;
        geometry.Append(mesh.Data());
        entry.copy.Upload(geometry, VertexBuffers::Usage::Lasting);
    }
    return entry.copy;
}

const Program& GpuStore::ProgramOf(const Shader& shader, LightShadows shadows, bool byCorners) {
    byCorners = byCorners && shader.palette;
    const size_t copy = static_cast<size_t>(shadows) + (byCorners ? 3 : 0);
    std::optional<Program>& program = _programs.Of(shader.Link()).copy.at(copy);
    return program ? *program : program.emplace(shader, shadows, byCorners);
}

Surface& GpuStore::SurfaceOf(const RenderTexture& texture) {
    return _targets.Of(texture.Link()).copy.surface;
}

void GpuStore::BindTexture(const Texture& texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        glBindTexture(GL_TEXTURE_2D, SurfaceOf(*target).TextureName());
        return;
    }
    auto& entry = _textures.Of(texture.Link());
    if (std::exchange(entry.version, texture.Link().Version()) != texture.Link().Version())
        Refresh(entry.copy, texture);
    glBindTexture(GL_TEXTURE_2D, entry.copy.name);
}

void GpuStore::Refresh(TextureCopy& copy, const Texture& texture) {
    const Picture& picture = texture.GetPicture();
    Texture::Rows rows = texture.TakeChangedRows();
    const bool fits =
        copy.name && copy.width == picture.width && copy.height == picture.height && copy.format == picture.format;
    if (!fits) copy = {GlObject(GlObject::Kind::Texture), picture.width, picture.height, picture.format};
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (!fits) {
        SetSampling(texture.GetSampling());
        SetSwizzle(picture);
        rows = {0, picture.height};
    }
    UploadRows(picture, rows, texture.GetSampling().mipmaps ? LAST_MIPMAP_LEVEL + 1 : 1, !fits);
    // A texture from a bundle unpacks them again should the card lose its copy.
    texture.ForgetPixels();
}

void GpuStore::Sweep() {
    _meshes.Sweep();
    _programs.Sweep();
    _textures.Sweep();
    _targets.Sweep();
}

int GpuStore::Count() const {
    return _meshes.Count() + _programs.Count() + _textures.Count() + _targets.Count();
}

}  // namespace engine
