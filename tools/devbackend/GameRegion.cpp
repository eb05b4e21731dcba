/*
 * Sets the region in a configuration text's game data, and leaves the text as it is when the
 * region already matches.
 */
#include "GameRegion.h"

#include <nlohmann/json.hpp>

namespace devbackend {

bool ApplyGameRegion(std::string& configText, const std::string& region) {
    if (region != "China" && region != "Global") return false;
    // With exceptions off, a broken text becomes a discarded value, which is_object refuses.
    auto config = nlohmann::ordered_json::parse(configText, nullptr, false);
    if (!config.is_object() || !config.contains("gameData") || !config["gameData"].is_object()) return false;
    if (config["gameData"].value("region", std::string()) == region) return true;
    config["gameData"]["region"] = region;
    configText = config.dump(4);
    return true;
}

}  // namespace devbackend
