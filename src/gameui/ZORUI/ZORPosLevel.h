#pragma once
// The companion position levels: the page of the companion window with the six card positions
// (2 to 7), the information panel of the chosen position with its level-up, and the levels the
// server last sent. Main thread only.
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

// The position levels as the server last sent them.
class CZORPosLevelGS2UData {
public:
    static CZORPosLevelGS2UData* instance();
    void setLevels(const std::vector<pk::petLocationInfo>& levels) { m_levels = levels; }
    // The level of the position, 0 when the server sent none.
    int GetLevel(int position) const;
    // Whether the server sent a level for the position.
    bool hasLevel(int position) const;

private:
    std::vector<pk::petLocationInfo> m_levels;
};

// One position card of the page's row.
class CZORPosLevelPosList {
public:
    explicit CZORPosLevelPosList(int position) : m_position(position) {}
    void Init(UI* page);
    void UpdateInfo(UI* page);
    UI* getFrame() const { return m_frame; }
    static void CZORPosLevelPosListBtn(UI* button, void*);

private:
    int m_position;
    UI* m_frame = nullptr;
};

// The information panel of the chosen position.
class CZORPosLevelPosInfo : public panelroot::Life<CZORPosLevelPosInfo> {
    friend struct panelroot::LifeAccess;

public:
    void Init(UI* page);
    void UpdateInfo();
    void ClearText();
    void OpenSomeUI(bool show);
    void setSelectPos(int position) { m_position = position; }
    int getSelectPos() const { return m_position; }
    int getMaterialItem() const { return m_materialItem; }
    static void SendToLevelUp(UI*, void*);

private:
    CZORPosLevelPosInfo() = default;
    int m_position = 0;
    int m_materialItem = 0;
};

class CZORPosLevel : public panelroot::Life<CZORPosLevel> {
    friend struct panelroot::LifeAccess;

public:
    void Init();
    void UnInit();
    void ShowUI(bool show);
    void UpdateInfo();
    // Built, or its layout found missing (not tried again until the release).
    bool isLoaded() const { return m_initialised; }
    UI* getPage() const { return m_page; }

private:
    CZORPosLevel() = default;
    static constexpr auto kBuildStep = &CZORPosLevel::Init;
    static constexpr auto kReleaseStep = &CZORPosLevel::UnInit;

    CZORPosLevelPosList* m_lists[8] = {};
    UI* m_page = nullptr;
};
