#pragma once

#include <vector>

#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/CandyPiping.h"
#include "app/lesson/practice/FoodMaterial.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/AssetRef.h"
#include "engine/graphics/Renderer.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Practise {

class CandyPipingCollision;

// A candy pot: in the shaping game a piece showing its character's glyph, in the inject game a
// target that the dragged candy piping of its own character fills (from its nozzle, "Spawer");
// any other piping entering it marks its character wrong in the inject game's table. Full, it
// gives the table's mark, shows its candy, keeps the candy picture for the later games, hides the
// piping that filled it and tells its game, once. Main thread only.
class CandyPot : public FoodMaterial {
public:
    static constexpr float MAX_FILL_TIME = 1.0f;
    static constexpr const char* NozzleName = "Spawer";

    // Candy pictures by candy colour.
    std::vector<engine::AssetRef> colorCandyAssets;
    engine::Ref<engine::vector::SvgPicture> candyFacadeRender;
    engine::Ref<engine::vector::SvgPicture> potFacadeRender;
    engine::Ref<Utils::EffectPlayer> effectPlayer;
    engine::Ref<engine::Renderer> targetCharRender;
    engine::Ref<SVGCharacter::SVGCharacterCreator> targetCharacter;
    // The pot's picture once filled.
    engine::AssetRef colorizedCandyPot;
    delegateFillFullHanlder OnFillFull;
    bool isFilling = false;
    bool isFull = false;
    bool isMarkedWrong = false;
    float fillTime = 0.0f;
    CandyPiping::eCandyColor candyColor = CandyPiping::eCandyColor::Blue;
    engine::Ref<CandyPiping> previousPiping;

    engine::Renderer* TargetCharRender() const { return targetCharRender.get(); }
    void SetTargetCharRender(engine::Renderer* value) { targetCharRender = value; }
    SVGCharacter::SVGCharacterCreator* TargetCharacter() const { return targetCharacter.get(); }
    void SetTargetCharacter(SVGCharacter::SVGCharacterCreator* value) { targetCharacter = value; }

    // Loads the character's glyph into targetCharacter, when the dictionary knows the id.
    void SetCharacterText(int characterId);
    void OnPipingEnter(CandyPiping& piping);
    void OnPipingExit(const CandyPiping& piping);

protected:
    void Update() override;

private:
    void TrackNozzles();
    void BecomeFull();

    std::vector<engine::Ref<CandyPipingCollision>> _contacts;

    ENGINE_DERIVED_FIELDS(FoodMaterial, colorCandyAssets, candyFacadeRender, potFacadeRender, effectPlayer, targetCharRender,
                          targetCharacter, colorizedCandyPot, candyColor)
};

}  // namespace TB::QL::Lesson::Practise
