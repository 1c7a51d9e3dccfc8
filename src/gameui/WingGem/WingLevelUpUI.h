#pragma once
// The wing level-up window: the selected wing's stars, its next level's values and material.
class CWingLevelUpUI {
public:
    static CWingLevelUpUI* Instace();
    void init();
    void unInit();
    void Show(bool show, int wingId);
    void updateUI();
    void updateItem();
    int getWingID() const { return m_wingID; }
    int getNeedItemID() const { return m_needItemID; }
    void setNeedItemID(int id) { m_needItemID = id; }

private:
    int m_wingID = 0;
    int m_needItemID = 0;
    bool m_inited = false;
};
