// Every sprite the content names is drawn: a missing PNG shows as nothing on the phone, so it is
// caught here instead. A sprite name is a path below content/sprites without its ".png".
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/file_system.h"
#include "engine/data/json_mapping_error.h"
#include "engine/data/json_reader.h"
#include "engine/engine.h"
#include "engine/ui/rich_text.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"

namespace hexring {
namespace {

namespace fs = std::filesystem;

// The documents that name sprites: the tables (icons, spell cards, chest prizes), the menus and the scenes.
std::vector<fs::path> SpriteNamingDocuments(const fs::path& root) {
    std::vector<fs::path> documents;
    for (const char* folder : {"Data", "UI"}) {
        for (auto& file : engine::FileSystem::listFiles(root / folder, ".json")) documents.push_back(std::move(file));
    }
    for (auto& file : engine::FileSystem::listFiles(root / "Scenes", ".json")) {
        if (file.parent_path() == root / "Scenes") documents.push_back(std::move(file));
    }
    return documents;
}

bool NamesASprite(std::string_view member) {
    std::string lower(member);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("sprite") != std::string::npos || lower.find("icon") != std::string::npos;
}

class SpriteReferences {
public:
    SpriteReferences(const fs::path& root, const engine::Json& document) : _root(root), _document(document) {}

    // Each sprite name once, in the order the document gives them.
    std::vector<std::string> collect() {
        visit(_document, false);
        return std::move(_names);
    }

private:
    void visit(const engine::Json& value, bool spriteMember) {
        if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) visit(it.value(), NamesASprite(it.key()));
        } else if (value.is_array()) {
            for (const auto& item : value) visit(item, spriteMember);
        } else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (spriteMember && isSpriteName(text)) add(text);
            if (text.find('<') != std::string::npos) inlineSprites(text);
        }
    }

    // Members named "...Icon" also hold references to objects ("Price/Coin#Image") and to assets
    // ("Data/IconData"): those are no sprites.
    bool isSpriteName(const std::string& text) const {
        if (text.empty() || text.find('#') != std::string::npos) return false;
        if (engine::FileSystem::isRegularFile(_root / (text + ".json"))) return false;
        return DocumentNodes::At(_document, text) == nullptr;
    }

    // Rich text's <sprite index=N> reads the sprite "N".
    void inlineSprites(const std::string& text) {
        for (const auto& run : engine::RichText::parse(text, 1.0f)) {
            if (run.kind != engine::RichTextRun::Kind::Sprite) continue;
            add(run.spriteIndex >= 0 ? std::to_string(run.spriteIndex) : run.spriteName);
        }
    }

    void add(const std::string& name) {
        if (std::find(_names.begin(), _names.end(), name) == _names.end()) _names.push_back(name);
    }

    const fs::path& _root;
    const engine::Json& _document;
    std::vector<std::string> _names;
};

// The file the frontend draws for a sprite name; none for a name that leaves the sprites folder.
std::optional<fs::path> SpriteFile(const fs::path& root, const std::string& name) {
    const fs::path relative(name);
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    fs::path file = root / "sprites" / relative;
    file += ".png";
    return file;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string all;
    for (const auto& item : items) all += (all.empty() ? "" : ", ") + item;
    return all;
}

const ContentCheck spritesCheck("Sprites", [](ContentValidator::Report& report) {
    const fs::path root = engine::Engine::current().resources().root();
    std::map<std::string, std::vector<std::string>> namedBy;
    for (const auto& file : SpriteNamingDocuments(root)) {
        const std::string document = file.lexically_relative(root).replace_extension().generic_string();
        engine::Json json;
        try {
            json = engine::JsonReader::parse(engine::FileSystem::readFile(file).value_or(""));
        } catch (const engine::JsonMappingError&) {
            report.problem("the document " + document + " does not read; its sprites are unchecked");
            continue;
        }
        for (const auto& name : SpriteReferences(root, json).collect()) namedBy[name].push_back(document);
    }
    for (const auto& [name, documents] : namedBy) {
        const auto file = SpriteFile(root, name);
        if (!file) {
            report.problem("the sprite name '" + name + "' (in " + Joined(documents) + ") is not a path under sprites");
        } else if (!engine::FileSystem::isRegularFile(*file)) {
            report.problem("the sprite '" + name + "' (in " + Joined(documents) + ") has no " +
                           file->lexically_relative(root).generic_string());
        }
    }
});

}  // namespace
}  // namespace hexring
