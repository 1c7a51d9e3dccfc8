/*
 * Sends flowers to a chosen player and plays a particle effect when the server announces one. init
 * fills the cells from the flower table, Open checks the hero and stores the receiver, and
 * touching a cell sets m_selected. The give button asks for confirmation, and a yes leads through
 * a local price check to giveFlowers. The effect runs apart from the window: the server's message
 * sets m_effectFlower, and a timer repeats the particles.
 */
#include "gameui/FlowersUI.h"

#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/SocialCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "graphics/ParticleSFX.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

intptr_t asData(int v) {
    return static_cast<intptr_t>(v);
}

// x: 1 the middle, 2 the right edge, else the left edge; y: 0 the top, 1 the middle, else the
// bottom (the scene's y runs upward).
eng::Point effectPlace(const ParticleCfgData& row) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // In a window of 1280 by 720, alignX 2 with alignY 1 gives the point 1280, 360.
    const float x = row.alignX == 1 ? win.width / 2.f : row.alignX == 2 ? win.width : 0.f;
    const float y = row.alignY == 0 ? win.height : row.alignY == 1 ? win.height / 2.f : 0.f;
    return eng::Point(x, y);
}

}  // namespace

bool CFlowersUI::init() {
    for (UI*& c : m_cells) c = nullptr;
    m_pPanel = UIManager::Instance()->loadUI("SongHua.ui", true, 0);
    if (!m_pPanel) return false;
    m_pPanel->setVisible(false);
    m_pPanel->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pPanel, 2, false);
    if ((m_pSelectFrame = m_pPanel->findUI("TargetLock1"))) {
        m_pSelectFrame->setVisible(false);
        // The selection frame is laid over a cell, so it must let touches through for the second
        // touch to reach that cell.
        m_pSelectFrame->setIgnoreTouch(true);
    }
    panelroot::bindTouch(m_pPanel, "CloseButton1", &OnFlowersUICloseBtnUP);
    if ((m_pAnonymity = m_pPanel->findUI("ChooseUI11"))) {
        // The visibility of this mark is the anonymity setting itself: the toggle flips it and
        // giveFlowers reads it, with no separate flag.
        m_pAnonymity->setVisible(false);
        m_pAnonymity->setIgnoreTouch(true);
    }
    panelroot::bindTouch(m_pPanel, "ChooseUI1", &OnChangeAnonymityState);
    panelroot::bindTouch(m_pPanel, "Button1", &OnGiveFlowerBtnUP);
    m_pReceiverLabel = m_pPanel->findUI("playerName");

    const std::map<int, FlowersData>* table = CFlowersCfg::instance()->getFlowersCfgTable();
    // The table is a map, so the cells are filled in ascending key order.
    auto row = table->begin();
    for (int i = 0; i < kCells; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "FrameBase%d", i + 1);
        UI* cell = m_pPanel->findUI(name);
        // A cell missing from the layout uses up no table row; the next cell found gets that
        // flower.
        if (!cell) continue;
        // Once the table runs out, the remaining cells carry null data, so touching one selects
        // item 0, which means no flower.
        if (row == table->end()) {
            cell->setTag(0);
            cell->setEvent(TEventType_TouchEnded, &OnFlowersItemSelect, nullptr);
            continue;
        }
        const FlowersData& f = row->second;
        ++row;
        m_cells[i] = cell;
        UIData record;
        record.name = "item";
        record.type = 0;
        record.align = 4;
        record.width = 64;
        record.height = 64;
        UI* icon = record.createUI();
        icon->setPosition(4, 4);
        icon->setIgnoreTouch(true);
        cell->setParam64(f.ItemID);
        cell->addChild(icon, 1);
        // The tag holds the number of flowers, while the item id goes into the event data for
        // OnFlowersItemSelect.
        cell->setTag(f.number);
        cell->setEvent(TEventType_TouchEnded, &OnFlowersItemSelect,
                       reinterpret_cast<void*>(asData(f.ItemID)));
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(f.ItemID)) {
            icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
            SetQualityAnim(cell, nullptr, item, 1, 1.f, 1.f);
            if (item->maxAmount != 0) icon->setText(std::to_string(item->maxAmount), 0, 68);
        }
    }
    onEnter();
    m_initialised = true;
    return true;
}

