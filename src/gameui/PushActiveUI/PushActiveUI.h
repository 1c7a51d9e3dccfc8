#pragma once
// The pushed activity notice "Mail_Gonggao.ui": one icon on the main screen advertising the
// first running event (by ascending weight of "playgonggao") that the hero can use; a tap opens
// it. Hidden on dungeon maps, map 24, cross-server maps and while a target is shown.

class UI;

enum ActiveIndex {
    ActiveIndex_SevenDays = 1,
    ActiveIndex_OpenServer = 2,
};

class CPushActiveUI {
public:
    static CPushActiveUI* Instance();
    static CPushActiveUI* existing();
    static void releaseIfBuilt();
    virtual ~CPushActiveUI() = default;

    virtual bool getIsCanShowUI() const { return m_canShow; }
    virtual void setIsCanShowUI(bool on) { m_canShow = on; }
    virtual bool getisMustShow() const { return m_mustShow; }
    virtual void setisMustShow(bool on) { m_mustShow = on; }

    void Init();
    void UnInit();
    void Update(float dt);
    bool CheckIsMustShow(int index);
    UI* root() const { return m_root; }
    bool isInitialised() const { return m_initialised; }
    // Whether a row was taken (the icon opens an event).
    bool hasRow() const { return m_taken; }

private:
    bool m_canShow = false;
    bool m_mustShow = false;
    bool m_initialised = false;
    bool m_taken = false;
    UI* m_root = nullptr;
};

void BtnToOpenUI(UI* icon, void* data);
