#pragma once

#include <utility>
#include <vector>

#include "TBFramework/common/Input/TBRaycastHit.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace TBCommon {

class ITBRaycastReceiverSortingProxy;
class TBRaycastCamera;
class TBTouch;

// Turns every touch event of TBInput into a hit test: a ray from the finger through each
// registered camera, highest depth first; the first camera whose ray meets a collider that
// carries a TBRaycastReceiver wins, and that receiver hears of the touch. A camera blocked by UI
// skips touches over UI. Listens to TBInput while any camera is registered. Main thread only;
// handlers run inside TBInput's events.
class TBRaycaster {
public:
    static const std::vector<TBRaycastCamera*>& RaycastCameraList();

    static void AddRaycastCamera(TBRaycastCamera* camera);
    static void RemoveRaycastCamera(TBRaycastCamera* camera);
    static void EnableRaycast();
    static void DisableRaycast();
    static void ListenTouchEventSender();
    static void UnlistenTouchEventSender();
    static bool listening();

    // The touch-down test of this finger, made now unless already made; false while not listening.
    static bool ProcessTouchDown(TBTouch* touch);
    static void HandleOnTouchDown(TBTouch* touch);
    static void HandleOnTouching(TBTouch* touch);
    static void HandleOnTouchUp(TBTouch* touch);

    // -1 when a's depth is greater, 0 when about equal, else 1.
    static int SortCamera(const TBRaycastCamera* a, const TBRaycastCamera* b);
    static bool RaycastHitReceiver(TBTouch* touch);
    // The receiver a touch would reach, and where, telling nobody: no receiver when none.
    static TBRaycastHit FindHit(TBTouch* touch);
    static bool IsBlockedByUI(const TBTouch* touch, const TBRaycastCamera* camera);
    static void HandleRaycastHit(TBRaycastHit hit);
    // Drawn later (higher layer, then higher order, then the point nearer its object's pivot) first.
    static int SortRaycastHit2D(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b);
    static ITBRaycastReceiverSortingProxy* GetSortingProxy(const engine::RaycastHit2D& hit);
    static int SortRaycastHit2DByPosition(const engine::RaycastHit2D& a, const engine::RaycastHit2D& b);
};

}  // namespace TBCommon
