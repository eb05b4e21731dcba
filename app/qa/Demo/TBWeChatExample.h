#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace TB::QL::QA {

// The WeChat module's demo: once the framework has launched its modules it logs the configured
// WeChat app and template ids; its buttons show the follow popup, ask for WeChat's authorisation
// and share a picture address to a friend. Finds its buttons by name when it starts.
class TBWeChatExample : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Demo/TBWeChatExample";
    static TBWeChatExample* Create();
    // The picture the test share sends: the first news entry's icon from the backend; "" until
    // the backend's data have come.
    static std::string SharedPictureUrl();

    void ShowFollowPopup();
    void AuthLogin();
    void ShareTest();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleLaunched();
    bool _subscribed = false;
};

}  // namespace TB::QL::QA
