#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace TB::Base {

// Localises a UI text in place with the tables of one module; each framework module derives its
// own snippet that only answers its module key.
//
// The engine has no UI text component yet, so the snippet owns the text it localises
// (text()/SetText()); it takes the engine's text component of its object once UI arrives.
class TBBaseLanguageTextSnippet : public engine::Behaviour {
public:
    // Look in the custom table even when the app does not override.
    bool isCustomLocalization() const { return _isCustomLocalization; }
    void SetIsCustomLocalization(bool isCustomLocalization) { _isCustomLocalization = isCustomLocalization; }
    // Localise when the component starts and whenever the module's texts arrive.
    bool autoLocalize() const { return _autoLocalize; }
    void SetAutoLocalize(bool autoLocalize) { _autoLocalize = autoLocalize; }

    // The UI text.
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // Replaces the text by its localised form. Localising twice looks up the translated text,
    // which normally finds nothing and leaves it unchanged.
    virtual void Localize();

protected:
    void Start() override;
    void OnDestroy() override;
    // The module whose tables localise the snippet.
    virtual std::string GetModuleKey() const = 0;
    virtual void OnModuleLanguageLoaded(std::string moduleKey);

private:
    bool _isCustomLocalization = false;
    bool _autoLocalize = true;
    std::string _text;
};

}  // namespace TB::Base
