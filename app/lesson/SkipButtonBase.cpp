#include "app/lesson/SkipButtonBase.h"

namespace TB::QL::Lesson {

void SkipButtonBase::Init() {}
void SkipButtonBase::ToggleVisual(bool) {}
bool SkipButtonBase::IsIconShown() const { return false; }
bool SkipButtonBase::IsNoticeHidden() const { return true; }
bool SkipButtonBase::IsTweening() const { return false; }
void SkipButtonBase::HandleTapLogic() {}
void SkipButtonBase::OnDestroy() {}

}  // namespace TB::QL::Lesson
