#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/MainHubStartAction.h"
#include "app/core/MiniGameType.h"
#include "engine/core/Behaviour.h"

namespace TB::QL::Cards {

class MainHubInputBlocker;
class MainHubSFX;

enum class ModuleType { QRCode = 0, MiniGame = 1, Trophy = 2 };
const char* ToString(ModuleType type);

// One of the card hub's screens; exactly one runs at a time. Both callbacks may come at once.
class ModuleBase : public engine::Behaviour {
public:
    virtual ModuleType GetModuleType() const = 0;
    // Calls back when the module counts as started.
    virtual void StartModule(std::function<void()> callback) = 0;
    // Calls back when the next module may start.
    virtual void StopModule(std::function<void()> callback) = 0;
};

// The cards hub's process-wide services: the input gate that the hub's screens and the app's
// simple buttons consult before they react to a tap, and the sound table of the edition. Main
// thread only.
class MainHub {
public:
    static constexpr int InputBlockerMaxNumber = 100;
    static constexpr float ButtonTapInterval = 0.5f;

    // Made on first use and kept for the process.
    static MainHubInputBlocker& InputBlocker();
    // No blocker id is held.
    static bool IsAllowToInteract();
    // The last hub's sound table; silent before any hub and once that hub's player is gone.
    static MainHubSFX& SFX();
    static void SetSFX(std::unique_ptr<MainHubSFX> sfx);

    // The module the hub opens first for the pending start action (which it leaves in place).
    static ModuleType FirstModuleFor(MainHubStartAction::ActionType action, MiniGameContext miniGameContext);
    // The child's name on at most two lines: up to 5 characters as they are; 6 to 10 as 5, a
    // line break and the rest; longer as 5, a line break, the next 4 and "...".
    static std::string LayoutChildName(std::string_view name);
};

}  // namespace TB::QL::Cards
