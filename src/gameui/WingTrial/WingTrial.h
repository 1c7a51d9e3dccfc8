#pragma once
// The new-wing popup and the trial-wing window.
class CWingGetUI {
public:
    static CWingGetUI* Instace();
    void init();
    void unInit();
    void show(bool open, int wingId);
    void update(float dt);

private:
    bool m_inited = false;
};

class CWingTrial {
public:
    static CWingTrial* Instace();
    void init();
    void unInit();
    void show(bool open);

private:
    bool m_inited = false;
};
