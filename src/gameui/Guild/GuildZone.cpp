// The guild land's activity panel: bonfires and prize items.
#include "gameui/Guild/GuildZone.h"

#include <cstdint>
#include <string>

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
#include "common/ItemCfg.h"
#include "common/SocialCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemCD.h"
#include "gameui/Guild/GuildLand.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "graphics/ActorType.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"

// The panel's three buttons change meaning with each open: open() stores a choice of 0 to 5 as the
// touch data, and onGuildTaskButtonDown branches on it. Choices 0 to 2 ask for confirmation, and
// AgreeUseRefReq then checks bag space and funds before it sends the bonfire request, whose answer
// comes back through onBurnResult. Choices 3 to 5 use a prize item at once or offer a walk through
// AgreeGuideReq. The prices below are filled by load() and shared by the confirmation text and the
// funds check, so load() has to run before the panel is opened.
int guildzone_pay[3] = {0, 0, 0};

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Carries a small integer through the untyped callback argument; fromData undoes it, and the
// pointer is never dereferenced.
void* asData(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

int fromData(void* p) {
    return static_cast<int>(reinterpret_cast<intptr_t>(p));
}

}  // namespace

void GuildZoneActivityUI::load() {
    if (!m_root) {
        UIManager* manager = UIManager::Instance();
        UI* root = manager->loadUIOrNull(kLayout, true, 0);
        if (root) {
            m_root = root;
            if (auto* list = dynamic_cast<UIScrollView*>(root->findUI("tasklist"))) {
                list->resetStartPos();
                list->setVisible(true);
                list->SetScrollType(4);
                for (int i = 0; i < 3; ++i) {
                    UIData data;
                    data.type = 2;
                    data.name = "btn" + std::to_string(i);
                    data.width = 405;
                    data.height = 46;
                    UI* button = data.createUI();
                    if (!button) continue;
                    button->setImage("tittle_line.png", false);
                    list->addChild(button);
                    // Rows are 52 apart for a button height of 46, which leaves a gap of 6. In a
                    // list 200 high the three buttons get y 150, 98 and 46.
                    button->setPosition(0, list->getHeight() - 52 * i - 50);
                    button->setIgnoreTouch(false);
                }
            }
            panelroot::bindTouch(root, "ctr5", &onGuildTaskCloseButtonDown);
            root->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
        }
    }
    // Outside the build check, so a repeated load refreshes the prices without building the panel
    // again. A grade without a table row keeps its former price.
    for (int g = 0; g < 3; ++g)
        if (const FlowersData* row = CFlowersCfg::instance()->getFlowersData(kBonfireBase + g))
            guildzone_pay[g] = row->gold;
}

// Only the pointer is dropped here; with it null, open and close do nothing and the next load
// builds the panel again.
void GuildZoneActivityUI::unload() {
    m_root = nullptr;
}

void GuildZoneActivityUI::open(int mode) {
    if (!m_root) return;
    UI* list = m_root->findUI("tasklist");
    if (!list) return;
    for (int i = 0; i < 3; ++i) {
        UI* button = list->findUI("btn" + std::to_string(i));
        if (!button) continue;
        button->setAlign(34);
        // Mode 1 gives choices 0 to 2 with texts 2233 to 2235; any other mode gives 3 to 5 with
        // texts 2236 to 2238. Text and event are set at each open because both depend on the mode.
        const int choice = mode == 1 ? i : i + 3;
        button->setText(CText::GetText((mode == 1 ? 2233 : 2236) + i));
        button->setEvent(TEventType_TouchEnded, &onGuildTaskButtonDown, asData(choice));
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

void GuildZoneActivityUI::close() {
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

void GuildZoneActivityUI::onGuildTaskButtonDown(UI*, void* data) {
    const int choice = fromData(data);
    if (choice >= 0 && choice <= 2) {
        const std::string text = SafeFormat(CText::GetText(2303 + choice).c_str(), guildzone_pay[choice]);
        // The choice travels on as the box's data and arrives in AgreeUseRefReq as the grade.
        MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, &AgreeUseRefReq, nullptr,
                                   asData(choice), 34);
        return;
    }
    if (choice < 3 || choice > 5) return;
    ItemPage* bag = ItemBag::instance()->getBagPage();
    // Choice 3 looks for item 10175, choice 5 for item 10177. A missing bag page is treated like a
    // missing item and leads to the offer to walk.
    ClientItem* item = bag ? bag->getClientItemByItemID(choice + kPrizeItemBase) : nullptr;
    if (item) {
        UseGuildPrizeItem(item);
        pk::CSRequestSit sit;
        sit.action = 0;
        sit.partnerId = 0;
        sit.Send();
        object().close();
    } else {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2460), MessageBoxUI::kYesNo,
                                   &AgreeGuideReq, nullptr, nullptr, 34);
    }
}

