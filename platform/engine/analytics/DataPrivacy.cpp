/*
 * Asks an HTTP service for the opt-out page and the opt-out status of this install. Both fetches
 * build a URL from the base address and the user id, send it through Get, and read the reply
 * through Answer, which turns each kind of bad reply into null. The address and the requests under
 * way share one static state that a reset clears.
 */
#include "engine/analytics/DataPrivacy.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

struct PrivacyState {
    std::string address;
    // Requests in flight, kept until they are done.
    std::vector<std::shared_ptr<WebRequest>> requests;
};

PrivacyState& State() {
    static PrivacyState state;
    static const StaticStateReset reset("engine::DataPrivacy", [] { state = {}; });
    return state;
}

// Drops slashes at the end, as the paths begin with one: "host//" becomes "host". An address of
// slashes alone counts as none.
std::string Base() {
    std::string base = State().address;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// Sends a GET and hands the finished request to `done`, then lets go of it.
void Get(const std::string& url, std::function<void(const WebRequest&)> done) {
    auto request = WebRequest::Get(url);
    State().requests.push_back(request);
    // The callback holds the request weakly, since a request owning a callback that owns the
    // request would never be freed. The list in State() keeps it alive instead. If a reset has let
    // go of it, `done` is not called.
    std::weak_ptr<WebRequest> weak = request;
    request->SendWebRequest().completed().Add([weak, done = std::move(done)](AsyncOperation) {
        auto held = weak.lock();
        if (!held) return;
        done(*held);
        // `held` keeps the request alive until the callback ends, even though the list drops it
        // here.
        std::erase(State().requests, held);
    });
}

// The body as a JSON object, or null.
nlohmann::json Answer(const WebRequest& request) {
    if (request.isNetworkError() || request.isHttpError()) return nullptr;
    // With exceptions off, bad JSON gives a discarded value, which is no object and so becomes
    // null too.
    auto json = nlohmann::json::parse(request.text(), nullptr, false);
    return json.is_object() ? json : nlohmann::json(nullptr);
}

}  // namespace

void DataPrivacy::SetServiceAddress(std::string address) { State().address = std::move(address); }

const std::string& DataPrivacy::ServiceAddress() { return State().address; }

std::string DataPrivacy::UserId() {
    std::string id = PlayerPrefs::GetString(UserIdKey);
    // A stored id of any other length, the empty one included, is replaced.
    if (id.size() == 32) return id;
    std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    id.clear();
    // 32 digits of 4 bits each make an id of 128 random bits.
    for (int i = 0; i < 32; ++i) id += digits[device() % 16];
    PlayerPrefs::SetString(UserIdKey, id);
    PlayerPrefs::Save();
    return id;
}

void DataPrivacy::FetchPrivacyUrl(std::function<void(std::string)> success, std::function<void(std::string)> failure) {
    if (Base().empty()) {
        failure("the privacy service has no address");
        return;
    }
    Get(Base() + UrlPath + "?userId=" + UserId(), [success = std::move(success), failure = std::move(failure)](const WebRequest& r) {
        const auto answer = Answer(r);
        const auto url = answer.is_object() ? answer.find("url") : answer.end();
        // The object test stands first, so `url` is looked at only when it came from a find in an
        // object.
        if (!answer.is_object() || url == answer.end() || !url->is_string() || url->get_ref<const std::string&>().empty()) {
            failure(r.isNetworkError() || r.isHttpError() ? r.error() : "the service's answer holds no page address");
            return;
        }
        success(url->get<std::string>());
    });
}

void DataPrivacy::FetchOptOutStatus(std::function<void(bool)> done) {
    if (Base().empty()) {
        done(false);
        return;
    }
    Get(Base() + StatusPath + "?userId=" + UserId(), [done = std::move(done)](const WebRequest& r) {
        const auto answer = Answer(r);
        const auto flag = answer.is_object() ? answer.find("optOut") : answer.end();
        // Anything but a JSON true gives false, the text "true" included.
        done(answer.is_object() && flag != answer.end() && flag->is_boolean() && flag->get<bool>());
    });
}

}  // namespace engine
