// The new-version notice, its stage table and the update reward's replies.
#include "gameui/UpdateMessage/UpdateMessage.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/AppUpdater/AppUpdater.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Session/SceneCommands.h"
#include "common/Session/Session.h"
#include "common/TableColumns.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Map/Map.h"
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/player.h"

namespace {

using panelroot::child;
using panelroot::intData;

// Declared ahead because load and noThanks take the addresses of these handlers before their
// bodies appear.
void OnBtnGoToDownload(UI* ui, void* data);
void OnBtnNoThks(UI* ui, void* data);
void onGetReward(UI* ui, void* data);
void OnBtnClickItem(UI* ui, void* data);
void MsgCloseUpdate(enMSG answer, void* a, void* b);

constexpr const char* kLayout = "Messageupdata.ui";
constexpr const char* kPack = "Origin/Loli.png";

// Built on first use, so a reader can be set even during static initialisation. The reference lets
// setVersionReader assign to the same object that localVersion reads.
std::function<std::string()>& versionReader() {
    static std::function<std::string()> reader;
    return reader;
}

// The root is looked up by layout name on each call and not cached, so there is no pointer to go
// stale when the UI layer is taken down.
UI* root() {
    return UIManager::Instance()->findUI(kLayout);
}

}  // namespace

CUpdateGiftCfg* CUpdateGiftCfg::instance() {
    static CUpdateGiftCfg cfg;
    static bool loaded = false;
    // The mark is set before the table is read, so a failed read is not tried again and later
    // lookups return null.
    if (!loaded) {
        loaded = true;
        cfg.init("updategift");
    }
    return &cfg;
}

bool CUpdateGiftCfg::init(const char* group) {
    if (!group) return false;
    using D = UpdateGiftData;
    return withTable(group, "updategift", [&](const TTable& t) {
        m_rows.clear();
        // Keys come from a running count: the second row is found under 2 whatever its id says.
        int row = 0;
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"size", &D::size},
                        {"gift1", &D::gift1},
                        {"amount1", &D::amount1},
                        {"gift2", &D::gift2},
                        {"amount2", &D::amount2},
                        {"level", &D::level},
                        {"flag", &D::flag}},
                       {{"build", &D::build}, {"content", &D::content}}},
                      [&](D& r) { m_rows[++row] = std::move(r); });
    });
}

// The pointer leads into the map and holds until init fills the rows again. A row number without
// an entry gives null, so callers have to test it.
const UpdateGiftData* CUpdateGiftCfg::getUpdateGiftData(int row) const {
    auto it = m_rows.find(row);
    return it == m_rows.end() ? nullptr : &it->second;
}

// An empty function brings back the default, since localVersion falls through to the version file
// when no reader is set.
void UpdateMessage::setVersionReader(std::function<std::string()> reader) {
    versionReader() = std::move(reader);
}

std::string UpdateMessage::localVersion() {
    if (versionReader()) return versionReader()();
    return UpdateTool::AppUpdater::loadLocalResVersionInfo().local_base_res_version;
}

// The result is the row's flag, not its position. The fallback decides how an unknown build
// counts: isWarnUpdate and claim pass 1 to treat it as the first stage, while updateReward passes
// 0 so that no reward is marked as claimable.
int UpdateMessage::currentStage(int fallback) {
    const std::string local = localVersion();
    CUpdateGiftCfg* cfg = CUpdateGiftCfg::instance();
    for (int n = 1; n <= 3; ++n) {
        const UpdateGiftData* row = cfg->getUpdateGiftData(n);
        if (row && row->build == local) return row->flag;
    }
    return fallback;
}

// The division drops the remainder: 1023 gives "1023K", 1024 gives "1M" and 2047 still gives "1M".
std::string UpdateMessage::sizeText(int kilobytes) {
    return kilobytes > 1023 ? SafeFormat("%dM", kilobytes / 1024) : SafeFormat("%dK", kilobytes);
}

namespace {

// What the hero tells this panel (subscribed from its load to its release).
void onUpdateNoticeLevel() {
    UpdateMessage::object().remindOnLevelUp();
}

// Holds the level-up subscription at file scope; clearing it is what ends the reminders.
ModelSubscriptions g_listening;

}  // namespace

