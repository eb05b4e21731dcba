#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Json.h"

namespace TB::CrossPromotion3 {

struct CP3IconFeatureType {
    static constexpr const char* None = "None";
    static constexpr const char* New = "New";
    static constexpr const char* Update = "Update";
    static constexpr const char* Sale = "Sale";
    static constexpr const char* AlwaysShow = "AlwaysShow";
};

struct CP3PanelConfigData {
    int numberOfIconsToShow = 0;
    bool randomizeIcons = false;
};
ENGINE_JSON_RECORD(CP3PanelConfigData, numberOfIconsToShow, randomizeIcons)

// One promoted app; its badge is `featureLabelText` (empty: none).
struct CP3IconData {
    std::string appBundleId;
    std::string featureType;
    std::string featureLabelText;
    bool isPremiumApp = false;
    std::string iconDownloadUrl;
    std::string appStoreUrl;

    // Featured: a feature type other than None or empty.
    bool IsFeatured() const { return !featureType.empty() && featureType != CP3IconFeatureType::None; }
};
ENGINE_JSON_RECORD(CP3IconData, appBundleId, featureType, featureLabelText, isPremiumApp, iconDownloadUrl, appStoreUrl)

// The backend's "crosspromotion3Data" section.
struct CP3Data {
    CP3PanelConfigData panelConfigData;
    std::vector<CP3IconData> iconDatas;
};
ENGINE_JSON_RECORD(CP3Data, panelConfigData, iconDatas)

// The last accepted section, kept verbatim in the preference "CP3DataCache".
class CP3DataPersistence {
public:
    static constexpr const char* CP3DataKey = "CP3DataCache";
    static std::string ReadCPDataFromCache();
    static void WriteCPDataFromBackend(const std::string& json);
    static void DeleteAllCPData();
};

class CP3DataUtils {
public:
    // The icons to show, from the records in backend order: an installed app only when it is
    // AlwaysShow, Update or a free app on Sale, an app not installed always. A record whose
    // bundle id came before is skipped (logged): one app, one icon and one download. Without
    // `randomize` the first `maxIcons` eligible ones; with it, the featured ones first and
    // fillers drawn at random up to `maxIcons` (or `maxIcons` featured ones in random order).
    static std::vector<CP3IconData> GetIconDatasToProcess(const std::vector<CP3IconData>& records, int maxIcons, bool randomize,
                                                          const std::set<std::string>& notInstalled);
    static void RandomizeIconDataList(std::vector<CP3IconData>& list, int maxIcons);
    // The picture's file in the icon cache: the address's last path segment (query and fragment
    // left out) with every character but letters, digits, '.', '-' and '_' made '_', after a hash
    // of the whole address, so no name climbs out of the cache folder and two addresses never
    // share a file.
    static std::string CacheFileName(std::string_view iconDownloadUrl);
};

}  // namespace TB::CrossPromotion3
