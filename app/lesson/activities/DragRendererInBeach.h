#pragma once

#include "TBFramework/common/SoundPlayer.h"
#include "app/data/Character.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
namespace vector {
class VectorRenderer;
}
}  // namespace engine

namespace TB::QL::Lesson {

// Another look of a review card, a balloon on the beach: only the character's name is shown.
// Main thread only.
class DragRendererInBeach : public engine::Behaviour {
public:
    engine::Ref<engine::vector::VectorRenderer> BalloonSVG;
    engine::Ref<engine::TextMesh> Text;

    void Setup(const Character& character, TBCommon::SoundPlayer* player);

private:
    ENGINE_FIELDS(BalloonSVG, Text)
};

}  // namespace TB::QL::Lesson
