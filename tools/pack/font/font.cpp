/*
 * Builds the game's font from one installed on this machine. PackFont gathers the characters to
 * keep, and CutFont finds the bold face, cuts it down to them with HarfBuzz and measures the
 * kerning. The result passes through the packer's cache as one run of bytes, which PackFont then
 * reads back into a Font asset. The order in which CutFont writes and PackFont reads must
 * therefore stay the same.
 */
#include "pack/font/font.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <hb-subset.h>
#include <iconv.h>

#include <set>

#include "engine/base/strings.h"
#include "engine/base/system/files.h"
#include "engine/ui/text/font.h"
#include "pack/packer.h"

namespace pack {

using namespace engine;

namespace {

constexpr std::string_view LICENCE_FILE = "fonts/LICENSE.txt";
// ASCII, the accented letters of European names, and dashes, quotes and the like.
constexpr std::pair<char32_t, char32_t> LATIN[] = {{0x20, 0x7E}, {0xA0, 0x17F}, {0x2010, 0x2027}};

// Ties an object of a C library to its destroy function, so that it is released on every way out
// of the caller, exceptions included. A null object is allowed, as unique_ptr then never calls the
// function.
template <class T>
auto Owned(T* object, void (*destroy)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

struct InstalledFont {
    std::string path;
    int index = 0;
};

// Asks fontconfig for the fonts that fit the family and style, and takes the first of them. Here
// the pattern reads "Noto Sans CJK SC:style=Bold".
InstalledFont FindInstalledFont() {
    const std::string name = fmt::format("{}:style=Bold", FONT_FAMILY);
    const auto pattern = Owned(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    const auto config = Owned(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const auto found = Owned(FcFontList(config.get(), pattern.get(), nullptr), FcFontSetDestroy);
    FcChar8* path = nullptr;
    int index = 0;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw FormatError(fmt::format("the font {} Bold is not installed", FONT_FAMILY));
    }
    // One file can hold several faces, and the index says which one is meant. It stays 0 if the
    // pattern does not give it.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // The path belongs to the font set, which is released on return, so it is copied into a string
    // here.
    return {reinterpret_cast<const char*>(path), index};
}

// The common Chinese characters, so that a player's name shows too.
void AddGb2312(std::set<char32_t>& characters) {
    // The converter writes straight into a char32_t, so the byte order named here must be that of
    // the machine. Naming it also keeps a byte order mark out of the output.
    const iconv_t converter = iconv_open("UTF-32LE", "GB2312");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw FormatError("this system cannot decode GB 2312");
    // Both bytes of a code start at 0xA1. With 87 rows of 94 cells, 8178 codes are tried, and not
    // all of them stand for a character.
    for (int row = 0xA1; row <= 0xF7; ++row) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            char code[] = {static_cast<char>(row), static_cast<char>(cell)};
            char32_t character = 0;
            // iconv moves the pointers and lowers the counts that it is given, so all four are set
            // afresh for each code.
            char* input = code;
            char* output = reinterpret_cast<char*>(&character);
            size_t inputLeft = sizeof code;
            size_t outputLeft = sizeof character;
            // The result needs no check: for a code without a character nothing is written, and
            // the 0 set above remains.
            iconv(converter, &input, &inputLeft, &output, &outputLeft);
            if (character != 0) characters.insert(character);
        }
    }
    iconv_close(converter);
}

// Merges the fixed ranges, GB 2312 and the characters of the content's files. The set drops
// duplicates and sorts, so the string depends only on which characters are used and not on where.
// PackFont relies on that when it uses the string as its cache key.
std::u32string WantedCharacters(const Packer& packer) {
    std::set<char32_t> characters;
    for (const auto& [first, last] : LATIN) {
        for (char32_t character = first; character <= last; ++character) characters.insert(character);
    }
    AddGb2312(characters);
    for (const std::string_view folder : {"texts", "tables", "windows"}) {
        for (const std::string& file : packer.Files(folder, "")) {
            const std::u32string text = DecodeUtf8(packer.ReadText(file));
            characters.insert(text.begin(), text.end());
        }
    }
    // Starting at the space leaves out the line breaks, tabs and other control characters that the
    // files bring in.
    return {characters.lower_bound(U' '), characters.end()};
}

Bytes Subset(hb_face_t* face, const std::u32string& characters) {
    const auto input = Owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    // The game neither hints nor shapes its text.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
    // The first two tables hold the shaping rules, and the rest serve baselines and vertical text.
    // The kerning that goes with GPOS is saved separately by WriteKerning.
    for (const char* table : {"GSUB", "GPOS", "BASE", "VORG", "vhea", "vmtx"}) {
        hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), hb_tag_from_string(table, -1));
    }
    const auto subset = Owned(hb_subset_or_fail(face, input.get()), hb_face_destroy);
    if (!subset) throw FormatError("the font cannot be cut down");
    const auto blob = Owned(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* data = hb_blob_get_data(blob.get(), &size);
    // The data belongs to the blob, which is released on return, so the bytes are copied.
    return Bytes(data, data + size);
}

// Sets every pair of ASCII characters and notes those that come out closer or further apart than their widths say.
void WriteKerning(hb_face_t* face, BinaryWriter& writer) {
    // A new font is scaled to the face's units per em, so the advances below are in those units.
    const auto font = Owned(hb_font_create(face), hb_font_destroy);
    const auto buffer = Owned(hb_buffer_create(), hb_buffer_destroy);
    // A ligature would turn two characters such as "fi" into one glyph, whose advance says nothing
    // about the gap between them.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    for (uint16_t left = '!'; left <= '~'; ++left) {
        for (uint16_t right = '!'; right <= '~'; ++right) {
            const uint16_t pair[] = {left, right};
            hb_buffer_clear_contents(buffer.get());
            hb_buffer_add_utf16(buffer.get(), pair, 2, 0, 2);
            hb_buffer_guess_segment_properties(buffer.get());
            hb_shape(font.get(), buffer.get(), &noLigatures, 1);
            const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
            // The left glyph's advance after shaping, less its own advance, is the kerning. If it
            // is 570 instead of 600 in a face of 1000 units per em, the change is -30 and -0.03 is
            // written, which holds at any font size.
            const int change = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance -
                               hb_font_get_glyph_h_advance(font.get(), glyph);
            if (change == 0) continue;
            writer.WriteUInt16(left);
            writer.WriteUInt16(right);
            writer.WriteSingle(static_cast<float>(change) / hb_face_get_upem(face));
        }
    }
}

