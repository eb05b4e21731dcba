#pragma once

#include <functional>

#include "TBFramework/TBBase/ParentsLock/TBParentsLockDataManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockStatus.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::Base {

class TBParentsLockBase;

// Loads a lock template, shows the panel of the screen's orientation and forgets it when it is
// destroyed. Main thread only.
class TBParentsLockController {
public:
    using OutcomeCallback = std::function<void(const TBParentsLockStatus&)>;

    engine::Event<> OnParentsLockOpen;
    engine::Event<bool> OnParentsLockDestroy;
    std::function<void()> OnParentsLockPanelScaleFinished;

    ~TBParentsLockController();

    void Show(const TBParentsLockDataManager::ShowData& showData, OutcomeCallback outcome);
    void ForceClose();
    bool IsActiveAndVisible() const { return _isActiveAndVisible; }
    TBParentsLockBase* CurrentParentsLock() const;

private:
    void HandleOpen();
    void HandleDestroy(bool unlocked);
    void HandleScaleFinished();
    void Unsubscribe();

    bool _isActiveAndVisible = false;
    engine::Ref<TBParentsLockBase> _currentParentsLock;
    engine::Ref<engine::GameObject> _templateRoot;
};

}  // namespace TB::Base
