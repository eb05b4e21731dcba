// Query parameters of request addresses and the console's command lines.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"
#include "TBFramework/testmode/TBConsole.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::Base::TBWebRequestUtils;
    const std::string text(quillora::fuzz::Text(data, size));

    std::string error;
    if (!TBWebRequestUtils::GetUrlParameters(text, &error)) Require(!error.empty(), "a malformed query says why");
    // Cleared so that a message from the first call is not carried into the next one.
    error.clear();
    if (const auto added = TBWebRequestUtils::AddParametersToUrl(text, {{"forcedregion", "cn"}, {"q", "a b"}}, &error)) {
        // An empty address or an empty result is left out of the check on the added parameters.
        if (!text.empty() && !added->empty()) {
            const auto parameters = TBWebRequestUtils::GetUrlParameters(*added);
            Require(parameters.has_value(), "an address with added parameters has a well-formed query");
            // The given parameters go ahead of those the address already had, in the order given,
            // so forcedregion is first.
            Require(!parameters->empty() && parameters->front().first == "forcedregion", "given parameters come first");
        }
    }

    // A static, so the command is registered on the first input only. Its handler runs inside
    // RunCommand and checks each argument there.
    static const bool registered = TB::Base::TBConsole::RegisterCommand(
        "echo", "fuzzing", [](const std::vector<std::string>& args) {
            for (const auto& arg : args) Require(arg.find(' ') == std::string::npos, "arguments hold no blanks");
        });
    (void)registered;
    TB::Base::TBConsole::RunCommand(text);
    // The raw text above seldom names a command; with "echo " in front, the fuzzed text reaches
    // the handler as arguments.
    TB::Base::TBConsole::RunCommand("echo " + text);
    return 0;
}