// The size of the cut-down file, the file, and then kerning pairs to the end.
Bytes CutFont(const std::u32string& characters) {
    const InstalledFont installed = FindInstalledFont();
    const auto blob = Owned(hb_blob_create_from_file(installed.path.c_str()), hb_blob_destroy);
    const auto face = Owned(hb_face_create(blob.get(), installed.index), hb_face_destroy);
    const Bytes file = Subset(face.get(), characters);
    BinaryWriter writer;
    writer.WriteCount(file.size());
    writer.WriteBytes(file);
    // This takes the whole face and not the subset, which has lost the tables that shaping needs.
    WriteKerning(face.get(), writer);
    return writer.Take();
}

}  // namespace

void PackFont(Packer& packer) {
    // A font is never given out without its licence.
    if (!packer.HasFile(LICENCE_FILE)) return;
    const std::u32string characters = WantedCharacters(packer);
    const Bytes cut = packer.Cached("font", AsBytes(EncodeUtf8(characters)), [&] { return CutFont(characters); });

    const auto font = std::make_shared<Font>();
    BinaryReader reader(cut);
    const ByteView file = reader.ReadBytes(reader.ReadCount());
    font->file.assign(file.begin(), file.end());
    while (reader.Remaining() > 0) {
        // The braces matter: they make the three reads run from left to right, in the order in
        // which WriteKerning wrote them. The arguments of an ordinary call could be read in
        // another order.
        font->kerning.push_back({reader.ReadUInt16(), reader.ReadUInt16(), reader.ReadSingle()});
    }
    packer.Write(Font::ADDRESS, {font});

    const std::string path = JoinPath(packer.Folders().output, LICENCE_FILE);
    if (!WriteFile(path, AsBytes(packer.ReadText(LICENCE_FILE)))) throw FormatError("cannot write " + path);
}

}  // namespace pack
