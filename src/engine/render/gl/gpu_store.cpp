#include "engine/render/gl/gpu_store.h"

#include <GLES3/gl3.h>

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

void Allocate(const Picture& picture) {
    const bool isAlpha = picture.format == PixelFormat::Alpha;
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, picture.width, picture.height, 0, LayoutOf(picture),
                 GL_UNSIGNED_BYTE, nullptr);
    if (!isAlpha) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void UploadRows(const Picture& picture, Texture::Rows rows) {
    const size_t rowSize = static_cast<size_t>(picture.width) * picture.BytesPerPixel();
    if (rows.first >= rows.end || picture.pixels.size() != rowSize * picture.height) return;
    Bytes pixels(picture.pixels.data() + rows.first * rowSize, picture.pixels.data() + rows.end * rowSize);
    if (picture.format == PixelFormat::Rgba) Premultiply(pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, picture.width, rows.end - rows.first, LayoutOf(picture),
                    GL_UNSIGNED_BYTE, pixels.data());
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

const Program& GpuStore::ProgramOf(const Shader& shader, LightShadows shadows) {
    std::optional<Program>& program = _programs.Of(shader.Link()).copy.at(static_cast<size_t>(shadows));
    return program ? *program : program.emplace(shader, shadows);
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
        Allocate(picture);
        SetSampling(texture.GetSampling());
        rows = {0, picture.height};
    }
    UploadRows(picture, rows);
    if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
