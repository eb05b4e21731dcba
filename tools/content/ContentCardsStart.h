#pragma once

#include <string>
#include <vector>

namespace QuilloraContent {

// The cards edition's start-scene artwork as flip-book clips under CardsStart/, drawn from plain
// shapes: the play mat (Pad_Show), three cards fanning out on it (Card_Show), the light behind
// the title (Light_Show, then the turning Light_Idle), the title badge (Logo_Show) and Tobrik
// (Tobrik_Hello, then Tobrik_Idle). Each show clip starts from nothing, so a picture waiting for
// its turn shows nothing; its last frame is the ready pose. The same run always gives the same
// bytes.
struct ContentCardsStart {
    struct File {
        std::string path;  // under the content folder ("Resources/...")
        std::string text;
    };
    static constexpr const char* Folder = "CardsStart/";
    static std::vector<File> Build();
};

}  // namespace QuilloraContent
