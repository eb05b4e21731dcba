#pragma once

#include <functional>
#include <vector>

#include "app/lesson/practice/FoodMaterial.h"
#include "app/lesson/practice/JamPiping.h"
#include "app/lesson/practice/JamPipingCollision.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/AssetRef.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Practise {


using delegateFillFullHanlder = std::function<void()>;

// A cake of the jam game, labelled with its character's pinyin. Held by the dragged piping of its
// own character it fills with that piping's jam; any other piping touching it marks its character
// wrong in the jam game's table. Full, it gives its character the table's mark, shows its jam
// face, keeps that face for the later games and tells its game. Main thread only.
class Cake : public FoodMaterial {
public:
    static constexpr float MAX_FILL_TIME = 1.0f;
    static constexpr const char* FullSound = "QL_SFX_CompleteFillMold";

    // Faces by jam colour.
    std::vector<engine::AssetRef> colorCakeAssets;
    engine::Ref<engine::vector::SvgPicture> cakeFacadeRender;
    engine::Ref<Utils::EffectPlayer> effectPlayer;
    delegateFillFullHanlder OnFillFull;
    bool isFilling = false;
    bool isFull = false;
    bool isMarkedWrong = false;
    float fillTime = 0.0f;
    eJamColor jamColor = eJamColor::Default;

    void OnPipingEnter(const JamPiping& piping);
    void OnPipingExit(const JamPiping& piping);

protected:
    void Update() override;

private:
    void TrackNozzles();
    void BecomeFull();

    std::vector<engine::Ref<JamPipingCollision>> _contacts;

    ENGINE_DERIVED_FIELDS(FoodMaterial, colorCakeAssets, cakeFacadeRender, effectPlayer)
};

}  // namespace TB::QL::Lesson::Practise
