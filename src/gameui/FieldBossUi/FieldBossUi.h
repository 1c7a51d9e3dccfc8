#pragma once
// The field boss page "bossui.ui" of the challenge hub: a row of boss heads (picture, name,
// level coloured by whether the hero reaches it), the selected boss's texts, spawn times with
// the next one highlighted, four reward cells, the killers the server reports, and a go-ahead
// button that walks the hero to the boss.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
namespace pk {
struct BossKillerSingleLine;
struct BossKillResult;
}  // namespace pk

// Loaded again once the UI manager no longer holds its root.
class FieldBossUi : public panelroot::Life<FieldBossUi, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kLayout = "bossui.ui";
    static constexpr const char* kHeadLayout = "bossui1.ui";

    virtual int getSelectHead() const { return m_selectHead; }
    virtual void setSelectHead(int head) { m_selectHead = head; }
    virtual ~FieldBossUi() = default;

    void load();
    void unLoad();
    // Showing selects the recommended head and redraws.
    void setVisible(bool visible);
    bool isVisible() const;

    void createHeadCell();
    void updateHeadInfo();
    // Sets the head pictures; the last shown boss in table order whose level the hero reaches
    // (0 when none).
    int getMaxSelect();
    // The details of a head; false when the page or the head's row is missing.
    bool towordSelectchangeText(int head);
    void sendSeverMassage();
    void setGoaheadBtnVisible(bool visible);
    void addSelectedIcon();
    void addRecommendIcon();
    void removeAllCell();
    void addCellToScroll() {}
    void drawSingleHead(int) {}
    void update(float) {}

    // The first time of the day at or after `now`, else the first of the list (tomorrow's);
    // the outputs keep their values for null outputs or an empty list.
    static void getNextFlushTime(int* hour, int* minute, const std::vector<int>& times, int now);
    void getNextFlushTime(int* hour, int* minute, std::vector<int>& times);
    static int getHour(int seconds) { return seconds / 3600 % 24; }
    static int getMinute(int seconds) { return seconds % 3600 / 60; }

    // The spawn-time text of a boss at `now` seconds of the server's day.
    static std::string refreshText(const std::vector<int>& times, int now);
    // Sorts the entries by order number (stable towards the last of equal numbers) and writes
    // the killer lines, stopping at the first number 0.
    static std::string killerText(std::vector<pk::BossKillerSingleLine>& entries);
    // Writes the killer list into the page.
    void showKillers(pk::BossKillResult* msg);

    UI* getRoot();
    UI* getHeadPanel();
    int getRecommendHead() const { return m_recommendHead; }

private:
    FieldBossUi() = default;
    static constexpr auto kBuildStep = &FieldBossUi::load;
    static constexpr auto kReleaseStep = &FieldBossUi::unLoad;

    int m_selectHead = 0;
    UI* m_headList = nullptr;
    UI* m_goahead = nullptr;
    UI* m_selectFlag = nullptr;
    UI* m_headPanel = nullptr;
    int m_recommendHead = 0;
    UI* m_root = nullptr;
};

// A head's click: the head number follows the widget name's first four characters.
void onSelectHeadKey(UI* head, void* data);
// The go-ahead button: walks the hero to the selected boss.
void onClickGoahead(UI* button, void* data);
