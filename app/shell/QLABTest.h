#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TB::QL::GameManagement {

// Experiment keys the app asks about.
struct QLABTestKey {
    static constexpr const char* ForceLoginFirst = "ForceLoginFirst";
    static constexpr const char* Referral = "Referral";
    static constexpr const char* ReferralPopup = "ReferralPopup_Update29";
    static constexpr const char* NewTutorialTest = "NewTutorialTest";
};

// A registered A/B test.
class IABTest {
public:
    virtual ~IABTest() = default;
    virtual void Initialize() = 0;
    virtual bool IsExamGroup(const std::string& key) const = 0;
    virtual std::string GetGroup(const std::string& key) const = 0;
    virtual void OverrideGroup(const std::string& key, const std::string& group) = 0;
    // Key → group, in the order the test keeps them.
    virtual std::vector<std::pair<std::string, std::string>> GetAllGroups() const = 0;
};

// The app's registry of A/B tests: a device is in group "A" (the experiment) or "B" (the default)
// per experiment key. Main thread only.
class QLABTest {
public:
    static constexpr const char* ExamGroup = "A";
    static constexpr const char* DefaultGroup = "B";

    // Registers the bucket test and initialises every registered test; once at start-up.
    static void Initialize();
    static std::string GetGroup(const std::string& key);
    static bool IsExamGroup(const std::string& key);
    static void OverrideGroup(const std::string& key, const std::string& group);
    // Merged over the tests; for a key several tests report, the first test wins.
    static std::vector<std::pair<std::string, std::string>> GetAllGroups();
    // Groups are not synchronised.
    static std::map<std::string, std::string> GetOnlineSyncData() { return {}; }
    static void ApplyOnlineData(const std::map<std::string, std::string>&) {}

private:
    static std::vector<std::unique_ptr<IABTest>>& Tests();
};

}  // namespace TB::QL::GameManagement
