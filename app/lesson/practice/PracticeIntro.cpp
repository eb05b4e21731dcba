/*
 * Runs the intro as a chain of coroutines: a first transition, the mascots' talk, a second
 * transition, then the finish. Two full-screen renderers, Mask and Cover, hide each change of
 * scene, and every step relies on the alpha the step before left on them. Apart from that chain,
 * Initialize starts a routine that picks the board's characters and loads their pictures, so
 * pictures may still arrive while the intro plays. Loaded pictures are kept in _loadedPhotos until
 * OnDestroy releases them.
 */
#include "app/lesson/practice/PracticeIntro.h"

#include <algorithm>
#include <memory>

#include "app/core/QLPlayerPrefsHelper.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/Word.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/PracticePictures.h"
#include "app/lesson/practice/PracticeVoices.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace TB::QL::Lesson {

namespace {
constexpr const char* Header = "PracticeIntro";
using RemoteContentsManager = Core::DownloadContents::RemoteContentsManager;

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) o->SetActive(on);
}

void ShowRenderer(engine::vector::VectorRenderer* renderer, bool on) {
    if (renderer) renderer->gameObject()->SetActive(on);
}

// Returns a pointer into the list, or null when it is empty; callers copy the entry before they
// wait on anything.
const engine::AssetRef* RandomOf(const std::vector<engine::AssetRef>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void PracticeIntro::SetAlpha(engine::vector::VectorRenderer& renderer, float alpha) {
    engine::Color color = renderer.color();
    color.a = alpha;
    renderer.SetColor(color);
}

float PracticeIntro::GetAlpha(const engine::vector::VectorRenderer& renderer) { return renderer.color().a; }

engine::vector::VectorRenderer* PracticeIntro::Mask() const { return Practise::RendererOf(whiteMask.get()); }
engine::vector::VectorRenderer* PracticeIntro::Cover() const { return Practise::RendererOf(backgroundCover.get()); }

LessonAnimalHolder* PracticeIntro::Tobrik() const { return Practise::TobrikOf(tobrikHolder.get()); }
LessonAnimalHolder* PracticeIntro::Nubo() const { return Practise::NuboOf(nuboHolder.get()); }

void PracticeIntro::Initialize() {
    CharacterActivity::Initialize();
    if (auto* t = firstTransitionAnimation.get()) t->DoInitialize();
    if (auto* t = secondTransitionAnimation.get()) t->DoInitialize();
    // Both start opaque: FirstTransition fades the mask out first and counts on the cover still
    // being solid when it hides the mask later.
    for (auto* renderer : {Mask(), Cover()}) {
        if (!renderer) continue;
        SetAlpha(*renderer, 1.0f);
        ShowRenderer(renderer, true);
    }
    Show(intro, false);
    Show(secondTransition, false);
    StartCoroutine(SetCharactersAndPhotos());
}

// Draws up to PhotoCount characters that have words, puts them first on the board, then loads one
// picture for each. Since the drawn ones lead the board, text i and photo i show the same
// character. In a group of six where four have words, those four come first and the other two
// follow.
engine::Routine PracticeIntro::SetCharactersAndPhotos() {
    std::vector<const Character*> candidates;
    for (const auto& member : characterGroup)
        if (!member.WordIDs.empty()) candidates.push_back(&member);
    // Five drawn without repetition; a group with fewer characters with words draws them all.
    std::vector<const Character*> drawn;
    int budget = 0;
    while (static_cast<int>(drawn.size()) < PhotoCount && !candidates.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(candidates[static_cast<std::size_t>(at)]);
        // The budget adds up the drawn characters' word counts and is shared by all the photo
        // places. It limits the tries, not the words tried, as a word can be picked twice.
        budget += static_cast<int>(drawn.back()->WordIDs.size());
        candidates.erase(candidates.begin() + at);
    }
    _boardCharacters.clear();
    for (const auto* c : drawn) _boardCharacters.push_back(*c);
    for (const auto& member : characterGroup)
        if (std::none_of(drawn.begin(), drawn.end(), [&](const Character* c) { return c->ID == member.ID; })) _boardCharacters.push_back(member);
    // An empty board would make the modulo below divide by zero.
    if (!_boardCharacters.empty())
        for (std::size_t i = 0; i < characterMeshes.size(); ++i)
            if (auto* text = characterMeshes[i].get()) text->SetText(_boardCharacters[i % _boardCharacters.size()].CharacterName);
    LessonActivityLog::Log(Header, "board of " + std::to_string(_boardCharacters.size()) + " characters, " + std::to_string(drawn.size()) +
                                       " with pictures");

    for (std::size_t i = 0; i < photoParents.size() && i < drawn.size(); ++i) {
        engine::Ref<engine::Transform> place = photoParents[i];
        engine::GameObject* loaded = nullptr;
        // Each try costs one, a failed lookup included, so missing pictures cannot loop for ever.
        // The test lets 0 through: five characters with three words each give 15, hence at most 16
        // tries in all. The place is tested again each round because it can be destroyed during
        // the load.
        while (!loaded && budget >= 0 && place) {
            --budget;
            const auto& words = drawn[i]->WordIDs;
            const Word* word = nullptr;
            if (!CharacterDictionary::GetWord(words[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(words.size())))], word) || !word)
                continue;
            auto load = word->GetSvgAsset(place.get());
            loaded = co_await load;
        }
        if (!loaded) continue;
        if (!place) {
            // The place went while the picture came.
            RemoteContentsManager::ReleaseContent(loaded);
            co_return;
        }
        engine::Transform* at = loaded->transform();
        at->SetLocalPosition(engine::Vector3::zero());
        at->SetLocalRotation(engine::Quaternion::identity());
        at->SetLocalScale(engine::Vector3::one());
        // Recorded only once it is in place; ReleasePhotos gives back what is listed here.
        _loadedPhotos.emplace_back(loaded);
    }
}

