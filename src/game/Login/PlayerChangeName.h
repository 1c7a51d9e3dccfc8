#pragma once
// The lobby's rename dialog ("gaiming.ui"): a countdown, the new name's local checks and the
// rename request; the answer's tip in every state.

#include <cstdint>
#include <string>

class UI;

class CPlayerChangeName {
public:
    static CPlayerChangeName* instance();

    void Open(int64_t id, const std::string& name, int sex, int seconds);
    void Close();
    void update(float dt);
    void ChangeRandName();

    int64_t getPlayerID() const { return m_nPlayerID; }
    const std::string& getOldName() const { return m_strOldName; }
    float getSecondsLeft() const { return m_fSecondsLeft; }
    void setSecondsLeft(float seconds) { m_fSecondsLeft = seconds; }

private:
    CPlayerChangeName() = default;
    int64_t m_nPlayerID = 0;
    std::string m_strOldName;
    int m_iSex = 0;
    float m_fSecondsLeft = 0.0f;
};

// The text of the countdown for whole seconds left.
std::string ChangeNameTimeText(int seconds);
// The tip text of a refused new name before it is sent; 0 when the name may be sent.
int ChangeNameCheckText(const std::string& name, bool hasUnknownChar);
// The tip of a rename answer; empty for none.
std::string ChangeNameResultText(int result);

void onPlayerChangeNameBtnUP(UI* ui, void* data);
void onPlayerChangeNameCloseBtnUP(UI* ui, void* data);
void onPlayerChangeRandBtnUP(UI* ui, void* data);
