// The file cache over outside text: a stored registry (any text) either loads, with only keys and
// names that stay inside the cache folder, or is erased; any date text parses or is refused;
// any key and file name give a path inside the cache folder or none.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/TBBase/Caching/TBBaseCacherRegistry.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/StaticState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::Base::TBBaseCacher;
    using TB::Base::TBBaseCacherRegistry;
    const std::string text(quillora::fuzz::Text(data, size));
    // A fresh registry and preference store each time, holding the input as the stored registry.
    engine::StaticState::ResetAll();
    engine::Application::SetPersistentDataPath((quillora::fuzz::ScratchFolder() / "data").string());
    engine::PlayerPrefs::SetString(TBBaseCacherRegistry::GetPrefsKey(), text);
    auto& registry = TBBaseCacherRegistry::Instance();
    std::string unreadable;
    if (registry.LoadRegistry(&unreadable)) {
        for (const auto& key : registry.GetRegisteredCacheKeys()) {
            Require(TBBaseCacher::IsSafePathPart(key), "a loaded key stays inside the cache");
            for (const auto& name : registry.GetRegisteredFileNames(key)) {
                Require(TBBaseCacher::IsSafePathPart(name), "a loaded name stays inside the cache");
            }
        }
        (void)registry.ToJson();
    } else {
        Require(registry.GetRegisteredCacheKeys().empty(), "an unreadable registry leaves nothing registered");
    }

    if (auto date = TBBaseCacherRegistry::ParseDate(text)) (void)TBBaseCacherRegistry::FormatDate(*date);

    const auto half = text.find('\n');
    const std::string key = text.substr(0, half);
    const std::string name = half == std::string::npos ? std::string() : text.substr(half + 1);
    const std::string path = TBBaseCacher::GetCacheFilePath(key, name);
    if (!path.empty()) {
        const std::string root = TBBaseCacher::GetCacheRootPath() + "/";
        Require(path.compare(0, root.size(), root) == 0, "a cache file path starts in the cache folder");
        Require(path.find("/../") == std::string::npos && path.find('\0') == std::string::npos, "and never climbs out");
    }
    return 0;
}
