#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharingDeepLinker.h"
#include "engine/core/Event.h"

namespace TB::Base::AppContentSharing {

// Exchanges small contents (a text, a file) with the maker's other apps on the device through the
// native class "com.tobrik.tbappcontentsharing.TBAppContentSharing". Outgoing calls are static
// native calls; incoming requests arrive as content-sharing links and are raised as
// OnActionTriggered. Off Android the native class is missing: calls are logged and do nothing.
// Main thread only.
class TBAppContentSharing {
public:
    static constexpr const char* ClassName = "TBAppContentSharing";
    static constexpr const char* NativeClassName = "com.tobrik.tbappcontentsharing.TBAppContentSharing";

    using SharingAction = TBAppContentSharingDeepLinker::SharingAction;
    // Package name, action, content name, content.
    using ActionTriggerHandler = engine::Event<std::string, SharingAction, std::string, std::string>;
    static ActionTriggerHandler OnActionTriggered;

    // Once, when the app's code loads: reaches the native class and listens for incoming links.
    static void StaticInitialize();

    static void RequestContent(const std::string& packageName, const std::string& contentName);
    static void SendText(const std::string& packageName, const std::string& contentName, const std::string& content);
    // Writes the bytes into the native cache folder as "<content name>_<local time in ticks>" (the
    // name made safe for a file name inside that folder) and sends that file. False when nothing
    // was sent.
    static bool AndroidWriteAllBytesToCacheAndSend(const std::string& packageName, const std::string& contentName,
                                                   std::span<const uint8_t> bytes);
    // The bytes behind a content address; none when the native side finds no file.
    static std::optional<std::vector<uint8_t>> AndroidReadAllBytes(const std::string& uri);
    // The answer comes back by name to the object and method given.
    static void AndroidGetReadAccessToExternalDir(const std::string& callbackObjectName,
                                                  const std::string& callbackMethodName);
    // The address of the named file inside a granted folder; empty when there is none.
    static std::string AndroidFindFileFromTreeUri(const std::string& treeUri, const std::string& fileDisplayName);

    // A content name as one file name: path separators, control and reserved characters become
    // "_", leading dots are dropped and the length is bounded; "content" when nothing is left.
    static std::string SafeFileName(const std::string& contentName);

private:
    static void _Initialize();
    static void CheckTriggerInternal();
};

}  // namespace TB::Base::AppContentSharing
