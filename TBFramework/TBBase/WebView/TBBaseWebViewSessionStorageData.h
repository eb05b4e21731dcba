#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base::WebView {

// What every loaded page receives as its sessionStorage item 'data'.
struct TBBaseWebViewSessionStorageData {
    std::string SafeArea;  // the screen's safe area: "(x:0.00, y:0.00, width:1920.00, height:1080.00)"
    bool HasToolbar = false;
};
ENGINE_JSON_RECORD(TBBaseWebViewSessionStorageData, SafeArea, HasToolbar)

}  // namespace TB::Base::WebView
