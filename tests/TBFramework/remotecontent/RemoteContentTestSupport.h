#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "RemoteContentBackend.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/remotecontent/ITBRemoteContentUI.h"
#include "TBFramework/remotecontent/TBAsyncOperationHandle.h"
#include "TBFramework/remotecontent/TBRemoteContentManager.h"
#include "engine/addressables/Addressables.h"
#include "engine/addressables/ContentBundle.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/text/Format.h"

namespace TB::Common::RemoteContent::testing {

// What the UI below was asked to do, and how it answers.
struct UIScript {
    enum class Answer { Accept, Decline, Background, Hold };
    Answer answer = Answer::Accept;
    std::vector<std::string> calls;  // every call but the progress updates
    std::vector<float> progress;
    std::function<void(bool)> pendingAnswer;
    std::function<void()> closeError;
    std::function<void()> retry;  // of the error on screen, when it offers one
    std::string failureKind;      // of the last error shown
    int instances = 0;
};

inline UIScript& Script() {
    static UIScript script;
    return script;
}

// A remote-content UI of the app's kind that records its calls and answers as scripted.
class RecordingUI : public ITBRemoteContentUI {
public:
    RecordingUI() { ++Script().instances; }
    void DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> callback) override {
        auto& script = Script();
        script.calls.push_back("Request " + engine::FormatNumber(sizeInMb, "F6"));
        if (script.answer == UIScript::Answer::Hold) {
            script.pendingAnswer = std::move(callback);
        } else {
            callback(script.answer != UIScript::Answer::Decline);
        }
    }
    void DisplayDownloadProgress(std::function<void()> onMovedToBackground) override {
        Script().calls.push_back("Progress");
        if (Script().answer == UIScript::Answer::Background) onMovedToBackground();
    }
    void UpdateDownloadProgress(float progress) override { Script().progress.push_back(progress); }
    void DisplayErrorMessage(std::exception_ptr failure, std::function<void()> closedCallback,
                             std::function<void()> retryCallback) override {
        Script().calls.push_back(retryCallback ? "Error with a retry" : "Error");
        Script().failureKind = std::string(engine::EnumNames::Name(TBRemoteContentManager::FailureKind(failure)));
        Script().closeError = std::move(closedCallback);
        Script().retry = std::move(retryCallback);
    }
    void DisplayGenericLoading() override { Script().calls.push_back("Loading"); }
    void Hide() override { Script().calls.push_back("Hide"); }
    void Dispose() override { Script().calls.push_back("Dispose"); }
};

constexpr const char* BoardKey = "Assets/QLAssets/ResourcesAddressable/Lesson/Board.prefab";
constexpr const char* StarKey = "Assets/QLAssets/ResourcesAddressable/Pictures/Star.svg";
constexpr const char* PackLabel = "Lesson Pack 02";

// A world with the development backend's content server on loopback, serving one pack (a board
// prefab and a picture) from a content folder of the test, and the recording UI registered.
class RemoteContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Script() = UIScript();
        Base::TBBaseReflectionHelper::Register<ITBRemoteContentUI, RecordingUI>("RecordingUI");
        pack = engine::ContentBundle::Write({
            {"Lesson/Board.prefab.json", R"({"root": {"name": "Board"}})"},
            {"Pictures/Star.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
        });
        ASSERT_TRUE(engine::AtomicFile::Write(RemoteFolder() / "catalog.json", engine::ContentCatalog::Write(CatalogOf(pack))));
        ASSERT_TRUE(engine::AtomicFile::Write(RemoteFolder() / "pack.bundle", pack));
        Serve(devbackend::RemoteContentBackend::Faults());
    }
    void TearDown() override {
        // The engine's connections go with its world; a server stopped first would wait them out.
        if (backend) backend->Stop();
        EngineTest::TearDown();
        StopServing();
    }

    std::filesystem::path RemoteFolder() const { return contentPath() / "Remote"; }

    // The catalogue of the pack, as its bytes are.
    static engine::ContentCatalogRecord CatalogOf(const std::string& bundle) {
        engine::ContentCatalogRecord record;
        record.version = 1;
        record.bundles.push_back({"pack", "pack.bundle", static_cast<std::int64_t>(bundle.size()), engine::ContentBundle::Sha256(bundle), {}});
        record.entries.push_back({BoardKey, engine::ContentKind::Prefab, "pack", "Lesson/Board.prefab.json", {PackLabel}});
        record.entries.push_back({StarKey, engine::ContentKind::Text, "pack", "Pictures/Star.svg", {PackLabel}});
        return record;
    }

    // A new backend (on a new port) with these faults; the engine is pointed at it.
    void Serve(devbackend::RemoteContentBackend::Faults faults) { Serve(RemoteFolder(), faults); }
    void Serve(const std::filesystem::path& folder, devbackend::RemoteContentBackend::Faults faults) {
        // The one before stops answering at once; it goes with the world, as its connections do.
        if (backend) backend->Stop();
        if (http) retired.push_back({std::move(backend), std::move(http)});
        backend = std::make_unique<devbackend::RemoteContentBackend>(folder, faults);
        http = std::make_unique<engine::testing::LoopbackServer>();
        backend->Mount(http->server());
        http->server().set_logger([this](const httplib::Request& request, const httplib::Response&) {
            std::lock_guard lock(requestsMutex);
            ++requests[request.path];
        });
        http->Start();
        engine::Addressables::Configure({http->Url("/content"), {}});
    }
    void StopServing() {
        if (backend) backend->Stop();
        if (http) http->Stop();
        for (auto& [oldBackend, oldHttp] : retired) oldHttp->Stop();
        retired.clear();
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(requestsMutex);
        return requests[path];
    }

    template <class T>
    void Await(const TBAsyncOperationHandle<T>& handle) {
        EXPECT_TRUE(StepUntilRealTime([&] { return handle.IsDone(); }, 10)) << "the operation did not end";
    }
    template <class T>
    void Await(const engine::Task<T>& task) {
        EXPECT_TRUE(StepUntilRealTime([&] { return task.IsCompleted(); }, 10)) << "the task did not complete";
    }

    static std::string MessageOf(const std::exception_ptr& failure) { return failure ? engine::Debug::Describe(failure) : "(none)"; }

    std::string pack;
    std::unique_ptr<devbackend::RemoteContentBackend> backend;
    std::unique_ptr<engine::testing::LoopbackServer> http;
    std::vector<std::pair<std::unique_ptr<devbackend::RemoteContentBackend>, std::unique_ptr<engine::testing::LoopbackServer>>> retired;
    std::mutex requestsMutex;  // guards requests, counted on the server's threads
    std::map<std::string, int> requests;
};

}  // namespace TB::Common::RemoteContent::testing
