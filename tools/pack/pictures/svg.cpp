/*
 * Builds SVG documents from yaml entries and draws them with librsvg and Cairo. ComposeSvg joins
 * files, whose placeholders are filled in, and inline elements into one text. RenderSvg takes that
 * text, looks for its pixels in the cache and rasterises it when they are not there. Failures are
 * reported at the origin of the yaml value concerned.
 */
#include "pack/pictures/svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "pack/font/font.h"
#include "pack/packer.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig refers to its blocks by offsets, so the leak checker takes them for lost once a drawing has had text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
#endif

namespace pack {

using namespace engine;

namespace {

// Even the largest picture fits an atlas with its margin: 2048 becomes 2056, and an atlas may
// reach 4096.
constexpr int LARGEST_SIDE = 2048;

// The file with its ${...} filled in from `with` and the palette.
std::string ReadFilledIn(const Packer& packer, const Value& drawing) {
    const Value& name = drawing["svg"];
    const std::string file = "sprites/" + name.AsText();
    Value text = packer.ReadText(file, name.GetOrigin());
    text.SetOrigin(name.GetOrigin());
    // Expand fills in the text from the constants beside it, so both go into one small document
    // and only the text is taken out again.
    const Value document = Value::Map{{"constants", drawing.Get("with", {})}, {"text", text}};
    const std::string filled = packer.Expand(document)["text"].AsText();
    // Without its XML declaration, a document can stand inside another.
    const size_t start = filled.find("<svg");
    if (start == filled.npos) name.Fail(fmt::format("content/{} is not SVG", file));
    return filled.substr(start);
}

// Text is taken as SVG elements, a list is joined in order so that later layers cover earlier
// ones, and a map is one layer. In a map the `svg` file comes first, `draw` goes over it, and
// `transform` wraps both in one group. Layers can nest, since `draw` is read by this same
// function.
std::string Elements(const Packer& packer, const Value& drawing) {
    if (drawing.IsText()) return drawing.AsText();
    std::string elements;
    if (!drawing.IsMap()) {
        for (const Value& layer : drawing.AsList()) elements += Elements(packer, layer) + '\n';
        return elements;
    }
    drawing.AllowOnly({"svg", "with", "draw", "transform"});
    if (drawing.Has("svg")) elements = ReadFilledIn(packer, drawing);
    elements += Elements(packer, drawing.Get("draw", {}));
    if (!drawing.Has("transform")) return elements;
    return fmt::format("<g transform=\"{}\">{}</g>", drawing["transform"].AsText(), elements);
}

// Takes over the error: the message is copied before the error that holds it is freed.
[[noreturn]] void Fail(const Origin& source, GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    source.Fail("cannot draw this SVG: " + message);
}

// Cairo's pixels are premultiplied, and its rows run downwards.
Picture ToPicture(cairo_surface_t* surface) {
    // Cairo may still hold back drawing, so it must be flushed before its pixels are read
    // directly.
    cairo_surface_flush(surface);
    Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const uint8_t* source = cairo_image_surface_get_data(surface);
    // One run over both buffers works because a row of ARGB32 is exactly four bytes a pixel, with
    // no padding at its end.
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
        const int alpha = source[i + 3];
        for (int channel = 0; channel < 3 && alpha > 0; ++channel) {
            // Cairo stores blue first on a little-endian machine, hence 2 - channel. Dividing by
            // alpha undoes the premultiplying, and half of alpha rounds to nearest: 64 at alpha
            // 128 gives (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover and is skipped,
            // as it would divide by zero.
            picture.pixels[i + channel] = std::min(255, (source[i + 2 - channel] * 255 + alpha / 2) / alpha);
        }
        picture.pixels[i + 3] = alpha;
    }
    picture.FlipRows();
    return picture;
}

Picture Rasterise(const std::string& document, const Origin& source) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(
        rsvg_handle_new_from_data(AsBytes(document).data(), document.size(), &error), g_object_unref);
    if (!svg) Fail(source, error);
    // Being `!important`, the bold weight also beats a weight that the drawing sets.
    const std::string style =
        fmt::format("text, tspan {{ font-family: {}; font-weight: bold !important; }}", FONT_FAMILY);
    if (!rsvg_handle_set_stylesheet(svg.get(), AsBytes(style).data(), style.size(), &error)) Fail(source, error);

    RsvgRectangle area{};
    // Fails too when the document's size cannot be told in pixels, as with percentages. The limits
    // are checked before the surface is allocated.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height) || area.width < 1 ||
        area.height < 1 || area.width > LARGEST_SIDE || area.height > LARGEST_SIDE) {
        source.Fail(fmt::format("a picture needs a width and a height from 1 to {}", LARGEST_SIDE));
    }
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, RoundToInt(area.width), RoundToInt(area.height)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
    // The area keeps its fraction while the surface is rounded: a width of 100.4 is laid out as
    // such on 100 pixels.
    if (!rsvg_handle_render_document(svg.get(), context.get(), &area, &error)) Fail(source, error);
    return ToPicture(surface.get());
}

}  // namespace

std::string ComposeSvg(const Packer& packer, const Value& entry) {
    if (!entry.Has("size")) {
        // Without `size` the file's own width and height count, so there must be a file, and
        // `draw` has no place to go.
        if (entry.Has("draw") || !entry.Has("svg")) entry.Fail("a picture needs either `svg`, or `size` and `draw`");
        return ReadFilledIn(packer, entry);
    }
    const Vec2 size = entry["size"].AsVec2();
    // The units that `draw` works in. A size of 64 by 64 with a view of 32 by 32 makes each unit
    // two pixels wide.
    const Vec2 view = entry.Get("view", size).AsVec2();
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\">{}{}</svg>", size.x,
        size.y, view.x, view.y, entry.Has("svg") ? ReadFilledIn(packer, entry) : "",
        Elements(packer, entry.Get("draw", {})));
}

Picture RenderSvg(const Packer& packer, const std::string& document, const Origin& source) {
    // The key is the finished document, so a change to a file, a constant or the palette that
    // alters the text leads to a new drawing.
    const Bytes cached = packer.Cached("pictures", AsBytes(document), [&] {
        const Picture picture = Rasterise(document, source);
        BinaryWriter writer;
        writer.WriteInt32(picture.width);
        writer.WriteInt32(picture.height);
        writer.WriteBytes(picture.pixels);
        return writer.Take();
    });
    BinaryReader reader(cached);
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the height would otherwise possibly be read first.
    const int width = reader.ReadInt32();
    Picture picture(width, reader.ReadInt32());
    const ByteView pixels = reader.ReadBytes(picture.pixels.size());
    picture.pixels.assign(pixels.begin(), pixels.end());
    return picture;
}

}  // namespace pack
