/*
 * Reads the run's range, unlock rule and skip rows from command-line text, and plays the run in
 * one coroutine on an object that outlives scene changes. The constructor creates that object and
 * hands it the parsed values; its Start begins Drive. Drive waits for the hub, fills in the
 * panel's fields, turns them into a configuration, fetches packs, asks for the environment check
 * and then starts the test. The order matters: a refused configuration stops the run before any
 * download, and the result callback is in place before the first lesson plays. Every way out of
 * Drive passes through End, which quits with the exit code.
 */
#include "app/runner/AutoTestRun.h"

#include <cstdio>
#include <vector>

#include "app/core/SceneName.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/qa/LessonTestConfigData.h"
#include "app/media/SonelVoiceManager.h"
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
    // These three are assigned after AddComponent has returned, so a constructor of this class
    // would still see the defaults. Drive is where they are read.
    AutoTestRun::Range range;
    float timeScale = 1;
    AutoTestRun::Modes modes;

protected:
    void Start() override { StartCoroutine(Drive()); }

private:
    engine::Routine Drive() {
        bool ready = false;
        co_await AutoTestStart::HubInTestMode(ready);
        // When `ready` is false the controller is not asked for, so the one null test below covers
        // both failures. HubInTestMode has already printed the reason by then.
        auto* controller = ready ? LessonTestController::Instance() : nullptr;
        if (!controller) {
            End(1);
            co_return;
        }
        const int count = LessonConfigsContainer::GetAllLessonCount();
        // A negative `last` stands for the end of the catalogue: with 120 lessons "all" becomes 1
        // to 120, while "7" stays 7 to 7. A last lesson beyond the catalogue is kept as given, and
        // CheckConfiguration gets it together with the count.
        const int last = range.last < 0 ? count : range.last;
        // The fields as a tester fills them in.
        QA::AutoTest::MainPanelFields fields;
        fields.startId = std::to_string(range.first);
        fields.endId = std::to_string(last);
        fields.testMode = modes.review ? 1 : 0;
        fields.unlockMode = modes.unlockMode;
        fields.unlockLessonCountPerDay = modes.perDay;
        // The check box follows from the rows: no rows leaves it off, and one row is enough to
        // switch it on.
        fields.skipCheck = !modes.skipRows.empty();
        fields.skipRows = modes.skipRows;
        fields.microphoneCheck = modes.noMicrophone;
        fields.skipPracticeCheck = modes.skipOther;
        fields.timeLimitPerLesson = modes.timeoutMinutes;
        fields.timeScale = std::to_string(timeScale);
        // A device whose microphone permission is off refuses every request.
        if (modes.noMicrophone) SonelVoice::SonelVoiceManager::Instance().SetPermissionGranted(false);
        std::string missing;
        // Data is generated only from fields that passed, so an empty `config` also stands for
        // fields that did not, and `missing` goes into the message.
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
        // The stored number is one less than the lessons per day passed on: no settings or a
        // stored 0 give 1, a stored 2 gives 3.
        const int perDay = (settings ? settings->GetItem(DataManagement::QLGameSettings::LessonsPerDayKey, 0) : 0) + 1;
        const std::string problem = LessonTestController::CheckConfiguration(*config, LessonTestController::InTesting, count, perDay);
        if (!problem.empty()) {
            Say("refused: " + problem);
            End(1);
            co_return;
        }
        // The packs come first, as a tester downloads them before a run.
        std::vector<int> ids;
        // The second bound keeps numbers past the catalogue out of the request: 5 to 9 with 7
        // lessons asks for 5, 6 and 7.
        for (int id = range.first; id <= last && id <= count; ++id) ids.push_back(id);
        const auto prepared = co_await Common::GameJumpHelper::PrepareLessonPackage(ids);
        // A failed download is reported but does not end the run; the environment check that
        // follows decides whether it goes on.
        if (!prepared.Succeedded) Say("the lessons' packs did not all arrive");
        bool checked = false, pass = false;
        std::string reason;
        // The answer comes through a callback that writes to this coroutine's locals by reference,
        // so the coroutine must not end before it has been called. The flag is tested before the
        // first wait, so an answer given during the call costs no frame.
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
        // Set before StartTest so that the first scene's result is printed too. It captures
        // nothing and so does not depend on this coroutine's locals; snprintf cuts a line longer
        // than the buffer.
        controller->OnSceneResult = [](int lessonId, const std::string& scene, bool ok, float seconds) {
            char text[160];
            std::snprintf(text, sizeof text, "lesson %d (%s) %s in %.1f s", lessonId, scene.c_str(), ok ? "Pass" : "Fail",
                          static_cast<double>(seconds));
            Say(text);
        };
        controller->StalledActivity = modes.stall;
        bool finished = false;
        // `finished` is captured by reference as well, and the loop below keeps it alive until the
        // test reports its end.
        controller->StartTest(*config, [&finished] { finished = true; });
        if (auto* logger = controller->Logger()) Say("log " + logger->LogPath().string());
        while (!finished) co_await engine::NextFrame();
        const auto& failed = controller->FailIdList();
        std::string list;
        // The comma goes in front of every id but the first: 3 and 8 give "3, 8".
        for (int id : failed) list += (list.empty() ? "" : ", ") + std::to_string(id);
        Say(failed.empty() ? "every lesson passed" : "failed lessons: " + list);
        End(failed.empty() ? 0 : 1);
    }
};