void UpdateMessage::load() {
    // The world entry's line after the notice, whichever way the load ends.
    struct LoggedOnReturn {
        ~LoggedOnReturn() { Log::PrintAndroidErrorLog("CGameMainUI::instance()->Load()"); }
    } logged;
    // Each entry into the world loads again: the holder keeps one subscription.
    g_listening.clear();
    // Subscribed before the layout is loaded, so the level-up reminder, which needs no widget of
    // the notice, also works when the layout fails to load.
    g_listening.add(heroEvents().levelChanged, [](int) { onUpdateNoticeLevel(); });
    ImageCenter::instance()->LoadResource(kPack);
    UIManager* manager = UIManager::Instance();
    UI* ui = manager->findUI(kLayout);
    // Only a newly loaded root is wired and filled. One that is still there from an earlier entry
    // keeps its handlers, texts and icons.
    if (!ui) {
        ui = manager->loadUIOrNull(kLayout, true, 0);
        if (!ui) return;
        ui->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(ui, 2, false);
        ui->setMonopolizeTouch(true);
        if (UI* b = child(ui, "button_32")) b->setEvent(TEventType_TouchEnded, &OnBtnGoToDownload, nullptr);
        if (UI* b = child(ui, "CloseButton1")) b->setEvent(TEventType_TouchEnded, &OnBtnNoThks, nullptr);
        panelroot::setText(ui, "null3", localVersion());
        if (UI* b = child(ui, "button_31")) b->setEvent(TEventType_TouchEnded, &onGetReward, nullptr);
        CUpdateGiftCfg* cfg = CUpdateGiftCfg::instance();
        for (int n = 1; n <= 3; ++n) {
            const UpdateGiftData* row = cfg->getUpdateGiftData(n);
            if (!row) continue;
            // The row number builds the widget names: stage 2 fills BB2, DX2 and NR2 and puts its
            // gifts into skillgrid21 and skillgrid22.
            panelroot::setText(ui, SafeFormat("BB%d", n), row->build);
            panelroot::setText(ui, SafeFormat("DX%d", n), sizeText(row->size));
            panelroot::setText(ui, SafeFormat("NR%d", n), row->content);
            AddIconToUI(child(ui, SafeFormat("skillgrid%d1", n)), row->gift1, row->amount1);
            AddIconToUI(child(ui, SafeFormat("skillgrid%d2", n)), row->gift2, row->amount2);
        }
    }
    m_initialised = true;
    // Closing through show also releases the image pack that was loaded at the top of this method.
    show(false);
}

void UpdateMessage::release() {
    // The notice's root goes with the UI layer; the level-up reminder stops with the world.
    g_listening.clear();
    m_initialised = false;
}

void UpdateMessage::offerForIncompleteMap() {
    // Without an actor manager or a map there is nothing to judge, and the notice stays as it is.
    ActorManager* actors = ActorManager::current();
    const Map* map = actors ? actors->getMap() : nullptr;
    if (map && map->isMapPackgeNeedUpdate() && !Variant::instance()->getWorldVariantFlag(1, 6)) show(true);
}