void PracticeIntro::DoStart() {
    CharacterActivity::DoStart();
    StartCoroutine(IntroFLow());
}

// The order is fixed: Intro reads the first-time key, so the key may be written only after it has
// run.
engine::Routine PracticeIntro::IntroFLow() {
    co_await FirstTransition();
    co_await Intro();
    co_await SecondTransition();
    DoFinish();
    // Only an intro run to its end stops the first-time voices.
    QLPlayerPrefsHelper::SetInt(FirstTimePlayKey, 1);
}

// Moves the alpha towards the target at a constant speed, whatever the frame rate. The Ref ends
// the loop if the renderer is destroyed between frames.
engine::Routine PracticeIntro::ChangeRenderAlpha(engine::vector::VectorRenderer* renderer, float target) {
    engine::Ref<engine::vector::VectorRenderer> ref(renderer);
    while (ref && GetAlpha(*ref) != target) {
        const float step = ChangeAlphaSpeed * engine::Time::deltaTime();
        const float now = GetAlpha(*ref);
        // Clamped so the last step lands exactly on the target, which the != test above needs in
        // order to stop. With a step of 0.3, a fade from 1 to 0 goes 0.7, 0.4, 0.1, 0.
        SetAlpha(*ref, target > now ? std::min(target, now + step) : std::max(target, now - step));
        co_await engine::NextFrame();
    }
}

engine::Routine PracticeIntro::ToggleRenderWithTransition(engine::vector::VectorRenderer* renderer, bool on) {
    if (!renderer) co_return;
    engine::Ref<engine::vector::VectorRenderer> ref(renderer);
    // Switched on for a fade-out too, as an inactive renderer would show nothing of it. The alpha
    // is left alone, so the fade starts from whatever value it last had.
    ShowRenderer(renderer, true);
    co_await ChangeRenderAlpha(renderer, on ? 1.0f : 0.0f);
    if (ref && !on) ShowRenderer(ref.get(), false);
}

