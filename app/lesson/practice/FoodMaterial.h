#pragma once

#include <vector>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "TBFramework/common/Input/TBRaycastHit.h"
#include "app/activities/TapChecker.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

// A practice piece carrying one character, and the base of the targets that accept pieces: it
// shows one of its looks and the character's pinyin, and says the character when it is picked
// up (or tapped, without a drag). Main thread only.
class FoodMaterial : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> facades;
    engine::Ref<engine::TextMesh> textProPinyin;
    engine::Ref<Core::TapChecker> tapChecker;
    // Looked up on the piece's own object when it starts, when unset.
    engine::Ref<TBCommon::TBDrag2D> tBDrag;
    int charID = 1;

    void Initialize(int characterId, int facadeType);
    // A negative type shows a random look; a type past the last shows the last.
    void SetFacade(int type);
    void SetEnable(bool enable);
    void OnTapVo(const Core::TapInfo& tap);
    void OnDragStart(TBCommon::TBDrag* drag);
    void OnTouch(const TBCommon::TBRaycastHit& hit);

    // The character's pronunciation, when the dictionary knows the id.
    static void PlayPronunciation(int characterId);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _dragSubscribed = false;

    ENGINE_FIELDS(facades, textProPinyin, tapChecker, tBDrag, charID)
};

}  // namespace TB::QL::Lesson::Practise
