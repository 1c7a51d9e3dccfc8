#pragma once
// The nearby actor list: what the client knows around the hero on three tabs (other players;
// crops, war flags, gatherable objects and stronger monsters; NPCs), each row coloured by the
// actor's relation to the hero. A touch sends the hero to collect, fight, tend or talk; a
// player row is only highlighted. Two buttons switch all display shields on or off at once.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIDataGroup;
class UIScrollView;

// The HUD's search button: opens or closes the list (not during the hero's wedding walk).
void showNearbyActorList();

struct ActorInfo {
    int64_t id = 0;
    std::string name;   // rich text of "playername"
    std::string level;  // rich text of "level"
    int kind = 0;
    std::string guild;  // rich text of "banghui"
};

class CPlayerItem {
public:
    // Builds the row from "lingdizhengduo_playerList.ui" (read once per run).
    explicit CPlayerItem(UIDataGroup& layout);
    ~CPlayerItem() = default;
    void setData(int row, const ActorInfo* info);
    UI* root() const { return m_pRoot; }
    UI* highlight() const { return m_pSelect; }

private:
    UI* m_pRoot = nullptr;
    UI* m_pSelect = nullptr;  // "ItemSelect01"
};

class CPlayerListUI
    : public panelroot::Life<CPlayerListUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kPages = 3;

    static CPlayerListUI* Instace() { return instance(); }

    void init();
    void unInit();
    bool isInit() const { return m_initialised; }
    // Opens the panel, or closes it when shown; refreshes the current page either way.
    void Show();
    void switchPage(int page);
    void updatePlayer();
    void updateOther();
    void updateNpc();
    int64_t getSelectID(int row) const;
    void setSelectState(int row);
    // The registry reports every change; the list refreshes only when opened or switched.
    void updateList() {}

    int getCurPage() const { return m_page; }
    const std::vector<ActorInfo>& entries(int page) const { return m_entries[page]; }
    const std::vector<CPlayerItem*>& rows(int page) const { return m_rows[page]; }
    UI* getPanel() const { return m_pPanel; }

    static void OnClosePlayerList(UI* widget, void* data);
    static void OnSwitchTab(UI* widget, void* data);
    static void OnSelectActor(UI* widget, void* data);
    static void gKuaiSuPingBi(UI* widget, void* data);

private:
    CPlayerListUI();
    void clearRows(int page);
    void buildRows(int page);

    UI* m_pPanel = nullptr;  // "lingdizhengduo_player.ui"
    UIScrollView* m_lists[kPages] = {};
    UI* m_tabs[kPages] = {};
    UI* m_pShieldOn = nullptr;   // "button33", tag 0
    UI* m_pShieldOff = nullptr;  // "button32", tag 1
    int m_page = 0;
    std::vector<ActorInfo> m_entries[kPages];
    std::vector<CPlayerItem*> m_rows[kPages];
    std::map<int, int64_t> m_rowIds[kPages];
    std::unique_ptr<UIDataGroup> m_rowLayout;
};
