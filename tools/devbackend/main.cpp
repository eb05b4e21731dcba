// The development backend: answers the app's backend requests on loopback from files under
// <content>/Backend/, so the app can be run and tried without the maker's servers, and serves the
// downloadable content of <content>/Remote/ (its catalogue and bundles) under /content/ and the
// sample videos of <content>/Video/ under /video/.
//
//   devbackend [--port N] [--port-file PATH] [--content DIR] [--store DIR] [--privacy-region NAME] [--account-region NAME] [--game-region NAME]
//              [--log-requests] [--fail-downloads N] [--stall-downloads SECONDS] [--trickle-downloads]
//
// --store names the folder of the account service: its accounts (accounts.json, the test account
// of Backend/TestAccount.json among them), the game data they upload and the diagnostics user
// reports, and the analytics collector's events (analytics/events.jsonl); without it the account
// and game-data routes are not served and reports and events are only counted. The SMS codes
// the account service sends are printed here, in the backend's log, and
// given to a runner by "GET /test/sms-code?phone=NUMBER".
// --port 0 (the default) takes any free port; --port-file receives the bound port once the
// server accepts connections, so a script can wait for it. The text "{{self}}" in an answer is
// replaced by the server's own base address ("http://127.0.0.1:PORT"), and "{{privacyRegion}}"
// by the region the privacy answer gives (--privacy-region: Global, the default, needs no
// agreement; China shows the agreement popup). --fail-downloads refuses the first N downloads of
// a content bundle with 503 (-1: every one), so the app's error dialog and a retry that then
// succeeds can be seen; --stall-downloads sends half of each bundle, then waits that many seconds
// before the rest, so the progress dialog and sending a download to the background can be seen;
// --trickle-downloads sends half of each bundle, then one byte a second, so the app's stall
// time-out (its request time-out) and the error's retry can be seen. Stops on SIGINT/SIGTERM.

#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "AccountBackend.h"
#include "AnalyticsCollectorBackend.h"
#include "DiagnosticsReportBackend.h"
#include "GameDataBackend.h"
#include "OcrBackend.h"
#include "OutreachBackend.h"
#include "ParentsCenterPagesBackend.h"
#include "GameRegion.h"
#include "RemoteContentBackend.h"
#include "VideoBackend.h"
#include "WeChatBackend.h"
#include "WeChatBindingBackend.h"
#include "engine/file/FileReader.h"
#include "engine/io/AtomicFile.h"

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr const char* SelfPlaceholder = "{{self}}";
constexpr const char* PrivacyRegionPlaceholder = "{{privacyRegion}}";

// One answer: a file under <content>/Backend/ and its content type. Every query is accepted.
struct Route {
    std::string file;
    std::string contentType;
};

