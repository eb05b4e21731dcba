#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../data/ProgressFixture.h"
#include "../downloads/DownloaderStandIn.h"
#include "ShellTestSupport.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/IOverlayPopup.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderTemplates.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/studycenter/StudyCenterRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::testing {

// A content source whose downloads the test answers: each preparation is recorded and answered
// with `answer`, or left open when `hold` is set until the test completes `pending`.
class ScriptedContentSource : public DownloaderStandIn {
public:
    struct Request {
        std::vector<std::string> addresses;
    };

    engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>& addresses) override {
        requests->push_back({addresses});
        if (!hold) return engine::Task<AssetLoadingResult>::FromResult(answer);
        *pending = engine::TaskCompletionSource<AssetLoadingResult>();
        return pending->GetTask();
    }

    // Shared with the test, which keeps them after the manager took the source.
    std::shared_ptr<std::vector<Request>> requests = std::make_shared<std::vector<Request>>();
    std::shared_ptr<engine::TaskCompletionSource<AssetLoadingResult>> pending =
        std::make_shared<engine::TaskCompletionSource<AssetLoadingResult>>();
    AssetLoadingResult answer{true, false};
    bool hold = false;
};

// An overlay popup that stays on screen once queued, so the overlay queue counts as running.
class StillOverlay : public Core::IOverlayPopup {
public:
    Core::OverlayPopupType PopupType() const override { return Core::OverlayPopupType::StudyTimeLimit; }
    void OnSceneTransitionStart(Common::SceneName, Common::SceneName) override {}
    void OnSceneTransitionFinish(Common::SceneName, Common::SceneName) override {}
    void OnFrameWorkModuleVisibilityChanged(const std::string&, bool) override {}
    void OnStudyCenterVisibilityChanged(bool) override {}
    void ShowPopup(CloseCallback) override {}
};

// The catalogue and a child of ProgressFixture (lessons 1 and 2 learned, 3 unlocked: the progress
// lesson), the app's scenes as stand-ins, the loader and the popup templates, and a scripted
// content source.
class NavigationFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        engine::ui::UIBuilder::EnsureEventSystem();
        engine::SceneManager::Register(Core::Loader::EmptySceneName, [](engine::Scene) {});
        for (const auto scene : Common::AllSceneNames) {
            engine::SceneManager::Register(Common::ToString(scene),
                                           [name = Common::ToString(scene)](engine::Scene) { Core::SceneStandIn::Build(name); });
        }
        Core::LoaderTemplates::Register();
        Common::Popup::QLPopupTemplates::Register();
        StudyCenterRegistry::RegisterPrefabs();
        child = NewChild();
        using DataManagement::LessonData;
        child->Lesson = std::make_shared<DataManagement::LessonProgressData>(
            std::vector<LessonData>{{1, LessonData::Type::Learn}, {2, LessonData::Type::Learn}, {3, LessonData::Type::Unlock}},
            std::vector<DataManagement::ChallengeData>{}, false);
        auto owned = std::make_unique<ScriptedContentSource>();
        content = owned.get();
        requests = content->requests;
        RemoteContentsManager::SetDownloader(std::move(owned));
    }

    // Forgets the recorded requests and what the door holds as downloaded, so the next request
    // for the same content reaches the downloader again.
    void ForgetDownloads() {
        requests->clear();
        RemoteContentsManager::RemoveContentsToPlayerPrefs(RemoteContentsManager::ContentsOnDisk());
    }
    // The download attempts counted at an access point.
    static int Attempts(const std::string& accessPoint) {
        return QLPlayerPrefsHelper::GetInt("Addressable_" + accessPoint + "_TryCount", 1) - 1;
    }

    // Runs the load that was asked for to its end; the scene it reached, or "" when none ran.
    std::string Settle() {
        RunFor(0.1f);
        if (!Core::Loader::IsLoading()) return "";
        RunUntil([] { return !Core::Loader::IsLoading(); }, 10.0f);
        return Core::Loader::LastLoadedScene();
    }

    std::shared_ptr<DataManagement::StorageData> child;
    ScriptedContentSource* content = nullptr;
    std::shared_ptr<std::vector<ScriptedContentSource::Request>> requests;
};

}  // namespace TB::QL::testing
