#pragma once

namespace TB::QL::MainHub {

// Builds the scene "MainHub": its screen (title bar with the top-right buttons, the lesson,
// pinyin and poem entries, the row of bottom buttons, the back button), its modules in set-up
// order and the MainHub controller wired to them.
class MainHubScene {
public:
    static constexpr const char* SceneName = "MainHub";
    // The photo recognition screen's hint voices.
    static constexpr const char* OcrVoicesList = "Sounds/Lists/OcrVoices";

    static void Build();
};

}  // namespace TB::QL::MainHub
