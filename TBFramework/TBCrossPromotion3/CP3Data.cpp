/*
 * Decides which promoted apps get an icon, names their cached picture files and keeps the backend
 * section in the player preferences. Records pass a duplicate check and then the eligibility test;
 * with randomizing on, the survivors go through a second step that fills up or cuts the list. The
 * stored section is plain text under one preference key, saved on every write or delete.
 */
#include "TBFramework/TBCrossPromotion3/CP3Data.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::CrossPromotion3 {
namespace {

constexpr const char* LogTag = "<color=#BEC60D>CP3DataManager</color>";
constexpr size_t MaxNameLength = 64;

// An installed premium app on Sale is refused, as its id is absent from notInstalled, while the
// same record passes when the app is not installed.
bool Eligible(const CP3IconData& record, const std::set<std::string>& notInstalled) {
    const std::string& type = record.featureType;
    if (type == CP3IconFeatureType::AlwaysShow || type == CP3IconFeatureType::Update) return true;
    if (type == CP3IconFeatureType::Sale && !record.isPremiumApp) return true;
    return notInstalled.count(record.appBundleId) > 0;
}

// Cached files carry this value in their names, so changing either number orphans the pictures
// stored before.
uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string CP3DataPersistence::ReadCPDataFromCache() { return engine::PlayerPrefs::GetString(CP3DataKey, ""); }

void CP3DataPersistence::WriteCPDataFromBackend(const std::string& json) {
    engine::PlayerPrefs::SetString(CP3DataKey, json);
    engine::PlayerPrefs::Save();
}

void CP3DataPersistence::DeleteAllCPData() {
    engine::PlayerPrefs::DeleteKey(CP3DataKey);
    engine::PlayerPrefs::Save();
}

std::vector<CP3IconData> CP3DataUtils::GetIconDatasToProcess(const std::vector<CP3IconData>& records, int maxIcons, bool randomize,
                                                             const std::set<std::string>& notInstalled) {
    std::vector<CP3IconData> list;
    if (maxIcons <= 0) return list;
    std::set<std::string> seen;
    for (const auto& record : records) {
        // Only the ordered choice may stop early; the random draw needs every eligible record to
        // pick from.
        if (!randomize && static_cast<int>(list.size()) >= maxIcons) break;
        if (!seen.insert(record.appBundleId).second) {
            Base::TBLogger::LogWarning(LogTag, "Skipping a second icon for " + record.appBundleId + ".");
            continue;
        }
        if (Eligible(record, notInstalled)) list.push_back(record);
    }
    if (randomize) RandomizeIconDataList(list, maxIcons);
    return list;
}

void CP3DataUtils::RandomizeIconDataList(std::vector<CP3IconData>& list, int maxIcons) {
    std::vector<CP3IconData> featured;
    std::vector<CP3IconData> pool;
    for (const auto& record : list) (record.IsFeatured() ? featured : pool).push_back(record);
    // With maxIcons 4, two featured records and five others, missing is 2 and two of the five are
    // drawn. With exactly maxIcons featured ones neither branch runs and they keep their order.
    int missing = maxIcons - static_cast<int>(featured.size());
    if (missing > 0) {
        while (missing > 0 && !pool.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
            featured.push_back(pool[static_cast<size_t>(index)]);
            // Removing the drawn record keeps it from being drawn twice.
            pool.erase(pool.begin() + index);
            --missing;
        }
    } else if (static_cast<int>(featured.size()) > maxIcons) {
        // A random order, then the first maxIcons of it.
        for (size_t i = featured.size(); i > 1; --i) {
            std::swap(featured[i - 1], featured[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
        }
        featured.resize(static_cast<size_t>(maxIcons));
    }
    list = std::move(featured);
}

std::string CP3DataUtils::CacheFileName(std::string_view iconDownloadUrl) {
    // For "pics/my icon.png?v=2" the segment becomes my_icon.png; the query counts only in the
    // hash.
    std::string_view path = iconDownloadUrl.substr(0, iconDownloadUrl.find_first_of("?#"));
    const size_t slash = path.find_last_of('/');
    std::string segment(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (char& c : segment) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!safe) c = '_';
    }
    if (segment.size() > MaxNameLength) segment.erase(0, segment.size() - MaxNameLength);  // keeps the extension
    // Sixteen hex digits and the closing zero; with the dash and at most 64 characters of segment
    // a name has up to 81.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(iconDownloadUrl)));
    // The hash in front: never an empty, "." or ".." name.
    return std::string(hash) + "-" + segment;
}

}  // namespace TB::CrossPromotion3
