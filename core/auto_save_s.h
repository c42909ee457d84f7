#pragma once

#include <filesystem>
#include <string>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"

namespace kelvaro {

// The base of data assets whose runtime state survives between launches: the fields marked
// `engine::RuntimeData` are written as one indented JSON object to the asset's own file in the save
// folder, and read back the first time the asset is enabled in a process.
//
// Saves are atomic, and a save file that does not parse or convert is kept aside under a new name
// while the asset takes its editor values, so a bad file never costs the player's progress a copy.
class AutoSaveS : public engine::Asset {
public:
    static constexpr const char* saveFolderName = "VaroSave";

    bool isLoaded = false;  // not kept by the editor
    bool autoLoad = true;
    std::string savePath;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("autoLoad", &AutoSaveS::autoLoad),
                               engine::field("savePath", &AutoSaveS::savePath));
    }

    // persistent data folder + "/VaroSave/" + savePath + ".json"
    virtual std::filesystem::path fullSavePath() const;
    void onEnable() override;
    void onDisable() override {}
    virtual void OnValidate();
    virtual void Save();
    virtual void Load();
    virtual void OpenSaveFile();
    virtual void ClearSave();
    bool IsClone() const { return false; }
    // True once a damaged or unreadable file has stopped this run's saves.
    bool IsSaveWithheld() const { return !_withheldBecause.empty(); }

    static std::filesystem::path SaveFolder();
    // Older builds kept the file as persistent data folder + "/" + savePath; read only.
    std::filesystem::path LegacySavePath() const;
    // Start-up hook of the before-splash-screen phase.
    static void CreateRuntimeDirectory();

protected:
    // Every marked field back to the asset's editor value.
    void RevertToEditorValues();

private:
    // Why the save file must not be written in this run (it could not be read, or not kept aside
    // when damaged); empty while saving is fine.
    std::string _withheldBecause;
    bool _withheldLogged = false;
};

}  // namespace kelvaro
