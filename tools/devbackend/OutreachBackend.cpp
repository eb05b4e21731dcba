/*
 * Fits the configuration answer to the version of the asking app, checks push registrations, and
 * serves icons and the test-mode file. The files are read again for each request, so an edit shows
 * without a restart. ConfigAnswer has no route in Mount: its caller passes in the configuration
 * text and the version. After construction only the registration counter changes, and it alone
 * needs the mutex.
 */
#include "OutreachBackend.h"

#include <httplib.h>

#include <charconv>
#include <utility>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/text/Json.h"

namespace devbackend {
namespace {

using nlohmann::ordered_json;

// The order counts: HandlePushRegistration compares the members of the body with this list
// position by position.
constexpr const char* PushKeys[] = {"userId", "platform", "pushSdk", "pushToken", "bundleId", "language"};

// Splits at the dots and accepts only whole, non-negative decimal parts: "1.10.2" gives 1, 10, 2,
// while "1..2", "1." and "1.2b" give nothing. A part too large for a long is refused through the
// error of from_chars.
std::optional<std::vector<long>> VersionParts(std::string_view version) {
    std::vector<long> parts;
    size_t at = 0;
    while (true) {
        const size_t dot = version.find('.', at);
        const std::string_view part = version.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
        long number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || number < 0) return std::nullopt;
        parts.push_back(number);
        if (dot == std::string_view::npos) return parts;
        at = dot + 1;
    }
}

// Sets the status and builds the body together, so that a check can refuse with a single return.
std::string Refusal(int& status, const std::string& why) {
    status = 400;
    return ordered_json{{"code", 400}, {"message", why}}.dump();
}

}  // namespace

OutreachBackend::OutreachBackend(std::filesystem::path backendDir, std::string latestVersion, Log log, bool offerTestMode)
    : _backendDir(std::move(backendDir)), _latestVersion(std::move(latestVersion)), _log(std::move(log)), _offerTestMode(offerTestMode) {}

