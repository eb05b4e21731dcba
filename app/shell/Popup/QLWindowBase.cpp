/*
 * Hooks a window's closing routes up once in Initialize, which leaves it inactive until Show. Show
 * and Hide run `done` before they return, so a caller must be ready for it at once.
 */
#include "app/shell/Popup/QLWindowBase.h"

#include "app/shell/Popup/QLPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::QL::Common::Popup {

void QLWindowBase::Initialize(const std::any& /*param*/) {
    if (_closeButton) _closeButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { DoCloseWindowLogic(); }));
    _forceClose = QLDeepLinker::Handler(this, [this] { DoForceCloseLogic(); });
    QLDeepLinker::AddHandler(_forceClose);
    gameObject()->SetActive(false);
}

void QLWindowBase::Show(std::function<void()> done) {
    gameObject()->SetActive(true);
    if (done) done();
}

void QLWindowBase::Hide(std::function<void()> done) {
    gameObject()->SetActive(false);
    if (done) done();
}

void QLWindowBase::DoForceCloseLogic() { DoCloseWindowLogic(); }
void QLWindowBase::DoAndroidBackButtonLogic() { DoCloseWindowLogic(); }

void QLWindowBase::OnDestroy() {
    // The handler is kept in a member so that the one added in Initialize can be taken out here.
    QLDeepLinker::RemoveHandler(_forceClose);
    QLPopupManager::OnPopupDestroyed(this);
}

}  // namespace TB::QL::Common::Popup
