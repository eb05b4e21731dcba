#pragma once

#include <map>
#include <string>

namespace TB::Base::Utilities::DeepLinker {

// The deep linker's texts in the app language, from the "TBBase" module texts. Main thread only.
class TBDeepLinkerMessages {
public:
    static constexpr const char* Yes = "Yes";
    static constexpr const char* No = "No";
    static constexpr const char* MessageNewVersionAvailable = "A new version is available. Do you want to update now?";

    // The localised text, or the English text itself when there is none. The texts are taken
    // once, at the first call; a later change of language does not reach them.
    static std::string GetLocalizedMessage(const std::string& englishText);

private:
    static std::map<std::string, std::string>& LocalizedMessagesDictionary();
};

}  // namespace TB::Base::Utilities::DeepLinker
