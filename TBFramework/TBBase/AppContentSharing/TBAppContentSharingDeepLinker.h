#pragma once

#include <string>
#include <string_view>

#include "TBFramework/TBBase/DeepLinker/ITBDeepLinker.h"
#include "engine/core/Event.h"

namespace TB::Base::AppContentSharing {

// The access point "TBAppContentSharing": another of the maker's apps shares a text or a file, or
// asks for a content, through a link the native side stores under
// "TBDeepLinkerAccessPointURLKey". The link is decoded into the pending request and OnTriggered
// is raised. Main thread only.
class TBAppContentSharingDeepLinker : public Utilities::DeepLinker::ITBDeepLinker {
public:
    enum class SharingAction { None = 0, SendFile = 1, SendText = 2, Request = 3 };

    static constexpr const char* AccessPointName = "TBAppContentSharing";
    // Query keys of the link.
    static constexpr const char* Action = "action";
    static constexpr const char* ContentName = "contentName";
    static constexpr const char* Content = "content";
    static constexpr const char* PackageName = "packageName";

    struct SharingRequest {
        SharingAction action = SharingAction::None;
        std::string packageName;  // the other app's, taken literally
        std::string contentName;
        std::string content;
    };

    static engine::Event<> OnTriggered;

    std::string AccessPoint() const override { return AccessPointName; }
    // Decodes the stored link into the pending request and raises OnTriggered; a blank, foreign or
    // malformed link is logged and raises nothing.
    void OnAccessPointTriggered() override;

    // Takes the pending request and clears it.
    static SharingRequest GetAndClearSharingContent();

    // A link addressed to the app `packageName` (its scheme or its host is that package name):
    // the query's keys are matched exactly, their values are not percent-decoded, a later key
    // overwrites an earlier one, an action that is no SharingAction name is skipped, and the
    // content name and content are URL-safe Base64 (RFC 4648 section 5, padding optional) of
    // UTF-8 text. False, with `error` saying why, for a link that is not for that package, is no
    // address, or holds a value that is not such Base64.
    static bool TryDecodeLink(std::string_view link, std::string_view packageName, SharingRequest& out,
                              std::string& error);
    // One value of the link, URL-safe Base64 without padding, as UTF-8 text.
    static bool TryDecodeValue(std::string_view value, std::string& out, std::string& error);

    static const char* ToString(SharingAction action);

private:
    static SharingRequest& Pending();
};

}  // namespace TB::Base::AppContentSharing
