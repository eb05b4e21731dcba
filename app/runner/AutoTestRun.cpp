#include "app/runner/AutoTestRun.h"

#include <cstdio>
#include <vector>

#include "app/core/SceneName.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/qa/LessonTestConfigData.h"
#include "app/qa/LessonTestController.h"
#include "app/runner/AutoTestStart.h"
#include "app/shell/GameJumpHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace TB::QL {

namespace {

using Quillora::ContentTester::LessonTestController;

using AutoTestStart::Say;

void End(int exitCode) { engine::Application::Quit(exitCode); }

// Drives one run from a hidden object kept across scene loads.
class AutoTestDriver : public engine::Behaviour {
public:
    AutoTestRun::Range range;
    float timeScale = 1;

protected:
    void Start() override { StartCoroutine(Drive()); }

private:
    engine::Routine Drive() {
        bool ready = false;
        co_await AutoTestStart::HubInTestMode(ready);
        auto* controller = ready ? LessonTestController::Instance() : nullptr;
        if (!controller) {
            End(1);
            co_return;
        }
        const int count = LessonConfigsContainer::GetAllLessonCount();
        const int last = range.last < 0 ? count : range.last;
        // The fields as a tester fills them in: every lesson unlocked, no skip tests, practices and
        // challenges played, the default time-out.
        QA::AutoTest::MainPanelFields fields;
        fields.startId = std::to_string(range.first);
        fields.endId = std::to_string(last);
        fields.skipPracticeCheck = false;
        fields.timeScale = std::to_string(timeScale);
        std::string missing;
        const auto config = QA::AutoTest::MainPanel::IsConfigurationCorrect(fields, missing)
                                ? QA::AutoTest::MainPanel::GenerateConfigurationData(fields)
                                : std::nullopt;
        if (!config) {
            Say("the configuration is incomplete: " + missing);
            End(1);
            co_return;
        }
        // A run the settings refuse downloads nothing.
        auto* settings = DataManagement::RuntimeDataManager::GameSettings();
        const int perDay = (settings ? settings->GetItem(DataManagement::QLGameSettings::LessonsPerDayKey, 0) : 0) + 1;
        const std::string problem = LessonTestController::CheckConfiguration(*config, LessonTestController::InTesting, count, perDay);
        if (!problem.empty()) {
            Say("refused: " + problem);
            End(1);
            co_return;
        }
        // The packs come first, as a tester downloads them before a run.
        std::vector<int> ids;
        for (int id = range.first; id <= last && id <= count; ++id) ids.push_back(id);
        const auto prepared = co_await Common::GameJumpHelper::PrepareLessonPackage(ids);
        if (!prepared.Succeedded) Say("the lessons' packs did not all arrive");
        bool checked = false, pass = false;
        std::string reason;
        controller->CheckEnvironment(*config, [&](bool ok, std::string message) {
            checked = true;
            pass = ok;
            reason = std::move(message);
        });
        while (!checked) co_await engine::NextFrame();
        if (!pass) {
            Say("refused: " + reason);
            End(1);
            co_return;
        }
        Say("lessons " + std::to_string(range.first) + " to " + std::to_string(last));
        controller->OnSceneResult = [](int lessonId, const std::string& scene, bool ok, float seconds) {
            char text[160];
            std::snprintf(text, sizeof text, "lesson %d (%s) %s in %.1f s", lessonId, scene.c_str(), ok ? "Pass" : "Fail",
                          static_cast<double>(seconds));
            Say(text);
        };
        bool finished = false;
        controller->StartTest(*config, [&finished] { finished = true; });
        if (auto* logger = controller->Logger()) Say("log " + logger->LogPath().string());
        while (!finished) co_await engine::NextFrame();
        const auto& failed = controller->FailIdList();
        std::string list;
        for (int id : failed) list += (list.empty() ? "" : ", ") + std::to_string(id);
        Say(failed.empty() ? "every lesson passed" : "failed lessons: " + list);
        End(failed.empty() ? 0 : 1);
    }
};

engine::Ref<engine::GameObject>& DriverObject() {
    static engine::Ref<engine::GameObject> object;
    return object;
}

}  // namespace

bool AutoTestRun::ParseRange(const std::string& text, Range& range) {
    if (text == "all") {
        range = {};
        return true;
    }
    const auto dash = text.find('-');
    const auto number = [](const std::string& part, int& value) {
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos) return false;
        value = std::stoi(part);
        return value >= 1;
    };
    Range parsed;
    if (dash == std::string::npos) {
        if (!number(text, parsed.first)) return false;
        parsed.last = parsed.first;
    } else if (!number(text.substr(0, dash), parsed.first) || !number(text.substr(dash + 1), parsed.last) ||
               parsed.last < parsed.first) {
        return false;
    }
    range = parsed;
    return true;
}

AutoTestRun::AutoTestRun(Range range, float timeScale) {
    auto* go = engine::GameObject::Create("AutoTestRun");
    engine::DontDestroyOnLoad(go);
    auto* driver = go->AddComponent<AutoTestDriver>();
    driver->range = range;
    driver->timeScale = timeScale;
    DriverObject() = go;
}

AutoTestRun::~AutoTestRun() {
    if (DriverObject()) engine::DestroyImmediate(DriverObject().get());
    DriverObject() = nullptr;
}

}  // namespace TB::QL
