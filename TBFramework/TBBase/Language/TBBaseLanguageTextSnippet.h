#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace TB::Base {

// Localises a UI text in place with the tables of one module; each framework module derives its
// own snippet that only answers its module key, and loads that module's texts itself. The snippet
// keeps the text it localises (text()/SetText()) and writes it into the UI text on its object, if
// any. Main thread only.
class TBBaseLanguageTextSnippet : public engine::Behaviour {
public:
    // Look in the custom table even when the app does not override.
    bool isCustomLocalization() const { return _isCustomLocalization; }
    void SetIsCustomLocalization(bool isCustomLocalization) { _isCustomLocalization = isCustomLocalization; }
    // Localise when the component starts and whenever the module's texts arrive.
    bool autoLocalize() const { return _autoLocalize; }
    void SetAutoLocalize(bool autoLocalize) { _autoLocalize = autoLocalize; }

    // The text: the source text (English) until it is localised.
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // Replaces the text by its localised form and shows it in the UI text. Localising twice looks
    // up the translated text, which normally finds nothing and leaves it unchanged.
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
