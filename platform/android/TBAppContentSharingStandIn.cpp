#include "android/TBAppContentSharingStandIn.h"

#include <system_error>

#include "android/AndroidNativeRegistry.h"
#include "engine/core/Application.h"

namespace android {
namespace {

// Each method with its String arguments.
const std::map<std::string, size_t>& Methods() {
    static const std::map<std::string, size_t> methods = {
        {"request", 2},    {"sendText", 3},   {"getCacheDir", 0},         {"sendCachedFile", 3},
        {"dupContent", 1}, {"findFileFromTreeUri", 2}, {"getReadAccessToExternalDir", 2},
    };
    return methods;
}

AndroidValue FoundOrNull(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto it = table.find(key);
    if (it == table.end()) return std::monostate{};
    return it->second;
}

}  // namespace

TBAppContentSharingStandIn::TBAppContentSharingStandIn() : AndroidNativeClass(ClassName) {}

std::shared_ptr<TBAppContentSharingStandIn> TBAppContentSharingStandIn::Current() {
    return AndroidNativeRegistry::FindAs<TBAppContentSharingStandIn>(ClassName);
}

std::filesystem::path TBAppContentSharingStandIn::CacheFolder() const {
    const std::string& cache = engine::Application::temporaryCachePath();
    const std::filesystem::path base = cache.empty() ? engine::Application::persistentDataPath() : cache;
    return base / "TBAppContentSharing";
}

AndroidValue TBAppContentSharingStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    const auto known = Methods().find(method);
    if (known == Methods().end()) ThrowNoSuchMethod(method);
    RequireArgumentCount(args, known->second, method);
    Call call{method, {}};
    for (size_t i = 0; i < args.size(); ++i) call.args.push_back(Argument<std::string>(args, i, method));
    _calls.push_back(call);

    if (method == "getCacheDir") {
        std::error_code ignored;
        std::filesystem::create_directories(CacheFolder(), ignored);
        return CacheFolder().string();
    }
    if (method == "dupContent") return FoundOrNull(_contentCopies, call.args[0]);
    if (method == "findFileFromTreeUri") return FoundOrNull(_treeFiles, call.args[0] + "\n" + call.args[1]);
    return std::monostate{};
}

}  // namespace android
