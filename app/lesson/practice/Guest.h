#pragma once

#include <string>

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/Character.h"
#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/FoodMaterial.h"
#include "app/utils/EffectPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer.h"

namespace TB::QL::Lesson::Practise {

// A guest of the feeding game, showing the character it wants. Fed a piece, it takes a copy of
// it into its mouth, eats it and is full. Main thread only.
class Guest : public FoodMaterial {
public:
    static constexpr const char* EatSound = "QL_SFX_Eatthings";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> mouth;
    engine::Ref<Utils::EffectPlayer> effectPlayer;
    engine::Ref<engine::Renderer> targetCharRender;
    engine::Ref<SVGCharacter::SVGCharacterCreator> targetCharacter;
    delegateFillFullHanlder OnFillFull;
    bool isFilling = false;
    bool isFull = false;
    bool isMarkedWrong = false;

    engine::Renderer* TargetCharRender() const { return targetCharRender.get(); }
    void SetTargetCharRender(engine::Renderer* value) { targetCharRender = value; }
    SVGCharacter::SVGCharacterCreator* TargetCharacter() const { return targetCharacter.get(); }
    void SetTargetCharacter(SVGCharacter::SVGCharacterCreator* value) { targetCharacter = value; }

    void SetTargetChar(const Character& character);
    void Eat(const engine::GameObject* pieceObject);
    void Play(const std::string& stateName);
    // A piece's drag over it: it smells the piece unless it is eating.
    void OnPieceEnter(bool pieceDragged);
    void OnPieceExit() { isFilling = false; }

    // The guest under a world point (a drop's test), or none.
    static Guest* GuestAt(const engine::Vector3& world);

protected:
    // A candy guest is happy after eating; a cake guest shows nothing.
    virtual void AfterEating() {}

private:
    ENGINE_DERIVED_FIELDS(FoodMaterial, animator, mouth, effectPlayer, targetCharRender, targetCharacter)
};

}  // namespace TB::QL::Lesson::Practise
