#include "AnalyticsCollectorBackend.h"

#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

namespace devbackend {
namespace {

using Json = nlohmann::json;

std::string Refuse(int& status, const std::string& message) {
    status = 400;
    return Json{{"code", 1}, {"message", message}}.dump();
}

std::optional<Json> ParseObject(const std::string& body, std::string* error) {
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = "the body is no JSON object";
        return std::nullopt;
    }
    return parsed;
}

bool IsName(const Json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty() &&
           value.get_ref<const std::string&>().size() <= AnalyticsCollectorBackend::MaxNameLength;
}

// Writes all of `text` with one write where the system allows, then flushes it to the disk.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

AnalyticsCollectorBackend::AnalyticsCollectorBackend(std::filesystem::path store) {
    if (store.empty()) return;
    const auto folder = store / "analytics";
    engine::AtomicFile::CreateFolders(folder);
    std::error_code error;
    _file = folder / "events.jsonl";
    std::ifstream in(_file, std::ios::binary);
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto lastNewline = text.rfind('\n');
    const size_t kept = lastNewline == std::string::npos ? 0 : lastNewline + 1;
    if (kept < text.size()) std::filesystem::resize_file(_file, kept, error);  // a torn last line
    for (size_t i = 0; i < kept; ++i) _seq += text[i] == '\n';
}

std::optional<std::string> AnalyticsCollectorBackend::ParseEvent(const std::string& body, std::string* error) {
    auto parsed = ParseObject(body, error);
    if (!parsed) return std::nullopt;
    const auto service = parsed->find("service");
    const auto event = parsed->find("event");
    const auto properties = parsed->find("properties");
    if (service == parsed->end() || !IsName(*service)) {
        if (error) *error = "an event needs the service's name";
        return std::nullopt;
    }
    if (event == parsed->end() || !IsName(*event)) {
        if (error) *error = "an event needs its name";
        return std::nullopt;
    }
    if (properties != parsed->end() && !properties->is_object()) {
        if (error) *error = "the properties must be an object";
        return std::nullopt;
    }
    Json line = Json::object();
    line["service"] = *service;
    line["event"] = *event;
    line["properties"] = properties != parsed->end() ? *properties : Json::object();
    return line.dump();
}

std::optional<std::string> AnalyticsCollectorBackend::ParseOptOut(const std::string& body, std::string* error) {
    auto parsed = ParseObject(body, error);
    if (!parsed) return std::nullopt;
    for (const char* member : {"appsflyer", "mixpanel", "sensorsdata"}) {
        const auto found = parsed->find(member);
        if (found == parsed->end() || !found->is_object()) {
            if (error) *error = std::string("the opt-out record needs the object ") + member;
            return std::nullopt;
        }
    }
    auto& mixpanel = (*parsed)["mixpanel"];
    if (mixpanel.contains("projectToken")) mixpanel.erase("projectToken");
    return parsed->dump();
}

bool AnalyticsCollectorBackend::Append(const std::string& member, std::string& error) {
    std::lock_guard lock(_mutex);
    const int64_t seq = _seq + 1;
    if (!_file.empty()) {
        // The member is a JSON object's inside ("\"service\":…"): the number goes first.
        const std::string line = "{\"seq\":" + std::to_string(seq) + "," + member + "}\n";
        const int fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = std::strerror(errno);
            return false;
        }
        const bool written = WriteAll(fd, line);
        if (!written) error = std::strerror(errno);
        ::close(fd);
        if (!written) return false;
    }
    _seq = seq;
    return true;
}

std::string AnalyticsCollectorBackend::HandleCollect(const std::string& body, int& status) {
    std::string error;
    const auto line = ParseEvent(body, &error);
    if (!line) return Refuse(status, error);
    // Without its braces: Append puts the number in front.
    if (!Append(line->substr(1, line->size() - 2), error)) {
        status = 500;
        return Json{{"code", 2}, {"message", "the event could not be kept: " + error}}.dump();
    }
    status = 200;
    return Json{{"code", 0}}.dump();
}

std::string AnalyticsCollectorBackend::HandleOptOut(const std::string& body, int& status) {
    std::string error;
    const auto record = ParseOptOut(body, &error);
    if (!record) return Refuse(status, error);
    if (!Append("\"optout\":" + *record, error)) {
        status = 500;
        return Json{{"code", 2}, {"message", "the opt-out could not be kept: " + error}}.dump();
    }
    std::printf("devbackend: analytics opt-out\n");
    std::fflush(stdout);
    status = 200;
    return Json{{"code", 0}}.dump();
}

std::string AnalyticsCollectorBackend::HandleChannel(const std::string& body, const std::string& bundleId, int& status) {
    std::string error;
    const auto record = ParseObject(body, &error);
    if (!record) return Refuse(status, error);
    const auto id = record->find("distinctId");
    if (id == record->end() || !id->is_string()) return Refuse(status, "distinctId must be a text");
    status = 200;
    const bool printable = bundleId.size() <= MaxNameLength &&
                           std::all_of(bundleId.begin(), bundleId.end(), [](char c) { return c > ' ' && c < 0x7f; });
    if (!bundleId.empty() && printable) std::printf("devbackend: channel asked by %s\n", bundleId.c_str());
    std::fflush(stdout);
    return Json{{"code", 0}, {"msg", ""}, {"data", {{"channel", DefaultChannel}}}}.dump();
}

