#pragma once

#include <string>
#include <string_view>
#include <vector>

// Compares dotted version texts ("1.10.2") part by part as integers, the shorter one filled
// with 0 parts. A part that is not an integer makes the comparison false, with an error line.
class TBBaseVersionChecker {
public:
    static constexpr const char* Tag = "TBBaseVersionChecker";

    static bool IsVersionHigher(std::string_view current, std::string_view target);
    static bool IsVersionEqualOrHigher(std::string_view current, std::string_view target);
    // Splits both at every "." and fills the shorter with "0" parts; answers the part count.
    static int GetVersionNumberArrays(std::string_view target, std::vector<std::string>& targetParts,
                                      std::string_view current, std::vector<std::string>& currentParts);
    // Only an iOS build could tell; this build answers false.
    static bool IsEqualOrHigheriOSVersionThan(std::string_view target);
};
