/*
 * Fills a menu card from its game record, recolours it for the locked state and tweens it to a
 * given place and back. A tap goes from the button to a stored callback, which gets the card
 * itself. Locking goes through the grey switch, which works from colours captured before the first
 * recolouring. MoveTo records the pose that MoveBack returns to, so it has to come first, and both
 * share one tween list that is emptied before new tweens start.
 */
#include "app/minigames/Menu/MiniGameSelection.h"

#include "app/utils/InteractTweener.h"
#include "tween/Shortcuts.h"

namespace TB::QL::MainHub {

using engine::Color;

namespace {

const Color NameInk(0.16f, 0.16f, 0.2f, 1.0f);
const Color NameGrey(0.36f, 0.36f, 0.36f, 1.0f);

// Weighted brightness whose weights sum to 1, so white stays white; pure red (1, 0, 0) becomes
// grey 0.299. Alpha is kept.
Color Drained(const Color& c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return Color(y, y, y, c.a);
}

}  // namespace

void MiniGameSelection::SetData(int cardIndex, const MiniGameSelectScriptObject::Game& game, std::function<void(MiniGameSelection*)> click) {
    index = cardIndex;
    GameData = game;
    clickCallback = std::move(click);
    if (GameNameText) GameNameText->SetText(game.ChineseName);
    if (Tapper) {
        engine::Ref<MiniGameSelection> self(this);
        Tapper->onClick().AddListener(engine::Delegate<void()>([self] {
            if (self && self->clickCallback) self->clickCallback(self.get());
        }));
    }
    BadgeId = std::string("MiniGame-") + ToString(game.GameType);
    // These two ship with the app.
    shouldDownload = game.GameType != MiniGameType::IceCream && game.GameType != MiniGameType::Caterpillar;
    AttachGreyLook();
}

void MiniGameSelection::AttachGreyLook() {
    if (!_madeColors.empty()) return;
    // An empty slot still gets an entry, so that colour i belongs to picture i.
    for (const auto& svg : allSvgs) _madeColors.push_back(svg ? svg->color() : Color::white());
}

void MiniGameSelection::ToggleDownloadIcon(bool on, bool downloading) {
    if (!downloadIcon) return;
    downloadIcon->SetActive(on && shouldDownload);
    (void)downloading;
}

void MiniGameSelection::ChangeGrayLevel(bool grey) {
    AttachGreyLook();
    _grey = grey;
    if (GameNameText) GameNameText->SetColor(grey ? NameGrey : NameInk);
    for (size_t i = 0; i < allSvgs.size() && i < _madeColors.size(); ++i)
        if (allSvgs[i]) allSvgs[i]->SetColor(grey ? Drained(_madeColors[i]) : _madeColors[i]);
}

void MiniGameSelection::SetIsLocked(bool locked) {
    _isLocked = locked;
    ChangeGrayLevel(locked);
}

float MiniGameSelection::MoveTo(engine::Vector3 position, engine::Vector3 scale, std::function<void()> callback) {
    engine::Transform* self = transform();
    // Call this with the card at rest: the pose saved here is whatever it has at this moment.
    backupPosition = self->position();
    backupScale = self->localScale();
    KillTween();
    _tweens.push_back(tween::Move(self, position, MOVE_DURATION).SetEase(tween::Ease::InOutQuad));
    // The callback hangs on one tween so that it runs once; both last MOVE_DURATION, so the move
    // ends with it.
    _tweens.push_back(tween::Scale(self, scale, MOVE_DURATION).SetEase(tween::Ease::InOutQuad).OnComplete([callback] {
        if (callback) callback();
    }));
    return MOVE_DURATION;
}

void MiniGameSelection::MoveBack(std::function<void()> callback) {
    engine::Transform* self = transform();
    KillTween();
    _tweens.push_back(tween::Move(self, backupPosition, MOVE_DURATION).SetEase(tween::Ease::InOutQuad));
    _tweens.push_back(tween::Scale(self, backupScale, MOVE_DURATION).SetEase(tween::Ease::InOutQuad).OnComplete([callback] {
        if (callback) callback();
    }));
}

void MiniGameSelection::ShakeLock() {
    if (unlockStar) ::TB::QL::Utils::InteractTweener::Shake(unlockStar->transform());
}

void MiniGameSelection::KillTween() {
    for (auto& t : _tweens)
        if (t.IsActive()) t.Kill();
    _tweens.clear();
}

void MiniGameSelection::OnDestroy() { KillTween(); }

}  // namespace TB::QL::MainHub
