/*
 * Registers three console commands that try out the background loader, a character's voice and a
 * word's voice, and log what came of it. Each handler checks its argument first and answers a bad
 * one with a warning that shows a correct line. The background command takes the longest path: it
 * finds or builds a loader, prepares the content, switches to the background when that task
 * completes, and leaves a routine on the loader to report the outcome. Its later steps run after
 * the handler has returned, so they hold references and copies instead of the handler's locals.
 */
#include "app/lesson/LessonServicesConsoleCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/Word.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonUtils.h"
#include "app/shell/Transition/FadeTransition.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson {
namespace {

constexpr const char* AccessPoint = "LessonBackground";

// Cleared by the static-state reset below, so a fresh start of the static state can register the
// commands again.
bool registered = false;
const engine::StaticStateReset reset("TB::QL::Lesson::LessonServicesConsoleCommands", [] { registered = false; });

void Say(const std::string& text) { engine::Debug::Log("quillora: Lesson: " + text); }

// The scene's lesson services, or a stand-in made for the console: a loader with a fade cover.
LessonBackgroundLoader* SceneLoader() {
    auto* utils = LessonUtils::Instance();
    if (!utils) {
        // Initialize is called by hand because it is what makes this object the shared instance.
        // The next command then finds it through Instance() and builds no second one.
        utils = engine::GameObject::Create("LessonUtils")->AddComponent<LessonUtils>();
        utils->Initialize();
        utils->mainCamera = engine::Camera::main();
    }
    // Checked apart from the services themselves: a scene may have its own LessonUtils and still
    // no loader.
    if (!utils->backgroundLoader) {
        auto* loader = engine::GameObject::Create("BackgroundLoader", utils->transform())->AddComponent<LessonBackgroundLoader>();
        auto* cover = engine::GameObject::Create("FadeCover", loader->transform());
        auto* fade = cover->AddComponent<Common::FadeTransition>();
        fade->type = Common::CameraTransitionType::Fade;
        cover->SetActive(false);
        // Added just to a loader made here, so repeated commands don't stack up handlers and a
        // failure is logged once.
        loader->OnBackgroundLoadFailed.Add([](LessonBackgroundType type) {
            Say(ToString(type) + " could not be loaded; the cover comes off without it");
        });
        utils->backgroundLoader = loader;
    }
    return utils->backgroundLoader.get();
}

// Waits in two stages. The first is needed because the screen may not be covered yet right after
// the switch, and the second condition could then hold at once and report too early.
engine::Routine ReportWhenUncovered(LessonBackgroundLoader* loader, LessonBackgroundType type) {
    const auto covered = [loader] { return loader->IsScreenCovered; };
    co_await engine::WaitUntil(covered);
    Say("screen covered for " + ToString(type));
    const auto uncovered = [loader] { return !loader->IsBackgroundLoading && !loader->transitionIn && !loader->IsScreenCovered; };
    co_await engine::WaitUntil(uncovered);
    // A failed load uncovers the screen too, so the outcome is judged by the background object: it
    // must exist and be active in the hierarchy.
    auto* background = loader->Background(type);
    if (background && background->gameObject()->activeInHierarchy()) {
        Say("background " + ToString(type) + " shown behind its cover, the screen uncovered");
    } else {
        Say("screen uncovered without " + ToString(type));
    }
}

void ShowBackground(const std::vector<std::string>& args) {
    // No argument, several arguments and an unknown name all end up as an empty value. None is a
    // valid enum name but no background, so it is refused with them.
    const auto type = args.size() == 1 ? ParseLessonBackgroundType(args[0]) : std::nullopt;
    if (!type || *type == LessonBackgroundType::None) {
        std::string names;
        // The names come from the enum itself, so a new background appears in the warning without
        // a change here.
        for (const auto& entry : engine::EnumNames::All<LessonBackgroundType>()) {
            if (entry.value == LessonBackgroundType::None) continue;
            names += (names.empty() ? "" : ", ") + std::string(entry.name);
        }
        engine::Debug::LogWarning(std::string(LessonServicesConsoleCommands::ShowBackgroundCommand) +
                                  " needs a background's name: Lesson.ShowBackground Farm_01 (one of " + names + ")");
        return;
    }
    auto* loader = SceneLoader();
    Say("fetching " + LessonBackgroundLoader::AddressOf(*type));
    // The content arrives later, and the loader may be gone by then; the reference lets the
    // callback notice that.
    engine::Ref<LessonBackgroundLoader> ref(loader);
    std::vector<std::string> addresses{LessonBackgroundLoader::AddressOf(*type)};
    // The callback holds the task it waits for, which keeps the task alive after this function
    // returns.
    auto preparing = std::make_shared<engine::Task<AssetLoadingResult>>(RemoteContentsManager::PrepareContents(addresses, AccessPoint));
    preparing->OnCompleted([ref, type = *type, preparing]() mutable {
        // Moving the pointer out of the capture breaks the circle of task and callback owning each
        // other. The lambda is mutable for this move.
        const auto task = std::move(preparing);
        // The result is read just when the task has not faulted. A failed preparation is logged
        // but doesn't stop the switch below.
        const bool ready = !task->IsFaulted() && task->Result().Succeedded;
        if (!ref) return;
        if (!ready) Say(ToString(type) + " is not on the device; trying to load it anyway");
        ref->SwitchToBackground(type, Common::CameraTransitionType::Fade, true);
        ref->StartCoroutine(ReportWhenUncovered(ref.get(), type));
    });
}

void VoiceCharacter(const std::vector<std::string>& args) {
    const Character* character = args.size() == 1 ? CharacterDictionary::FindCharacter(args[0]) : nullptr;
    if (!character) {
        engine::Debug::LogWarning(std::string(LessonServicesConsoleCommands::VoiceCharacterCommand) +
                                  " needs a character of the dictionary: Lesson.VoiceCharacter 人");
        return;
    }
    float length = 0;
    // A copy, because the callback that uses it may run long after this function has returned.
    const std::string name = character->CharacterName;
    // The call fills in the length and returns a handle; a negative handle means that nothing
    // plays.
    const int handle = character->PlaySound(length, [name] { Say(name + " finished"); });
    if (handle < 0) {
        Say(name + " has no voice");
        return;
    }
    Say(engine::Format("voiced {0} ({1}) from {2}, {3:F2} s", name, character->PinyinWithTone(),
                       character->GetAudioClipName(), length));
}

// The word is taken by value, so the coroutine keeps its own copy across the wait and doesn't
// depend on the caller's pointer.
engine::Task<void> SpeakWord(Word word) {
    auto voicing = word.PlaySound();
    const float length = co_await voicing;
    // Lengths up to and including 0.2 s count as no voice: 0.2 is reported as missing, 0.5 as
    // voiced.
    if (length <= 0.2f) {
        Say(word.WordName + " has no voice");
        co_return;
    }
    Say(engine::Format("voiced the word {0} from QL_VO_{0}, {1:F2} s", word.WordName, length));
}

void VoiceWord(const std::vector<std::string>& args) {
    const Word* word = nullptr;
    // The argument count is tested first, so args[0] is never read from an empty list.
    if (args.size() != 1 || !CharacterDictionary::GetWord(args[0], word) || !word) {
        engine::Debug::LogWarning(std::string(LessonServicesConsoleCommands::VoiceWordCommand) +
                                  " needs a word of the dictionary: Lesson.VoiceWord 大人");
        return;
    }
    // Outside a lesson, the words of the shipped lessons.
    if (Word::CurrentChapter() == 0) Word::SetupCurrentPackageState(1, true);
    SpeakWord(*word);
}

}  // namespace

// Later calls return at once, so each command is registered once per static state.
void LessonServicesConsoleCommands::Register() {
    if (registered) return;
    registered = true;
    Base::TBConsole::RegisterCommand(ShowBackgroundCommand,
                                     "Fetches a lesson background and shows it behind a fade cover: Lesson.ShowBackground NAME.",
                                     &ShowBackground);
    Base::TBConsole::RegisterCommand(VoiceCharacterCommand, "Speaks a character's pronunciation: Lesson.VoiceCharacter TEXT.",
                                     &VoiceCharacter);
    Base::TBConsole::RegisterCommand(VoiceWordCommand, "Speaks a word of the shipped lessons: Lesson.VoiceWord TEXT.", &VoiceWord);
}

}  // namespace TB::QL::Lesson
