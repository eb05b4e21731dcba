/*
 * Orders two dotted version texts by number, so 1.10 ranks above 1.9. The two ordering checks
 * first settle identical texts, then go through Checked(), which runs Compare() and turns an
 * exception into a logged false. Compare() gets part lists of equal length from
 * GetVersionNumberArrays() and converts them pair by pair.
 */
#include "TBFramework/common/Utilities/TBBaseVersionChecker.h"

#include <charconv>
#include <stdexcept>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/text/Split.h"

namespace {

std::vector<std::string> Parts(std::string_view version) {
    const auto parts = engine::Split(version, ".");
    return {parts.begin(), parts.end()};
}

// The part as an integer: an optional sign and digits, blanks around allowed.
long long Integer(const std::string& part) {
    size_t begin = part.find_first_not_of(" \t");
    size_t end = part.find_last_not_of(" \t");
    // An empty or blank part ends here, before the two positions are used as offsets.
    if (begin == std::string::npos) throw std::invalid_argument("the part \"" + part + "\" is not an integer");
    const char* first = part.data() + begin;
    const char* last = part.data() + end + 1;
    // std::from_chars accepts a minus sign but no plus, so the plus is stepped over.
    if (*first == '+') ++first;
    long long value = 0;
    const auto [ptr, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) throw std::out_of_range("the part \"" + part + "\" is too large");
    // Parsing stops at the first character that does not fit, so "2b" yields 2 with ptr short of
    // last and is refused.
    if (error != std::errc() || ptr != last) throw std::invalid_argument("the part \"" + part + "\" is not an integer");
    return value;
}

// -1, 0 or 1 as current is lower, equal or higher; throws on a part that is not an integer.
int Compare(std::string_view current, std::string_view target) {
    std::vector<std::string> targetParts, currentParts;
    const int count = TBBaseVersionChecker::GetVersionNumberArrays(target, targetParts, current, currentParts);
    for (int i = 0; i < count; ++i) {
        // Parts are converted as they are reached and the first difference decides, so "2.x"
        // against "1.0" gives 1 without "x" being looked at.
        const long long c = Integer(currentParts[static_cast<size_t>(i)]);
        const long long t = Integer(targetParts[static_cast<size_t>(i)]);
        if (c != t) return c > t ? 1 : -1;
    }
    return 0;
}

template <class Decide>
bool Checked(std::string_view current, std::string_view target, Decide decide) {
    try {
        return decide(Compare(current, target));
    } catch (const std::exception& error) {
        TB::Base::TBLogger::LogError(TBBaseVersionChecker::Tag,
                                     "Exception when comparing versions: Current: " + std::string(current) +
                                         " Target: " + std::string(target) + "\n" + error.what());
        return false;
    }
}

}  // namespace

// The target comes first here, the reverse of the ordering checks. "1.2" against "1.2.1" becomes
// 1, 2, 0 against 1, 2, 1, which Compare() answers with -1; against "1.2.0" it is equal.
int TBBaseVersionChecker::GetVersionNumberArrays(std::string_view target, std::vector<std::string>& targetParts,
                                                 std::string_view current, std::vector<std::string>& currentParts) {
    targetParts = Parts(target);
    currentParts = Parts(current);
    while (targetParts.size() < currentParts.size()) targetParts.emplace_back("0");
    while (currentParts.size() < targetParts.size()) currentParts.emplace_back("0");
    return static_cast<int>(targetParts.size());
}

bool TBBaseVersionChecker::IsVersionHigher(std::string_view current, std::string_view target) {
    if (current == target) return false;
    return Checked(current, target, [](int order) { return order > 0; });
}

bool TBBaseVersionChecker::IsVersionEqualOrHigher(std::string_view current, std::string_view target) {
    // Identical texts count as equal without being parsed, so even "abc" against "abc" is true and
    // logs nothing.
    if (current == target) return true;
    return Checked(current, target, [](int order) { return order >= 0; });
}

bool TBBaseVersionChecker::IsEqualOrHigheriOSVersionThan(std::string_view /*target*/) { return false; }
