/*
 * Looks up a service's order in a JSON table that is loaded on first use and cached for later
 * lookups. The cache is an optional, so an unloaded table differs from a loaded one without
 * entries, which is not read again.
 */
#include "TBFramework/TBMyCenter/TBMyCenterServicesLayoutUtils.h"

#include <memory>
#include <optional>

#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/TextAsset.h"

namespace TB::MyCenter {
namespace {

constexpr const char* LogName = "TBMyCenterServicesLayoutUtils";

std::optional<TBMyCenterServicesOrderData>& Table() {
    static std::optional<TBMyCenterServicesOrderData> table;
    // Registered once, on the first call; when the reset runs it empties the cache, and the next
    // lookup reads the resource again.
    static const engine::StaticStateReset reset("TB::MyCenter::TBMyCenterServicesLayoutUtils", [] { Table().reset(); });
    return table;
}

}  // namespace

bool TBMyCenterServicesLayoutUtils::TryGetOrderBySubServicesID(const std::string& id, int& order) {
    order = 0;
    auto& table = Table();
    if (!table) {
        const auto asset = engine::Resources::LoadText(ServicesOrderPath);
        if (!asset) {
            TBMyCenterLogger::LogError(LogName, "Can not find this file in Resource Folder: ServicesOrderData");
            return false;
        }
        TBMyCenterServicesOrderData data;
        std::string error;
        if (!engine::Json::FromJson(asset->text(), data, &error)) {
            TBMyCenterLogger::LogError(LogName, std::string(ServicesOrderPath) + " cannot be read: " + error);
            return false;
        }
        // Stored only after the whole text has parsed, so a failed read leaves no partial table
        // behind.
        table = std::move(data);
    }
    for (const auto& entry : table->Services) {
        if (entry.Name == id) {
            order = entry.Order;
            return true;
        }
    }
    return false;
}

}  // namespace TB::MyCenter
