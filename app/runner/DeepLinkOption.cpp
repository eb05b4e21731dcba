#include "app/runner/DeepLinkOption.h"

#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL {

void DeepLinkOption::Leave(engine::Runtime& runtime, const std::string& accessPoint, const std::string& link) {
    using Base::Utilities::DeepLinker::TBDeepLinker;
    engine::PlayerPrefs::SetString(TBDeepLinker::AccessPointKey, accessPoint);
    engine::PlayerPrefs::SetString(TBDeepLinker::AccessPointURLKey, link);
    engine::PlayerPrefs::Save();
    // Posted work runs after the frame's scene loads, so the framework started by the first scene is up.
    runtime.Post([&runtime] { runtime.SendApplicationFocus(true); });
}

}  // namespace TB::QL
