#pragma once

#include <string>
#include <vector>

namespace QuilloraContent {

// The main hub's landscape decorations, drawn from plain shapes: a bird (Bird_Idle, Bird_Fly),
// a crab (CrabPanic, CrabRun), the train with its window faces (Train_Idle, Train_Start and the
// eye clips Train_Idle_Eye, Train_Idle_TobrikBlink, Train_Idle_NuboBlink) as flip-book clips
// under Hub/Decorations with their frames, and a cloud picture. The same run always gives the
// same bytes.
struct ContentHubDecorations {
    struct File {
        std::string path;  // under the content folder ("Resources/...")
        std::string text;
    };
    static constexpr const char* Folder = "Hub/Decorations/";
    static std::vector<File> Build();
};

}  // namespace QuilloraContent