std::optional<int> OutreachBackend::CompareVersions(std::string_view a, std::string_view b) {
    const auto left = VersionParts(a);
    const auto right = VersionParts(b);
    if (!left || !right) return std::nullopt;
    // Compares numbers, not texts, so 1.9 is older than 1.10. The shorter version is filled up
    // with zeros, which makes 1.2 equal to 1.2.0.
    for (size_t i = 0; i < std::max(left->size(), right->size()); ++i) {
        const long x = i < left->size() ? (*left)[i] : 0;
        const long y = i < right->size() ? (*right)[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::string OutreachBackend::ConfigAnswer(const std::string& config, std::string_view bundleVersion) const {
    ordered_json answer;
    // A configuration that is no JSON object goes out as it came.
    if (!engine::Json::TryParseDocument(config, answer) || !answer.is_object()) return config;
    // While this is false the original text is returned instead of a new dump, which keeps its
    // formatting.
    bool changed = false;
    // The outreach sections the configuration lacks, from their files.
    for (const auto& [file, key] : {std::pair{"crosspromotion3.json", "crosspromotion3Data"}, std::pair{"referral.json", "referralData"}}) {
        std::string text;
        ordered_json section;
        // The configuration's own section wins over the file. A file that cannot be read is passed
        // over silently; only one with broken content is logged.
        if (answer.contains(key) || !engine::AtomicFile::Read(_backendDir / "outreach" / file, text)) continue;
        if (!engine::Json::TryParseDocument(text, section) || !section.is_object()) {
            if (_log) _log(std::string("outreach: Backend/outreach/") + file + " is broken; the configuration goes out without " + key);
            continue;
        }
        answer[key] = section;
        changed = true;
    }
    std::string text;
    ordered_json updater;
    if (!engine::AtomicFile::Read(_backendDir / "outreach" / "updater.json", text) ||
        !engine::Json::TryParseDocument(text, updater) || !updater.is_object()) {
        if (_log) _log("outreach: Backend/outreach/updater.json is missing or broken; the configuration's own updater section goes out");
        // Sections added above still go out when the updater file fails.
        return changed ? answer.dump() : config;
    }
    const std::string latest = _latestVersion.empty() ? updater.value("latestVersion", std::string()) : _latestVersion;
    // Version 2.9 against a latest 2.10 gives -1 and goes on to the alerts. If either version is
    // unreadable there is no order, and the app is treated as up to date.
    const auto order = CompareVersions(bundleVersion, latest);
    // An app that is up to date gets the configuration's own section, which names no store page.
    if (!order || *order >= 0) return changed ? answer.dump() : config;
    // Built from nothing, so the configuration's own updater section is replaced as a whole and
    // not merged. The file's latestVersion is not passed on.
    ordered_json section = ordered_json::object();
    for (const char* alert : {"core", "gameCustomisable"}) {
        if (updater.contains(alert)) section[alert] = updater[alert];
    }
    section["cmsDataVersion"] = updater.value("cmsDataVersion", std::string());
    answer["updaterData"] = section;
    return answer.dump();
}

std::string OutreachBackend::HandlePushRegistration(const std::string& contentType, const std::string& apiVersion,
                                                    const std::string& body, int& status) {
    status = 200;
    // Only the beginning is compared, so "application/json; charset=utf-8" passes too.
    if (contentType.rfind("application/json", 0) != 0) return Refusal(status, "the body must be application/json");
    if (apiVersion != "1") return Refusal(status, "x-user-api-version must be 1");
    // Has to be the ordered type: plain json sorts its members by key, and the order check below
    // would compare the wrong sequence.
    ordered_json request;
    std::string error;
    if (!engine::Json::TryParseDocument(body, request, &error) || !request.is_object()) return Refusal(status, "the body is no JSON object");
    // Must come before the loop: with the count equal, `index` cannot run past the end of
    // PushKeys.
    if (request.size() != std::size(PushKeys)) return Refusal(status, "the body needs exactly userId, platform, pushSdk, pushToken, bundleId, language");
    size_t index = 0;
    for (const auto& [key, value] : request.items()) {
        // A body that begins with platform is refused with "member 1 must be userId".
        if (key != PushKeys[index]) return Refusal(status, "member " + std::to_string(index + 1) + " must be " + PushKeys[index]);
        if (!value.is_string()) return Refusal(status, key + " must be a text");
        ++index;
    }
    const std::string token = request["pushToken"].get<std::string>();
    if (token.empty()) return Refusal(status, "pushToken is empty");
    int count = 0;
    {
        // The lock covers just the counter. The copy in `count` keeps this registration's own
        // number, and _log is called without the lock, so it must bear calls from several threads.
        std::lock_guard lock(_mutex);
        count = ++_registrations;
    }
    if (_log) {
        _log("push registration " + std::to_string(count) + ": user " + request["userId"].get<std::string>() + ", platform " +
             request["platform"].get<std::string>() + ", sdk " + request["pushSdk"].get<std::string>() + ", token " +
             token.substr(0, 4) + "… (" + std::to_string(token.size()) + " characters), bundle " +
             request["bundleId"].get<std::string>() + ", language " + request["language"].get<std::string>());
    }
    return ordered_json{{"code", 0}, {"message", "success"}}.dump();
}

int OutreachBackend::PushRegistrations() const {
    std::lock_guard lock(_mutex);
    return _registrations;
}

void OutreachBackend::Mount(httplib::Server& server) {
    // The handlers hold `this`, so this object must outlive the server's use of them.
    server.Post(PushRegisterPath, [this](const httplib::Request& request, httplib::Response& response) {
        int status = 200;
        const std::string answer = HandlePushRegistration(request.get_header_value("Content-Type"),
                                                          request.get_header_value("x-user-api-version"), request.body, status);
        response.status = status;
        response.set_content(answer, "application/json; charset=utf-8");
    });
    // The cross-promotion icons: one picture file of outreach/icons/ by its plain name.
    server.Get(R"(/cp3/icons/([A-Za-z0-9_-]+\.png))", [this](const httplib::Request& request, httplib::Response& response) {
        std::string bytes;
        if (!engine::AtomicFile::Read(_backendDir / "outreach" / "icons" / request.matches[1].str(), bytes)) {
            response.status = 404;
            response.set_content("no such icon\n", "text/plain");
            return;
        }
        response.set_content(bytes, "image/png");
    });
    server.Get(TestModePath, [this](const httplib::Request&, httplib::Response& response) {
        // Tested before the file is looked for, so an existing test_mode.txt alone does not turn
        // the offer on.
        if (!_offerTestMode) {
            response.status = 404;
            response.set_content("test mode is not offered: start the backend with --test-mode\n", "text/plain");
            return;
        }
        std::string text;
        if (!engine::AtomicFile::Read(_backendDir / "test_mode.txt", text)) {
            response.status = 404;
            response.set_content("no Backend/test_mode.txt\n", "text/plain");
            return;
        }
        response.set_content(text, "text/plain; charset=utf-8");
    });
}

}  // namespace devbackend
