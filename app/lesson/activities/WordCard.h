#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/activities/EngineEventProxyBehaviour.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/activities/PlayVOBehaviour.h"
#include "app/activities/StopVOBehaviour.h"
#include "app/activities/TapChecker.h"
#include "app/data/Word.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace engine {
class GameObject;
}

namespace TBCommon {
class SoundInfo;
}

namespace TB::QL::Lesson {

// A word card of the review page: the word's text and picture, and taps that play its voice and
// its description. A tap turns the page's taps off through the tap-enable callback, plays the
// click effect and the voice, and then the card's text (or description) event behaviour, whose
// event turns the taps back on (the callback directly when the card has no such behaviour). The
// voice and stop behaviours take the loaded voices as theirs. What it loaded is released when
// the card goes. Main thread only.
class WordCard : public engine::Behaviour {
public:
    using TapEnable = std::function<void(bool enable)>;

    engine::Ref<engine::Transform> wordVisual;
    engine::Ref<engine::TextMesh> wordtext;
    engine::Ref<Core::TapChecker> wordSoundChecker;
    engine::Ref<Core::TapChecker> wordDescriptionChecker;
    Word word;
    engine::Ref<Core::PlayVOBehaviour> playWordVO;
    engine::Ref<Core::PlayVOBehaviour> playDescriptionVO;
    engine::Ref<Core::StopVOBehaviour> stopWordVO;
    engine::Ref<Core::StopVOBehaviour> stopDescriptionVO;
    engine::Ref<Core::PlayEffectBehaviour> playClickEffect;
    engine::Ref<Core::EngineEventProxyBehaviour> toggleEnableText;
    engine::Ref<Core::EngineEventProxyBehaviour> toggleEnableDescription;

    // The text's character size: 0.07 for two characters, 0.055 for three, 0.04 otherwise.
    static float TextSize(std::string_view wordName);

    void Init(const Word& value, TapEnable tapEnable);
    engine::GameObject* Picture() const { return _picture.get(); }
    bool HasWordSound() const { return static_cast<bool>(_wordSound); }
    bool HasDescriptionSound() const { return static_cast<bool>(_descriptionSound); }

    ENGINE_FIELDS(wordVisual, wordtext, wordSoundChecker, wordDescriptionChecker, playWordVO, playDescriptionVO, stopWordVO,
                  stopDescriptionVO, playClickEffect, toggleEnableText, toggleEnableDescription)

protected:
    void OnDestroy() override;

private:
    engine::Routine LoadPicture();
    engine::Routine LoadVoices();
    engine::Routine PlayVoice(bool description);
    void EnableTaps();

    TapEnable _tapEnable;
    engine::Ref<engine::GameObject> _picture;
    std::shared_ptr<TBCommon::SoundInfo> _wordSound;
    std::shared_ptr<TBCommon::SoundInfo> _descriptionSound;
};

}  // namespace TB::QL::Lesson
