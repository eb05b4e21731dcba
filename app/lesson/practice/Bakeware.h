#pragma once

#include <vector>

#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/FoodMaterial.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Lesson::Practise {

class Piping;
class PipingCollision;

// A baking mould of the piping game, labelled with its character's pinyin. The dragged piping of
// its own character fills it (the filling rises from emptyPos to fullPos and resumes where it
// stopped); another character's piping held over it for half a second marks its character wrong
// in the piping game's table. Full, it gives the table's mark, overflows and tells its game.
// Main thread only.
class Bakeware : public FoodMaterial {
public:
    static constexpr float MAX_FILL_TIME = 0.8f;
    static constexpr float MIN_FILL_TIME = 0.5f;
    static constexpr const char* FullSound = "QL_SFX_CompleteFillMold";

    engine::Ref<engine::GameObject> overflowObj;
    engine::Ref<engine::GameObject> fillingObj;
    engine::Ref<Utils::EffectPlayer> effectPlayer;
    // Local positions of the filling, full and empty.
    engine::Vector3 fullPos;
    engine::Vector3 emptyPos;
    delegateFillFullHanlder OnFillFull;
    bool isFilling = false;
    bool isFull = false;
    float fillTime = 0.0f;
    float pipingTime = 0.0f;

    void OnPipingEnter(const Piping& piping);
    void OnPipingStay(const Piping& piping);
    void OnPipingExit(const Piping& piping);

protected:
    void Update() override;

private:
    void BecomeFull();

    std::vector<engine::Ref<PipingCollision>> _contacts;

    ENGINE_DERIVED_FIELDS(FoodMaterial, overflowObj, fillingObj, effectPlayer, fullPos, emptyPos)
};

}  // namespace TB::QL::Lesson::Practise
