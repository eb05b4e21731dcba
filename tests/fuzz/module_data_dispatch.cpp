// The backend answer's dispatch to the modules: any answer is split, stored and published on
// the main thread, or dropped with an error line, without a crash.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/DataFetch/TBModulesDataServices.h"
#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"
#include "engine/core/Runtime.h"

namespace {

// Made once and never destroyed: the world must outlive every static it touches at exit.
engine::Runtime& World() {
    static engine::Runtime* const runtime = [] {
        engine::RuntimeOptions options;
        options.contentPath = quillora::fuzz::ScratchFolder() / "content";
        options.dataPath = quillora::fuzz::ScratchFolder() / "data";
        auto* made = new engine::Runtime(options);
        TB::Base::TBBaseThreadManager::Initialize();
        made->Step(1.0f / 60.0f);
        return made;
    }();
    return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Runtime& world = World();
    // The worker's part, run here so the input's effects stay in this iteration.
    TB::Base::TBModulesDataServices::ParseAndQueueForModules(std::string(quillora::fuzz::Text(data, size)));
    world.Step(1.0f / 60.0f);  // the queued main-thread stores and publications
    (void)TB::Base::TBModulesDataServices::LatestBackendData();
    return 0;
}
