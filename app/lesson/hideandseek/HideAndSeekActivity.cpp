/*
 * Runs a tap-to-find game as a set of coroutines. Initialize wires the objects' taps and counts
 * the targets, and StartFlow opens the scene and then lets taps in. OnTapHideObject takes a tapped
 * object off the list and hands it to CorrectFind or WrongFind, which hold further taps back
 * through isPlayingTapEffect while they play. The last right find calls DoFinish, which plays the
 * reward and goes on to EndFlow, where the base class is told that the activity is over.
 */
#include "app/lesson/hideandseek/HideAndSeekActivity.h"

#include <limits>

#include "app/data/CharacterDictionary.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "app/shell/Transition/DarkMask.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/ExtensionMethods.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/text/Utf.h"
#include "tween/Shortcuts.h"
#include "TBFramework/common/SoundPlayer.h"

namespace TB::QL::Lesson {
namespace {

constexpr const char* Header = "HideAndSeekActivity";

// Splits by code point, not by byte: a character that takes three bytes in UTF-8 comes back as one
// string.
std::vector<std::string> Characters(const std::string& word) {
    std::vector<std::string> characters;
    for (const char32_t c : engine::Utf::CodePoints(word)) characters.push_back(engine::Utf::FromCodePoint(c));
    return characters;
}

}  // namespace

// The list shrinks as soon as a tap is accepted, so an object whose find is still playing is no
// longer returned.
std::vector<HideObject*> HideAndSeekActivity::GetCorrectObjects() const {
    std::vector<HideObject*> found;
    for (const auto& object : hideObjectList)
        if (object && object->IsCorrect) found.push_back(object.get());
    return found;
}

std::vector<HideObject*> HideAndSeekActivity::GetWrongObjects() const {
    std::vector<HideObject*> found;
    for (const auto& object : hideObjectList)
        if (object && !object->IsCorrect) found.push_back(object.get());
    return found;
}

void HideAndSeekActivity::Initialize() {
    correctNum = 0;
    pickNum = 0;
    coverObjects = GetComponentsInChildren<CoverObject>(true);
    // Covers are set up before the objects, whose Init may hang them under a cover's HidePos.
    for (CoverObject* cover : coverObjects) cover->Init();
    for (const auto& object : hideObjectList) {
        if (!object) continue;
        object->Init([this](HideObject* tapped) { OnTapHideObject(tapped); });
        if (object->IsCorrect) ++correctNum;
    }
    if (Content) Content->gameObject()->SetActive(false);
}

void HideAndSeekActivity::DoStart() {
    _finishing = false;
    StartCoroutine(StartFlow());
}

engine::Routine HideAndSeekActivity::StartFlow() {
    if (!hintVO.empty() && utilsHolder) {
        TBCommon::SoundPlayer* player = utilsHolder->LessonSectorSoundPlayer();
        // A hint that the sector's player is already speaking is not started a second time.
        if (!player || !player->IsSoundPlaying(hintVO)) utilsHolder->PlaySound(hintVO, nullptr, false);
    }
    if (showStartTransition && utilsHolder) {
        utilsHolder->ChangeBackground("TransitionIn", Common::CameraTransitionType::ZoomIn);
        co_await engine::WaitForSeconds(0.5f);
    }
    if (Content) Content->gameObject()->SetActive(true);
    if (progressUI) progressUI->Init();
    if (utilsHolder) utilsHolder->ChangeBackground("TransitionOut", Common::CameraTransitionType::ZoomIn);
    co_await engine::WaitForSeconds(0.5f);
    // Taps open only here, after both waits; until then canInteracte() is false.
    isGameStart = true;
    LessonActivityLog::Log(Header, std::to_string(hideObjectList.size()) + " objects hide, " + std::to_string(correctNum) + " to find");
    // Nothing to find would leave the child tapping for ever.
    if (correctNum == 0) {
        LessonActivityLog::Log(Header, "no object to find: the game ends");
        DoFinish();
    }
}

void HideAndSeekActivity::OnTapHideObject(HideObject* hideObject) {
    // Drops taps before the start, during another find, and once the last right object has been
    // picked.
    if (!canInteracte() || pickNum == correctNum || !hideObject) return;
    const auto at = std::find_if(hideObjectList.begin(), hideObjectList.end(), [&](const auto& o) { return o.get() == hideObject; });
    // An object no longer on the list has been taken already, so it cannot count twice.
    if (at == hideObjectList.end()) return;
    hideObjectList.erase(at);
    // The coroutines get a Ref rather than the raw pointer, because they must notice after each
    // wait whether the object still exists.
    engine::Ref<HideObject> found(hideObject);
    if (!hideObject->IsCorrect) {
        LessonActivityLog::Log(Header, "a wrong find: " + hideObject->gameObject()->name());
        StartCoroutine(WrongFind(found));
        return;
    }
    // Counted at the tap, not at the end of the animation, so CorrectFind already sees the new
    // number.
    ++pickNum;
    LessonActivityLog::Log(Header, "found " + hideObject->Words + " (" + std::to_string(pickNum) + " of " + std::to_string(correctNum) + ")");
    StartCoroutine(CorrectFind(found));
}

// Plays a right find in fixed order: feedback, uncovering, dimming, the flight to the display
// pose, the word, the shrinking and the progress mark. The waits between the steps match the
// tweens they cover, so changing a duration means changing its wait as well.
engine::Routine HideAndSeekActivity::CorrectFind(engine::Ref<HideObject> found) {
    isPlayingTapEffect = true;
    LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    if (utils) utils->PlayCorrectFeedback(true);
    co_await engine::WaitForSeconds(0.3f);
    if (!found) co_return;
    co_await found->PlayCorrectTap();
    if (!found) co_return;
    Common::DarkMask* mask = utils ? utils->Mask() : nullptr;
    if (mask) mask->Show(35, std::nullopt, true);
    engine::Transform* shown = found->transform();
    // The parent changes before the tweens start, since they aim at local values, which are read
    // against the new parent.
    if (displayLayer) shown->SetParent(displayLayer.get(), true);
    if (engine::Transform* pose = displayTransfrom.get()) {
        engine::GameObject* object = found->gameObject();
        Utils::TweenerDestroyHelper::Record(object, tween::LocalMove(shown, pose->localPosition(), 0.4f).SetEase(tween::Ease::InOutQuad));
        Utils::TweenerDestroyHelper::Record(object, tween::Scale(shown, pose->localScale(), 0.4f));
        Utils::TweenerDestroyHelper::Record(object, tween::Rotate(shown, pose->localEulerAngles(), 0.4f));
    }
    // As long as the three tweens above, so the word appears once the object has arrived.
    co_await engine::WaitForSeconds(0.4f);
    // Named first: g++ 12 mishandles a temporary in a co_await's operand.
    const std::string word = found ? found->Words : std::string();
    co_await ShowWord(word);
    if (found) {
        Utils::TweenerDestroyHelper::Record(found->gameObject(), tween::Scale(found->transform(), 0.0f, 0.3f).SetEase(tween::Ease::InExpo));
        if (utils) utils->PlayCarrayOutMiddleEffect(found->transform()->position(), 0.2f);
    }
    for (const auto& cell : characterGridItemList)
        if (cell) cell->gameObject()->SetActive(false);
    if (mask) mask->Hide();
    co_await engine::WaitForSeconds(1.0f);
    // The index counts from 0: the first find, with pickNum 1, sets index 0.
    if (progressUI) progressUI->SetIndex(pickNum - 1);
    // DoFinish clears isGameStart before the effect flag drops, so no tap gets in between the last
    // find and the reward.
    if (pickNum == correctNum) DoFinish();
    isPlayingTapEffect = false;
}

// Builds one cell per character and keeps the row up for 2 s; the caller switches the cells off.
// The word is taken by value, so the coroutine owns its text across the wait. An empty word builds
// no cells but still waits.
engine::Routine HideAndSeekActivity::ShowWord(std::string word) {
    characterGridItemList.clear();
    const auto characters = Characters(word);
    const int n = static_cast<int>(characters.size());
    for (int i = 0; i < n && characterGridItemPrefab; ++i) {
        CharacterGridItem* cell = engine::Instantiate(characterGridItemPrefab.get(), displayLayer.get());
        cell->gameObject()->SetActive(true);
        const std::string& text = characters[static_cast<std::size_t>(i)];
        // Only a character the dictionary knows can be drawn as a lesson character and compared
        // with the lesson's own; others are shown as a plain glyph.
        if (const Character* known = CharacterDictionary::FindCharacter(text, false)) {
            cell->SetCharacter(*known);
            if (cell->SVGCharacter)
                cell->SVGCharacter->UpdateCharacterColor(known->CharacterName == character.CharacterName ? engine::Color(1, 0, 0, 1)
                                                                                                          : engine::Color(0, 0, 0, 1));
        } else if (cell->SVGCharacter) {
            StartCoroutine(CharacterGridItem::ShowGlyph(cell->SVGCharacter, text));
        }
        if (characterGridTransform) Utils::CommonUtils::CopyTransform(cell->transform(), characterGridTransform.get(), true, true, true);
        // The copied transform puts all cells on one spot, so the spreading must come after it.
        // Three characters land at x -1.143, 0 and 1.143.
        Common::ExtensionMethods::SetLocalPos(cell->transform(), CellX(i, n), engine::Vector3(1, 0, 0));
        characterGridItemList.emplace_back(cell);
    }
    co_await engine::WaitForSeconds(2.0f);
}

// Leaves pickNum and the progress alone. Taps open again as the shrinking starts, not when it
// ends; the object is off the list by then and cannot be tapped into another find.
engine::Routine HideAndSeekActivity::WrongFind(engine::Ref<HideObject> found) {
    isPlayingTapEffect = true;
    if (found) co_await found->PlayWrongTap();
    LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    if (utils) utils->PlayWrongFeedback(true);
    co_await engine::WaitForSeconds(0.3f);
    if (found) {
        Utils::TweenerDestroyHelper::Record(found->gameObject(), tween::Scale(found->transform(), 0.0f, 0.3f).SetEase(tween::Ease::InExpo));
        if (utils) utils->PlaySmokeEffectAt(found->transform()->position(), 0.2f);
    }
    isPlayingTapEffect = false;
}

void HideAndSeekActivity::DoFinish() {
    // Lets one call through per DoStart, so the reward and EndFlow do not run twice.
    if (_finishing) return;
    _finishing = true;
    isGameStart = false;
    LessonActivityLog::Log(Header, "every object found: the big reward");
    LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    // The reward may call back after the activity has been destroyed; the Ref lets the callback
    // notice that.
    engine::Ref<HideAndSeekActivity> self(this);
    auto end = [self] {
        if (self) self->StartCoroutine(self->EndFlow());
    };
    if (utils) utils->PlayReward(LessonUtils::RewardFXType::Big, end);
    else end();
}

engine::Routine HideAndSeekActivity::EndFlow() {
    if (utilsHolder) utilsHolder->ChangeBackground("TransitionIn", Common::CameraTransitionType::ZoomIn);
    co_await engine::WaitForSeconds(0.5f);
    if (Content) Content->gameObject()->SetActive(false);
    if (showEndTransition) {
        if (utilsHolder) utilsHolder->ChangeBackground("TransitionOut", Common::CameraTransitionType::ZoomIn);
        co_await engine::WaitForSeconds(0.5f);
    }
    // Named with its class on purpose: a plain DoFinish() would come back to the override above
    // and return at its _finishing check.
    CharacterActivity::DoFinish();
}

void HideAndSeekActivity::FindNearestCoverAndSetToHideObject() {
    if (coverObjects.empty()) coverObjects = GetComponentsInChildren<CoverObject>(true);
    for (const auto& object : hideObjectList) {
        // A cover that was assigned earlier is kept.
        if (!object || object->TheCoverObject) continue;
        CoverObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (CoverObject* cover : coverObjects) {
            const float distance = (cover->transform()->position() - object->transform()->position()).magnitude();
            // The strict comparison lets the first of two equally near covers win. With no covers
            // at all, the object stays without one.
            if (distance < best) {
                best = distance;
                nearest = cover;
            }
        }
        object->TheCoverObject = nearest;
    }
}

}  // namespace TB::QL::Lesson
