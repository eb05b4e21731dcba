/*
 * Provides fake modules for tests of the module system. The fakes write starts, launches and
 * screen moves into one shared journal, and a script per module key decides what a FakeProxy
 * reports and whether it agrees to move. The script is looked up at every call, so a test can
 * change a module's behaviour between two steps.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBBase/Modules/TBBaseGameProxy.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"

// Scriptable module proxies for the module system's tests, one class per key.
namespace fakes {

// The defaults describe a module that cooperates: it reports both steps, starts neither on screen
// nor in the background, and agrees to move. Clearing reportInitialized or reportLaunched gives a
// module that takes the call and then stays silent.
struct Script {
    bool reportInitialized = true;
    bool reportLaunched = true;
    bool onScreen = false;
    bool inBackground = false;
    bool yieldsScreen = true;   // TryMoveModuleToBackground
    bool returnsToScreen = true;  // TryMoveModuleToScreen
};

struct World {
    std::vector<std::string> journal;
    std::map<std::string, Script> scripts;
    static World& Get() {
        static World world;
        return world;
    }
};

// Variant lets two proxies share a module key. Both then read the same Script, and the journal
// tells them apart: for Huawei, variant 0 is TBHuawei and variant 2 is TBHuawei#2.
template <class KeyT, int Variant = 0>
class FakeProxy : public TB::Base::ITBBaseModuleProxy {
public:
    void Initialize() override {
        // Written before the event is published, so whatever listeners add to the journal comes
        // after this entry.
        World::Get().journal.push_back("init " + Name());
        if (script().reportInitialized)
            TB::Base::EventAggregator::TBBaseEventAggregator::GetEvent<TB::Base::EventAggregator::OnModuleInitializedEvent>()
                .Publish(KeyT::value);
    }
    void Launch() override {
        World::Get().journal.push_back("launch " + Name());
        if (script().reportLaunched)
            TB::Base::EventAggregator::TBBaseEventAggregator::GetEvent<TB::Base::EventAggregator::OnModuleLaunchedEvent>()
                .Publish(KeyT::value);
    }
    std::string GetModuleKey() override { return KeyT::value; }
    bool IsModuleOnScreen() override { return script().onScreen; }
    bool IsModuleInTheBackground() override { return script().inBackground; }
    bool TryMoveModuleToScreen() override {
        World::Get().journal.push_back("to screen " + Name());
        // A refusal is journaled but leaves both flags as they were.
        if (!script().returnsToScreen) return false;
        script().onScreen = true;
        script().inBackground = false;
        return true;
    }
    bool TryMoveModuleToBackground() override {
        World::Get().journal.push_back("to background " + Name());
        if (!script().yieldsScreen) return false;
        script().onScreen = false;
        script().inBackground = true;
        return true;
    }
    static std::string Name() { return std::string(KeyT::value) + (Variant ? "#" + std::to_string(Variant) : ""); }

private:
    // operator[] adds a default Script for a key that has none, so a module the test has not
    // configured behaves as a cooperative one.
    Script& script() { return World::Get().scripts[KeyT::value]; }
};

// A string literal cannot be a template argument, so each key text is wrapped in a type that
// FakeProxy can take.
#define FAKE_KEY(Name, Text) \
    struct Name {            \
        static constexpr const char* value = Text; \
    };
FAKE_KEY(Xiaomi, "TBXiaomi")
FAKE_KEY(WeChat, "TBWeChat")
FAKE_KEY(Updater, "TBUpdater")
FAKE_KEY(Referral, "TBReferral2")
FAKE_KEY(Push, "TBPushNotifications")
FAKE_KEY(Permissions, "TBPermissions")
FAKE_KEY(MyCenter, "TBMyCenter")
FAKE_KEY(Huawei, "TBHuawei")
FAKE_KEY(GameSettings, "TBGameSettings")
FAKE_KEY(CrossPromotion, "TBCrosspromotion3")
FAKE_KEY(Analytics, "TBAnalytics")
FAKE_KEY(Account, "TBAccount")
#undef FAKE_KEY

class FakeGameProxy : public TB::Base::TBBaseGameProxy {
public:
    std::string ModuleKey() const override { return "TBDiagnostics"; }
    void Initialize() override {
        World::Get().journal.push_back("init TBDiagnostics");
        TBBaseGameProxy::Initialize();
    }
    void Launch() override {
        World::Get().journal.push_back("launch TBDiagnostics");
        TBBaseGameProxy::Launch();
    }
};

// Registers the proxies in this build's registry order, with the game proxy among them.
inline void RegisterAll() {
    using TB::Base::ITBBaseModuleProxy;
    using TB::Base::TBBaseReflectionHelper;
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<Xiaomi>>("TBXiaomi");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<WeChat>>("TBWeChat");
    // The registered name and the module key are separate strings and may differ, as
    // TBUpdaterProxy and TBUpdater do here.
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<Updater>>("TBUpdaterProxy");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<Referral>>("TBReferral2");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<Push>>("TBPushNotifications");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<Permissions>>("TBPermissionHandler");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<MyCenter>>("TBMyCenter");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<Huawei>>("TBHuaweiProxy");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<GameSettings>>("TBGameSettings");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeGameProxy>("TBDiagnosticsProxy");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<CrossPromotion>>("TBCrossPromotion3");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<Analytics>>("TBAnalytics");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, FakeProxy<Account>>("TBAccountProxy");
}

// Clears journal and scripts together by replacing the whole World, so a Script reference taken
// earlier is no longer valid. Registrations stay as they are.
inline void Reset() { World::Get() = World{}; }

}  // namespace fakes
