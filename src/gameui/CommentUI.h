#pragma once

#include <string>

#include "UI/UI/PanelLife.h"
// The rating panel ("pingjia.ui"): up to four entries of the rating table, each with an icon,
// a description, one reward cell and a link button. A link tells the server which entry was
// used, then opens the entry's page in the system browser; the entry shows as done once the
// server has set the entry's player-variable bit.

class UI;

class CCommentUI : public panelroot::Life<CCommentUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kEntries = 4;

    void init();
    // The in-game state's teardown: the next Instace() builds the panel again.
    static void unInit();

    // Sets the root's visibility; showing also refreshes the done state.
    void show(bool visible);
    void setItem(int n, int itemId, int count);
    void setIsClick(int index, bool clicked);
    // Award buttons start hidden; nothing shows them yet.
    void setCanAward(int n, bool visible);
    // Done title shown and link hidden for every entry whose variable bit is set. Also called
    // when player variable 3 or 52 changes.
    void updateAward();
    // The done state follows player variables 3 and 52 for the whole run, built or not.
    static void listenToModels();

    virtual bool getIsShowInfo() const { return m_isShowInfo; }
    virtual void setIsShowInfo(bool on) { m_isShowInfo = on; }
    virtual ~CCommentUI() = default;

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    bool isClicked(int index) const { return index >= 0 && index < kEntries && m_clicked[index]; }

    // The share type the server expects for an entry: 1 -> 4, 2 -> 5, 3 -> 6, 4 -> 11, else 0.
    static int shareType(int id);
    // Opens the page in the browser the given time after telling the server (2 seconds, slept
    // on the calling thread); tests put their own in.
    using LinkOpener = void (*)(int milliseconds, const std::string& url);
    static void setLinkOpener(LinkOpener opener);

    static void onClose(UI* ui, void* data);
    static void onComment(UI* ui, void* data);
    static void onAward(UI* ui, void* data);
    static void onShowTips(UI* ui, void* data);

private:
    CCommentUI() = default;

    bool m_isShowInfo = false;
    UI* m_root = nullptr;
    bool m_clicked[kEntries] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CCommentUI::unInit>;
};
