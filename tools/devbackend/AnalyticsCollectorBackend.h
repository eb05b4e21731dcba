#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace httplib {
class Server;
}

namespace devbackend {

// The analytics services' collector and the opt-out service of the maker's backend.
//
// "POST /ns/analytics/collect" takes one event, {"service": text, "event": text, "properties":
// object}, and appends it as one JSON line {"seq": n, "service", "event", "properties"} to
// <store>/analytics/events.jsonl, so a run's events can be read in the order they arrived.
// "POST /ns/gdpr-optout" takes the opt-out record (objects "appsflyer", "mixpanel",
// "sensorsdata"), appends {"seq": n, "optout": record} with the Mixpanel project token left
// out, and answers {"code":0}; a body that is no such record is refused (400, code 1).
//
// "POST /ns/app/channel" takes {"distinctId": text} with the app's x-app-identifier header and
// answers {"code":0,"msg":"","data":{"channel":"official"}}, the channel the install came from;
// a body that is no such record is refused (400, code 1).
//
// The engine analytics vendor's data-privacy service, for ids of 1 to 64 letters, digits and
// dashes: "GET /engine-analytics/privacy/url?userId=" answers {"url": page address}; the page
// ("/engine-analytics/privacy/page") has an "Opt out" link ("/engine-analytics/privacy/optout")
// that records the player as opted out (for as long as the backend runs); and
// "/engine-analytics/privacy/status" answers {"optOut": bool}.
//
// A line is written whole, with one write and a flush to the disk; a torn last line left by a
// crash is cut off when the file is opened again, and the numbering goes on from the lines
// kept. Without a store nothing is kept and the events are only counted. Handlers may run on
// several server threads at once.
class AnalyticsCollectorBackend {
public:
    static constexpr const char* CollectPath = "/ns/analytics/collect";
    static constexpr const char* OptOutPath = "/ns/gdpr-optout";
    static constexpr const char* ChannelPath = "/ns/app/channel";
    static constexpr const char* DefaultChannel = "official";
    static constexpr const char* PrivacyUrlPath = "/engine-analytics/privacy/url";
    static constexpr const char* PrivacyPagePath = "/engine-analytics/privacy/page";
    static constexpr const char* PrivacyOptOutPath = "/engine-analytics/privacy/optout";
    static constexpr const char* PrivacyStatusPath = "/engine-analytics/privacy/status";
    static constexpr std::size_t MaxNameLength = 200;

    explicit AnalyticsCollectorBackend(std::filesystem::path store);

    void Mount(httplib::Server& server);

    // The answer body and HTTP status to one request.
    std::string HandleCollect(const std::string& body, int& status);
    std::string HandleOptOut(const std::string& body, int& status);
    std::string HandleChannel(const std::string& body, const std::string& bundleId, int& status);
    // `base`: this server's address as the client reached it ("http://host:port").
    std::string HandlePrivacyUrl(const std::string& userId, const std::string& base, int& status);
    std::string HandlePrivacyPage(const std::string& userId, const std::string& base, int& status);
    std::string HandlePrivacyOptOut(const std::string& userId, int& status);
    std::string HandlePrivacyStatus(const std::string& userId, int& status);
    static bool IsPrivacyUserId(const std::string& userId);

    // The line an event body becomes (without its number), or nothing with `error` saying why.
    static std::optional<std::string> ParseEvent(const std::string& body, std::string* error);
    // The opt-out record as it is kept, or nothing with `error` saying why.
    static std::optional<std::string> ParseOptOut(const std::string& body, std::string* error);

    const std::filesystem::path& EventsFile() const { return _file; }
    int64_t Count() const { return _seq; }

private:
    bool Append(const std::string& member, std::string& error);

    std::filesystem::path _file;
    int64_t _seq = 0;
    std::mutex _mutex;  // guards _seq and the file
    std::mutex _privacyMutex;
    std::set<std::string> _engineOptedOut;
};

}  // namespace devbackend
