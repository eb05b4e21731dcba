/*
 * Create attaches the handler component to a new object and binds each method name to a lambda
 * that raises the matching event, so subscribers deal only with OnSuccess and OnFailed.
 */
#include "TBFramework/TBNativeUtilities/TBNativeCallbackHandler.h"

#include "engine/core/GameObject.h"

namespace TB::NativeUtilities {

TBNativeCallbackHandler* TBNativeCallbackHandler::Create(const std::string& objectName, const std::string& typeName,
                                                         const std::string& successMethod, const std::string& failureMethod) {
    auto* object = engine::GameObject::Create(objectName);
    engine::DontDestroyOnLoad(object);
    auto* handler = object->AddComponent<TBNativeCallbackHandler>();
    // The generated name needs the component's instance ID, so it can only be set after
    // AddComponent: typeName "Picker" with ID 42 gives "Picker_42".
    if (objectName.empty()) object->SetName(typeName + "_" + std::to_string(handler->GetInstanceID()));
    handler->RegisterMessageHandler(successMethod, [handler](const std::string& message) { handler->OnSuccess.Invoke(message); });
    handler->RegisterMessageHandler(failureMethod, [handler](const std::string& message) { handler->OnFailed.Invoke(message); });
    return handler;
}

const std::string& TBNativeCallbackHandler::ObjectName() const { return gameObject()->name(); }

}  // namespace TB::NativeUtilities
