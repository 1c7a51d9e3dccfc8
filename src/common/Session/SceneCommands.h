#pragma once
// What the layers below the scene ask the scene itself to do. The scene is the root: it is
// the one answerer, set into the session while it lives (`Session::scene()`), so these are
// plain virtual calls, not hook entries that the wiring fills.

class SceneCommands {
public:
    // A changed account leaves for the login screen: in the world after a countdown the scene
    // runs, elsewhere now (`sdkLogin`: the login screen opens the SDK's login by itself).
    virtual void leaveForLogin(bool sdkLogin) = 0;
    // The countdown of an account change stops (the same account came back).
    virtual void stopLeavingForLogin() = 0;
    // Back to the login state now (the main menu's quit answer).
    virtual void returnToLogin() = 0;
    // Back to the login state in the next frame, for a caller whose panel the state change
    // tears down while its own click runs (the login queue's cancel).
    virtual void returnToLoginNextFrame() = 0;
    // The update notice's download: closes the connection, starts the updater's next base
    // resources and enters the update state.
    virtual void startNextBaseUpdate() = 0;
    // Slow motion at half speed for the given seconds (a killing blow).
    virtual void slowScene(float seconds) = 0;

protected:
    ~SceneCommands() = default;
};
