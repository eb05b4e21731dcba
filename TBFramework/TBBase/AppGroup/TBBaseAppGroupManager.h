#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/AppGroup/TBBaseAppGroupJSONData.h"

namespace TB::Base {

// The maker's apps installed on the device, kept in a file in the folder an app group shares:
// each app adds itself at start and drops apps whose data folder has gone. Only iOS has such a
// folder; elsewhere the list stays empty and nothing is read or written. The framework root
// starts it early. Main thread only.
class TBBaseAppGroupManager {
public:
    static constexpr const char* JSONFileName = "TBGamesGroupData.json";

    static TBBaseAppGroupManager& Instance();

    // The app-group identifier the maker's apps share: a deployment setting.
    static const std::string& AppGroupName();
    static void SetAppGroupName(std::string name);

    void Initialize();
    std::vector<std::string> GetInstalledAppsList() const { return installedApps; }
    // The group's shared folder: set by the platform layer on iOS; empty elsewhere and in the
    // editor.
    std::string GetSharedFolderPath() const;
    void SetSharedFolderPath(std::string path) { _sharedFolderPath = std::move(path); }

private:
    TBBaseAppGroupManager() = default;

    // The record in the file; none (and a fresh record is made) when there is none to read.
    // `canSave` turns false when the file exists but cannot be read, so it is left alone.
    std::optional<TBBaseAppGroupJSONData> GetAppGroupJsonData(const std::string& file, bool& canSave);
    void VerifyAppsInJsonData(TBBaseAppGroupJSONData& data);
    void TryAddCurrentAppDataInJsonData(TBBaseAppGroupJSONData& data);
    void SaveJsonData(const std::string& file, const TBBaseAppGroupJSONData& data);

    std::vector<std::string> installedApps;
    std::string _sharedFolderPath;
};

}  // namespace TB::Base
