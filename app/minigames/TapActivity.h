#pragma once

#include <functional>
#include <vector>

#include "app/activities/Activity.h"
#include "app/minigames/StoredExam.h"
#include "app/minigames/TapObject.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame {

// Judges a tap game's question: a tap on the right object marks the asked character right and
// ends the question, a tap on another marks it wrong. The game's scene controller may hook its
// animations on success and failure; each hook gets a continuation to call when it is done.
class TapActivity : public Core::Activity, public StoredExam {
public:
    using TapHook = std::function<void(TapObject*, std::function<void()> next)>;

    std::vector<engine::Ref<TapObject>> TheChooseList;
    engine::Ref<TapObject> CorrectTap;
    bool noRepeatClick = false;
    bool pauseGameWhenPlayFail = false;
    std::vector<TapObject*> tappedObjList;
    TapHook OnFail;
    TapHook OnSucc;
    bool IsPass = false;

    bool Interactable() const { return _interactable; }
    // The objects other than the right one, in list order.
    std::vector<TapObject*> GetWrongObjects() const;
    // The right object is the one at `index` of the choose list; an index outside it changes nothing.
    void SetCorrectTapAt(int index);
    // Where `object` stands in the choose list; -1 when it is not there.
    int IndexOf(const TapObject* object) const;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;

private:
    void SetInteractable(bool interactable);
    void OnTouch(TapObject* tapped);

    bool _interactable = false;

    ENGINE_DERIVED_FIELDS(Core::Activity, TheChooseList, noRepeatClick, pauseGameWhenPlayFail)
};

}  // namespace TB::QL::Minigame
