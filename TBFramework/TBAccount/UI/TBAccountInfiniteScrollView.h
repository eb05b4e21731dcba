#pragma once

#include "TBFramework/common/Scrolling/TBInfiniteScrollPositioner.h"

namespace TB::Account::UI {

// The account templates' endless list: the common toolkit's looping scroll positioner, under
// the name the account templates use. Its owner calls Initialize once before the list scrolls.
class TBAccountInfiniteScrollView : public TBCommon::TBInfiniteScrollPositioner {};

}  // namespace TB::Account::UI
