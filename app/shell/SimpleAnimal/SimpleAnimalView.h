#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/SimpleAnimal/SimpleAnimalData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class SpriteRenderer;
}  // namespace engine
namespace TBCommon {
class SoundPlayer;
}
namespace TB::QL::Utils {
class AnimationEventHandler;
enum class AnimationEventType;
}  // namespace TB::QL::Utils

namespace TB::QL::SimpleAnimal {

// A figure assembled from its animal's and its outfits' pictures on the figure template; it idles
// and cheers with its animal's voice.
class SimpleAnimalView : public engine::Behaviour {
public:
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* CheerState = "Cheer";

    engine::Ref<engine::Animation> _animalAnimator;
    engine::Ref<TBCommon::SoundPlayer> _animalSoundPlayer;
    engine::Ref<Utils::AnimationEventHandler> _eventHandler;
    engine::Ref<engine::SpriteRenderer> _face, _body, _topBackground, _topForeground, _bottomBackground, _bottomForeground;
    std::vector<engine::Ref<engine::SpriteRenderer>> _arms, _legs, _topArms, _bottomLegs;

    void Initialize(const SimpleAnimalCharacterVisualData& character, const SimpleAnimalClothesVisualData& clothes);
    void CacheData(const SimpleAnimalData& data, SimpleAnimalLoadType loadType) {
        _animalData = data;
        _loadType = loadType;
    }
    const SimpleAnimalData& AnimalData() const { return _animalData; }
    SimpleAnimalLoadType LoadType() const { return _loadType; }
    // The cheer voice of the type ("QL_VO_Role_{type}_Aha"); empty outside the nine animals.
    static std::string CheerVoice(SimpleAnimalType type);
    // Cheer: the voice and the cheer animation, the callback when the animation reports its end.
    // Idle: the idle animation and the callback at once.
    void PlayAction(SimpleAnimalAction action, std::function<void()> callback);
    const std::string& LastClip() const { return _lastClip; }

protected:
    void OnDestroy() override;

private:
    void HandleAnimationEvent(std::string clip, Utils::AnimationEventType type);

    bool _initialized = false;
    std::function<void()> _animationCallback;
    std::string _lastClip;
    SimpleAnimalCharacterVisualData _characterData;
    SimpleAnimalData _animalData;
    SimpleAnimalLoadType _loadType = SimpleAnimalLoadType::Simple;
};

}  // namespace TB::QL::SimpleAnimal
