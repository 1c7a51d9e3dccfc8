#pragma once
// The running figures of the character lobby: the chosen character's body and weapon,
// running in from the left to its stand position (one attack pose when it arrives after a
// choice) and out to the right when another character is chosen. Each figure is a widget
// "PlayerSkillShow" on the lobby's stage with a state machine of its own.

#include "game/Actor/StateMachine.h"
#include "game/Login/CharLobbyState.h"

class UIAnimation;
class Animation;

class CreatePlayerInfo : public ITransationInfo {
public:
    CreatePlayerInfo();
    int getStateTransitionInfo(int from, int to) override;
    void onStateExit(int state, int param) override;
    void onStateEnter(int state, int param) override;
    ~CreatePlayerInfo() override;
    virtual void RunInSreen() {}
    // True once the figure has left the screen.
    virtual bool RunOutSreen();
    virtual void LoadData(bool) {}
    // Body and weapon of the class and sex, the animation scaled by 1.5 and hidden.
    virtual void Init(int sex, int profession);
    virtual float getStateAnimTime(CharactorState state, int param);

    void UpdateStateMachine(float dt);
    UIAnimation* GetSkillAnimUI() const { return m_pWidget; }
    Animation* GetAnimation() const;
    // The body sprite's data has arrived (the figure only runs once it has).
    bool IsBodyLoaded() const;
    StateMachine* GetStateMachine() const { return m_pMachine; }
    bool IsInScreen() const { return m_bInScreen; }
    bool IsRunningOut() const { return m_bRunningOut; }
    void SetInScreen(bool on) { m_bInScreen = on; }
    void SetRunningOut(bool on) { m_bRunningOut = on; }
    const RolePlayerRunPosition& GetCurrent() const { return m_Current; }
    const RolePlayerRunPosition& GetTarget() const { return m_Target; }

    // base + 1 for directions 1, 2, 5 and 6, base + 2 for 4, base otherwise.
    static int GetAnimID(int base, int direction);

protected:
    // A figure widget as the layout records build one, in front, at 460, 150.
    void makeWidget();
    void playAnim(int anim);
    void placeAt(const RolePlayerRunPosition& p);

    bool m_bInScreen = false;
    bool m_bRunningOut = false;
    UIAnimation* m_pWidget = nullptr;  // held; a child of the stage once added
    StateMachine* m_pMachine = nullptr;
    RolePlayerRunPosition m_Current;
    RolePlayerRunPosition m_Target;
    RolePlayerRunPosition m_Exit;
};

class CCharLobbyInfo : public CreatePlayerInfo {
public:
    CCharLobbyInfo();
    void RunInSreen() override;
    bool RunOutSreen() override;
    // true: from the start position to the stand position; false: from where it stands to the
    // exit. Either way it runs to the right.
    void LoadData(bool entering) override;
};
