#pragma once
// What the quest manager asks of the NPC dialogue, the windows its NPCs open and automatic
// play, which sit above it or arrive later. An empty entry does nothing (or answers false / 0).
// What it only tells the panels goes through taskEvents() (TaskEvents.h).

#include <functional>
#include <string>

struct TaskHooks {
    // The 64-bit actor id of the NPC whose dialogue is open (0: none).
    std::function<long long()> dialogNpcActorId;  // owner: src/gameui/NPCMissionUI
    // The dialogue walks the hero on to the quest's next step.
    std::function<void(int taskId)> dealTaskAutoRun;  // owner: src/gameui/NPCMissionUI
    // The dialogue follows a quest whose current aim changed.
    std::function<void(int taskId)> dealAcceptTaskAim;  // owner: src/gameui/NPCMissionUI
    // The dialogue takes a quest change into its open window.
    std::function<void(int taskId)> processTaskDialogAck;  // owner: src/gameui/NPCMissionUI
    // The dialogue's window is shown; hides it; opens it for an NPC data id.
    std::function<bool()> dialogVisible;  // owner: src/gameui/NPCMissionUI
    std::function<void()> hideDialog;     // owner: src/gameui/NPCMissionUI
    // The stamina purchase prompt (a quest refused for lack of stamina).
    std::function<void()> buyPhyPower;              // owner: src/gameui/PlayerEquipAtrUI
    std::function<void(int npcDataId)> loadDialog;  // owner: src/gameui/NPCMissionUI
    // Quest entries of the dialogue answer taps again.
    std::function<void()> unlockDialog;  // owner: src/gameui/NPCMissionUI
    // Starts a scripted scene (stopping automatic play first).
    std::function<void(int sceneId)> goAction;  // owner: src/gameui/NPCMissionUI
    // A companion quest's aim is done: the companion window opens on its interaction page.
    std::function<void()> openCompanionInteraction;  // owner: src/gameui/ZORUI
    // A guild quest's aim is done: the guild window opens.
    std::function<void()> openGuildWindow;  // owner: src/gameui/Guild/GuildUI
    // The guild land's activity panel for its NPCs: mode 1 the bonfires, 0 the prize items.
    std::function<void(int mode)> openGuildZone;  // owner: src/gameui/Guild/GuildZone
    // The wedding NPC (59) opens the marriage window, the guild boss talk (255) the boss event
    // window.
    std::function<void()> openMarriageWindow;   // owner: src/gameui/Marriage/WedingSystem
    std::function<void()> openGuildBossWindow;  // owner: src/gameui/Guild/GuildBossUI
    std::function<void()> openExchangeShop;     // owner: src/gameui/ZORConvertShopUI
    // The maze NPCs (140 to 143, 293) open the maze's own dialog.
    std::function<void()> openMazeNpc;  // owner: src/gameui/ExpActivity
    // The planting NPC (230) opens the seed panel.
    std::function<void()> openSeedPanel;  // owner: src/gameui/WaterPlantUI
};

namespace taskhooks {
void setHooks(const TaskHooks& hooks);
const TaskHooks& hooks();
}  // namespace taskhooks
