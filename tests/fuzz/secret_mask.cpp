// The one masking rule of every log line, over any text a log may quote (server answers,
// addresses, save data).
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/diagnostics/SecretMask.h"

namespace {

constexpr std::string_view Planted = "PLANTED-5ECRET";

int Occurrences(std::string_view text, std::string_view what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const auto text = quillora::fuzz::Text(data, size);
    (void)engine::SecretMask::NamesSecretParameter(text);
    const std::string masked = engine::SecretMask::Apply(text);
    (void)engine::SecretMask::Apply(masked);

    // A secret written in any of the usual forms stays hidden whatever stands around it.
    const auto split = text.size() / 2;
    const std::string before(text.substr(0, split));
    const std::string after(text.substr(split));
    const int outside = Occurrences(before, Planted) + Occurrences(after, Planted);
    for (const std::string& form : {"?token=" + std::string(Planted) + "&",
                                    "\n\"password\":\"" + std::string(Planted) + "\"",
                                    "\nAuthorization: Bearer " + std::string(Planted) + "\n",
                                    " https://kid:" + std::string(Planted) + "@host/"}) {
        const std::string line = engine::SecretMask::Apply(before + form + after);
        Require(Occurrences(line, Planted) <= outside, "a secret after its name never shows");
    }
    return 0;
}
