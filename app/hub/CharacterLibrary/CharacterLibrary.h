#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/MainHubMenuType.h"
#include "app/hub/CharacterLibrary/CharacterGrid.h"
#include "app/hub/CharacterLibrary/CharacterLibraryOverlay.h"
#include "app/hub/CharacterLibrary/LibraryFilter.h"
#include "app/shell/Popup/IQLPopup.h"
#include "app/shell/Popup/QLWindowBase.h"
#include "app/utils/RingList.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::CharacterLibrary {

class CharacterLibraryParentsLock;
class CharacterLibraryTabs;
class LibraryGridHelper;
class LibraryImportantLayout;
class LibraryNormalLayout;
class LibraryPopupMessageManager;
class LibraryPopupWindow;

// The character library: the child's learnt and unlearnt characters by phase and filter, with a
// card per character. A full-screen window on the popup stack, one at a time; its parameter is the
// hub module's close request. Leaving for a review lesson or a practice game saves the tabs and
// the scroll position, and the next visit through the hub's start action reopens them on the
// same card. Main thread only.
class CharacterLibrary : public Common::Popup::QLWindowBase, public Common::Popup::IOneInstancePopup {
public:
    static constexpr const char* TemplatePath = "QLPopup/CharacterLibrary";

    enum class State { CharacterGrid = 0, CharacterInfo = 1 };

    // The state kept across a review lesson or a practice game, for the life of the process.
    struct CharacterLibraryState {
        RingList::RingListPosition RingListPosition;
        int PhaseIndex = 0;
        int FilterIndex = 0;
    };

    // Template data.
    engine::Ref<CharacterLibraryTabs> phaseTabs;
    engine::Ref<CharacterLibraryTabs> filterTabs;
    engine::Ref<CharacterLibraryOverlay> overlay;
    engine::Ref<LibraryNormalLayout> normalLayout;
    engine::Ref<LibraryImportantLayout> importantLayout;
    engine::Prefab::Builder characterCard;
    engine::Ref<engine::ui::Button> downloadButton;
    engine::Ref<engine::ui::Button> helpButton;
    engine::Ref<LibraryPopupWindow> popupWindow;
    engine::Ref<TBCommon::SoundPlayer> soundPlayer;
    engine::Ref<LibraryPopupMessageManager> popupMessageManager;

    CharacterLibrary();
    ~CharacterLibrary() override;

    // Registers the window's template with the popup stack's templates.
    static void RegisterTemplate();
    // The open window, or none.
    static CharacterLibrary* Instance();
    static const std::optional<CharacterLibraryState>& SavedState();
    static void SetSavedState(std::optional<CharacterLibraryState> state);

    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override;
    void Hide(std::function<void()> done) override;

    void OnCloseModuleWindow(MainHubMenuType type);
    void HandleOnGridTap(CharacterGrid* cell);
    void OnOverlayReadyToJump(const std::string& action, CharacterLibraryOverlay::PageChangeArgs args);
    void OnPhaseTabsClicked(int index);
    void OnFilterTabsClicked(int index);
    void OnHelpButton();
    void OnDownloadButton();

    State CurrentState() const { return _currentState; }
    CharacterLibraryParentsLock* ParentsLock() const { return _parentsLock.get(); }
    LibraryGridHelper* GridHelper() const { return _gridHelper.get(); }
    const std::vector<int>& ModifiedCharacterIds() const { return _modifiedCharacterIds; }
    int LastVOId() const { return _lastVOId; }

protected:
    void DoCloseWindowLogic() override;
    void DoForceCloseLogic() override;
    void OnDestroy() override;

private:
    void RestoreSavedState();
    void ReloadGrid(int phase, Filter filter, int specialCharacterId, bool toImportant, bool replaceMode,
                    RingList::RingListPosition position);
    void CloseOverlay();
    void CloseCharacterLibrary();
    void AddModified(int characterId);

    State _currentState = State::CharacterGrid;
    std::function<void(bool)> _onClose;
    std::function<void()> _closeModuleCallback;
    std::unique_ptr<LibraryGridHelper> _gridHelper;
    std::unique_ptr<CharacterLibraryParentsLock> _parentsLock;
    int _lastVOId = -1;
    std::vector<int> _modifiedCharacterIds;
    bool _subscribed = false;
    bool _closing = false;
};

}  // namespace TB::QL::CharacterLibrary
