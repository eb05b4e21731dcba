#pragma once

#include <functional>
#include <vector>

#include "app/activities/Activity.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGFramesClip.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/mascots/IdleSVGAnimator.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// One object of a count-them-all scene: a tap turns its checker off, plays its reaction and,
// once the bounce is over, hands the object to the activity, which gives it its label.
class TapAllActivityObject : public engine::Behaviour {
public:
    using Callback = std::function<void(TapAllActivityObject*)>;

    engine::Ref<Core::TapChecker> tapChecker;
    engine::Ref<engine::vector::VectorRenderer> idRender;
    engine::Ref<engine::vector::VectorRenderer> characterRender;
    engine::Ref<engine::vector::VectorRenderer> mainRender;
    // A picture by its path; none keeps the object's own.
    engine::AssetRef svgAfterTap;

    // Hides the label and the character and prepares the tap; gives back the label picture.
    Core::VectorAsset Initialize();
    void SetupTap(Callback onTapped) { callback = std::move(onTapped); }
    // Shows that label picture.
    void SetID(const Core::VectorAsset& label);
    void ToggleEnable(bool on);
    bool Tapped() const { return _tapped; }

protected:
    virtual void DoOnTapReaction();
    void OnDestroy() override;

    Callback callback;

private:
    void HandleTap(const Core::TapInfo& info);

    bool _tapped = false;
    bool _listening = false;

    ENGINE_FIELDS(tapChecker, idRender, characterRender, mainRender, svgAfterTap)
};

// A scarecrow: after its bounce it grows new hair while hat and old hair fly off.
class ScarecrowTapObject : public TapAllActivityObject {
public:
    engine::Ref<Core::SVGAnimator> newHairAnimator;
    engine::Ref<engine::Transform> hat;
    engine::Ref<engine::Transform> originalHair;

protected:
    void DoOnTapReaction() override;
    void OnDestroy() override;

private:
    ENGINE_DERIVED_FIELDS(TapAllActivityObject, newHairAnimator, hat, originalHair)
};

// An object whose drawn character plays its click clip when tapped.
class PlayAnimationTapObject : public TapAllActivityObject {
public:
    engine::Ref<IdleSVGAnimator> animator;

protected:
    void DoOnTapReaction() override;

private:
    ENGINE_DERIVED_FIELDS(TapAllActivityObject, animator)
};

// Tap every object once: each shows the next label in tap order, and a second after the last one
// the activity ends.
class TapAllActivity : public Core::Activity {
public:
    static constexpr float FinishDelay = 1.0f;

    std::vector<engine::Ref<TapAllActivityObject>> tapObjects;

    int CurrentIndex() const { return currentIndex; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;

private:
    void OnObjectTapped(TapAllActivityObject* object);

    std::vector<Core::VectorAsset> idList;
    int currentIndex = 0;

    ENGINE_DERIVED_FIELDS(Core::Activity, tapObjects)
};

}  // namespace TB::QL::Lesson
