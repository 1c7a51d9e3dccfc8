#pragma once
// The player lookup: the lookup item opens "chazhao.ui", the player types a name, and the
// server's answer goes into the chat as a line with a position link.

#include <string>

#include "UI/UI/PanelLife.h"

class UI;
class UIEditNew;
namespace pk {
struct GS2U_lookupPlayerResult;
}

// Built again by instance() once the UI manager no longer holds its layout.
class CFindServerPerson : public panelroot::Life<CFindServerPerson, panelroot::Rebuild::WhenRootGone> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CFindServerPerson() = default;

    void Init();
    void UnInit();
    void ShowUI(bool show);
    bool isShow() const;
    // "YES": sends the typed name unless it is empty or the hero's own.
    void SendToPlayer();
    void onResult(const pk::GS2U_lookupPlayerResult& msg);
    UI* getRoot() const { return m_root; }

    static void FindServerPersonBtn(UI* button, void* data);

private:
    CFindServerPerson() = default;
    static constexpr auto kBuildStep = &CFindServerPerson::Init;
    static constexpr auto kReleaseStep = &CFindServerPerson::UnInit;
    bool rootGone();

    UI* m_root = nullptr;
    UIEditNew* m_nameBox = nullptr;
};
