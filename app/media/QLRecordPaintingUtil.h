#pragma once

#include <string>

namespace TB::QL {

// File helpers of the recordings and paintings a child makes. Main thread only.
class QLRecordPaintingUtil {
public:
    // Deletes the file when it exists, else does nothing; a failure is logged.
    static void DeleteFile(const std::string& path);
};

}  // namespace TB::QL
