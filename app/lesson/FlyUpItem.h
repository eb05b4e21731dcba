#pragma once

#include <functional>

#include "TBFramework/common/Input/TBRaycastHit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace TBCommon {
class TBRaycastReceiver;
}

namespace TB::QL::Lesson {

// A scene item that flies and can be popped by a touch: the base of the reward items. Flying
// here only keeps the callbacks and listens to the item's touch receiver; the reward items move
// it and call the finish callback. A touch turns the collider off, plays the burst and calls the
// explode callback with the item. Main thread only.
class FlyUpItem : public engine::Behaviour {
public:
    using FinishCallback = std::function<void()>;
    using ExplodeCallback = std::function<void(FlyUpItem*)>;

    virtual void FlyUp(float delay, FinishCallback finish, ExplodeCallback explode);
    virtual void FlyToFloat(float delay, FinishCallback finish, ExplodeCallback explode);
    virtual void PlayExplodeEffect() {}
    // x uniform in [-screenWidth, screenWidth], y -10.
    virtual engine::Vector3 GetRandomStartPosition(float screenWidth);
    // The burst without the explode callback.
    void Explode();

    bool IsExploded() const { return _exploded; }
    // The flight's end as the item's mover reports it: the finish callback, when there is one.
    void FlyFinished() const {
        if (_flyFinishCallback) _flyFinishCallback();
    }

protected:
    void OnDestroy() override;
    void Listen();

    FinishCallback _flyFinishCallback;
    ExplodeCallback _onExplodeCallback;

private:
    void OnTouch(TBCommon::TBRaycastHit hit);
    void DisableCollider();

    engine::Ref<TBCommon::TBRaycastReceiver> _receiver;
    bool _exploded = false;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson
