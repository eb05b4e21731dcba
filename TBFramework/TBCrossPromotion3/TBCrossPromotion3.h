#pragma once

#include <memory>

#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"
#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBCrossPromotion3/CP3Panel.h"
#include "engine/core/Ref.h"

namespace TB::CrossPromotion3 {


// The labels of the panel templates, from the module's own language table.
class TBCrossPromotion3LanguageTextSnippet : public Base::TBBaseLanguageTextSnippet {
protected:
    std::string GetModuleKey() const override { return "TBCrosspromotion3"; }
};

// The cross-promotion module: its data manager and one panel over the app's screens, the drawer
// on the Google channel and the standard panel elsewhere. The key's lower-case p is how the
// module records of the runtime data spell it, and they must match. The app shows and hides the
// panel through the static calls, which do nothing before the module has initialised. Main
// thread only.
class TBCrossPromotion3 : public Base::ITBBaseModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBCrosspromotion3";
    static constexpr const char* ClassName = "TBCrossPromotion3";

    TBCrossPromotion3();
    ~TBCrossPromotion3() override;

    // The initialised module; null before.
    static TBCrossPromotion3* Instance();

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() override { return ModuleKey; }
    bool IsModuleOnScreen() override { return _isOnScreen; }
    bool IsModuleInTheBackground() override { return false; }
    bool TryMoveModuleToScreen() override { return false; }
    bool TryMoveModuleToBackground() override { return false; }

    static void AnimateIn();
    static void AnimateInInstantly();
    static void AnimateOut();
    static void AnimateOutInstantly();
    // Whether the panel was asked in and not out since (it may still wait for its data).
    static bool IsPanelShowing();

    CP3PanelBase* Panel() const { return _uiPanel.get(); }
    CP3DataManager* DataManager() const { return _dataManager.get(); }

private:
    void HandleOnPanelOnScreenStatusChanged(bool onScreen);
    void HandleOnDataLoaded(const CP3IconMap& map);
    static void TogglePanel(bool show, bool instantly);

    bool _initialized = false;
    bool _isOnScreen = false;
    bool _asked = false;
    std::unique_ptr<CP3DataManager> _dataManager;
    engine::Ref<CP3PanelBase> _uiPanel;
};

}  // namespace TB::CrossPromotion3
