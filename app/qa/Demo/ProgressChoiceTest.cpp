/*
 * Opens the progress-choice popup with fixed sample numbers as soon as the component starts, and
 * logs whether the local or the server side was picked; nothing is stored.
 */
#include "app/qa/Demo/ProgressChoiceTest.h"

#include <string>

#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/SyncDataChooseDataPopup.h"
#include "engine/diagnostics/Debug.h"

namespace Test {

void Test::DoTest() {
    using TB::QL::GameManagement::Service::SyncDataChooseDataPopup;
    TB::QL::Common::Popup::QLPopupManager::ShowPopup<SyncDataChooseDataPopup>(
        SyncDataChooseDataPopup::Data{1, 1, 2, 2},
        [](bool local) { engine::Debug::Log(std::string("Test.DoTest: ") + (local ? "local" : "server") + " progress chosen"); },
        CameraDepth);
}

}  // namespace Test
