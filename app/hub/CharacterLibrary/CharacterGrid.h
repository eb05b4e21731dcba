#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "tween/TweenHandle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace TB::QL {
class Character;
}

namespace TB::QL::CharacterLibrary {

// One coloured cell of the library: a character (or an empty important slot) on a background
// of its type; a tap on it calls the owner's callback with the cell. Main thread only.
class CharacterGrid : public engine::Behaviour {
public:
    enum class Type { Gray = 0, White = 1, Green = 2, Red = 3, Purple = 4, Empty = 5 };
    using TapCallback = std::function<void(CharacterGrid*)>;

    // Template data.
    engine::Ref<engine::ui::Text> _svgTextMesh;
    engine::Ref<engine::ui::Image> grid;
    std::array<engine::Color, 6> gridAssets{};

    const Character* MyCharacter = nullptr;
    Type GridType = Type::Empty;

    void Setup(const Character* character, Type type, TapCallback tapCallback);
    void SetCharacter(const Character* character, Type colorType);
    void UpdateVisual(Type colorType);
    void PlayAppearAnimation(bool toImportant, std::function<void()> callback, bool withBackground);
    void PlayCharacterAppearAnimation(const Character* character);

protected:
    void OnDestroy() override;

private:
    void ShowBackground(Type type);
    engine::Routine AppearRoutine(bool toImportant, std::function<void()> callback, bool withBackground);
    engine::Routine FadeOutCopy(const Character* character);

    TapCallback _tapCallback;
    bool _bound = false;
    tween::TweenHandle _appearTweener;
    tween::TweenHandle _disappearTweener;
};

const char* ToString(CharacterGrid::Type type);

}  // namespace TB::QL::CharacterLibrary
