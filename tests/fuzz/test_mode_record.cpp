// The stored test-mode entry, from any bytes: unscrambling and reading never throw, and what
// reads back is written again to the same record.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/testmode/TBBaseTestModeData.h"

using quillora::fuzz::Require;
using TB::Base::TBBaseTestModeData;
using TB::Base::TBBaseTestModeScramble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    const auto plain = TBBaseTestModeScramble::XORdecrypt(text, "Quillora");
    if (plain) Require(TBBaseTestModeScramble::XORencrypt(*plain, "Quillora") == text, "a scramble undoes its unscramble");
    for (const std::string& json : {text, plain.value_or(std::string())}) {
        TBBaseTestModeData record;
        if (!record.FromJson(json)) continue;
        TBBaseTestModeData again;
        Require(again.FromJson(record.ToJson()) && again.ToJson() == record.ToJson(), "a record read back writes the same");
    }
    return 0;
}