bool AnalyticsCollectorBackend::IsPrivacyUserId(const std::string& userId) {
    return !userId.empty() && userId.size() <= 64 &&
           std::all_of(userId.begin(), userId.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; });
}

std::string AnalyticsCollectorBackend::HandlePrivacyUrl(const std::string& userId, const std::string& base, int& status) {
    if (!IsPrivacyUserId(userId)) return Refuse(status, "userId must be 1 to 64 letters, digits or dashes");
    status = 200;
    return Json{{"url", base + PrivacyPagePath + "?userId=" + userId}}.dump();
}

std::string AnalyticsCollectorBackend::HandlePrivacyPage(const std::string& userId, const std::string& base, int& status) {
    if (!IsPrivacyUserId(userId)) {
        status = 400;
        return "<html><body><p>Unknown player.</p></body></html>";
    }
    status = 200;
    return "<html><head><title>Your data</title></head><body><h1>Your data</h1>"
           "<p>The game's analytics service keeps anonymous usage statistics of this device.</p>"
           "<p><a href=\"" + base + PrivacyOptOutPath + "?userId=" + userId + "\">Opt out</a></p></body></html>";
}

std::string AnalyticsCollectorBackend::HandlePrivacyOptOut(const std::string& userId, int& status) {
    if (!IsPrivacyUserId(userId)) {
        status = 400;
        return "<html><body><p>Unknown player.</p></body></html>";
    }
    {
        std::lock_guard lock(_privacyMutex);
        _engineOptedOut.insert(userId);
    }
    std::printf("devbackend: engine analytics opt-out\n");
    std::fflush(stdout);
    status = 200;
    return "<html><head><title>Opted out</title></head><body><p>You have opted out. You can close this page.</p></body></html>";
}

std::string AnalyticsCollectorBackend::HandlePrivacyStatus(const std::string& userId, int& status) {
    if (!IsPrivacyUserId(userId)) return Refuse(status, "userId must be 1 to 64 letters, digits or dashes");
    std::lock_guard lock(_privacyMutex);
    status = 200;
    return Json{{"optOut", _engineOptedOut.count(userId) > 0}}.dump();
}

namespace {

// The address the client used to reach this server, from a Host header that is a plain host.
std::string BaseOf(const httplib::Request& request) {
    const std::string host = request.get_header_value("Host");
    const bool plain = !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ':' || c == '-' || c == '[' || c == ']';
    });
    return "http://" + (plain ? host : std::string("127.0.0.1"));
}

}  // namespace

void AnalyticsCollectorBackend::Mount(httplib::Server& server) {
    const auto privacy = [this, &server](const char* path, auto handle, const char* type) {
        server.Get(path, [this, handle, type](const httplib::Request& request, httplib::Response& response) {
            int status = 200;
            const std::string answer = handle(this, request, status);
            response.status = status;
            response.set_content(answer, type);
        });
    };
    privacy(PrivacyUrlPath, [](AnalyticsCollectorBackend* self, const httplib::Request& r, int& status) {
        return self->HandlePrivacyUrl(r.get_param_value("userId"), BaseOf(r), status);
    }, "application/json; charset=utf-8");
    privacy(PrivacyPagePath, [](AnalyticsCollectorBackend* self, const httplib::Request& r, int& status) {
        return self->HandlePrivacyPage(r.get_param_value("userId"), BaseOf(r), status);
    }, "text/html; charset=utf-8");
    privacy(PrivacyOptOutPath, [](AnalyticsCollectorBackend* self, const httplib::Request& r, int& status) {
        return self->HandlePrivacyOptOut(r.get_param_value("userId"), status);
    }, "text/html; charset=utf-8");
    privacy(PrivacyStatusPath, [](AnalyticsCollectorBackend* self, const httplib::Request& r, int& status) {
        return self->HandlePrivacyStatus(r.get_param_value("userId"), status);
    }, "application/json; charset=utf-8");
    server.Post(ChannelPath, [this](const httplib::Request& request, httplib::Response& response) {
        int status = 200;
        const std::string answer = HandleChannel(request.body, request.get_header_value("x-app-identifier"), status);
        response.status = status;
        response.set_content(answer, "application/json; charset=utf-8");
    });
    server.Post(CollectPath, [this](const httplib::Request& request, httplib::Response& response) {
        int status = 200;
        const std::string answer = HandleCollect(request.body, status);
        response.status = status;
        response.set_content(answer, "application/json; charset=utf-8");
    });
    server.Post(OptOutPath, [this](const httplib::Request& request, httplib::Response& response) {
        int status = 200;
        const std::string answer = HandleOptOut(request.body, status);
        response.status = status;
        response.set_content(answer, "application/json; charset=utf-8");
    });
}

}  // namespace devbackend
