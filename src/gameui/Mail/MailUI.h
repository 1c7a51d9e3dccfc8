#pragma once
// The mail window: the list page ("Mail_Main.ui", one "Mail_Main_Info.ui" row per mail, at most
// 50) and the love-mail page ("Aixinmail_Main.ui", one "Aixinmail_Info.ui" row per gift, at
// most 50) with a picture downloaded for every donor. Main thread only.

#include <map>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

// One love gift a friend donated.
struct LoveGift {
    std::string iconAddress;  // picture URL prefix
    std::string donorId;
    std::string donorName;
    int time = 0;  // Unix seconds
};

class UI;

class CMailUI : public panelroot::Life<CMailUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kMaxRows = 50;
    static constexpr int kRowStep = 83;
    static constexpr int kFirstRowGap = 88;

    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    virtual ~CMailUI() = default;

    virtual long long getDeleteMailID() { return deleteMailID; }
    virtual void setDeleteMailID(long long id) { deleteMailID = id; }
    virtual int getcurMail() { return curMail; }
    virtual void setcurMail(int key) { curMail = key; }

    void init();
    // Page 0 the list, any other the love page.
    void Show(bool show, int page);
    bool isShow();
    void UpdateMailList();
    void UpdateFriendLoveList();

    // Time-column texts; the remaining time counts against the server clock.
    static std::string getMailRemainTimeDesc(int time);
    static std::string getMailRecDate(int time);
    static std::string getMailRecTime(int time);

    void setLoveList(pk::GS2U_donateLovesList* list);
    LoveGift* getLoveInfo(int key);
    void deleteLoveMail(int key);
    void clearLoveMali();
    const std::map<int, LoveGift>& getLoveList() const { return loveList; }
    void DownLoadIcon();
    // The folder the donor pictures are written to, and the picture of one key.
    static std::string lovePictureFolder();
    static std::string lovePicturePath(int key);
    UI* getLovePage() const { return lovePage; }
    static void Uninitialize();

private:
    CMailUI() = default;

    long long deleteMailID = 0;
    int curMail = 0;
    UI* lovePage = nullptr;
    std::map<int, LoveGift> loveList;
};

void OnBtnMailClose(UI* button, void* data);
void OnBtnMailWrite(UI* button, void* data);
void onBtnGetAllAttachment(UI* button, void* data);
void _onChooseAMail(UI* button, void* data);
void _onDeleteAMail(UI* button, void* data);
void OnBtnReadLoveMail(UI* button, void* data);
void onBtnOneKeyGetLove(UI* button, void* data);
void onBtnToGetLove(UI* button, void* data);
