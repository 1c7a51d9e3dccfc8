#pragma once
// The new-version notice: the resource versions of the update stages (table "updategift"),
// their sizes and contents, the download, and the reward of each reached stage.

#include <functional>
#include <map>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;

struct UpdateGiftData {
    int id = 0;
    std::string build;  // the resource version of the stage, compared with the local one
    std::string content;
    int size = 0;  // kilobytes
    int gift1 = 0, amount1 = 0;
    int gift2 = 0, amount2 = 0;
    int level = 0;  // hero level from which the player is told of the stage
    int flag = 0;   // stage number 1 to 3
};

// The stage rows by row number (1 to the row count), not by id.
class CUpdateGiftCfg {
public:
    static CUpdateGiftCfg* instance();
    bool init(const char* group);
    const UpdateGiftData* getUpdateGiftData(int row) const;

private:
    std::map<int, UpdateGiftData> m_rows;
};

class UpdateMessage : public panelroot::Life<UpdateMessage> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~UpdateMessage() = default;

    // Builds the notice (closed); each entry into the world.
    void load();
    // Leaving the world: the hero's level-ups no longer reach the notice.
    void release();
    void show(bool show);
    void updateUI() {}
    // Whether the player should be told about the next update stage.
    bool isWarnUpdate();
    // A level-up: when the next stage applies and the server has not switched the notice off,
    // the reminder icon is added (once) and the shortcut strip's update entry glows.
    void remindOnLevelUp();
    void rewardResult(pk::GS2U_ResponseUpdateAward* msg);
    void updateReward(pk::GS2U_ResponseUpdateAwardInfo* msg);
    bool AddIconToUI(UI* cell, int itemId, int amount);
    void RequestUpdate() { m_requestUpdate = true; }
    bool IsRequestUpdate() const { return m_requestUpdate; }
    void UpdateRewardUse() { m_requestUpdate = false; }
    // A loading screen ended on a map whose tiles are missing: the notice opens, unless the
    // server turned it off (world variant flag 1, 6).
    void offerForIncompleteMap();

    // The stage of the running build: the flag of the first of rows 1 to 3 whose build is the
    // local resource version, else `fallback`.
    static int currentStage(int fallback);
    static std::string localVersion();
    // Where the local resource version is read (the version file by default).
    static void setVersionReader(std::function<std::string()> reader);
    // "%dM" from 1024 kilobytes, else "%dK".
    static std::string sizeText(int kilobytes);

    void claim();
    void goToDownload();
    void noThanks();

private:
    UpdateMessage() = default;
    static constexpr auto kBuildStep = &UpdateMessage::load;
    static constexpr auto kReleaseStep = &UpdateMessage::release;
    bool m_requestUpdate = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&UpdateMessage::load, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&UpdateMessage::release, panelroot::When::Always>;
    using IncompleteMapStep = panelroot::Step<&UpdateMessage::offerForIncompleteMap, panelroot::When::Always>;
};

namespace pk {
void OnGS2U_ResponseUpdateAward(GS2U_ResponseUpdateAward* msg);
void OnGS2U_ResponseUpdateAwardInfo(GS2U_ResponseUpdateAwardInfo* msg);
}  // namespace pk
