#pragma once

#include <functional>
#include <string>

#include "app/core/AreaLink.h"

namespace TB::QL::DataManagement {

class CharactersData;

// What the learning data asks of the areas above it (see AreaLink). Each provider fills its
// links when the app registers its areas.
struct DataLinks {
    // Once a child's data is applied to the run-time data: the shell's study-time limit and rest
    // periods take up that child's settings.
    static inline AreaLink<void()> ApplyLimitSettings{"shell", [] {}};
    // Whether every task of the lesson's chain is finished (the shell's learning tasks); with no
    // task chains there is nothing left to do.
    static inline AreaLink<bool(int lessonId)> IsAllTaskDone{"shell", [](int) { return true; }};
    // Deletes a picture or recording that the character cache kept (media).
    static inline AreaLink<void(const std::string& path)> DeleteRecordFile{"media", [](const std::string&) {}};
    // The target of the shell's scene loader: the scene its running or last load brings in.
    static inline AreaLink<std::string()> LoaderTarget{"shell", [] { return std::string(); }};
    // Brings the start scene in through the shell's loader; `covered` runs once the loader's cover
    // is fully in. False when the loader refuses (or there is none).
    static inline AreaLink<bool(std::function<void()> covered)> LoadStartScene{"shell",
                                                                               [](std::function<void()>) { return false; }};
    // How many characters of the cards edition's parts the records hold as learnt (cards).
    static inline AreaLink<int(const CharactersData& records)> LearnedCardCharacters{
        "cards", [](const CharactersData&) { return 0; }};
};

}  // namespace TB::QL::DataManagement
