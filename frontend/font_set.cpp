/*
 * Loads the label and panel fonts into an ImGui atlas, all or nothing. The files must exist and
 * pass a structure check before ImGui reads any of them; if one fails at any stage, the atlas is
 * cleared and every face points at ImGui's built-in font. Either way the atlas is built at the end
 * and no face is left null.
 */
#include "frontend/font_set.h"

#include <imgui.h>
#include <stb_truetype.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/log.h"

namespace frontend {

std::filesystem::path FontSet::defaultFolder() { return "/usr/share/fonts/truetype/dejavu"; }

bool FontSet::isUsableFont(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The font baker trusts its input and stops the process on a file it cannot read, so the
    // header and its table directory are checked here first.
    if (data.size() < 12) return false;
    // Index 0 is the first font when the file is a collection; a negative result means the data is
    // no font.
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || static_cast<std::size_t>(offset) + 12 > data.size()) return false;
    // The table count is a big-endian 16-bit number. The directory follows a 12-byte header with
    // 16 bytes per table, so 17 tables need 12 + 272 = 284 bytes after the offset.
    const std::size_t tables = static_cast<std::size_t>(data[offset + 4]) << 8 | data[offset + 5];
    if (static_cast<std::size_t>(offset) + 12 + tables * 16 > data.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const unsigned char* entry = data.data() + offset + 12 + i * 16;
        const auto read32 = [](const unsigned char* p) {
            return static_cast<std::uint64_t>(p[0]) << 24 | static_cast<std::uint64_t>(p[1]) << 16 |
                   static_cast<std::uint64_t>(p[2]) << 8 | p[3];
        };
        // Bytes 8 and 12 of an entry hold the table's offset and length. They are added in 64
        // bits, since a 32-bit sum could wrap round and pass the check.
        if (read32(entry + 8) + read32(entry + 12) > data.size()) return false;
    }
    stbtt_fontinfo info;
    return stbtt_InitFont(&info, data.data(), offset) != 0;
}

FontSet::FontSet(ImFontAtlas& atlas, const std::filesystem::path& folder) {
    // Inclusive pairs ended by 0. ImGui keeps the pointer until the atlas is built, so the array
    // must stay alive and is static.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0370, 0x03FF, 0x0400, 0x04FF,
                                     0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0x2600, 0x26FF, 0};
    // The order must match face(), where bold adds 1 and italic adds 2.
    const char* files[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
    bool present = true;
    for (const char* f : files) present = present && std::filesystem::exists(folder / f);
    bool all = present;
    if (!present) engine::Log::error("The DejaVu fonts are not in " + folder.string() + "; labels use the built-in face");
    for (const char* f : files) {
        if (!present) break;
        if (!isUsableFont(folder / f)) {
            engine::Log::error("The font file " + (folder / f).string() + " is damaged; labels use the built-in face");
            all = false;
        }
    }
    if (all) {
        ImFontConfig panelConfig;
        panelConfig.OversampleH = 2;
        // Added first, because ImGui takes the atlas's first font as its default.
        _panel = atlas.AddFontFromFileTTF((folder / files[0]).string().c_str(), panelSize, &panelConfig, ranges);
        for (int i = 0; i < 4; ++i) {
            ImFontConfig config;
            config.OversampleH = 1;
            config.OversampleV = 1;
            _faces[i] = atlas.AddFontFromFileTTF((folder / files[i]).string().c_str(), bakedSize, &config, ranges);
            all = all && _faces[i];
        }
        all = all && _panel;
    }
    // Clearing drops fonts that did load, so the built-in one becomes the first and the pointers
    // set above are all replaced.
    if (!all) {
        atlas.Clear();
        ImFontConfig config;
        config.SizePixels = panelSize;
        _panel = atlas.AddFontDefault(&config);
        for (auto& f : _faces) f = _panel;
    }
    _dejaVu = all;
    atlas.Build();
}

}  // namespace frontend