// Keyed by path; later answers of the backend join here.
const std::map<std::string, Route>& Routes() {
    static const std::map<std::string, Route> routes = {
        {"/", {"config.json", "application/json; charset=utf-8"}},
        {"/gms/privacy/", {"privacy.json", "application/json; charset=utf-8"}},
        // Sample pages for the in-app web view.
        {"/privacy", {"pages/privacy.html", "text/html; charset=utf-8"}},
        {"/webview/messages", {"pages/webview-messages.html", "text/html; charset=utf-8"}},
        {"/webview/referral", {"pages/webview-referral.html", "text/html; charset=utf-8"}},
        {"/webview/rewards", {"pages/webview-rewards.html", "text/html; charset=utf-8"}},
        {"/ql/web/index.html", {"pages/teaching-idea.html", "text/html; charset=utf-8"}},
    };
    return routes;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Written atomically, so a reader never sees a half-written port.
bool WritePortFile(const std::filesystem::path& path, int port) {
    return engine::AtomicFile::Write(path, std::to_string(port) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Development backend for the app, on loopback"};
    int port = 0;
    std::string portFile;
    std::string contentDir = "content";
    bool logRequests = false;
    std::string storeDir;
    std::string privacyRegion = "Global";
    std::string latestVersion;
    app.add_option("--port", port, "Port to listen on; 0 takes any free port")->check(CLI::Range(0, 65535));
    app.add_option("--port-file", portFile, "File that receives the bound port once the server is ready");
    app.add_option("--content", contentDir, "Content folder whose Backend/ holds the answers");
    app.add_option("--store", storeDir, "Folder that keeps the test account's uploaded game data between runs");
    app.add_flag("--log-requests", logRequests, "Print one line per request");
    bool testRoutes = false;
    app.add_flag("--test-routes", testRoutes,
                 "Serve the test routes (/test/…: SMS codes, suspension, fresh accounts) that runners and tests use");
    app.add_option("--privacy-region", privacyRegion, "The region of the privacy answer: Global needs no agreement, China asks for it")
        ->check(CLI::IsMember({"Global", "China", "Unknown"}));
    app.add_option("--latest-version", latestVersion,
                   "The app version the updater alerts name as the latest; older apps get them (default: Backend/outreach/updater.json)");
    std::string accountRegion = "China";
    app.add_option("--account-region", accountRegion,
                   "The account region the configuration names: China (phone accounts), Global (e-mail) or EU (e-mail, with the data-storage notice)")
        ->check(CLI::IsMember({"China", "Global", "EU"}));
    std::string gameRegion = "China";
    app.add_option("--game-region", gameRegion, "The framework region the configuration's game data names: China or Global")
        ->check(CLI::IsMember({"China", "Global"}));
    devbackend::RemoteContentBackend::Faults contentFaults;
    app.add_option("--fail-downloads", contentFaults.failDownloads, "Refuse the first N content bundle downloads with 503; -1 refuses all")
        ->check(CLI::Range(-1, 1000000));
    app.add_option("--stall-downloads", contentFaults.stallSeconds, "Send half of each content bundle, then wait this many seconds")
        ->check(CLI::Range(0.0, 86400.0));
    app.add_flag("--trickle-downloads", contentFaults.trickle, "Send half of each content bundle, then one byte a second");
    bool offerTestMode = false;
    app.add_flag("--test-mode", offerTestMode, "Serve the test-mode permission file, so the app grants testers test mode");
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path backendDir = std::filesystem::path(contentDir) / "Backend";
    if (!std::filesystem::is_directory(backendDir)) {
        std::cerr << "devbackend: no folder " << backendDir.string() << '\n';
        return 2;
    }

    // Blocked before any thread starts, so only the waiting thread below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::Server server;
    std::string selfBase;
    devbackend::OutreachBackend outreach(backendDir, latestVersion, [](const std::string& line) {
        std::printf("devbackend: %s\n", line.c_str());
        std::fflush(stdout);
    }, offerTestMode);
    outreach.Mount(server);

    for (const auto& [path, route] : Routes()) {
        server.Get(path, [&, path = path, route = route](const httplib::Request& request, httplib::Response& response) {
            std::string text;
            if (!engine::FileReader::Read(backendDir / route.file, text)) {
                std::cerr << "devbackend: cannot read " << (backendDir / route.file).string() << '\n';
                response.status = 500;
                response.set_content("missing answer file Backend/" + route.file + "\n", "text/plain");
                return;
            }
            if (path == "/") text = outreach.ConfigAnswer(text, request.get_param_value("bundle-version"));
            ReplaceAll(text, SelfPlaceholder, selfBase);
            ReplaceAll(text, PrivacyRegionPlaceholder, privacyRegion);
            if (route.file == "config.json") devbackend::AccountBackend::ApplyAccountRegion(text, accountRegion);
            if (route.file == "config.json") devbackend::ApplyGameRegion(text, gameRegion);
            response.set_content(text, route.contentType.c_str());
        });
    }
    std::optional<devbackend::GameDataBackend> gameData;
    std::unique_ptr<devbackend::AccountBackend> accounts;
    if (!storeDir.empty()) {
        std::string error;
        auto account = devbackend::TestAccount::Load(backendDir / "TestAccount.json", error);
        if (!account) {
            std::cerr << "devbackend: " << error << '\n';
            return 2;
        }
        engine::AtomicFile::CreateFolders(storeDir);
        accounts = devbackend::AccountBackend::Open(storeDir, &*account, [](const std::string& line) {
            std::printf("devbackend: %s\n", line.c_str());
            std::fflush(stdout);
        }, error);
        if (!accounts) {
            std::cerr << "devbackend: the account store: " << error << '\n';
            return 2;
        }
        accounts->Mount(server, testRoutes);
        gameData.emplace([&accounts](const std::string& token) { return accounts->FindByToken(token); }, storeDir);
        gameData->Mount(server);
    }
    std::optional<devbackend::WeChatBindingBackend> weChatBinding;
    if (accounts) {
        weChatBinding.emplace(devbackend::WeChatBindingBackend::Accounts{
            [&accounts](const std::string& token) -> std::optional<std::string> {
                const auto owner = accounts->FindByToken(token);
                return owner ? std::optional(owner->userId) : std::nullopt;
            },
            [&accounts](const std::string& account, const std::string& identity, bool bind) {
                return accounts->SetOutsideBinding(account, "wechat", identity, bind);
            },
            [&accounts](const std::string& account) { return accounts->HasBinding(account, "wechat"); }});
        weChatBinding->Mount(server, testRoutes);
    }
    devbackend::DiagnosticsReportBackend reports(storeDir);
    reports.Mount(server);
    devbackend::AnalyticsCollectorBackend analytics(storeDir);
    analytics.Mount(server);
    // The photo recognition service: the client of Backend/OcrService.json gets tokens, and the
    // pictures it sends are read by tesseract.
    std::optional<devbackend::OcrBackend> ocr;
    if (std::filesystem::exists(backendDir / "OcrService.json")) {
        std::string ocrError;
        auto ocrClient = devbackend::OcrBackend::LoadClient(backendDir / "OcrService.json", ocrError);
        if (!ocrClient) {
            std::cerr << "devbackend: " << ocrError << '\n';
            return 2;
        }
        ocr.emplace(std::move(*ocrClient));
        ocr->Mount(server);
    } else {
        std::cerr << "devbackend: no Backend/OcrService.json; the photo recognition service is not served\n";
    }
    devbackend::RemoteContentBackend remoteContent(std::filesystem::path(contentDir) / "Remote", contentFaults);
    remoteContent.Mount(server);
    devbackend::VideoBackend videos(std::filesystem::path(contentDir) / "Video");
    videos.Mount(server);
    devbackend::WeChatBackend weChat(std::filesystem::path(contentDir) / "Backend");
    weChat.Mount(server);
    devbackend::ParentsCenterPagesBackend parentsCenterPages(backendDir / "pages" / "mycenter");
    parentsCenterPages.Mount(server);
    devbackend::ParentsCenterPagesBackend privacyPages(backendDir / "pages" / "privacy", "/privacy/", ".html");
    privacyPages.Mount(server);
    if (logRequests) {
        server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::string target = request.path;
            if (!request.params.empty()) {
                const auto query = request.target.find('?');
                if (query != std::string::npos) target += request.target.substr(query);
            }
            std::printf("devbackend: %s %s -> %d\n", request.method.c_str(),
                        devbackend::AccountBackend::MaskedForLog(target).c_str(), response.status);
            std::fflush(stdout);
        });
    }

    const int boundPort = port == 0 ? server.bind_to_any_port(Host) : (server.bind_to_port(Host, port) ? port : -1);
    if (boundPort <= 0) {
        std::cerr << "devbackend: cannot listen on " << Host << ':' << port << '\n';
        return 1;
    }
    selfBase = "http://" + std::string(Host) + ":" + std::to_string(boundPort);

    std::atomic<bool> stopping = false;
    std::atomic<bool> listenerEnded = false;
    std::atomic<bool> failed = false;
    std::thread listener([&] {
        const bool cleanly = server.listen_after_bind();
        listenerEnded = true;
        if (!stopping) {
            std::cerr << "devbackend: the server stopped " << (cleanly ? "unexpectedly" : "with an error") << '\n';
            failed = true;
            kill(getpid(), SIGTERM);  // wakes the waiting main thread
        }
    });
    // stop() only reaches a server that is running, so wait for it before anything may stop it.
    while (!server.is_running() && !listenerEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    if (server.is_running()) {
        if (!portFile.empty() && !WritePortFile(portFile, boundPort)) {
            std::cerr << "devbackend: cannot write the port file " << portFile << '\n';
            failed = true;
        } else {
            std::printf("devbackend: serving %s on %s/\n", backendDir.string().c_str(), selfBase.c_str());
            std::fflush(stdout);
            int signal = 0;
            sigwait(&stopSignals, &signal);
        }
    }
    stopping = true;
    remoteContent.Stop();
    server.stop();
    listener.join();
    if (failed) return 1;
    std::printf("devbackend: stopped\n");
    return 0;
}
