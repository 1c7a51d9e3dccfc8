#pragma once
// The companion-card information window.

class CZORCardTips {
public:
    static CZORCardTips* Instace();
    virtual ~CZORCardTips() = default;
    void unInit();
    // show(false, 0) hides it.
    void show(bool show, int petDataId);
    bool isShow() const;
    virtual int getPetDataID() const { return 0; }
    void loadPetInfo(int petDataId);
};
