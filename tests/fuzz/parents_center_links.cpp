// The parents' center's remembered and backend records: the about-us links kept in the
// preferences (read back at every launch) and the module's backend section with its news entries.
// The first byte picks which; every input is read or refused, without a crash.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBMyCenter/TBMyCenterData.h"
#include "engine/text/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(quillora::fuzz::Text(data + 1, size - 1));
    if (data[0] % 2 == 0) {
        TB::MyCenter::TBMyCenterAboutData links;
        if (engine::Json::FromJson(text, links)) {
            TB::MyCenter::TBMyCenterAboutData again;
            quillora::fuzz::Require(engine::Json::FromJson(engine::Json::ToJson(links), again), "remembered links read back");
        }
        return 0;
    }
    TB::MyCenter::TBMyCenterData section;
    if (engine::Json::FromJson(text, section)) {
        for (const auto& entry : section.newsPageData.newsPageList) (void)entry.websiteUrl.size();
    }
    return 0;
}
