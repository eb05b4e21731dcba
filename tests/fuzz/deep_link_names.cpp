// Deep links as the native side leaves them: an access-point name and its whole link (the input's
// first line and the rest), run by the deep linker at a focus change. Whatever they hold, the link
// runs at most once, both keys are gone afterwards, and a tester access point never runs from it.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/AppContentSharing/TBAppContentSharingDeepLinker.h"
#include "TBFramework/TBBase/DeepLinker/ITBDeepLinker.h"
#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace {

using TB::Base::Utilities::DeepLinker::ITBDeepLinker;
using TB::Base::Utilities::DeepLinker::TBDeepLinker;

int lessonRuns = 0;
int testerRuns = 0;

struct LessonSelect : ITBDeepLinker {
    std::string AccessPoint() const override { return "qllessonselect"; }
    void OnAccessPointTriggered() override { ++lessonRuns; }
};
struct TesterPoint : ITBDeepLinker {
    std::string AccessPoint() const override { return "TestAccessPoint"; }
    void OnAccessPointTriggered() override { ++testerRuns; }
    bool IsTestAccessPoint() const override { return true; }
};

// Made once and never destroyed: the world must outlive every static it touches at exit.
engine::Runtime& World() {
    static engine::Runtime* const runtime = [] {
        engine::RuntimeOptions options;
        options.contentPath = quillora::fuzz::ScratchFolder() / "content";
        options.dataPath = quillora::fuzz::InMemoryFolder();  // every run saves the preferences with a sync
        auto* made = new engine::Runtime(options);
        TB::Base::TBFrameworkRegistry::RegisterImplementations();
        TB::Base::TBBaseReflectionHelper::Register<ITBDeepLinker, LessonSelect>("LessonSelect");
        TB::Base::TBBaseReflectionHelper::Register<ITBDeepLinker, TesterPoint>("TesterPoint");
        TBDeepLinker::Instance().Initialize();
        made->Step(1.0f / 60.0f);
        return made;
    }();
    return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    engine::Runtime& world = World();
    const std::string_view text = quillora::fuzz::Text(data, size);
    const auto newline = text.find('\n');
    const std::string name(text.substr(0, newline));
    const std::string link(newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1));

    const int lessonBefore = lessonRuns;
    engine::PlayerPrefs::SetString(TBDeepLinker::AccessPointKey, name);
    engine::PlayerPrefs::SetString(TBDeepLinker::AccessPointURLKey, link);
    world.SendApplicationFocus(false);
    world.Step(1.0f / 60.0f);

    Require(!engine::PlayerPrefs::HasKey(TBDeepLinker::AccessPointKey) &&
                !engine::PlayerPrefs::HasKey(TBDeepLinker::AccessPointURLKey),
            "both keys are gone after a run");
    Require(testerRuns == 0, "a tester access point never runs from a link outside test mode");
    Require(lessonRuns - lessonBefore == (engine::Utf::EqualsIgnoreCaseAscii(name, "qllessonselect") ? 1 : 0),
            "the access point runs once, only for its own name");
    const auto request = TB::Base::AppContentSharing::TBAppContentSharingDeepLinker::GetAndClearSharingContent();
    Require(engine::Utf::IsValid(request.content) && engine::Utf::IsValid(request.contentName),
            "a shared request holds valid UTF-8");
    return 0;
}
