#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/common/SoundInfo.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Lesson {

// A fixed walk through the explanations of a character: an introduction is spoken, then each
// picture pops up while its explanation is spoken, breathes until the child taps, speaks its
// answer and flies to its place on the board; a summary closes it. No hints, no wrong answers.
// Every wait lasts the first clip of its voice-over. Main thread only.
class TapExplainActivity : public CharacterActivity {
public:
    struct ExplainInteract {
        engine::Ref<engine::Transform> visual;
        engine::AssetRef ExplainVO;
        engine::AssetRef AnswerVO;
        engine::Vector3 finalPosition;
    };

    engine::AssetRef introVO;
    std::vector<ExplainInteract> interacts;
    engine::Ref<Core::TapChecker> tapchecker;
    engine::AssetRef summaryVO;
    engine::Ref<engine::GameObject> pencil;

    int CurrentIndex() const { return currentIndex; }
    // The player the voice-overs play on: the sector's, or one of the activity's own without it.
    TBCommon::SoundPlayer* VoicePlayer() const { return _player.get(); }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void OnDestroy() override;

private:
    // Plays the voice-over (not again while it plays) and answers its first clip's length.
    float PlayVO(const engine::AssetRef& vo);
    void After(float seconds, std::function<void()> next);
    void StartExplain();
    void ShowCurrent();
    void HandleTap(const Core::TapInfo& info);
    void OnMoved();

    int currentIndex = 0;
    bool _listening = false;
    engine::Ref<TBCommon::SoundPlayer> _player;
    std::map<std::string, std::shared_ptr<TBCommon::SoundInfo>> _voices;

    ENGINE_DERIVED_FIELDS(CharacterActivity, introVO, interacts, tapchecker, summaryVO, pencil)
};

ENGINE_JSON_RECORD(TapExplainActivity::ExplainInteract, visual, ExplainVO, AnswerVO)

}  // namespace TB::QL::Lesson
