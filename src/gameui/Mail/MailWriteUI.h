#pragma once
// The mail-writing window ("Mail_Write.ui"): receiver, title, body, gold and two item slots.
// Other panels open it on a known player with Load() and then initWithIDAndName(). The window
// closes on the server's answer, whatever it is; a refused mail is written again.

#include <functional>
#include <string>

#include "UI/UI/PanelLife.h"

class UI;

class CMailWriteUI : public panelroot::Life<CMailWriteUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kMinLevel = 30;
    static constexpr int kNameChars = 32;
    static constexpr int kTitleChars = 10;
    static constexpr int kBodyChars = 600;

    // `text` with its lines broken so that each measures at most `width`: at the last space
    // that keeps a line inside, or inside a word longer than a line. Line breaks stay.
    static std::string wrapLines(const std::string& text, float width,
                                 const std::function<float(const std::string&)>& measure);
    virtual ~CMailWriteUI() = default;
    virtual long long getRecieveID() { return recieveID; }
    virtual void setRecieveID(long long id) { recieveID = id; }

    // Opens the window empty.
    void Load();
    void init() { initWithIDAndName(0, ""); }
    // Receiver filled in, title, body, gold and slots emptied.
    void initWithIDAndName(long long id, const std::string& name);
    // Only the receiver changes.
    void resetIDAndName(long long id, const std::string& name);
    void Show(bool show);
    bool isShow();
    void updateItemGrid();
    void Uninitialeze();
    UI* getRoot();

    long long recieveID = 0;
    long long shownItemId1 = 0, shownItemId2 = 0;
    long long sentItemId1 = 0, sentItemId2 = 0;
    int itemCount1 = 0, itemCount2 = 0;
    int selectedSlot = 0;
    long long requestFirstValue = 0;
    int gold = 0;
};

void OnBtnMailWriteClose(UI* button, void* data);
void OnBtnMailSend(UI* button, void* data);
void _addWriteMailItem(UI* button, void* data);
void clickForInputGold(UI* button, void* data);
void mailMoneyInput(UI* root, int value);
void onBtnSelectFriend(UI* button, void* data);
