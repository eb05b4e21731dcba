/*
 * Checks that a message sent to a GameObject by name is held until the next frame and then handled
 * on the main thread. The tests create the object, send, and call Step(), which is when handlers
 * run and undeliverable messages are logged. Nothing can be expected of the receiver before that
 * step.
 */
#include "android/AndroidNativeMessenger.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::AndroidNativeMessenger;

// Answers "OnAnswer" by noting the text and the thread it ran on.
class Receiver : public engine::Behaviour {
public:
    // Both lists grow together, so entry i of each belongs to the same message.
    Receiver() {
        RegisterMessageHandler("OnAnswer", [this](const std::string& text) {
            texts.push_back(text);
            threads.push_back(std::this_thread::get_id());
        });
    }
    std::vector<std::string> texts;
    std::vector<std::thread::id> threads;
};

class AndroidNativeMessengerTest : public engine::testing::EngineTest {};

TEST_F(AndroidNativeMessengerTest, AnAnswerFromANativeThreadArrivesOnTheMainThreadNextFrame) {
    auto* receiver = engine::GameObject::Create("Bridge")->AddComponent<Receiver>();
    std::thread native([] {
        AndroidNativeMessenger::SendMessage("Bridge", "OnAnswer", "first");
        AndroidNativeMessenger::SendMessage("Bridge", "OnAnswer", "second");
    });
    // After the join both sends have finished, so a list that is still empty shows that sending
    // only queues. It also means no other thread is running while the lists are read.
    native.join();
    EXPECT_TRUE(receiver->texts.empty()) << "nothing runs on the native thread";

    Step();

    EXPECT_EQ(receiver->texts, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(receiver->threads.size(), 2u);
    EXPECT_EQ(receiver->threads[0], std::this_thread::get_id());
}

TEST_F(AndroidNativeMessengerTest, AMissingOrInactiveReceiverIsNamedInAnError) {
    auto* inactive = engine::GameObject::Create("Sleeping");
    auto* receiver = inactive->AddComponent<Receiver>();
    // Deactivated after the receiver was added, so a handler exists and only the inactive state
    // keeps the message from it.
    inactive->SetActive(false);

    AndroidNativeMessenger::SendMessage("Nobody", "OnAnswer", "x");
    AndroidNativeMessenger::SendMessage("Sleeping", "OnAnswer", "y");
    Step();

    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no active GameObject named 'Nobody' to receive OnAnswer"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "'Sleeping'"));
    EXPECT_TRUE(receiver->texts.empty());
}

TEST_F(AndroidNativeMessengerTest, AnObjectWithoutTheMethodGetsTheEnginesNoReceiverError) {
    // The object is active and can be found but carries no handler, so the error comes from the
    // delivery and not from the lookup by name.
    engine::GameObject::Create("Bridge");
    AndroidNativeMessenger::SendMessage("Bridge", "OnAnswer", "x");
    Step();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SendMessage OnAnswer has no receiver"));
}

}  // namespace
