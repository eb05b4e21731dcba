#pragma once

#include "app/activities/ChangeAlphaBehaviour.h"
#include "app/activities/CustomBehavior.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/activities/TapChecker.h"
#include "app/data/Character.h"
#include "app/data/GraspStatus.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {
class LessonUtilsHolder;
}

namespace TB::QL::Lesson::Challenge {

class ReviewCharacterPage;
class ReviewTimeBoard;
class ReviewTimeMainPage;

// One card of a challenge's review time: the character's glyph, its flip, and a tick (Grasp) or
// a cross (NotGrasp) once the card shows its status. A tap plays the flipping sound and opens
// the character's page. Its grasp states are stored per character in the lesson progress. Main
// thread only.
class ReviewTapObject : public engine::Behaviour {
public:
    using GraspStatus = QL::GraspStatus;

    GraspStatus status = GraspStatus::NotReview;
    Character character;
    engine::Ref<SVGCharacter::SVGCharacterCreator> SVGCharacter;
    engine::Ref<Core::TapChecker> tapChecker;
    engine::Ref<ReviewCharacterPage> characterPage;
    engine::Ref<ReviewTimeBoard> board;
    engine::AssetRef teachingAsset;
    engine::Ref<Core::PlayEffectBehaviour> playClickEffect;
    engine::Ref<Core::ShowUIBehaviour> showTick;
    engine::Ref<Core::ShowUIBehaviour> showCross;
    engine::Ref<Core::CustomBehavior> flipCard;
    bool isInit = false;

    void Init(const Character& value, ReviewCharacterPage* page, ReviewTimeBoard* owner, ReviewTimeMainPage* mainPage,
              const engine::AssetRef& teachingPicture, Core::ChangeAlphaBehaviour* fadeIn, Core::ChangeAlphaBehaviour* fadeOut,
              LessonUtilsHolder* utils, GraspStatus recorded);
    // Shows the tick and the cross for `status`.
    void SetStatus();
    void GotoCharacterReview(const Character& value, ReviewTimeBoard* owner, const engine::AssetRef& teachingPicture,
                             Core::ChangeAlphaBehaviour* fadeIn, Core::ChangeAlphaBehaviour* fadeOut, LessonUtilsHolder* utils);
    void HideSignal();
    void Flip();
    void DeleteRecord() { status = GraspStatus::NotReview; }

    // Whether the tick and the cross show (or are on their way in).
    bool TickShown() const;
    bool CrossShown() const;

private:
    void OnCardTap(const Core::TapInfo& info);

    engine::Ref<ReviewTimeMainPage> _mainPage;
    engine::Ref<Core::ChangeAlphaBehaviour> _fadeIn;
    engine::Ref<Core::ChangeAlphaBehaviour> _fadeOut;
    engine::Ref<LessonUtilsHolder> _utils;

    ENGINE_FIELDS(SVGCharacter, playClickEffect, showTick, showCross, flipCard)
};

}  // namespace TB::QL::Lesson::Challenge
