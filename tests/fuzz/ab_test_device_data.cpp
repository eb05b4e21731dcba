// The A/B groups the device keeps in its preferences: any stored text gives a record with one
// group per experiment (a fresh record for what does not read), and that record, written and
// read again, is the same record.
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "app/shell/QLABTestWithBucket.h"
#include "engine/text/Json.h"

using TB::QL::GameManagement::ABTestDeviceData;
using TB::QL::GameManagement::QLABTestWithBucket;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ABTestDeviceData read = QLABTestWithBucket::ReadDeviceData(quillora::fuzz::Text(data, size));
    std::set<std::string> keys;
    for (const auto& group : read.Groups) Require(keys.insert(group.Key).second, "one group per experiment");
    const std::string written = engine::Json::ToJson(read);
    const ABTestDeviceData again = QLABTestWithBucket::ReadDeviceData(written);
    Require(engine::Json::ToJson(again) == written, "the stored record reads back as itself");
    return 0;
}
