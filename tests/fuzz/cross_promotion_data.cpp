// The cross-promotion section from any bytes, and the starter's native dialog answer: reading
// never throws, the icons picked are at most the maximum with one per app, every picture's cache
// name is one safe entry of the cache folder, and an answer is a button only as a 16-bit number.
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/TBCrossPromotion3/CP3Data.h"
#include "TBFramework/starter/OBB/TBAndroidNativePopUp.h"
#include "engine/text/Json.h"

using quillora::fuzz::Require;
using namespace TB::CrossPromotion3;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    CP3Data section;
    if (engine::Json::FromJson(text, section)) {
        std::set<std::string> notInstalled;
        for (size_t i = 0; i < section.iconDatas.size(); i += 2) notInstalled.insert(section.iconDatas[i].appBundleId);
        const int maxIcons = section.panelConfigData.numberOfIconsToShow;
        for (const bool randomize : {false, true}) {
            const auto picked = CP3DataUtils::GetIconDatasToProcess(section.iconDatas, maxIcons, randomize, notInstalled);
            Require(static_cast<int>(picked.size()) <= std::max(maxIcons, 0), "never more icons than the maximum");
            std::set<std::string> ids;
            for (const auto& icon : picked) Require(ids.insert(icon.appBundleId).second, "one icon per app");
        }
        for (const auto& icon : section.iconDatas) {
            const std::string name = CP3DataUtils::CacheFileName(icon.iconDownloadUrl);
            Require(TB::Base::TBBaseCacher::IsSafePathPart(TB::Base::TBBaseCacher::UnescapeFileName(name)), "a cache name stays in its folder");
        }
    }
    const auto button = TB::Starter2::AndroidNative::TBAndroidNativePopUp::ParseButtonIndex(text);
    Require(!button || !text.empty(), "an empty answer is no button");
    return 0;
}
