#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TBFramework/TBBase/Language/TBBaseLanguage.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageFileParser.h"
#include "engine/core/Routine.h"

namespace TB::Base {

class TBBaseTask;

// A module's texts in one language: the main table and the custom one (texts the app overrides).
struct TBBaseLanguageTables {
    TBBaseLanguageFileParser::Table main;
    TBBaseLanguageFileParser::Table custom;
};

// Finds a module's four language files in the built-in resources and parses them on a worker of
// the engine's pool while a main-thread routine waits. Main thread only, apart from that parse,
// which touches only its own copy of the texts and the tables it builds; the worker's reply marks
// the parse done on the main thread, where the routine takes the tables.
class TBBaseLanguageFileReader {
public:
    static constexpr const char* ClassName = "TBBaseLanguageFileReader";
    static constexpr const char* LanguageFileDirectory = "Language/";
    static constexpr const char* LanguageFileCustomDirectory = "LanguageCustom/";
    static constexpr const char* LanguageFilePlatformSpecificDirectory = "PlatformSpecific";
    static constexpr const char* LanguageFileExtension = ".po";
    static constexpr std::string_view PrefixMsgId = TBBaseLanguageFileParser::PrefixMsgId;
    static constexpr std::string_view PrefixMsgStr = TBBaseLanguageFileParser::PrefixMsgStr;

    // The module key, the language read and its tables; no tables when the main file is missing.
    using Completion = std::function<void(const std::string& moduleKey, TBBaseLanguage language,
                                          std::optional<TBBaseLanguageTables> tables)>;

    // The resource paths of a module's files, with the extension. The platform-specific ones are
    // empty when the build names no platform.
    struct LanguageFilePaths {
        std::string main;
        std::string mainPlatformSpecific;
        std::string custom;
        std::string customPlatformSpecific;
    };
    static LanguageFilePaths GetLanguageFilePaths(const std::string& moduleKey, TBBaseLanguage language,
                                                  const std::string& platform);

    TBBaseLanguageFileReader();
    ~TBBaseLanguageFileReader();
    TBBaseLanguageFileReader(const TBBaseLanguageFileReader&) = delete;
    TBBaseLanguageFileReader& operator=(const TBBaseLanguageFileReader&) = delete;

    // Starts a task that loads the module's four files of the build's platform (the runtime core
    // data's buildInformationData.platform), builds the tables on a worker and then calls the
    // completion on the main thread. Platform-specific texts win over the general ones of their
    // table. Problems in a file are logged as errors naming the module, file and line; the
    // reading always finishes.
    void ReadLanguageFile(const std::string& moduleKey, TBBaseLanguage language, Completion completion);
    bool IsReading(const std::string& moduleKey) const;

private:
    struct ReadRecord {
        int readId = 0;
        std::shared_ptr<TBBaseTask> task;
    };

    engine::Routine ReadRoutine(std::string moduleKey, TBBaseLanguage language, LanguageFilePaths paths, int readId,
                                Completion completion);

    // By module key, the task reading it. The reader outlives its tasks: the language manager
    // owns it for the life of the process, and the world (with the tasks) goes first.
    std::map<std::string, ReadRecord> readTasksLookup;
    int _nextReadId = 1;
};

}  // namespace TB::Base
