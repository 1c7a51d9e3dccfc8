#pragma once
// The ladder's daily rank gift: the rewards of every rank band of the table
// "tiantipaihangGift" and the claim button.
#include <map>
#include <vector>

class UI;
class UIScrollView;

class CChampionRankGift {
public:
    struct RankGiftInfo {
        int itemId = 0, count = 0, bind = 0, flash = 0;
    };
    struct RankGiftType {
        int type = 0, rank = 0, experience = 0, money = 0, honor = 0;
        std::vector<RankGiftInfo> items;
    };

    static CChampionRankGift* Instance();
    // The panel once built, else null; never builds it.
    static CChampionRankGift* existing();
    // The object, built or not: the store of the accessor and of existing().
    static CChampionRankGift& object();
    bool InitFile(const char* group);
    void Init();
    void LoadGift();
    void ShowChampionRankGiftUI(bool show);
    void SendToGetGift();
    // The band of a rank: the first, in ascending type, whose rank limit reaches it; null when
    // none does.
    const RankGiftType* GetRankGiftType(int rank) const;
    void UnInit();
    UI* root() const { return m_root; }
    UI* listContent() const { return m_content; }
    const std::map<int, RankGiftType>& bands() const { return m_bands; }

private:
    CChampionRankGift() = default;
    UI* m_root = nullptr;
    UI* m_claim = nullptr;
    int m_init = 0;
    UIScrollView* m_list = nullptr;
    UI* m_content = nullptr;
    UI* m_close = nullptr;
    std::map<int, RankGiftType> m_bands;
};

void gCloseChampionRankGift(UI* widget, void* data);
void gGetChampionRankGift(UI* widget, void* data);
