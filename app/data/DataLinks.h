#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/core/AreaLink.h"

namespace TB::QL::DataManagement {

class CharactersData;

// The device's memory (megabytes) and free storage, as the native utility reports them.
struct DeviceFigures {
    int64_t maxMemory = 0;
    int64_t initialMemory = 0;
    int64_t availableMemory = 0;
    int64_t internalAvailable = 0;
    int64_t sdCardAvailable = 0;
};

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
    // The device's figures now (media's native utility); zeros where none reports them. For the
    // start-up log and the download records.
    static inline AreaLink<DeviceFigures()> ReadDeviceFigures{"media", [] { return DeviceFigures{}; }};
    // How many characters of the cards edition's parts the records hold as learnt (cards).
    static inline AreaLink<int(const CharactersData& records)> LearnedCardCharacters{
        "cards", [](const CharactersData&) { return 0; }};
};

}  // namespace TB::QL::DataManagement
