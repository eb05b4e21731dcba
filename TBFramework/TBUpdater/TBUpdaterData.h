/*
 * Declares the records that the updater section's JSON is read into, with the field names listed
 * for the JSON reader beside each struct.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/text/Json.h"

namespace TB::Updater {

// One update alert of the backend's updater section.
struct AlertData {
    std::string title;
    std::string message;
    std::string buttonOkay;
    std::string buttonCancel;
    bool hasTwoButtons = false;
    bool isRequired = false;
    std::string appStoreUrl;

    AlertData Copy() const { return *this; }
};
ENGINE_JSON_RECORD(AlertData, title, message, buttonOkay, buttonCancel, hasTwoButtons, isRequired, appStoreUrl)

struct TBUpdaterData {
    // Null stands for no such alert; TBUpdater::Validate answers false for it.
    std::shared_ptr<AlertData> core;
    std::shared_ptr<AlertData> gameCustomisable;
    std::string cmsDataVersion;
};
ENGINE_JSON_RECORD(TBUpdaterData, core, gameCustomisable, cmsDataVersion)

}  // namespace TB::Updater
