#pragma once

#include <string>

namespace sdk::signin {

// Where a native SDK class answers: the scene object and callback method names of the JSON
// configuration the module handed it. Answer sends the text to the method named under `key`,
// on the object named under `receiverKey`; an answer before a configuration, or for a name the
// configuration lacks, is logged and dropped. Main thread only.
class NativeReceiver {
public:
    NativeReceiver(std::string logTag, std::string receiverKey) : _logTag(std::move(logTag)), _receiverKey(std::move(receiverKey)) {}

    // False (and nothing kept) for text that is no JSON object.
    bool Configure(const std::string& configJson);
    bool IsConfigured() const { return !_config.empty(); }
    // A text value of the configuration; empty when absent.
    std::string Value(const std::string& key) const;
    void Answer(const std::string& key, const std::string& text) const;

private:
    std::string _logTag;
    std::string _receiverKey;
    std::string _config;
};

}  // namespace sdk::signin
