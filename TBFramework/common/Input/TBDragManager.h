#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace TBCommon {

class TBDrag;

// Drives every drag that holds touches once per frame and every dragging physics drag once per
// physics step, by index so that a drag may leave the list while it is walked. Lives on a hidden
// object "TBDragManager" kept across scene loads. Main thread only.
class TBDragManager : public engine::Behaviour {
public:
    static constexpr int maximumTouchesCount = 16;

    static TBDragManager* Instance();
    // The manager if one is set up, without making one.
    static TBDragManager* Existing() { return instance; }

    ~TBDragManager() override;

    void RegisterTBUpdate(TBDrag* drag);
    void UnRegisterTBUpdate(TBDrag* drag);
    void RegisterTBFixedUpdate(TBDrag* drag);
    void UnRegisterTBFixedUpdate(TBDrag* drag);

    const std::vector<TBDrag*>& listTBUpdate() const { return _listTBUpdate; }
    const std::vector<TBDrag*>& listTBFixedUpdate() const { return _listTBFixedUpdate; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    std::vector<TBDrag*> _listTBUpdate;
    std::vector<TBDrag*> _listTBFixedUpdate;

    static inline TBDragManager* instance = nullptr;
    static inline bool initialized = false;
};

}  // namespace TBCommon
