#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.tbappcontentsharing.TBAppContentSharing: contents exchanged with the maker's other
// apps on the device.
//   static void request(String packageName, String contentName)
//   static void sendText(String packageName, String contentName, String content)
//   static String getCacheDir()                 -- "TBAppContentSharing" in the temporary cache folder
//   static void sendCachedFile(String packageName, String contentName, String fileName)
//   static String dupContent(String uri)         -- a readable copy's path, or null
//   static void getReadAccessToExternalDir(String callbackObject, String callbackMethod)
//   static String findFileFromTreeUri(String treeUri, String displayName)   -- or null
// Records every call; content addresses and folder files are scripted by tests.
class TBAppContentSharingStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbappcontentsharing.TBAppContentSharing";

    struct Call {
        std::string method;
        std::vector<std::string> args;
    };

    TBAppContentSharingStandIn();

    // The registered stand-in, for tests; null if a test replaced it with another type.
    static std::shared_ptr<TBAppContentSharingStandIn> Current();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;

    // In call order.
    const std::vector<Call>& Calls() const { return _calls; }
    std::filesystem::path CacheFolder() const;

    // Scripting: what dupContent and findFileFromTreeUri answer.
    void SetContentCopy(std::string uri, std::string path) { _contentCopies[std::move(uri)] = std::move(path); }
    void SetTreeFile(std::string treeUri, std::string displayName, std::string uri) {
        _treeFiles[std::move(treeUri) + "\n" + std::move(displayName)] = std::move(uri);
    }

private:
    std::vector<Call> _calls;
    std::map<std::string, std::string> _contentCopies;
    std::map<std::string, std::string> _treeFiles;
};

}  // namespace android
