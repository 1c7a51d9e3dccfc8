#pragma once
// The guild aces of the prison boss "gaoshouzhuzhen1.ui": the aces the server offers, one row
// "gaoshouzhuzhen2.ui" each, one of whom the player may call to help (one call, "%d/1").

#include <cstdint>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/toplist.h"

class UI;

class CShenMiTianLaoGaoShouZhuZhen : public panelroot::Life<CShenMiTianLaoGaoShouZhuZhen> {
public:
    static constexpr const char* kLayout = "gaoshouzhuzhen1.ui";
    static constexpr const char* kRowLayout = "gaoshouzhuzhen2.ui";
    static constexpr int kRowHeight = 60;

    void init();
    void unInit();
    void SendToOpenGaoShouZhuZhen();
    void SetGuidData(pk::GS2U_GuildACEList* msg);
    void ShowUI(bool show);
    void LoadList();
    void ClearData();
    void SelectGaoShou(int row, long long id);
    void InviteZhuZhen();
    void UpdateInviteTimes();

    long long getSelected() const { return m_selected; }
    const std::vector<pk::GuildACE>& aces() const { return m_aces; }
    UI* getRoot();
    UI* getList();
    UI* getFrame() const { return m_frame; }

private:
    friend struct panelroot::LifeAccess;
    CShenMiTianLaoGaoShouZhuZhen() = default;
    std::vector<pk::GuildACE> m_aces;
    long long m_selected = 0;
    UI* m_root = nullptr;
    UI* m_count = nullptr;
    UI* m_frame = nullptr;
    UI* m_list = nullptr;
};

void gCloseGaoShouZhuZhenUI(UI* button, void* data);
void gInviteGaoShou(UI* button, void* data);
void gSelectGaoShou(UI* button, void* data);
