/*
 * Keeps a list of the group's apps in a JSON file in the shared folder and a copy of their bundle
 * identifiers in memory. The shared folder path has to be set before Initialize, which loads the
 * file, drops entries whose data folder is gone, adds this app, saves and then publishes the
 * identifiers. A flag carried from loading to saving stops a file that could be neither read nor
 * moved aside from being overwritten.
 */
#include "TBFramework/TBBase/AppGroup/TBBaseAppGroupManager.h"

#include <filesystem>
#include <system_error>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"

namespace TB::Base {
namespace {

constexpr const char* Tag = "<color=orange>TBBaseAppGroupManager</color>";
constexpr const char* ErrorTag = "<color=red>TBBaseAppGroupManager</color>";
constexpr const char* DefaultAppGroupName = "group.com.tobrik.games";

std::string& GroupName() {
    static std::string name = DefaultAppGroupName;
    return name;
}

}  // namespace

TBBaseAppGroupManager& TBBaseAppGroupManager::Instance() {
    static TBBaseAppGroupManager instance;
    // Assigning a fresh object keeps references to the instance valid, but it also forgets the
    // shared folder path, which must then be set again.
    static const engine::StaticStateReset reset("TB::Base::TBBaseAppGroupManager", [] {
        instance = TBBaseAppGroupManager();
        GroupName() = DefaultAppGroupName;
    });
    return instance;
}

const std::string& TBBaseAppGroupManager::AppGroupName() { return GroupName(); }

// Changes the name alone; the folder in use is the one given to SetSharedFolderPath.
void TBBaseAppGroupManager::SetAppGroupName(std::string name) { GroupName() = std::move(name); }

std::string TBBaseAppGroupManager::GetSharedFolderPath() const {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return {};
    return _sharedFolderPath;
}

void TBBaseAppGroupManager::Initialize() {
    // Makes a repeated call rebuild the list instead of appending to it.
    installedApps.clear();
    const auto platform = engine::Application::platform();
    if (platform != engine::RuntimePlatform::IPhonePlayer && !engine::Application::isEditor()) return;
    const std::string folder = GetSharedFolderPath();
    if (folder.empty()) {
        TBLogger::Log(Tag, "Shared folder path is null. App is not part of the group: " + AppGroupName());
        return;
    }
    const std::string file = (std::filesystem::path(folder) / JSONFileName).string();
    // Must start as true, because loading only ever turns it off.
    bool canSave = true;
    auto loaded = GetAppGroupJsonData(file, canSave);
    TBBaseAppGroupJSONData data;
    if (loaded) {
        data = std::move(*loaded);
    } else {
        TBLogger::Log(Tag, "App Groups Data was null, creating new data.");
    }
    // Checking comes before adding. If this app's stored folder has gone, its old entry is removed
    // here and the next step adds it with the current path; in the other order the old entry would
    // block the adding and then be removed, leaving the app out.
    VerifyAppsInJsonData(data);
    TryAddCurrentAppDataInJsonData(data);
    // When saving is barred the listing below still runs, so the app sees at least itself in
    // memory.
    if (canSave) SaveJsonData(file, data);
    std::string listing = "Apps in App Group:\n";
    for (size_t i = 0; i < data.appDatas.size(); ++i) {
        installedApps.push_back(data.appDatas[i].bundleID);
        listing += std::to_string(i + 1) + ". " + data.appDatas[i].bundleID + "\n";
    }
    TBLogger::Log(Tag, listing);
}

std::optional<TBBaseAppGroupJSONData> TBBaseAppGroupManager::GetAppGroupJsonData(const std::string& file,
                                                                                  bool& canSave) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::string text;
    std::string readError;
    if (!engine::AtomicFile::Read(file, text, &readError)) {
        // Another app's list we cannot read now is not ours to replace.
        TBLogger::Log(ErrorTag, "There was a problem loading App Groups Data: " + readError);
        canSave = false;
        return std::nullopt;
    }
    TBLogger::Log(Tag, "Loading App Groups Data: " + text);
    // An empty file counts as no record and may be written over, as there is nothing in it to
    // keep.
    if (text.empty()) return std::nullopt;
    TBBaseAppGroupJSONData data;
    std::string parseError;
    if (engine::Json::FromJson(text, data, &parseError)) return data;
    TBLogger::Log(ErrorTag, "There was a problem loading App Groups Data: " + parseError);
    // The unreadable list is kept beside the new one rather than lost; one that cannot be moved
    // aside is not written over.
    std::string keepError;
    if (!engine::AtomicFile::KeepAside(file, ".unreadable", nullptr, &keepError)) {
        TBLogger::Log(ErrorTag, "The unreadable App Groups Data could not be kept aside: " + keepError);
        canSave = false;
    }
    return std::nullopt;
}

void TBBaseAppGroupManager::VerifyAppsInJsonData(TBBaseAppGroupJSONData& data) {
    // Runs from the back, so erasing shifts only entries already checked: with three entries,
    // removing index 1 moves the former index 2 into its place after it was looked at. An empty
    // list ends at once.
    for (size_t i = data.appDatas.size(); i-- > 0;) {
        std::error_code error;
        // The error code overload does not throw; a path that cannot be examined gives false and
        // its entry is dropped too.
        if (std::filesystem::is_directory(data.appDatas[i].dataPath, error)) continue;
        TBLogger::Log(Tag, "Removed " + data.appDatas[i].bundleID + " from TBGamesGroupData.json");
        data.appDatas.erase(data.appDatas.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TBBaseAppGroupManager::TryAddCurrentAppDataInJsonData(TBBaseAppGroupJSONData& data) {
    const std::string& id = engine::Application::identifier();
    for (const auto& app : data.appDatas) {
        if (app.bundleID == id) return;
    }
    data.appDatas.push_back(TBBaseIOSAppData{id, engine::Application::persistentDataPath()});
    TBLogger::Log(Tag, "Added App Data for " + id + " into App Group Data.");
}

void TBBaseAppGroupManager::SaveJsonData(const std::string& file, const TBBaseAppGroupJSONData& data) {
    std::string error;
    if (!engine::AtomicFile::Write(file, engine::Json::ToJson(data, true), &error)) {
        TBLogger::Log(ErrorTag, "Failed to save App Groups Data: " + error);
    }
}

}  // namespace TB::Base
