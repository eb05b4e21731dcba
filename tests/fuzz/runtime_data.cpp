// The runtime core data: the "TBBaseRuntimeData" resource and the local settings overlay. The
// first byte of the input chooses which of the two the rest becomes.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "engine/core/Runtime.h"

namespace {

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = quillora::fuzz::ScratchFolder();
    // Made once and never destroyed: the world must outlive every static it touches at exit.
    static engine::Runtime* const runtime = [&folder] {
        std::filesystem::create_directories(folder / "content" / "Resources");
        engine::RuntimeOptions options;
        options.contentPath = folder / "content";
        options.dataPath = folder / "data";
        return new engine::Runtime(options);
    }();
    (void)runtime;
    if (size == 0) return 0;

    const auto resource = folder / "content" / "Resources" / "TBBaseRuntimeData.json";
    const auto settings = folder / "local-settings.json";
    const auto text = quillora::fuzz::Text(data + 1, size - 1);
    if (data[0] & 1) {
        WriteFile(resource, R"({"buildInformationData":{"platform":"GooglePlay"},"huaweiInformationData":{"enabled":true}})");
        WriteFile(settings, text);
        TB::Base::TBBaseData::SetLocalSettingsPath(settings.string());
    } else {
        WriteFile(resource, text);
        TB::Base::TBBaseData::SetLocalSettingsPath({});
    }
    (void)TB::Base::TBBaseData().GetRuntimeCoreData();
    return 0;
}
