#pragma once
// The ladder's daily rank gift: the rewards of every rank band of the table
// "tiantipaihangGift" and the claim button.
#include <map>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;

class CChampionRankGift : public panelroot::Life<CChampionRankGift> {
    friend struct panelroot::LifeAccess;

public:
    struct RankGiftInfo {
        int itemId = 0, count = 0, bind = 0, flash = 0;
    };
    struct RankGiftType {
        int type = 0, rank = 0, experience = 0, money = 0, honor = 0;
        std::vector<RankGiftInfo> items;
    };

    static CChampionRankGift* Instance() { return instance(); }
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
    // The build: the table's bands, then the window (marked built even when its layout is
    // missing, so it is not read again before the release).
    void build();
    static constexpr auto kBuildStep = &CChampionRankGift::build;
    static constexpr auto kReleaseStep = &CChampionRankGift::UnInit;
    UI* m_root = nullptr;
    UI* m_claim = nullptr;
    UIScrollView* m_list = nullptr;
    UI* m_content = nullptr;
    UI* m_close = nullptr;
    std::map<int, RankGiftType> m_bands;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CChampionRankGift::UnInit, panelroot::When::Always>;
};

void gCloseChampionRankGift(UI* widget, void* data);
void gGetChampionRankGift(UI* widget, void* data);
