#pragma once
// The new-version notice and its update reward.

class UpdateMessage {
public:
    static UpdateMessage* instance();
    void show(bool show);
    // Whether the player should be told about the next update stage.
    bool isWarnUpdate();
    void RequestUpdate() { m_requestUpdate = true; }
    bool IsRequestUpdate() const { return m_requestUpdate; }
    void UpdateRewardUse() { m_requestUpdate = false; }

private:
    bool m_requestUpdate = false;
};
