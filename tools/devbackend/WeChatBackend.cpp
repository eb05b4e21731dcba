/*
 * Plays a WeChat user service: it hands out a configuration with a campaign merged in, a picture,
 * and follow records. The methods build the JSON bodies and signal failure with an empty string,
 * which the handlers in Mount turn into an HTTP error. A subscription writes the map that
 * FollowRecord reads, both under the mutex; the records live in memory only and end with the
 * object.
 */
#include "WeChatBackend.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace devbackend {
namespace {

std::string TodayUtc() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own struct, where gmtime would share one between the server
    // threads.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

std::string WeChatBackend::CampaignConfiguration(const std::string& self) const {
    auto read = [this](const char* name) {
        std::ifstream file(_folder / name, std::ios::binary);
        // Parsing without exceptions turns a missing or malformed file into a discarded value,
        // which fails the is_object checks below.
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(file), {}), nullptr, false);
    };
    auto config = read("config.json");
    const auto campaign = read("wechat-campaign.json");
    if (!config.is_object() || !campaign.is_object()) return {};
    // Campaign keys replace those of the same name and the other wechatData keys stay. A
    // configuration without wechatData gets one, since a null value becomes an object here.
    config["wechatData"].update(campaign);
    std::string text = config.dump();
    const std::string placeholder = "{{self}}";
    // The search resumes behind the inserted text, so `self` is never scanned for the placeholder:
    // a 21-character `self` put in at position 40 continues at 61.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + self.size()))
        text.replace(at, placeholder.size(), self);
    return text;
}

std::string WeChatBackend::FollowRecord(const std::string& openId) {
    const std::lock_guard lock(_mutex);
    // A lookup with find, not operator[], so asking about an unknown id doesn't create a record
    // that would make it a follower.
    const auto found = _followedSince.find(openId);
    nlohmann::json record = {{"openID", openId},
                             {"isFollowing", found != _followedSince.end()},
                             {"initialFollowDate", found != _followedSince.end() ? found->second : ""}};
    // The id comes from the query as typed: bytes that are not UTF-8 are replaced, not thrown on.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WeChatBackend::Subscribe(const std::string& body) {
    const auto request = nlohmann::json::parse(body, nullptr, false);
    // The order matters: on a const object operator[] requires the key to exist, and get needs a
    // string.
    if (!request.is_object() || !request.contains("openId") || !request["openId"].is_string() ||
        request["openId"].get<std::string>().empty())
        return {};
    {
        const std::lock_guard lock(_mutex);
        // try_emplace leaves an existing entry alone, so a repeated subscription keeps the first
        // follow date and still gets the success answer.
        _followedSince.try_emplace(request["openId"].get<std::string>(), TodayUtc());
    }
    return nlohmann::json({{"data", true}, {"code", 0}, {"message", "ok"}}).dump();
}

void WeChatBackend::Mount(httplib::Server& server) {
    server.Get(std::string(Prefix) + "/campaign/", [this](const httplib::Request& request, httplib::Response& response) {
        // The Host header gives the address the client reached the backend by, so the links in the
        // configuration lead back the same way.
        const std::string text = CampaignConfiguration("http://" + request.get_header_value("Host"));
        if (text.empty()) {
            response.status = 500;
            return;
        }
        response.set_content(text, "application/json; charset=utf-8");
    });
    server.Get(std::string(Prefix) + "/popup.png", [this](const httplib::Request&, httplib::Response& response) {
        std::ifstream file(_folder / "wechat-follow-popup.png", std::ios::binary);
        if (!file) {
            response.status = 404;
            return;
        }
        response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), "image/png");
    });
    server.Get(std::string(Prefix) + "/user", [this](const httplib::Request& request, httplib::Response& response) {
        // A missing and an empty parameter are both refused, so FollowRecord isn't asked about an
        // empty id.
        if (!request.has_param("openId") || request.get_param_value("openId").empty()) {
            response.status = 400;
            response.set_content(R"({"code":400,"message":"openId is missing"})", "application/json");
            return;
        }
        response.set_content(FollowRecord(request.get_param_value("openId")), "application/json");
    });
    server.Post(std::string(Prefix) + "/subscribe/oneTimeMessage", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string answer = Subscribe(request.body);
        if (answer.empty()) {
            response.status = 400;
            response.set_content(R"({"data":false,"code":400,"message":"not a subscription"})", "application/json");
            return;
        }
        // Only the event is logged, without the open id; the flush makes the line appear at once
        // when the output goes to a file or pipe.
        std::printf("devbackend: WeChat one-time subscription\n");
        std::fflush(stdout);
        response.set_content(answer, "application/json");
    });
}

}  // namespace devbackend
