#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
// its description. A tap turns the page's taps off through the tap-enable callback and back on
// once the voice has played. What it loaded is released when the card goes. Main thread only.
class WordCard : public engine::Behaviour {
public:
    using TapEnable = std::function<void(bool enable)>;

    engine::Ref<engine::Transform> wordVisual;
    engine::Ref<engine::TextMesh> wordtext;
    engine::Ref<Core::TapChecker> wordSoundChecker;
    engine::Ref<Core::TapChecker> wordDescriptionChecker;
    Word word;

    // The text's character size: 0.07 for two characters, 0.055 for three, 0.04 otherwise.
    static float TextSize(std::string_view wordName);

    void Init(const Word& value, TapEnable tapEnable);
    engine::GameObject* Picture() const { return _picture.get(); }
    bool HasWordSound() const { return static_cast<bool>(_wordSound); }
    bool HasDescriptionSound() const { return static_cast<bool>(_descriptionSound); }

    ENGINE_FIELDS(wordVisual, wordtext, wordSoundChecker, wordDescriptionChecker)

protected:
    void OnDestroy() override;

private:
    engine::Routine LoadPicture();
    engine::Routine LoadVoices();
    engine::Routine PlayVoice(bool description);

    TapEnable _tapEnable;
    engine::Ref<engine::GameObject> _picture;
    std::shared_ptr<TBCommon::SoundInfo> _wordSound;
    std::shared_ptr<TBCommon::SoundInfo> _descriptionSound;
};

}  // namespace TB::QL::Lesson
