#include "frontend/font_set.h"

#include <imgui.h>

#include "engine/log.h"

namespace frontend {

std::filesystem::path FontSet::defaultFolder() { return "/usr/share/fonts/truetype/dejavu"; }

FontSet::FontSet(ImFontAtlas& atlas, const std::filesystem::path& folder) {
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0370, 0x03FF, 0x0400, 0x04FF,
                                     0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0x2600, 0x26FF, 0};
    const char* files[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
    bool all = true;
    for (const char* f : files) all = all && std::filesystem::exists(folder / f);
    if (all) {
        ImFontConfig panelConfig;
        panelConfig.OversampleH = 2;
        _panel = atlas.AddFontFromFileTTF((folder / files[0]).string().c_str(), panelSize, &panelConfig, ranges);
        for (int i = 0; i < 4; ++i) {
            ImFontConfig config;
            config.OversampleH = 1;
            config.OversampleV = 1;
            _faces[i] = atlas.AddFontFromFileTTF((folder / files[i]).string().c_str(), bakedSize, &config, ranges);
            all = all && _faces[i];
        }
        all = all && _panel;
    } else {
        engine::Log::error("The DejaVu fonts are not in " + folder.string() + "; labels use the built-in face");
    }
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