// The image pack is loaded before the window opens. Loading and unloading happen even without a
// root; everything after that needs one.
void UpdateMessage::show(bool on) {
    if (on)
        ImageCenter::instance()->LoadResource(kPack);
    else
        ImageCenter::instance()->UnLoadResource(kPack);
    UI* ui = root();
    if (!ui) return;
    if (!on) {
        CMainUIOpenCloseHandle::instance()->CloseUI(ui);
        return;
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(ui);
    const std::string local = localVersion();
    // Row 3 stands for the newest stage. The download button shows only while the local version
    // differs from it, and each opening asks for the reward state again; updateReward handles the
    // answer. Without row 3 neither happens.
    if (const UpdateGiftData* newest = CUpdateGiftCfg::instance()->getUpdateGiftData(3)) {
        panelroot::setShown(ui, "button_32", local != newest->build);
        pk::U2GS_RequestUpdateAwardInfo ask;
        ask.Send();
    }
}

// The stage after the current one must exist and its level be reached: at stage 1 with level 30 in
// row 2, a hero of level 30 is told and one of level 29 is not. Stage 3 has no successor.
bool UpdateMessage::isWarnUpdate() {
    CHero* hero = currentHero();
    if (!hero) return false;
    const int stage = currentStage(1);
    if (stage == 3) return false;
    const UpdateGiftData* next = CUpdateGiftCfg::instance()->getUpdateGiftData(stage + 1);
    return next && hero->getLevel() >= next->level;
}

void UpdateMessage::remindOnLevelUp() {
    if (Variant::instance()->getWorldVariantFlag(1, 6) || !isWarnUpdate()) return;
    CIconRemindPage* icons = CIconRemindPage::instance();
    // An icon that is already there ends the call, so further level-ups neither add a second one
    // nor start the animation again.
    if (icons->isHaveIcon(Icon_UpdateMessage)) return;
    icons->addIcon(Icon_UpdateMessage, nullptr);
    CGiftShortUI::instance()->SetShortShowAnimation(0, 2, true);
}

// Marks each stage as claimed, claimable or neither. With stage 3 and one claimed reward,
// title_lingqu1 shows as claimed and title_kelingqu2 and title_kelingqu3 as claimable.
void UpdateMessage::updateReward(pk::GS2U_ResponseUpdateAwardInfo* msg) {
    UI* ui = root();
    if (!msg || !ui) return;
    const int stage = currentStage(0);
    const int claimed = msg->claimedCount;
    for (int j = 1; j <= 3; ++j) {
        UI* got = child(ui, SafeFormat("title_lingqu%d", j));
        panelroot::setShown(got, claimed >= j);
        // A shown claimed mark draws over the texts of its stage row.
        if (got && claimed >= j) got->setLevel(1);
        // All claimable marks are hidden first, so a later reply with a higher count leaves none
        // of the old ones behind.
        panelroot::setShown(ui, SafeFormat("title_kelingqu%d", j), false);
    }
    // A negative count is taken as 0, and the bound of 3 keeps the names within the three stage
    // rows. When the count has reached the stage, the loop does not run.
    for (int k = claimed < 0 ? 0 : claimed; k < stage && k < 3; ++k)
        panelroot::setShown(ui, SafeFormat("title_kelingqu%d", k + 1), true);
}

void UpdateMessage::rewardResult(pk::GS2U_ResponseUpdateAward* msg) {
    if (!msg) return;
    int text = 0;
    switch (msg->result) {
        case 1:
            text = 2082;
            break;
        case -1:
            text = 2083;
            break;
        case -2:
            text = 2084;
            break;
        case -3:
            text = 2085;
            break;
        case -4:
            text = 2086;
            break;
        // An unlisted result keeps text at 0: it is logged below but shows no message.
        default:
            break;
    }
    Log::GetInstance()->info_out("update reward: result %d", msg->result);
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Returns false for a null cell, an unknown item or an icon that cannot be created. load ignores
// the result, so such a cell simply stays empty.
bool UpdateMessage::AddIconToUI(UI* cell, int itemId, int amount) {
    const ItemData* item = cell ? ItemCfg::instance()->findItemDataByID(itemId) : nullptr;
    if (!item) return false;
    // An existing icon is reused, so filling a cell twice changes its picture and amount without
    // stacking a second icon.
    UI* icon = cell->findUI("ItemIcon");
    if (!icon) {
        UIData record;
        record.name = "ItemIcon";
        record.image = "Null.png";
        record.width = 56;
        record.height = 56;
        record.x = 5;
        record.y = 5;
        if (!(icon = record.createUI())) return false;
        icon->setPosition(5, 5);
        cell->addChild(icon);
    }
    icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
    icon->setText(SafeFormat("<C=255,255,0>%d</C> ", amount), 18, 68);
    // The icon lets touches pass so that the cell's own handler gets them; the item id travels in
    // that handler's data pointer.
    icon->setIgnoreTouch(true);
    cell->setEvent(TEventType_TouchEnded, &OnBtnClickItem, intData(itemId));
    if (UI* quality = cell->findUI("qualityIcon")) SetQualityAnim(quality, nullptr, item, 1, 1.f, 1.f);
    return true;
}

// Sends the current stage as giftCount. The marks do not change here; they follow from a later
// updateReward.
void UpdateMessage::claim() {
    pk::U2GS_RequestUpdateAward ask;
    ask.giftCount = static_cast<int8_t>(currentStage(1));
    ask.Send();
}

// Does nothing when row 3 is missing or the newest version is already installed. The request flag
// is set before the scene is asked to start, and it stays set until UpdateRewardUse clears it.
void UpdateMessage::goToDownload() {
    const UpdateGiftData* newest = CUpdateGiftCfg::instance()->getUpdateGiftData(3);
    if (!newest || localVersion() == newest->build) return;
    show(false);
    RequestUpdate();
    // Leaves the world for the resource update to the next base version.
    if (SceneCommands* scene = Session::get().scene()) scene->startNextBaseUpdate();
}

void UpdateMessage::noThanks() {
    const UpdateGiftData* newest = CUpdateGiftCfg::instance()->getUpdateGiftData(3);
    if (!newest) return;
    // While a newer version exists, closing needs a confirmation and the notice stays open behind
    // the message box; otherwise it closes at once.
    if (localVersion() != newest->build) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2109), MessageBoxUI::kYesNo,
                                   &MsgCloseUpdate, nullptr, nullptr, 34);
        return;
    }
    show(false);
}

namespace {
void OnBtnGoToDownload(UI*, void*) {
    UpdateMessage::object().goToDownload();
}

void OnBtnNoThks(UI*, void*) {
    UpdateMessage::object().noThanks();
}

void onGetReward(UI*, void*) {
    UpdateMessage::object().claim();
}

// Turns the data pointer back into the item id that AddIconToUI stored. The tooltip gets the
// cell's real position and size: a 64 by 64 cell at (100, 200) gives the rectangle (100, 200, 64,
// 64).
void OnBtnClickItem(UI* cell, void* data) {
    if (!cell) return;
    const eng::Point at = cell->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        static_cast<int>(reinterpret_cast<intptr_t>(data)),
        eng::Rect(at.x, at.y, static_cast<float>(cell->getWidth()), static_cast<float>(cell->getHeight())),
        0);
}

// Any answer other than yes leaves the notice open.
void MsgCloseUpdate(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) UpdateMessage::object().show(false);
}
}  // namespace

// Null messages are caught in rewardResult, and for the handler below in updateReward.
void pk::OnGS2U_ResponseUpdateAward(pk::GS2U_ResponseUpdateAward* msg) {
    UpdateMessage::object().rewardResult(msg);
}

void pk::OnGS2U_ResponseUpdateAwardInfo(pk::GS2U_ResponseUpdateAwardInfo* msg) {
    UpdateMessage::object().updateReward(msg);
}
