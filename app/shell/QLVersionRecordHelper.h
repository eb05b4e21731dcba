#pragma once

#include <cstdint>
#include <string>

#include "app/core/QLDateTime.h"

namespace TB::QL::GameManagement {

// The first start of the installation, the version code of the build that ran before this one
// and when this build first started, kept in the preference store. Main thread only.
class QLVersionRecordHelper {
public:
    static constexpr const char* FirstStartTimeKey = "QL_FirstStartTime";
    static constexpr const char* CurrentVersionStartTimeKey = "QL_CurrentVersionStartTime";
    static constexpr const char* CurrentVersionCodeKey = "QL_LastVersionCode";
    static constexpr uint32_t OldLessonTaskVersion = 213871600;

    LocalDateTime FirstStartTime() const { return _firstStartTime; }
    LocalDateTime CurrentVersionStartTime() const { return _currentVersionStartTime; }
    uint32_t OldVersionCode() const { return _oldVersionCode; }

    // Reads the record, writing what is missing; a stored value that does not read back counts
    // as missing (and is rewritten), so it never stops the start-up.
    void InitializeRecord();
    void SaveNewVersionData();
    // The build's bundle version code; 0 when it is not a number.
    static uint32_t GetCurrentVersionCode();

private:
    static bool TryParseCode(const std::string& text, uint32_t& out);

    LocalDateTime _firstStartTime{};
    LocalDateTime _currentVersionStartTime{};
    uint32_t _oldVersionCode = 0;
};

}  // namespace TB::QL::GameManagement
