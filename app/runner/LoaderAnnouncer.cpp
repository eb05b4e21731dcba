#include "app/runner/LoaderAnnouncer.h"

#include <string>

#include "app/shell/Loader.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

LoaderAnnouncer::LoaderAnnouncer() { Core::Loader::AddListener(this); }

LoaderAnnouncer::~LoaderAnnouncer() { Core::Loader::RemoveListener(this); }

void LoaderAnnouncer::OnEvent(Core::LoaderEventType type) {
    engine::Debug::Log(std::string("quillora: loader: ") + Core::ToString(type) + " (" +
                       Core::Loader::PrevioutsLoadedScene() + " -> " + Core::Loader::LastLoadedScene() + ")");
}

}  // namespace TB::QL
