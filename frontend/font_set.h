#pragma once

#include <filesystem>

struct ImFont;
struct ImFontAtlas;

namespace frontend {

// The faces labels draw with, baked into an ImGui font atlas: DejaVu Sans in its regular, bold,
// oblique and bold oblique cuts, plus a smaller regular face for the debug panel (the atlas's
// default). Without the font files every face is ImGui's own, and that is logged.
class FontSet {
public:
    // Pixels the label faces are baked at; other sizes scale from it.
    static constexpr float bakedSize = 48.0f;
    static constexpr float panelSize = 18.0f;

    // Where the DejaVu files are looked for first.
    static std::filesystem::path defaultFolder();
    // A TrueType file whose header and table directory hold together, so the baker may read it.
    static bool isUsableFont(const std::filesystem::path& file);

    // Adds the faces to `atlas` (which must outlive this set) and builds it.
    FontSet(ImFontAtlas& atlas, const std::filesystem::path& folder = defaultFolder());

    ImFont* face(bool bold, bool italic) const { return _faces[(bold ? 1 : 0) + (italic ? 2 : 0)]; }
    ImFont* panel() const { return _panel; }
    bool usesDejaVu() const { return _dejaVu; }

private:
    ImFont* _faces[4] = {};
    ImFont* _panel = nullptr;
    bool _dejaVu = false;
};

}  // namespace frontend
