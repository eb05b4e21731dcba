// A flip-book clip file as content holds it: any text gives a clip that shows at least one and
// at most the limit of frames, each a picture the lookup gave, or a refusal that says why.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/activities/SVGFramesClipLoader.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::QL::Core::SVGFramesClipLoader;
    using TB::QL::Core::VectorAsset;
    const std::string_view text = quillora::fuzz::Text(data, size);
    const auto lookup = [](const std::string& name) -> VectorAsset {
        Require(engine::Resources::IsSafePath(name), "only safe paths reach the picture lookup");
        // Pictures whose name starts with "x" are missing.
        if (!name.empty() && name[0] == 'x') return nullptr;
        return engine::vector::VectorGraphic::FromMesh(name, engine::Mesh());
    };
    std::string error;
    const auto clip = SVGFramesClipLoader::Parse(text, "Fuzz", lookup, error);
    if (!clip) {
        Require(!error.empty(), "a refusal says why");
        return 0;
    }
    Require(error.empty(), "a clip comes without an error");
    const int count = clip->ExpandedFrameCount();
    Require(count >= 1 && count <= SVGFramesClipLoader::MaxExpandedFrames, "a clip shows a bounded number of frames");
    const auto frames = clip->FramesWithFPS();
    Require(static_cast<int>(frames.size()) == count, "the expansion has the counted frames");
    for (const auto& frame : frames) Require(frame != nullptr, "every frame has its picture");
    Require(clip->Duration() > 0.0f, "a clip lasts");
    for (const float progress : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) {
        const int index = clip->GetIndexByProgress(progress);
        Require(clip->framesWithFPS.empty() ? index == 0 : index >= 0 && index < static_cast<int>(clip->framesWithFPS.size()),
                "a progress finds an entry");
    }
    return 0;
}
