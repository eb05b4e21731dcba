#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace devbackend {

// The backend of the app's outreach and test mode, from the files of <content>/Backend/outreach/
// and <content>/Backend/test_mode.txt:
// - the updater section of the configuration answer: an app whose "bundle-version" is older than
//   the latest version (the file's "latestVersion", or the one given) gets the alerts of
//   outreach/updater.json in its place; a newer, equal or unreadable version gets the
//   configuration's own section, which names no store page and so shows no alert;
// - "POST /ns/push/device-register": a device registration for push notifications, checked
//   (JSON, API version 1, the six texts in their order) and printed to the backend's log with the
//   token cut short; answers {"code":0,"message":"success"}, or code 400 with the reason;
// - the cross-promotion and referral sections, from outreach/crosspromotion3.json and
//   outreach/referral.json, when the configuration has none of its own;
// - "GET /cp3/icons/NAME.png": a cross-promotion icon of outreach/icons/;
// - "GET /test_mode.txt": the test-mode permission file, as it is, when the backend offers test
//   mode (a tester asked for it); otherwise 404, so the app a child runs never shows the testers'
//   strip.
// Handlers may run on several server threads at once.
class OutreachBackend {
public:
    static constexpr const char* PushRegisterPath = "/ns/push/device-register";
    static constexpr const char* TestModePath = "/test_mode.txt";
    using Log = std::function<void(const std::string& line)>;

    // An empty `latestVersion` takes the file's. `offerTestMode`: the permission file is served.
    OutreachBackend(std::filesystem::path backendDir, std::string latestVersion, Log log, bool offerTestMode = false);

    void Mount(httplib::Server& server);

    // The configuration answer for an app of `bundleVersion`: its updater section replaced for an
    // older app, the outreach sections it lacks added.
    std::string ConfigAnswer(const std::string& config, std::string_view bundleVersion) const;
    // The answer body (and HTTP status) to one registration.
    std::string HandlePushRegistration(const std::string& contentType, const std::string& apiVersion, const std::string& body,
                                       int& status);
    int PushRegistrations() const;

    // Negative when `a` is older than `b`, 0 when equal, positive when newer; dotted decimal
    // numbers, missing parts count as 0. None when either is no such version.
    static std::optional<int> CompareVersions(std::string_view a, std::string_view b);

private:
    std::filesystem::path _backendDir;
    std::string _latestVersion;
    Log _log;
    bool _offerTestMode = false;
    mutable std::mutex _mutex;  // guards _registrations
    int _registrations = 0;
};

}  // namespace devbackend
