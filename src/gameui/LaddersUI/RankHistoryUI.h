#pragma once
// The ladder fight history: the server's record of the player's ladder events as numbered
// lines of text.
#include <string>

#include "protocol/toplist.h"

class UI;
class UIScrollView;

class RankHistoryUI {
public:
    static RankHistoryUI* Instance();
    // The panel once built, else null; never builds it.
    static RankHistoryUI* existing();
    // The object, built or not: the store of the accessor and of existing().
    static RankHistoryUI& object();
    void Init();
    void ShowRankHistoryUI(bool show, const pk::GS2U_LaddersHistoryResult* msg);
    void UpdateUI(const pk::GS2U_LaddersHistoryResult* msg);
    void UnInit();
    // One record's line, n counting from 1.
    static std::string lineOf(const pk::LaddersHistory& record, int n);
    UI* root() const { return m_root; }
    UIScrollView* list() const { return m_list; }
    const std::string& text() const { return m_text; }

private:
    RankHistoryUI() = default;
    bool m_init = false;
    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    std::string m_text;
};
