// The updater's section of the backend configuration (the update check's answer): any text either
// reads into alerts that write back to a text reading as the same alerts, or is refused and leaves
// the caller's record as it was; validating what was read never fails on missing parts.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBUpdater/TBUpdater.h"
#include "engine/text/Json.h"

using TB::Updater::TBUpdater;
using TB::Updater::TBUpdaterData;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBUpdaterData record;
    record.cmsDataVersion = "mark";
    if (!TBUpdater::TryParse(quillora::fuzz::Text(data, size), record)) {
        Require(record.cmsDataVersion == "mark" && !record.core, "a refused text leaves the record as it was");
        return 0;
    }
    (void)TBUpdater::Validate(record.core.get());
    (void)TBUpdater::Validate(record.gameCustomisable.get());
    const std::string written = engine::Json::ToJson(record);
    if (written.empty()) return 0;
    TBUpdaterData again;
    Require(TBUpdater::TryParse(written, again), "written alerts read again");
    Require(engine::Json::ToJson(again) == written, "written alerts read as the same alerts");
    return 0;
}
