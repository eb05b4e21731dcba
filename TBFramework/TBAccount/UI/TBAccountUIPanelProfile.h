#pragma once

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// A kid's profile: nickname, age (plus and minus within MinAge..MaxAge) and gender (a new kid's,
// an edited one's, or the first after a registration); Continue gives them in that order, a
// blank name or gender keeping the kid's own.
class TBAccountUIPanelProfile : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelProfile";
    static constexpr int MaxAge = 99;
    static constexpr int MinAge = 0;

    // Shown as given: a stored age outside the range is not clamped.
    void SetAge(int age);
    int GetInputAge() const { return _age; }
    // "M", "F", or empty (none chosen).
    const std::string& GetInputGender() const { return _gender; }

protected:
    TBAccountStandInPanel::Args ActionArgs(const std::string& action) override;
    void HandleButton(const std::string& action) override;
    void HandleAttached() override;

private:
    void ShowGender();
    int _age = 0;
    std::string _gender;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
