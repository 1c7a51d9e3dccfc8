#pragma once
// The cumulative-recharge gifts (group "player_recharge_gift") and the recharge feedback gifts
// (group "player_recharge_gold"), with the tests whether a gift is reached, claimable or
// claimed (bit `type` of player variable 1).

#include <memory>
#include <string>
#include <vector>

// Gift kinds (the table's "type"); the first-recharge window asks for the three below. Any
// other number converts to the type too.
enum TGiftType : int {
    TGiftType_FirstRecharge1 = 1,
    TGiftType_FirstRecharge2 = 30,
    TGiftType_FirstRecharge3 = 31,
};

struct CGiftInfo {
    struct SItemInfo {
        int item = 0;
        int count = 0;
        int bind = 0;   // non-zero: a bound item
        int flash = 0;  // non-zero: the cell gets an animated frame
    };
    int id = 0;  // the row number in its own table
    int type = 0;
    int ammount = 0;  // the total recharge that makes it claimable
    std::vector<SItemInfo> items;
};

// a's need is below b's.
bool sort_by_need_recharged(const CGiftInfo* a, const CGiftInfo* b);

class CRechargeGift {
public:
    static CRechargeGift* instance();
    CRechargeGift();  // init()
    void init();

    const std::vector<std::unique_ptr<CGiftInfo>>& getGifts() const { return m_gifts; }
    const std::vector<std::unique_ptr<CGiftInfo>>& getFeedBackGifts() const { return m_feedback; }
    // The first gift of the kind in the sorted list.
    const CGiftInfo* getGift(TGiftType type) const;
    const CGiftInfo* getGift(int id) const;
    const CGiftInfo* getFeedBackGift(int id) const;
    // The hero's total recharge reaches the gift (claimed or not).
    bool isGetable(int id) const;
    // The gift's claimed bit.
    bool isGeted(int id) const;
    bool isRechargeReached(TGiftType type) const;
    // Some gift is reached and not claimed.
    bool hasGiftGetable() const;

private:
    std::vector<std::unique_ptr<CGiftInfo>> m_gifts;
    std::vector<std::unique_ptr<CGiftInfo>> m_feedback;
};

// "12_34" -> 12 and 34 (each read as atoi does); a text without '_' gives 0 and 0.
void SetData(std::string& text, int& first, int& second);
