/*
 * Walks through the interacts in list order, with currentIndex as the cursor that the steps share.
 * ShowCurrent presents a picture, HandleTap answers the tap and sends the picture off, and OnMoved
 * advances the index and calls ShowCurrent again, until the index reaches the list's size and the
 * summary leads to DoFinish. Taps are accepted only from the end of an explanation to the next
 * tap. Initialize has to run first, as it loads the voices and records where the pictures belong.
 */
#include "app/lesson/activities/TapExplainActivity.h"

#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {
constexpr int VoicePoolSize = 5;
}

void TapExplainActivity::Initialize() {
    CharacterActivity::Initialize();
    // Holds pointers into interacts and the members, so neither may be changed before the loading
    // loop has read them.
    std::vector<const engine::AssetRef*> order;
    for (const auto& interact : interacts) {
        order.push_back(&interact.ExplainVO);
        order.push_back(&interact.AnswerVO);
    }
    order.push_back(&introVO);
    order.push_back(&summaryVO);

    TBCommon::SoundPlayer* player = utilsHolder ? utilsHolder->LessonSectorSoundPlayer() : nullptr;
    TBCommon::SoundList* list = player ? player->gameObject()->GetComponentInChildren<TBCommon::SoundList>(true) : nullptr;
    if (!list) {
        // Outside a sector with its own player the voices get a player of the activity's own.
        auto* holder = engine::GameObject::Create("ExplainVoices");
        holder->transform()->SetParent(transform(), false);
        list = engine::GameObject::Create("Voices")->AddComponent<TBCommon::SoundList>();
        list->transform()->SetParent(holder->transform(), false);
        player = holder->AddComponent<TBCommon::SoundPlayer>();
    }
    _player = player;
    for (const engine::AssetRef* vo : order) {
        // Two interacts that share a voice-over path load it once.
        if (vo->empty() || _voices.count(vo->path)) continue;
        auto sound = TBCommon::SoundInfo::Load(vo->path);
        _voices[vo->path] = sound;
        // A failed load stays in the map as null, which PlayVO treats as silence. Playback goes by
        // name, so a sound whose name the list already has is not added a second time.
        if (!sound || list->GetSoundInfo(sound->name)) continue;
        list->sounds.push_back(sound);
    }
    list->Initialize(VoicePoolSize);
    player->Initialize();

    for (auto& interact : interacts) {
        if (!interact.visual) continue;
        // Must be read before the picture is moved to its parent's origin below, or the flight in
        // HandleTap would end where it began.
        interact.finalPosition = interact.visual->position();
        interact.visual->SetLocalScale(engine::Vector3::zero());
        interact.visual->SetLocalPosition(engine::Vector3::zero());
    }
    if (tapchecker) {
        tapchecker->Setup();
        if (!_listening) tapchecker->OnTap.Add(engine::Bind(this, &TapExplainActivity::HandleTap));
        _listening = true;
        tapchecker->ToggleEnable(false);
    }
}

float TapExplainActivity::PlayVO(const engine::AssetRef& vo) {
    const auto it = _voices.find(vo.path);
    // A voice-over that is empty or failed to load answers 0, so the walk goes on without a wait
    // instead of stopping.
    if (it == _voices.end() || !it->second) return 0.0f;
    const auto& sound = it->second;
    if (_player && !_player->IsSoundPlaying(sound->name)) _player->Play(sound->name, transform());
    return !sound->audioClips.empty() && sound->audioClips.front() ? sound->audioClips.front()->length() : 0.0f;
}

void TapExplainActivity::After(float seconds, std::function<void()> next) {
    // The check on self covers the callbacks passed in, which is why callers can use this or self
    // in them without testing it again.
    engine::Ref<TapExplainActivity> self(this);
    DelayInvoker::Invoke(this, seconds, [self, next = std::move(next)] {
        if (self) next();
    });
}

void TapExplainActivity::DoStart() {
    CharacterActivity::DoStart();
    currentIndex = 0;
    After(PlayVO(introVO), [this] { StartExplain(); });
}

