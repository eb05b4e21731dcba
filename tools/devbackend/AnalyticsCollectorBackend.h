#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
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
    static constexpr std::size_t MaxNameLength = 200;

    explicit AnalyticsCollectorBackend(std::filesystem::path store);

    void Mount(httplib::Server& server);

    // The answer body and HTTP status to one request.
    std::string HandleCollect(const std::string& body, int& status);
    std::string HandleOptOut(const std::string& body, int& status);
    std::string HandleChannel(const std::string& body, const std::string& bundleId, int& status);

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
};

}  // namespace devbackend
