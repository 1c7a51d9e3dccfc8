#pragma once
// The new-wing popup and the trial-wing window.
class UI;

class CWingGetUI {
public:
    static CWingGetUI* Instace();
    static CWingGetUI* existing();
    // The object, built or not: the store of the accessor and of existing().
    static CWingGetUI& object();
    void init();
    void unInit();
    void show(bool open, int wingId);
    void loadWingInfo(int wingId);
    void update(float dt);
    bool isInited() const { return m_inited; }
    UI* getRootUI() const { return m_rootUI; }

private:
    bool m_inited = false;
    UI* m_rootUI = nullptr;
};

class CWingTrial {
public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr int kTrialWing = 125;
    static CWingTrial* Instace();
    static CWingTrial* existing();
    // The object, built or not: the store of the accessor and of existing().
    static CWingTrial& object();
    void init();
    void unInit();
    void show(bool open);
    void updateAnimation();
    bool isInited() const { return m_inited; }
    UI* getRootUI() const { return m_rootUI; }

private:
    bool m_inited = false;
    UI* m_rootUI = nullptr;
};

void onCloseGetWingUI(UI* ui, void* data);
void onCloseWingTrial(UI* ui, void* data);
void onShowVip(UI* ui, void* data);
