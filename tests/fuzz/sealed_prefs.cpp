// Sealed preference values: a stored value in the sealed form that was not sealed here never
// opens (it answers the default); any other value is answered as it is, sealed in place, and
// opens to the same text afterwards (an empty one is nothing to protect and stays as it is).
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProtectedPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const auto folder = quillora::fuzz::InMemoryFolder() / "sealed";
    static const bool once = [&] {
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        return true;
    }();
    (void)once;
    static const std::string Default = std::string(1, '\x01') + "default";
    const std::string stored(reinterpret_cast<const char*>(data), size);
    engine::PlayerPrefs::SetString("entry", stored);
    const std::string answer = engine::ProtectedPrefs::GetString("entry", Default);
    if (engine::ProtectedPrefs::IsSealed(stored)) {
        Require(answer == Default, "a sealed value made elsewhere never opens");
    } else if (!stored.empty()) {
        Require(answer == stored, "a value in the clear is answered as it is");
        Require(engine::ProtectedPrefs::IsSealed(engine::PlayerPrefs::GetString("entry")), "and sealed in place");
        Require(engine::ProtectedPrefs::GetString("entry", Default) == stored, "it opens to the same text");
    } else {
        Require(answer.empty(), "an empty value is answered empty");
    }
    engine::PlayerPrefs::DeleteKey("entry");
    return 0;
}