// The one slot that constructor and destructor share, since the run object has no members of its
// own. A second run would overwrite it, so let one end before the next is made.
engine::Ref<engine::GameObject>& DriverObject() {
    static engine::Ref<engine::GameObject> object;
    return object;
}

}  // namespace

// `range` is written only on success. "1-7" is split at the first dash into 1 and 7; "-7" has an
// empty first part, "1-2-3" leaves "2-3", which is not all digits, and "7-1" runs backwards, so
// all three are refused.
bool AutoTestRun::ParseRange(const std::string& text, Range& range) {
    if (text == "all") {
        range = {};
        return true;
    }
    const auto dash = text.find('-');
    const auto number = [](const std::string& part, int& value) {
        // Six digits at most keep std::stoi within int, so it cannot throw here.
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

// Leaves `modes` untouched when it answers false. "fixed:3" sets mode 1 and keeps the count as the
// text "3", because the panel's field is text.
bool AutoTestRun::ParseUnlock(const std::string& text, Modes& modes) {
    if (text == "all" || text == "random") {
        modes.unlockMode = text == "all" ? 0 : 2;
        // The panel wants the count filled in for either daily mode; the random one does not read it.
        modes.perDay = text == "all" ? "" : "1";
        return true;
    }
    const std::string prefix = "fixed:";
    if (text.rfind(prefix, 0) != 0) return false;
    const std::string count = text.substr(prefix.size());
    if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != std::string::npos) return false;
    modes.unlockMode = 1;
    modes.perDay = count;
    return true;
}

// For "110,011" the first comma is at 3, so the first row is true, true, false and the search goes
// on at 4; the second row finds no comma and ends the loop. Empty text and a trailing comma both
// yield an empty row and are refused, with `rows` unchanged.
bool AutoTestRun::ParseSkipRows(const std::string& text, std::vector<std::vector<bool>>& rows) {
    std::vector<std::vector<bool>> parsed;
    std::size_t at = 0;
    while (true) {
        const auto comma = text.find(',', at);
        const std::string row = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (row.empty() || row.find_first_not_of("01") != std::string::npos) return false;
        std::vector<bool> flags;
        for (char c : row) flags.push_back(c == '1');
        parsed.push_back(std::move(flags));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    rows = std::move(parsed);
    return true;
}

AutoTestRun::AutoTestRun(Range range, float timeScale, Modes modes) {
    auto* go = engine::GameObject::Create("AutoTestRun");
    engine::DontDestroyOnLoad(go);
    auto* driver = go->AddComponent<AutoTestDriver>();
    driver->range = range;
    driver->timeScale = timeScale;
    driver->modes = std::move(modes);
    DriverObject() = go;
}

AutoTestRun::~AutoTestRun() {
    if (DriverObject()) engine::DestroyImmediate(DriverObject().get());
    DriverObject() = nullptr;
}

}  // namespace TB::QL
