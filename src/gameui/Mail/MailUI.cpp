#include "gameui/Mail/MailUI.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/GameMainUI.h"
#include "gameui/Mail/Mail.h"
#include "gameui/Mail/MailLovePicture.h"
#include "gameui/Mail/MailReceiveUI.h"
#include "gameui/Mail/MailWriteUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

namespace {

const char* const kListFile = "Mail_Main.ui";
const char* const kRowFile = "Mail_Main_Info.ui";
const char* const kLoveFile = "Aixinmail_Main.ui";
const char* const kLoveRowFile = "Aixinmail_Info.ui";

std::string red(const std::string& text) {
    return "<C=255,0,0>" + text + "</C>";
}

UI* listRoot() {
    return UIManager::Instance()->findUI(kListFile);
}

// The row layouts are read once and built from memory for every row.
std::unique_ptr<UIDataGroup> g_mailRow, g_loveRow;

UIDataGroup& rowGroup(std::unique_ptr<UIDataGroup>& g, const char* file) {
    if (!g || g->getCount() == 0) {
        g = std::make_unique<UIDataGroup>();
        g->Load(file);
    }
    return *g;
}

// A m_initialised row is a root holding its records; it takes the size of what it holds.
void fitToContent(UI* row) {
    float w = 0, h = 0;
    for (eng::Node* n : row->getChildren()) {
        UI* c = UI::asUI(n);
        if (!c) continue;
        w = std::max(w, c->getPosition().x + c->getWidth());
        h = std::max(h, c->getPosition().y + c->getHeight());
    }
    row->setSize(static_cast<int>(w), static_cast<int>(h));
}

void textCell(UI* w, const std::string& text) {
    w->setText(text, 0, 33);
    w->setIgnoreTouch(true);
}

long long rowId(UI* button) {
    return button ? static_cast<long long>(button->getParam64()) : 0;
}

void confirmMailDelete(enMSG answer, void*, void*) {
    CMailUI* ui = CMailUI::instance();
    const long long id = ui->getDeleteMailID();
    ui->setDeleteMailID(0);
    if (answer != enMSG_Yes) return;
    pk::RequestDeleteMail req;
    req.mailId = id;
    req.Send();
    const bool wasRead = gMailMgr.isMailRead(id);
    const bool known = gMailMgr.getMailByID(id) != nullptr;
    gMailMgr.deleteMailByID(id);
    ui->UpdateMailList();
    Log::GetInstance()->info_out("mail: mail %lld deleted", id);
    if (known && !wasRead) {
        if (CHero* hero = currentHero()) {
            hero->setUnReadCount(std::max(0, hero->getUnReadCount() - 1));
            if (hero->getUnReadCount() < 1) CGameMainUI::hideUnReadMailIcon();
        }
    }
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void CMailUI::init() {
    UIManager* mgr = UIManager::Instance();
    if (UI* root = listRoot()) {
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
        m_initialised = true;
        return;
    }
    UI* root = mgr->loadUI(kListFile, true, 0);
    if (root) {
        root->setMonopolizeTouch(true);
        root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
        if (UI* b = root->findUI("MailClose")) {
            b->setEvent(TEventType_TouchEnded, &OnBtnMailClose, nullptr);
            b->setUIEffectType(UIMusicEffect_Close);
            b->setTag(0);
        }
        panelroot::bindTouch(root, "MailWrite", &OnBtnMailWrite);
        panelroot::bindTouch(root, "getAllAttachment", &onBtnGetAllAttachment);
        lovePage = mgr->findUI(kLoveFile);
        if (!lovePage && (lovePage = mgr->loadUI(kLoveFile, true, 0))) {
            lovePage->setVisible(false);
            if (UI* b = lovePage->findUI("MailClose")) {
                b->setEvent(TEventType_TouchEnded, &OnBtnMailClose, nullptr);
                b->setTag(1);
            }
            panelroot::bindTouch(lovePage, "aixinMail", &onBtnOneKeyGetLove);
        }
    }
    m_initialised = true;
}

bool CMailUI::isShow() {
    UI* root = listRoot();
    return root && root->isVisible();
}

void CMailUI::Show(bool show, int page) {
    if (page == 0) {
        if (UI* root = listRoot()) {
            if (show) {
                CMainUIOpenCloseHandle::instance()->OpenUI(root);
                UpdateMailList();
            } else {
                CMainUIOpenCloseHandle::instance()->CloseUI(root);
            }
        }
        if (lovePage) lovePage->setVisible(false);
        return;
    }
    if (!lovePage) return;
    lovePage->setVisible(show);
    if (show) UpdateFriendLoveList();
}

void CMailUI::UpdateMailList() {
    UI* root = listRoot();
    auto* view = panelroot::childAs<UIScrollView>(root, "MailBoxSlip");
    if (!view) return;
    view->removeAllChildrenWithCleanup(true);
    view->SetScrollType(ScrollViewType_Vertical);
    gMailMgr.sortMail();
    const int count = std::min<int>(static_cast<int>(gMailMgr.mails.size()), kMaxRows);
    UIDataGroup& group = rowGroup(g_mailRow, kRowFile);
    int y = view->getHeight() - kFirstRowGap;
    const std::string text119 = CText::GetText(119), text118 = CText::GetText(118);
    const std::string text110 = CText::GetText(110), text109 = CText::GetText(109);
    for (int i = 0; i < count; ++i, y -= kRowStep) {
        const MailMsg& m = gMailMgr.mails[i];
        UI* row = view->loadChild(group);
        if (!row) continue;
        fitToContent(row);
        row->setPosition(5, y);
        UI* base = row->findUI("MailInfoBase");
        UI* del = row->findUI("MailDelete");
        UI* kind = row->findUI("PlayerName");
        UI* date = row->findUI("MailDate");
        UI* time = row->findUI("MailTime");
        UI* sender = row->findUI("MailDay");
        UI* content = row->findUI("MailType");
        UI* remain = row->findUI("MailRemainingTime");
        UI* read = row->findUI("ReadIcon");
        if (!base || !del || !kind || !date || !time || !sender || !content || !remain || !read) continue;
        base->setParam64(m.mailId);
        del->setParam64(m.mailId);
        base->setEvent(TEventType_TouchEnded, &_onChooseAMail, nullptr);
        del->setEvent(TEventType_TouchEnded, &_onDeleteAMail, nullptr);
        textCell(kind, m.mailType == 1 ? red(text119) : text118);
        textCell(date, getMailRecDate(m.receiveTime));
        textCell(time, getMailRecTime(m.receiveTime));
        const std::string name = StringUtil::escapeRichText(m.senderName);
        textCell(sender, m.mailType == 1 ? red(name) : name);
        textCell(content, m.itemId1 != 0 || m.itemId2 != 0 ? text110 : text109);
        textCell(remain, getMailRemainTimeDesc(m.expireTime));
        read->setSubImage(1, m.readFlag == 1 ? "UI/LRes/Mail_Read.png" : "UI/LRes/Mail_Unread.png");
        read->setIgnoreTouch(true);
    }
}

std::string CMailUI::getMailRemainTimeDesc(int time) {
    // The server's clock: the device's may be set to anything.
    double now = Session::get().serverTime();
    if (now <= 0) now = static_cast<double>(std::time(nullptr));
    const long long d = static_cast<long long>(time) - static_cast<long long>(now);
    long long n = 0;
    int unit = 0;
    if (d >= 86400) {
        n = d / 86400;
        unit = 114;
    } else if (d >= 3600) {
        n = d / 3600;
        unit = 115;
    } else if (d >= 60) {
        n = d / 60;
        unit = 116;
    } else {
        return std::string();
    }
    char text[256];
    std::snprintf(text, sizeof text, "%s%lld%s", CText::GetText(113).c_str(), n,
                  CText::GetText(unit).c_str());
    return text;
}

std::string CMailUI::getMailRecDate(int time) {
    const std::time_t when = time;
    std::tm local{};
    if (!localtime_r(&when, &local)) return std::string();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::string CMailUI::getMailRecTime(int time) {
    const std::time_t when = time;
    std::tm local{};
    if (!localtime_r(&when, &local)) return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    return text;
}

void CMailUI::setLoveList(pk::GS2U_donateLovesList* list) {
    if (!list) return;
    loveList.clear();
    int key = 0;
    for (const pk::donateLoves& g : list->loveList)
        loveList[key++] = LoveGift{g.iconAddress, g.openId, g.senderName, g.sendTime};
    DownLoadIcon();
}

LoveGift* CMailUI::getLoveInfo(int key) {
    auto it = loveList.find(key);
    return it == loveList.end() ? nullptr : &it->second;
}

void CMailUI::deleteLoveMail(int key) {
    loveList.erase(key);
}

void CMailUI::clearLoveMali() {
    loveList.clear();
}

std::string CMailUI::lovePictureFolder() {
    std::string dir = updateGlobal::getInstance()->dataDirectory();
    // Without the game's folder there is nowhere to keep pictures.
    if (dir.empty()) return dir;
    if (dir.back() != '/') dir += '/';
    return dir + "Release_Res/Icon/PlayerIcon";
}

std::string CMailUI::lovePicturePath(int key) {
    const std::string folder = lovePictureFolder();
    return folder.empty() ? folder : folder + "/Mail" + std::to_string(key);
}

void CMailUI::DownLoadIcon() {
    if (loveList.empty() || lovePictureFolder().empty()) return;
    std::vector<std::pair<std::string, std::string>> jobs;
    jobs.reserve(loveList.size());
    for (const auto& [key, gift] : loveList) jobs.emplace_back(gift.iconAddress + "40", lovePicturePath(key));
    lovepicture::fetchAll(std::move(jobs));
}

void CMailUI::UpdateFriendLoveList() {
    auto* view = panelroot::childAs<UIScrollView>(lovePage, "MailBoxSlip");
    if (!view) return;
    view->removeAllChildrenWithCleanup(true);
    view->SetScrollType(ScrollViewType_Vertical);
    UIDataGroup& group = rowGroup(g_loveRow, kLoveRowFile);
    int y = view->getHeight() - kFirstRowGap;
    int shown = 0;
    for (const auto& [key, gift] : loveList) {
        if (shown++ >= kMaxRows) break;
        UI* row = view->loadChild(group);
        if (!row) continue;
        fitToContent(row);
        row->setPosition(5, y);
        y -= kRowStep;
        UI* base = row->findUI("MailInfoBase");
        UI* take = row->findUI("Mailshouqu");
        UI* date = row->findUI("MailDate");
        UI* time = row->findUI("MailTime");
        UI* donor = row->findUI("MailDay");
        UI* icon = row->findUI("ReadIcon");
        if (!base || !take || !date || !time || !donor || !icon) continue;
        take->setTag(key);
        take->setEvent(TEventType_TouchEnded, &onBtnToGetLove, nullptr);
        textCell(date, getMailRecDate(gift.time));
        textCell(time, getMailRecTime(gift.time));
        textCell(donor, StringUtil::escapeRichText(gift.donorName));
        icon->setIgnoreTouch(true);
        icon->setImageByFullPath("Icon/PlayerIcon/ph7.png", false);
        // Only a picture that arrived whole and decoded is ever put in place.
        const std::string picture = lovePicturePath(key);
        if (!picture.empty() && fileExists(picture)) icon->setImageUseRealPath(picture, false);
    }
}

void CMailUI::Uninitialize() {
    CMailUI* ui = &object();
    ui->m_initialised = false;
    ui->curMail = 0;
    ui->deleteMailID = 0;
    ui->lovePage = nullptr;
    ui->loveList.clear();
    g_mailRow.reset();
    g_loveRow.reset();
}

// ---- callbacks ----

void OnBtnMailClose(UI* button, void*) {
    CMailUI::instance()->Show(false, button ? button->getTag() : 0);
}

void OnBtnMailWrite(UI*, void*) {
    CMailUI::instance()->Show(false, 0);
    CMailWriteUI::object().Load();
}

void onBtnGetAllAttachment(UI*, void*) {
    for (const MailMsg& m : gMailMgr.mails) {
        if (!CMAILMgr::hasAttach(m)) continue;
        pk::RequestAcceptMailItem req;
        req.mailId = m.mailId;
        req.takeAll = 1;
        req.Send();
    }
    CMailUI::instance()->UpdateMailList();
}

void _onChooseAMail(UI* button, void*) {
    const long long id = rowId(button);
    const MailMsg* m = gMailMgr.getMailByID(id);
    if (!m) return;
    CMailReceiveUI::object().forgetAttachItems();
    if (m->itemId1 != 0) {
        pk::RequestMailItemInfo req;
        req.mailId = id;
        req.Send();
    } else {
        CMailReceiveUI::object().Load(id);
    }
}

void _onDeleteAMail(UI* button, void*) {
    const long long id = rowId(button);
    const MailMsg* m = gMailMgr.getMailByID(id);
    if (m && m->gold2 > 0) {
        MessageTips::instance()->showMessageTips(CText::GetText(1385));
        return;
    }
    CMailUI* ui = CMailUI::instance();
    ui->setDeleteMailID(id);
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(gMailMgr.getMailHasAttach(id) ? 217 : 216),
                               MessageBoxUI::kYesNo, &confirmMailDelete, nullptr, nullptr, 34);
}

void OnBtnReadLoveMail(UI*, void*) {
    CMailUI::instance()->Show(true, 1);
}

void onBtnOneKeyGetLove(UI*, void*) {
    pk::U2GS_rcvLoves req;
    req.Send();
}

void onBtnToGetLove(UI* button, void*) {
    if (!button) return;
    CMailUI* ui = CMailUI::instance();
    const int key = button->getTag();
    const LoveGift* gift = ui->getLoveInfo(key);
    if (!gift) return;
    pk::U2GS_rcvLove req;
    req.openId = gift->donorId;
    req.Send();
    ui->setcurMail(key);
}

namespace {

// The mail button asks for the list once; with the list at hand it opens the mail window.
void openMailFromMenu() {
    CHero* hero = currentHero();
    if (hero && !hero->getMailListFlag()) {
        CWaitingUI::instance()->Open();
        pk::RequestMailList req{};
        req.playerId = hero->getActorID();
        req.Send();
    } else if (hero) {
        CMailUI::instance()->Show(true, 0);
    }
}

}  // namespace

void CMailUI::addMenuButtons() {
    worldlife::addMenuButton(11, "CMailUI", &openMailFromMenu);
}
