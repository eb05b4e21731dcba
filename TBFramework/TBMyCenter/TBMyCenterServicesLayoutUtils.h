#pragma once

#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::MyCenter {

struct ServiceOrderEntry {
    std::string Name;
    int Order = 0;
};
ENGINE_JSON_RECORD(ServiceOrderEntry, Name, Order)

// The services-order table (built-in resource "MyCenter/ServicesOrder/ServicesOrderData"): where
// the center puts a standard secondary entry, whatever order its service announced.
struct TBMyCenterServicesOrderData {
    std::vector<ServiceOrderEntry> Services;
};
ENGINE_JSON_RECORD(TBMyCenterServicesOrderData, Services)

class TBMyCenterServicesLayoutUtils {
public:
    static constexpr const char* ServicesOrderPath = "MyCenter/ServicesOrder/ServicesOrderData";

    // The table's order of the first entry named `id` (exact). The table is read on first use and
    // kept; while it is missing (logged) or unreadable every lookup tries again and finds nothing.
    static bool TryGetOrderBySubServicesID(const std::string& id, int& order);
};

}  // namespace TB::MyCenter
