/*
 * Turns a stored sharing link into one pending request and signals it. The trigger reads the link
 * from the player prefs, decodes it against this app's identifier, fills the pending request and
 * then raises OnTriggered, after which a listener takes the request with
 * GetAndClearSharingContent. There is a single slot, so a new link replaces a request that nobody
 * has taken.
 */
#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharingDeepLinker.h"

#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Base64.h"
#include "engine/text/QueryPair.h"
#include "engine/text/Uri.h"
#include "engine/text/Utf.h"

namespace TB::Base::AppContentSharing {
namespace {

constexpr const char* LogTag = "TBAppContentSharingDeepLinker";
using SharingAction = TBAppContentSharingDeepLinker::SharingAction;

// Matches the exact spelling that ToString gives, case included. A new action has to join this
// list as well as ToString, or links naming it are treated as having no known action.
bool TryParseAction(std::string_view name, SharingAction& out) {
    for (const auto action : {SharingAction::None, SharingAction::SendFile, SharingAction::SendText, SharingAction::Request}) {
        if (name == TBAppContentSharingDeepLinker::ToString(action)) {
            out = action;
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Event<> TBAppContentSharingDeepLinker::OnTriggered;

TBAppContentSharingDeepLinker::SharingRequest& TBAppContentSharingDeepLinker::Pending() {
    static SharingRequest pending;
    return pending;
}

namespace {
// At load, so that subscribers of a test never reach the next one, used or not.
const engine::StaticStateReset reset("TB::Base::AppContentSharing::TBAppContentSharingDeepLinker", [] {
    TBAppContentSharingDeepLinker::GetAndClearSharingContent();
    TBAppContentSharingDeepLinker::OnTriggered.Clear();
});
}  // namespace

const char* TBAppContentSharingDeepLinker::ToString(SharingAction action) {
    switch (action) {
        case SharingAction::None: return "None";
        case SharingAction::SendFile: return "SendFile";
        case SharingAction::SendText: return "SendText";
        case SharingAction::Request: return "Request";
    }
    return "Unknown";
}

// Maps the URL-safe letters back to the plain alphabet and restores the padding by length: "YQ"
// has two characters, becomes "YQ==" and decodes to "a"; "YWI" becomes "YWI=" and gives "ab". A
// remainder of one gets no padding, since no Base64 text has that length.
bool TBAppContentSharingDeepLinker::TryDecodeValue(std::string_view value, std::string& out, std::string& error) {
    std::string text(value);
    for (char& c : text) {
        if (c == '_') c = '/';
        else if (c == '-') c = '+';
    }
    if (text.size() % 4 == 2) text += "==";
    else if (text.size() % 4 == 3) text += "=";
    std::string reason;
    const auto bytes = engine::Base64::Decode(text, &reason);
    if (!bytes) {
        error = "not URL-safe Base64: " + reason;
        return false;
    }
    out = engine::Utf::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return true;
}

// An empty package name refuses every link; without that check a link that has no host would match
// it.
bool TBAppContentSharingDeepLinker::TryDecodeLink(std::string_view link, std::string_view packageName,
                                                  SharingRequest& out, std::string& error) {
    std::string reason;
    const auto address = engine::Uri::Parse(link, &reason);
    if (!address || !address->IsAbsoluteUri()) {
        error = address ? "the link is not an absolute address" : "the link is not an address: " + reason;
        return false;
    }
    // Another app's link must not reach this one's handlers.
    if (packageName.empty() || (!engine::Utf::EqualsIgnoreCaseAscii(address->Scheme(), packageName) &&
                                !engine::Utf::EqualsIgnoreCaseAscii(address->Host(), packageName))) {
        error = "the link is not addressed to this app";
        return false;
    }
    // Filled apart from `out`, which keeps its old value when a later pair fails to decode.
    SharingRequest request;
    std::string_view query = address->Query();
    if (!query.empty()) query.remove_prefix(1);  // the "?"
    for (const auto& pair : engine::QueryPair::SplitQuery(query, engine::SplitEmpty::Skip)) {
        // A pair without a value is passed over, so "content=" after a filled content does not
        // empty it.
        if (pair.value.empty()) continue;
        const std::string_view key = pair.key;
        const std::string_view value = pair.value;
        if (key == Action) {
            // An unknown name leaves the action as it was: SendText followed by Foo stays
            // SendText, and Foo alone stays None.
            TryParseAction(value, request.action);
        } else if (key == PackageName) {
            request.packageName = value;
        } else if (key == ContentName || key == Content) {
            std::string decoded;
            if (!TryDecodeValue(value, decoded, reason)) {
                error = "the " + std::string(key) + " is " + reason;
                return false;
            }
            (key == Content ? request.content : request.contentName) = std::move(decoded);
        }
    }
    out = std::move(request);
    return true;
}

void TBAppContentSharingDeepLinker::OnAccessPointTriggered() {
    const std::string link = engine::PlayerPrefs::GetString(Utilities::DeepLinker::TBDeepLinker::AccessPointURLKey);
    if (engine::Utf::IsBlank(link)) return;
    auto& pending = Pending();
    // Cleared before decoding, so a rejected link cannot leave an older request waiting in the
    // slot.
    pending = {};
    std::string error;
    if (!TryDecodeLink(link, engine::Application::identifier(), pending, error)) {
        pending = {};
        TBLogger::LogError(LogTag, "Ignored a content-sharing link: " + error + ".");
        return;
    }
    // Has to follow the filling of the slot, because listeners fetch the request from there during
    // this call.
    OnTriggered.Invoke();
}

TBAppContentSharingDeepLinker::SharingRequest TBAppContentSharingDeepLinker::GetAndClearSharingContent() {
    return std::exchange(Pending(), SharingRequest{});
}

}  // namespace TB::Base::AppContentSharing
