#pragma once

#include <string>
#include <vector>

#include "app/activities/FinishListener.h"

namespace TB::QL::Core {

// A listener with a behaviour of its own (DoMyInteractLogic): starting it runs the behaviour,
// which passes control on when done, and the trigger reports to its starter once the chain it
// waits for has reported. A WaitForFinish trigger started again while it still owes a report
// ignores the start, or with supportMultipleCall adds the callback to those of the running pass.
// Main thread only.
class InteractBehaviourTrigger : public FinishListener {
public:
    PlayType playType = PlayType::WaitForFinish;
    bool supportMultipleCall = false;

    // Set: an inactive trigger skips its own behaviour but still runs its chain and reports.
    bool MuteWhenDisable() const { return _muteWhenDisable; }
    void SetMuteWhenDisable(bool value) { _muteWhenDisable = value; }

    void StartInteract(FinishCallback callback) override;
    void BreakBehaviour() override;
    void OnStart(const std::string& eventName, const std::string& eventParam) override;

protected:
    PlayType MyPlayType() const override { return playType; }
    void SendAllInteractFinishCallback() override;
    // The trigger's own behaviour; it calls DoMyInteractFinish when done (at once, here).
    virtual void DoMyInteractLogic() { DoMyInteractFinish(); }

    // The report owed to the current starter.
    FinishCallback OnFinish;
    std::vector<FinishCallback> m_AdditionalFinishCallback;

private:
    bool _muteWhenDisable = false;

    ENGINE_DERIVED_FIELDS(FinishListener, playType, supportMultipleCall, _muteWhenDisable)
};

}  // namespace TB::QL::Core
