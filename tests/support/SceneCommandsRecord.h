#pragma once
// A test's scene for the code below the root: it stands in the session as the scene while it
// lives and writes down every act it was asked for, in order, so a panel's or module's test
// reads what it asked of the scene without starting one.

#include <string>
#include <vector>

#include "common/Session/SceneCommands.h"
#include "common/Session/Session.h"

namespace testsupport {

class SceneCommandsRecord : public SceneCommands {
public:
    SceneCommandsRecord() : m_before(Session::get().scene()) { Session::get().setScene(this); }
    ~SceneCommandsRecord() { Session::get().setScene(m_before); }
    SceneCommandsRecord(const SceneCommandsRecord&) = delete;
    SceneCommandsRecord& operator=(const SceneCommandsRecord&) = delete;

    void leaveForLogin(bool sdkLogin) override {
        acts.push_back(sdkLogin ? "leaveForLogin sdk" : "leaveForLogin");
    }
    void stopLeavingForLogin() override { acts.push_back("stopLeavingForLogin"); }
    void returnToLogin() override { acts.push_back("returnToLogin"); }
    void returnToLoginNextFrame() override { acts.push_back("returnToLoginNextFrame"); }
    void startNextBaseUpdate() override { acts.push_back("startNextBaseUpdate"); }
    void slowScene(float seconds) override {
        acts.push_back("slowScene " + std::to_string(static_cast<int>(seconds)));
    }

    std::vector<std::string> acts;

private:
    SceneCommands* m_before;
};

}  // namespace testsupport
