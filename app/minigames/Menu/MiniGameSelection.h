#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/data/MiniGameSelectScriptObject.h"
#include "app/minigames/Menu/UnlockStar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tween/Tween.h"

namespace TB::QL::MainHub {

// One game's card on the menu: its name, picture and paper, greyed while locked, with the lock
// prompt and the "new" badge; it moves to the centre and back when its game is loaded.
class MiniGameSelection : public engine::Behaviour {
public:
    static constexpr float MOVE_DURATION = 0.5f;

    int index = 0;
    engine::Ref<engine::ui::Text> GameNameText;
    engine::Ref<engine::ui::Image> ContentSVG;
    engine::Ref<engine::ui::Image> PaperSVG;
    engine::Ref<engine::ui::Button> Tapper;
    MiniGameSelectScriptObject::Game GameData;
    std::function<void(MiniGameSelection*)> clickCallback;
    engine::Ref<UnlockStar> unlockStar;
    // The "new" badge's node; the hub puts its badge view there under BadgeId.
    engine::Ref<engine::GameObject> badgeView;
    std::string BadgeId;
    engine::Ref<engine::GameObject> downloadIcon;
    std::vector<engine::Ref<engine::ui::Image>> allSvgs;
    engine::Vector3 backupPosition;
    engine::Vector3 backupScale;
    bool shouldDownload = true;

    void SetData(int index, const MiniGameSelectScriptObject::Game& game, std::function<void(MiniGameSelection*)> click);
    void ToggleDownloadIcon(bool on, bool downloading);
    // Grey: the pictures drained of colour and the name grey; else as made.
    void ChangeGrayLevel(bool grey);
    bool isLocked() const { return _isLocked; }
    void SetIsLocked(bool locked);
    bool IsGrey() const { return _grey; }
    // Moves to `position` (world) and `scale` over MOVE_DURATION; returns that duration.
    float MoveTo(engine::Vector3 position, engine::Vector3 scale, std::function<void()> callback);
    void MoveBack(std::function<void()> callback);
    void ShakeLock();
    void KillTween();

protected:
    void OnDestroy() override;

private:
    void AttachGreyLook();

    bool _isLocked = false;
    bool _grey = false;
    // The colours as made, one per renderer of allSvgs, kept on first use.
    std::vector<engine::Color> _madeColors;
    std::vector<tween::Tween> _tweens;

    ENGINE_FIELDS(index, GameNameText, ContentSVG, PaperSVG, Tapper, unlockStar, badgeView, downloadIcon, allSvgs, shouldDownload)
};

}  // namespace TB::QL::MainHub
