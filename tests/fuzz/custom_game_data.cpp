// The app's part of the backend configuration as the backend sends it: any text either reads into
// a record that writes back to a text reading as the same record, or is refused and leaves the
// caller's record as it was.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "engine/text/Json.h"

using TB::QL::GameManagement::QLCustomGameData;
using TB::QL::GameManagement::QLCustomGameDataManager;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = quillora::fuzz::Text(data, size);
    QLCustomGameData record;
    record.enableOCREntrance = true;  // a mark that a refused text must leave alone
    if (!QLCustomGameDataManager::TryParse(text, record)) {
        Require(record.enableOCREntrance && !record.welfareCenter && !record.abTestConfig,
                "a refused text leaves the record as it was");
        return 0;
    }
    if (record.abTestConfig && record.abTestConfig->configs)
        for (const auto& config : *record.abTestConfig->configs) (void)config.bucket.size();
    const std::string written = engine::Json::ToJson(record);
    if (written.empty()) return 0;  // nests deeper than the writer goes
    QLCustomGameData again;
    Require(QLCustomGameDataManager::TryParse(written, again), "a written record reads again");
    Require(engine::Json::ToJson(again) == written, "a written record reads as the same record");
    return 0;
}