void TapExplainActivity::StartExplain() {
    if (pencil) pencil->SetActive(false);
    ShowCurrent();
}

void TapExplainActivity::ShowCurrent() {
    // An empty list also ends here, so the summary follows the introduction directly.
    if (currentIndex >= static_cast<int>(interacts.size())) {
        After(PlayVO(summaryVO), [this] { Activity::DoFinish(); });
        return;
    }
    auto& interact = interacts[static_cast<std::size_t>(currentIndex)];
    LessonActivityLog::Log("TapExplainActivity", gameObject()->name() + " explains " + std::to_string(currentIndex + 1) + " of " +
                                                     std::to_string(interacts.size()));
    engine::Ref<engine::Transform> visual = interact.visual;
    // An interact without a picture is passed over with both its voice-overs unspoken, since
    // nothing could be tapped to move on.
    if (!visual) {
        OnMoved();
        return;
    }
    engine::Ref<TapExplainActivity> self(this);
    // Copied because the callback runs after this method has returned.
    const engine::AssetRef explain = interact.ExplainVO;
    // The steps are chained: half a second of growth to 1.5, then the explanation, and only after
    // its length are taps turned on and the breathing started.
    Utils::TweenerDestroyHelper::Record(visual->gameObject(),
                                        tween::Scale(visual.get(), engine::Vector3::one() * 1.5f, 0.5f).SetEase(tween::Ease::OutBack),
                                        [self, visual, explain] {
                                            if (!self) return;
                                            self->After(self->PlayVO(explain), [self, visual] {
                                                if (self->tapchecker) self->tapchecker->ToggleEnable(true);
                                                if (visual) Utils::InteractTweener::Breathing(visual.get(), true, 1.05f, 1.0f);
                                            });
                                        });
}

void TapExplainActivity::HandleTap(const Core::TapInfo& /*info*/) {
    if (currentIndex >= static_cast<int>(interacts.size())) return;
    // Turned off before the answer is spoken, since a second tap would lead to a second OnMoved
    // and skip a picture.
    if (tapchecker) tapchecker->ToggleEnable(false);
    auto& interact = interacts[static_cast<std::size_t>(currentIndex)];
    engine::Ref<engine::Transform> visual = interact.visual;
    const engine::Vector3 target = interact.finalPosition;
    if (visual) Utils::InteractTweener::Bounce(visual.get());
    engine::Ref<TapExplainActivity> self(this);
    After(PlayVO(interact.AnswerVO), [self, visual, target] {
        if (!visual) {
            self->OnMoved();
            return;
        }
        // Ends what still runs on the picture, and must come before the two new tweens are
        // recorded on the same object.
        Utils::TweenerDestroyHelper::KillTween(visual->gameObject(), false);
        // The flight time grows with distance: 15 units take 15 / 30 + 0.1 = 0.6 seconds, and a
        // picture already in place still takes 0.1.
        const float duration = engine::Vector3::Distance(visual->position(), target) / 30.0f + 0.1f;
        Utils::TweenerDestroyHelper::Record(visual->gameObject(), tween::Scale(visual.get(), engine::Vector3::one(), duration));
        // Both tweens last equally long, so only the move carries the callback; one on each would
        // advance the index twice.
        Utils::TweenerDestroyHelper::Record(visual->gameObject(), tween::Move(visual.get(), target, duration), [self] {
            if (self) self->OnMoved();
        });
    });
}

void TapExplainActivity::OnMoved() {
    ++currentIndex;
    ShowCurrent();
}

void TapExplainActivity::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    for (const auto& interact : interacts)
        if (interact.visual) interact.visual->gameObject()->SetActive(enable);
}

void TapExplainActivity::OnDestroy() {
    // The tweens are recorded on the pictures' objects, so they are stopped there one by one.
    for (const auto& interact : interacts)
        if (interact.visual) Utils::TweenerDestroyHelper::KillTween(interact.visual->gameObject(), false);
    if (tapchecker && _listening) tapchecker->OnTap.Remove(engine::Bind(this, &TapExplainActivity::HandleTap));
    CharacterActivity::OnDestroy();
}

}  // namespace TB::QL::Lesson