void GuildZoneActivityUI::onGuildTaskCloseButtonDown(UI*, void*) {
    object().close();
}

void GuildZoneActivityUI::AgreeUseRefReq(enMSG answer, void*, void* data) {
    if (answer != enMSG_Yes) return;
    const int grade = fromData(data);
    if (grade < 0 || grade > 2) return;
    ItemPage* bag = ItemBag::instance()->getBagPage();
    // Bag space is checked before the price, and a missing bag page counts as a full one.
    if (!bag || bag->getBagSurplusCells() <= 0) {
        tip(965);
        return;
    }
    CHero* hero = currentHero();
    if (!hero) return;
    if (grade == 0) {
        // Bound and unbound money count together. The sum is widened first, since two large int
        // amounts could overflow.
        if (static_cast<long long>(hero->getmoney()) + hero->getmoneyBinded() < guildzone_pay[0]) {
            tip(2169);
            // Grade 0 is measured against money, grades 1 and 2 against gold; having exactly the
            // price is enough.
            return;
        }
    } else if (static_cast<long long>(hero->getgold()) + hero->getgoldBinded() < guildzone_pay[grade]) {
        tip(2171);
        return;
    }
    pk::U2GS_GuildLandBurn burn;
    burn.flowerId = kBonfireBase + grade;
    burn.Send();
}

void GuildZoneActivityUI::AgreeGuideReq(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    object().close();
    CGuildLandGuide::walkToPile(kPrizePile, 0);
}

void GuildZoneActivityUI::UseGuildPrizeItem(ClientItem* item) {
    if (!item) return;
    const ItemData* row = item->getItemData();
    if (!row) return;
    if (const ItemCDData* cd = CItemCD::instance()->getItemCDData(row->cdTypeID); cd && cd->remain > 0.f) {
        tip(574);
        return;
    }
    const ClientItem::ServerItem& s = item->getServerItem();
    // Only an item at location 0 is used; one anywhere else is passed over without a tip.
    if (s.location != 0) return;
    // Opened after the last early return, so a refused use does not leave the waiting display up.
    CWaitingUI::instance()->Open();
    pk::PlayerRequestUseItem use;
    use.fromShortcut = 0;
    use.location = static_cast<int16_t>(s.location);
    use.cell = static_cast<int16_t>(s.cell);
    use.count = 1;
    use.targetId = 0;
    use.combatId = 0;
    use.Send();
}

// A result of -1 shows a tip and leaves the panel open, 1 closes it and plays the effect, and
// other values are ignored.
void GuildZoneActivityUI::onBurnResult(int result) {
    if (result == -1) {
        tip(2306);
        return;
    }
    if (result != 1) return;
    object().close();
    const FlowersData* row = CFlowersCfg::instance()->getFlowersData(kBonfireBase);
    SFXModule* effects = SceneInstance::instance() ? SceneInstance::instance()->getSFXModule() : nullptr;
    // The panel has already closed at this point, so a missing row or effect module costs only the
    // picture.
    if (!row || !effects) return;
    auto* fx = new AnimSFX();
    fx->Initialize();
    Animation* anim = fx->GetAnimation();
    anim->LoadASprite(0, ACTORTYPE_OTHER_SFX2, 0, 1, false, nullptr, -1);
    anim->setAnim(row->ParticleID, 0, 1, 0);
    // Read once the sprite is loaded, and used as the life time so that the effect ends with its
    // animation.
    const float length = anim->getAnimTime(row->ParticleID);
    fx->SetSFXLocation(SFXLocation_UIFront);
    fx->SetLifeStyle(LifeStyle_Timed);
    fx->SetLifeTime(length);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    fx->SetOriginPosition(win.width / 2, win.height / 2);
    fx->SetPosition(win.width / 2, win.height / 2);
    effects->AddSFX(fx);
}

void pk::OnGS2U_GuildBurnError(pk::GS2U_GuildBurnError* msg) {
    if (msg) GuildZoneActivityUI::onBurnResult(msg->result);
}
