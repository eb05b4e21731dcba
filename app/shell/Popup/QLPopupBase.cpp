/*
 * Wires a popup's buttons and deep link, runs its motion and keeps the canvas cover in step.
 * Initialize must come before Show, since it gives _motion the transforms to work on; OnDestroy
 * takes the popup out of the deep linker and the popup stack.
 */
#include "app/shell/Popup/QLPopupBase.h"

#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLUICanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"

namespace TB::QL::Common::Popup {

void QLPopupBase::Initialize(const std::any& /*param*/) {
    if (confirmButton) confirmButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnConfirmButtonTap(); }));
    if (cancelButton) cancelButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnCancelButtonTap(); }));
    // Kept in a member because OnDestroy has to remove this same handler.
    _deepLinkClose = QLDeepLinker::Handler(this, [this] { HandleDeepLinkClose(); });
    QLDeepLinker::AddHandler(_deepLinkClose);
    SelfRectTransform = GetVisualRectTransform();
    VisualTransform = GetVisualTransform();
    InitializePopupTransform();
}

engine::RectTransform* QLPopupBase::GetVisualRectTransform() { return engine::RectTransform::Ensure(gameObject()); }
engine::Transform* QLPopupBase::GetVisualTransform() { return transform(); }

void QLPopupBase::InitializePopupTransform() {
    _motion.Initialize(PopupType(), nullptr, SelfRectTransform.get(), VisualTransform.get(), nullptr);
}

// ShowPopup starts the motion and returns its length, which is handed on to the cover.
void QLPopupBase::Show(std::function<void()> done) { QLUICanvas::ShowScreenCover(ShowPopup(std::move(done))); }

float QLPopupBase::ShowPopup(std::function<void()> done) {
    engine::Ref<QLPopupBase> self(this);
    return _motion.Show([self, done = std::move(done)] {
        if (!self) return;
        // done goes first: it lets the stack call DoLogic, without which a cancel has no one to
        // answer.
        if (done) done();
        if (self->_shouldAutoHide) self->StartCoroutine(self->AutoHideDelay());
    });
}

void QLPopupBase::Hide(std::function<void()> done) { QLUICanvas::HideScreenCover(HidePopup(std::move(done))); }

float QLPopupBase::HidePopup(std::function<void()> done) { return _motion.Hide(std::move(done)); }

void QLPopupBase::DoAndroidBackButtonLogic() { OnCancelButtonTap(); }

void QLPopupBase::HandleDeepLinkClose() {
    // The flag outlives this call. If the popup is still coming in, the cancel below may find no
    // answer callback yet, and ShowPopup's callback repeats it one frame after the popup has
    // appeared.
    _shouldAutoHide = true;
    OnDeepLinkClose();
}

engine::Routine QLPopupBase::AutoHideDelay() {
    co_await engine::NextFrame();
    OnDeepLinkClose();
}

void QLPopupBase::OnDestroy() {
    QLDeepLinker::RemoveHandler(_deepLinkClose);
    _motion.Stop();
    QLPopupManager::OnPopupDestroyed(this);
}

}  // namespace TB::QL::Common::Popup
