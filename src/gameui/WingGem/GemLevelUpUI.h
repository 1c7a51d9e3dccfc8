#pragma once
// The wing-gem window: the ten gem slots of a wing, the selected slot's detail and the suits.
class CGemLevelUpUI {
public:
    static CGemLevelUpUI* Instace();
    void init();
    void unInit();
    void Show(bool show, int wingId);
    void selectGem(int slot);
    void updateUI();
    int getWingID() const { return m_wingID; }
    int getGemIndex() const { return m_gemIndex; }
    int getNeedItemID() const { return m_needItemID; }
    void setNeedItemID(int id) { m_needItemID = id; }

private:
    int m_wingID = 0;
    int m_gemIndex = 0;
    int m_needItemID = 0;
    bool m_inited = false;
};