engine::Routine PracticeIntro::WaitForTrigger(Core::InteractBehaviourTrigger* trigger) {
    // Without a trigger there is nothing to report back, so the transition moves on at once
    // instead of waiting for ever.
    if (!trigger) co_return;
    // Shared: the trigger may report after this routine has gone with its object.
    auto done = std::make_shared<bool>(false);
    trigger->StartInteract([done](Core::FinishListener*) { *done = true; });
    // Named before co_await: g++ 12 destroys a by-value capture inside the expression twice.
    auto finished = engine::WaitUntil([done] { return *done; });
    co_await finished;
}

engine::Routine PracticeIntro::FirstTransition() {
    Show(firstTransition, true);
    co_await ToggleRenderWithTransition(Mask(), false);
    co_await WaitForTrigger(firstTransitionAnimation.get());
    // Switched on while the cover is still opaque, so the scene does not appear before the last
    // fade.
    Show(intro, true);
    co_await ToggleRenderWithTransition(Mask(), true);
    // Hidden at once, without a fade, because the cover is still solid. The mask's alpha stays at
    // 1, and SecondTransition depends on that.
    ShowRenderer(Mask(), false);
    Show(firstTransition, false);
    co_await ToggleRenderWithTransition(Cover(), false);
}

engine::Routine PracticeIntro::PlayVO(const std::string& mascot, LessonAnimalHolder* holder, const std::string& animation,
                                      engine::AssetRef voice) {
    // The animation starts first and the voice is then awaited, so the mascot moves while it
    // speaks. Without a holder the voice still plays.
    if (holder) holder->PlayAnimalAnimation(animation);
    co_await Practise::SayAndWait(Header, mascot + " " + animation, std::move(voice));
}

engine::Routine PracticeIntro::Intro() {
    const bool firstTime = !QLPlayerPrefsHelper::HasKey(FirstTimePlayKey);
    LessonActivityLog::Log(Header, firstTime ? "first intro" : "later intro");
    if (firstTime) {
        std::vector<engine::AssetRef> voices = _firstTimeVOs;
        // Makes indexes 0 to 3 valid whatever the list holds: missing voices become empty
        // references and extra ones are dropped. It works on a copy, so the field keeps its own
        // length.
        voices.resize(4);
        co_await PlayVO("Tobrik", Tobrik(), "Talk", voices[0]);
        co_await PlayVO("Nubo", Nubo(), "Thinking3", voices[1]);
        co_await PlayVO("Tobrik", Tobrik(), "Talk", voices[2]);
        co_await PlayVO("Nubo", Nubo(), "Happy2", voices[3]);
        co_return;
    }
    // Chosen before co_await: g++ 12 mishandles a conditional's temporaries inside the expression.
    engine::AssetRef tobrik, nubo;
    // An empty list leaves the reference empty, and PlayVO still runs the animation.
    if (const auto* pick = RandomOf(_normalTobrikVOs)) tobrik = *pick;
    if (const auto* pick = RandomOf(_normalNuboVOs)) nubo = *pick;
    co_await PlayVO("Tobrik", Tobrik(), "Talk", tobrik);
    co_await PlayVO("Nubo", Nubo(), "Happy2", nubo);
}

engine::Routine PracticeIntro::SecondTransition() {
    // The cover has to be solid before the intro is switched off behind it.
    co_await ToggleRenderWithTransition(Cover(), true);
    Show(intro, false);
    // Appears at full opacity, since FirstTransition left its alpha at 1, and so hides the second
    // scene until the fade below.
    ShowRenderer(Mask(), true);
    Show(secondTransition, true);
    co_await ToggleRenderWithTransition(Mask(), false);
    co_await WaitForTrigger(secondTransitionAnimation.get());
    // Faded back in and left on, so the screen is still covered when DoFinish runs.
    co_await ToggleRenderWithTransition(Mask(), true);
    Show(secondTransition, false);
}

// Pictures go back through the contents manager instead of being destroyed here. Those already
// gone are skipped, and clearing the list makes a second call do nothing.
void PracticeIntro::ReleasePhotos() {
    for (auto& photo : _loadedPhotos)
        if (auto* object = photo.get()) RemoteContentsManager::ReleaseContent(object);
    _loadedPhotos.clear();
}

void PracticeIntro::OnDestroy() { ReleasePhotos(); }

}  // namespace TB::QL::Lesson
