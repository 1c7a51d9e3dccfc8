#pragma once

#include "UI/UI/PanelLife.h"
// The panel of the guild land's two activity NPCs ("Guild_NPC.ui"): three choices in a list.
// NPC 130 lights a guild bonfire of grade 0 (paid in money) or 1 and 2 (paid in gold); NPC 129
// uses one of the guild prize items 10175 to 10177 from the bag and sits down, or, without the
// item, offers to walk to the place of map object 283. Main thread only.

class UI;
class ClientItem;
enum enMSG : int;

// The bonfire prices of grades 0 to 2 (column "gold" of flower rows 10000 to 10002).
extern int guildzone_pay[3];

class GuildZoneActivityUI : public panelroot::Life<GuildZoneActivityUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "Guild_NPC.ui";
    static constexpr int kBonfireBase = 10000;
    static constexpr int kPrizeItemBase = 10172;  // + choice 3..5
    static constexpr int kPrizePile = 283;

    // Builds the panel once and refreshes the prices (the main screen's load).
    void load();
    void unload();
    // Mode 1 the bonfires (NPC 130), any other the prize items (NPC 129).
    void open(int mode);
    void close();
    UI* getRoot() const { return m_root; }

    static void onGuildTaskButtonDown(UI* widget, void* choice);
    static void onGuildTaskCloseButtonDown(UI* widget, void* data);
    static void AgreeUseRefReq(enMSG answer, void* data1, void* grade);
    static void AgreeGuideReq(enMSG answer, void* data1, void* data2);
    static void UseGuildPrizeItem(ClientItem* item);
    // The server's answer to a bonfire.
    static void onBurnResult(int result);

private:
    UI* m_root = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&GuildZoneActivityUI::unload, panelroot::When::Always>;
};