// Stops the effect timer as well as dropping the widgets. Clearing m_effectFlower also turns any
// tick of that timer into a no-op.
void CFlowersUI::unInit() {
    m_initialised = false;
    m_flowerTimes = 0;
    for (UI*& c : m_cells) c = nullptr;
    m_effectFlower = 0;
    unschedule(schedule_selector(CFlowersUI::updateFlowerSendReturnEffect));
    m_pPanel = m_pSelectFrame = m_pAnonymity = m_pReceiverLabel = nullptr;
}

// Both checks come before anything is stored, so a refused call leaves the earlier receiver and
// selection alone. A missing hero gets the same tip as one below kMinLevel.
void CFlowersUI::Open(int64_t id, const std::string& name) {
    CHero* hero = currentHero();
    if (!hero || hero->getLevel() < kMinLevel) {
        tip(3260);
        return;
    }
    if (id == hero->getActorID()) {
        tip(1281);
        return;
    }
    m_receiverName = name;
    m_receiverId = id;
    if (m_pAnonymity) m_pAnonymity->setVisible(false);
    if (m_pSelectFrame) m_pSelectFrame->setVisible(false);
    // The choice starts empty each time, so a flower picked for the last receiver is not carried
    // over to this one.
    m_selected = 0;
    // The label gets an escaped name because it may contain markup. m_receiverName keeps the raw
    // text and is escaped separately for the confirmation.
    if (m_pReceiverLabel) m_pReceiverLabel->setText(StringUtil::escapeRichText(name));
    if (m_pPanel) CMainUIOpenCloseHandle::instance()->OpenUI(m_pPanel);
}

void CFlowersUI::Close() {
    if (m_pPanel) CMainUIOpenCloseHandle::instance()->CloseUI(m_pPanel);
}

void CFlowersUI::giveFlowers() {
    pk::U2GS_SendFlower gift{};
    gift.flowerItemId = m_selected;
    gift.targetPlayerId = m_receiverId;
    gift.anonymous = m_pAnonymity && m_pAnonymity->isVisible() ? 1 : 0;
    gift.Send();
}

// Returns false if the flower, its particle row or the effects module is missing; the caller then
// starts no timer.
bool CFlowersUI::playEffect() {
    const FlowersData* flower = CFlowersCfg::instance()->getFlowersData(m_effectFlower);
    const ParticleCfgData* particle =
        flower ? CParticleCfg::instance()->getParticleCfgData(flower->ParticleID) : nullptr;
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    if (!particle || !effects) return false;
    auto* fx = new ParticleSFX();
    fx->load(("Particle/" + particle->ParticleName + ".plist").c_str());
    fx->SetSFXLocation(SFXLocation_UIFront);
    fx->SetLifeStyle(LifeStyle_Timed);
    // The lifetime equals the timer's interval, so each burst runs out about when the next one
    // starts.
    fx->SetLifeTime(kEffectInterval);
    const eng::Point at = effectPlace(*particle);
    fx->SetParticleSystemPosition(static_cast<int>(at.x), static_cast<int>(at.y));
    effects->AddSFX(fx);
    return true;
}

void CFlowersUI::setSendFlowerReturnEffectValue(const pk::GS2U_SendFlowerEffect* msg) {
    if (!msg) return;
    m_effectFlower = msg->flowerItemId;
    const FlowersData* flower = CFlowersCfg::instance()->getFlowersData(m_effectFlower);
    if (!flower) return;
    m_flowerTimes = flower->number;
    if (!playEffect()) return;
    // The first burst has just been played, so a single flower needs no timer. The check also
    // keeps m_flowerTimes - 2 from going below zero, which would wrap to a huge unsigned count.
    if (m_flowerTimes > 1) {
        // The scheduler runs a timer repeat + 1 times.
        const unsigned repeat = static_cast<unsigned>(m_flowerTimes - 2);
        // For 5 flowers repeat is 3, so the timer fires 4 times and, with the burst above, 5 are
        // played.
        schedule(schedule_selector(CFlowersUI::updateFlowerSendReturnEffect), kEffectInterval, repeat, 0.f);
    }
}

