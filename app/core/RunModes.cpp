/*
 * Defines the two process-wide switches with their values at process start.
 */
#include "app/core/RunModes.h"

namespace TB::QL {

bool RunModes::EditorDirectRunMode = true;
bool RunModes::HideAllUI = false;

}  // namespace TB::QL