void CFlowersUI::updateFlowerSendReturnEffect(float) {
    if (m_effectFlower != 0) playEffect();
}

void CFlowersUI::OnFlowersItemSelect(UI* widget, void* data) {
    CFlowersUI* self = instance();
    const int item = static_cast<int>(reinterpret_cast<intptr_t>(data));
    if (self->m_pSelectFrame && widget) {
        self->m_pSelectFrame->setVisible(true);
        self->m_pSelectFrame->setPosition(widget->getPositionX() - 9.5f, widget->getPositionY() - 9.5f);
    }
    // Compared before m_selected is overwritten: the first touch only selects, and touching the
    // same item again brings up its tooltip. Item 0 has none.
    if (item != 0 && item == self->m_selected) {
        // A second touch shows the item's tooltip beside the cell.
        OnShowItemTips(widget, data);
    }
    self->m_selected = item;
}

void CFlowersUI::OnFlowersUICloseBtnUP(UI*, void*) {
    instance()->Close();
}

void CFlowersUI::OnChangeAnonymityState(UI*, void*) {
    CFlowersUI* self = instance();
    if (self->m_pAnonymity) self->m_pAnonymity->setVisible(!self->m_pAnonymity->isVisible());
}

void CFlowersUI::OnGiveFlowerBtnUP(UI*, void*) {
    CFlowersUI* self = instance();
    if (!ItemCfg::instance()->findItemDataByID(self->m_selected)) {
        tip(1275);
        return;
    }
    const FlowersData* flower = CFlowersCfg::instance()->getFlowersData(self->m_selected);
    if (!flower) return;
    // Picks the text id of the currency's name by tape. Any other tape gives 0, and the box then
    // opens with an empty text.
    const int currency = flower->tape == 1 ? 5 : flower->tape == 2 ? 811 : flower->tape == 3 ? 810 : 0;
    const std::string text =
        currency ? SafeFormat(CText::GetText(1274).c_str(), flower->gold, CText::GetText(currency),
                              self->m_selected, StringUtil::escapeRichText(self->m_receiverName))
                 : std::string();
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, &onMsgBoxGiveFlowers, nullptr,
                               nullptr, 34);
}

// The selection is looked up again because the answer comes later than the question. The price is
// compared here, before sending, so a hero short of money gets a tip and no request goes out.
void CFlowersUI::onMsgBoxGiveFlowers(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CFlowersUI* self = instance();
    const FlowersData* flower = CFlowersCfg::instance()->getFlowersData(self->m_selected);
    CHero* hero = currentHero();
    if (!flower || !hero) return;
    // 64-bit sums: gold and bound gold together may pass the 32-bit range.
    const long long price = flower->gold;
    if (flower->tape == 1 && hero->getmoney() < price) {
        tip(209);
        return;
    }
    if (flower->tape == 2 && hero->getgoldBinded() < price) {
        tip(630);
        return;
    }
    // Tape 3 may be paid from both purses together: 30 gold and 80 bound gold cover a price of
    // 100. The cast comes before the addition so the sum itself is made in 64 bits.
    if (flower->tape == 3 && static_cast<long long>(hero->getgold()) + hero->getgoldBinded() < price) {
        tip(631);
        return;
    }
    self->giveFlowers();
}

void pk::OnGS2U_SendFlowerResult(pk::GS2U_SendFlowerResult* msg) {
    static const struct {
        int result, text;
    } kTips[] = {{1, 1280}, {-1, 1277}, {-2, 1278}, {-3, 1279}, {-4, 1281}, {-6, 3260}, {-7, 3499}};
    // A code that is not in the table, such as -5, shows no tip. Only result 1 refreshes the
    // window.
    for (const auto& t : kTips) {
        if (t.result != msg->result) continue;
        tip(t.text);
        if (t.result == 1) CFlowersUI::instance()->UpdateUI();
        return;
    }
}

void pk::OnGS2U_SendFlowerEffect(pk::GS2U_SendFlowerEffect* msg) {
    // An unknown flower is dropped here, before it could overwrite the state of an effect still
    // being played.
    if (!CFlowersCfg::instance()->getFlowersData(msg->flowerItemId)) return;
    CFlowersUI::instance()->setSendFlowerReturnEffectValue(msg);
}
