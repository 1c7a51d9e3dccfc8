#include "gameui/GameHangUp.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/HangUpMonsterTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/SkillCfg.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "gameui/GameHangUpPickUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/SystemSetUI.h"
#include "gameui/Target.h"
#include "graphics/ActorType.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"

namespace {

// Which setter a page button calls; the button's tag is its choice.
enum Group : intptr_t {
    Group_PlayerHp = 1,
    Group_PlayerStrength,
    Group_PlayerMedicine,
    Group_PetHp,
    Group_PetMedicine,
    Group_SkillAndCheats,
    Group_PickUp,
    Group_PickUpPanel,
    Group_Range,
    Group_BackHome,
    Group_Revive,
    Group_AutoBuy,
    Group_Command,
};

using panelroot::layoutExists;

int heroMapId() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}

void onButton(UI* ui, void* data) {
    if (!ui) return;
    CGameHangUp* h = CGameHangUp::GetInstance();
    const int tag = ui->getTag();
    switch (static_cast<Group>(reinterpret_cast<intptr_t>(data))) {
        case Group_PlayerHp:
            return h->SetPlayerHp(tag);
        case Group_PlayerStrength:
            return h->SetPlayerStrength(tag);
        case Group_PlayerMedicine:
            return h->SetPlayerMedicine(tag);
        case Group_PetHp:
            return h->SetPetHp(tag);
        case Group_PetMedicine:
            return h->SetPetMedicine(tag);
        case Group_SkillAndCheats:
            return h->SetSkillAndCheats(tag);
        case Group_PickUp:
            return h->SetAutoPickUp();
        case Group_PickUpPanel:
            return CGameHangUpPickUp::instance()->ShowHangUpPickUp(true);
        case Group_Range:
            return h->SetSettingRange(tag);
        case Group_BackHome:
            return h->SetBackHome();
        case Group_Revive:
            return h->SetRevive();
        case Group_AutoBuy:
            return h->SetAutoBuyItem();
        case Group_Command:
            if (tag == 0) h->AutoSetting();
            if (tag == 1) OnBtnClickHangUp(nullptr, nullptr);
            if (tag == 2) h->ClosePanel();
            return;
    }
}

void bind(UI* page, const char* name, Group group, int tag) {
    UI* button = panelroot::child(page, name);
    if (!button) return;
    button->setTag(tag);
    button->setEvent(TEventType_TouchBegan, &onButton, reinterpret_cast<void*>(static_cast<intptr_t>(group)));
}

using panelroot::quietChild;

// Binds "<button>N" and marks "<mark>N" for N = 0 .. count-1.
void bindRow(UI* page, const char* mark, const char* button, int count, Group group) {
    char name[32];
    for (int n = 0; n < count; ++n) {
        std::snprintf(name, sizeof name, "%s%d", button, n);
        bind(page, name, group, n);
        std::snprintf(name, sizeof name, "%s%d", mark, n);
        quietChild(page, name);
    }
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

UI* loadPage(UI* holder, const char* file) {
    if (!layoutExists(file)) return nullptr;
    UI* page = holder->loadChild(file);
    if (!page) return nullptr;
    page->setPosition(holder->getWidth() / 2.f, holder->getHeight() / 2.f);
    page->setVisible(false);
    return page;
}

}  // namespace

CGameHangUp* CGameHangUp::GetInstance() {
    static CGameHangUp instance;
    if (!instance.m_initialised) instance.Init();
    return &instance;
}

int CGameHangUp::thresholdOf(int choice) {
    return choice >= 0 && choice < 3 ? kThresholds[choice] : kThresholds[0];
}

void CGameHangUp::Init() {
    UI* window = UIManager::Instance()->findUI(kSettingsWindow);
    UI* holder = panelroot::child(window, "SetPanel");
    if (!holder) return;
    // A rebuild replaces the pages of the last build and keeps what was shown.
    bool shown[2] = {false, false};
    UI** pages[2] = {&m_potionPage, &m_hangUpPage};
    for (int i = 0; i < 2; ++i) {
        if (!*pages[i]) continue;
        shown[i] = (*pages[i])->isVisible();
        (*pages[i])->removeFromParent();
        *pages[i] = nullptr;
    }
    m_potionPage = loadPage(holder, kPotionPage);
    m_hangUpPage = loadPage(holder, kHangUpPage);
    for (int i = 0; i < 2; ++i)
        if (*pages[i]) (*pages[i])->setVisible(shown[i]);
    bindPotionPage();
    bindHangUpPage();
    m_initialised = true;
    refreshAll();
}

void CGameHangUp::bindPotionPage() {
    if (!m_potionPage) return;
    static const Group kGroups[] = {Group_PlayerHp, Group_PlayerStrength, Group_PlayerMedicine, Group_PetHp,
                                    Group_PetMedicine};
    char mark[8], button[8];
    for (int g = 0; g < 5; ++g) {
        std::snprintf(mark, sizeof mark, "dop%d", g + 1);
        std::snprintf(button, sizeof button, "dot%d", g + 1);
        bindRow(m_potionPage, mark, button, 3, kGroups[g]);
    }
}

void CGameHangUp::bindHangUpPage() {
    UI* p = m_hangUpPage;
    if (!p) return;
    bindRow(p, "dos1", "don1", 2, Group_SkillAndCheats);
    bindRow(p, "dos2", "don2", 1, Group_PickUp);
    bind(p, "itembuttonz1", Group_PickUpPanel, 0);
    bindRow(p, "dos3", "don3", 3, Group_Range);
    bindRow(p, "dos4", "don4", 1, Group_BackHome);
    bindRow(p, "dos5", "don5", 1, Group_Revive);
    bindRow(p, "dos20", "don20", 1, Group_AutoBuy);
    char name[16];
    for (int n = 0; n < 3; ++n) {
        std::snprintf(name, sizeof name, "button_3%d", n);
        bind(p, name, Group_Command, n);
    }
}

void CGameHangUp::UnInit() {
    m_initialised = false;
    m_fanJi = false;
    m_prepareSkill = 0;
    m_guaji = false;
    CGameHangUpPickUp::instance()->UnInit();
    // The widgets go with the UI tree that owns them; only the pointers are forgotten.
    m_potionPage = nullptr;
    m_hangUpPage = nullptr;
    CloseAnim();
    m_skills.clear();
}

void CGameHangUp::StartAuto(bool fromPlayer) {
    CHero* hero = currentHero();
    if (!hero) return;
    if (fromPlayer) {
        m_startPos = hero->getPosition();
        m_startMap = heroMapId();
    }
    if (heroMapId() == kRefusedMap) return tip(kTextRefusedMap);
    if (hero->isDead()) return tip(kTextDead);

    CRouting::instance()->ClearMapPath();
    NavigationModule* nav = NavigationModule::current();
    if (nav) nav->CancelNavigation();
    SkillFilterModule::instance().FilterFinish();
    Target::object().clearTarget();
    m_fanJi = false;

    gMainUI.showHangUping();
    SettingPlayerCombo();

    CloseAnim();
    if (SFXModule* fx = SceneInstance::instance()->getSFXModule()) {
        auto* anim = new AnimSFX();
        anim->Initialize();
        anim->GetAnimation()->LoadASprite(0, ACTORTYPE_OTHER_SFX1, 0, 0, false, nullptr, -1);
        anim->GetAnimation()->setAnim(0, 0, -1, 0);
        anim->SetSFXLocation(SFXLocation_UIBack);
        anim->SetLifeStyle(LifeStyle_Forever);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        anim->SetPosition(win.width / 2.f, win.height - 100.f);
        fx->AddSFX(anim);
        m_effect = anim;
    }

    SendToSave();
    pk::U2GS_SetOnHookState state;
    state.autoPlayState = 1;
    state.Send();
    m_guaji = true;
    m_fanJi = false;

    if (nav) {
        auto* hunt = new HangUpMonsterTask(nav);
        hunt->SetDataID(0);
        hunt->SetActorType(ACTORTYPE_MONSTER);
        nav->AddTask(hunt);
    }
    if (UIManager::Instance()->findUI(CSystemSetUI::kPanelFile)) CSystemSetUI::instance()->show(false);
    m_fuHuo = m_set.revive != 0;
    m_backHome = m_set.backHome == 0;
}

void CGameHangUp::onHeroRevived() {
    if (!m_goOnGuaji) return;
    m_goOnGuaji = false;
    StartAuto(false);
}

void CGameHangUp::CloseAnim() {
    if (!m_effect) return;
    if (SFXModule* fx = SceneInstance::instance()->getSFXModule()) fx->DelSFX(m_effect);
    m_effect = nullptr;
}

void CGameHangUp::setAutoMapOpen(int mapId) {
    if (isAutoMap(mapId)) m_autoMap = true;
}

void CGameHangUp::onMapEntered(int mapId) {
    const auto in = [mapId](int lo, int hi) { return mapId >= lo && mapId <= hi; };
    const bool forbidden =
        mapId == 44 || mapId == 888 || mapId == kRefusedMap || in(701, 720) || in(3500, 3700);
    if (m_guaji && forbidden) OnBtnStopHangUp(nullptr, nullptr);
    if (m_autoMap && isAutoMap(mapId) && !m_guaji) StartAuto(true);
    if (m_fanJi) {
        m_fanJi = false;
        Target::object().clearTarget();
    }
}

void CGameHangUp::onMapRange(int mapId, int mapType) {
    const auto in = [mapId](int lo, int hi) { return mapId >= lo && mapId <= hi; };
    if (startsOnEntry(mapId, mapType)) {
        SetSettingRange(2);
        StartAuto(true);
        return;
    }
    SetSettingRange(in(501, 510) || isAutoMap(mapId) || in(701, 720) ? 2 : 1);
}

void CGameHangUp::onWalkOrder(bool walking) {
    m_fanJi = false;
    if (!walking) return;
    if (m_guaji) {
        m_guaji = false;
        OnBtnStopHangUp(nullptr, nullptr);
        return;
    }
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    SkillFilterModule::instance().FilterFinish();
    CGameMainUI::instance()->hideProgressBar();
}

// ---- settings ----

void CGameHangUp::SetParam(const pk::GS2U_OnHookSet_Mess* msg) {
    if (!msg) return;
    m_set = *msg;
    m_initialised = false;
    Init();
}

void CGameHangUp::applyPotionChoices() {
    CHero* hero = currentHero();
    if (!hero) return;
    hero->setHeroHpPercent(thresholdOf(m_set.playerHp));
    hero->setHeroStrengthPecrent(thresholdOf(m_set.playerStrength));
    hero->setPetHpPercent(thresholdOf(m_set.petHp));
    hero->setHeroDrugPrior(m_set.playerMedicine);
    hero->setPetDrugPrior(m_set.petMedicine);
}

void CGameHangUp::onlineSet() {
    SettingPlayerCombo();
    applyPotionChoices();
    refreshAll();
}

void CGameHangUp::SendToSave() {
    m_set.Send();
}

void CGameHangUp::ClosePanel() {
    if (UI* window = UIManager::Instance()->findUI(kSettingsWindow))
        CMainUIOpenCloseHandle::instance()->CloseUI(window);
    SettingPlayerCombo();
    SendToSave();
}

void CGameHangUp::AutoSetting() {
    m_set.playerHp = 2;
    m_set.playerStrength = 1;
    m_set.playerMedicine = 0;
    m_set.petHp = 2;
    m_set.petMedicine = 0;
    m_set.useSkills = 1;
    m_set.useCheats = 0;
    m_set.range = 1;
    m_set.backHome = 0;
    m_set.revive = 0;
    m_set.autoPickUp = 1;
    m_set.pickUpKinds = 31;
    m_set.pickUpEquipLevel = 0;
    m_set.pickUpEquipQuality = 0;
    m_set.autoBuyItem = 1;
    applyPotionChoices();
    refreshAll();
    CGameHangUpPickUp::instance()->UpdatePanel();
}

// ---- skills ----

void CGameHangUp::SettingPlayerCombo() {
    CHero* hero = currentHero();
    if (!hero) return;
    m_skills.clear();
    if (m_prepareSkill != 0) {
        m_skills.push_back(m_prepareSkill);
        m_prepareSkill = 0;
    }
    SkillCfg* table = SkillCfg::instance();
    for (int n = 1; n <= 6; ++n) {
        const Skill* s = hero->getHeroHitNumber(n);
        if (!s) break;
        if (table->getSkillCfgData(s->id)) m_skills.push_back(s->id);
    }
}

void CGameHangUp::getAutoSkillID(std::vector<int>* out) {
    SettingPlayerCombo();
    if (out) *out = m_skills;
}

int CGameHangUp::GetHangUpDefualtSkill() {
    if (!m_skills.empty()) return m_skills.front();
    CHero* hero = currentHero();
    if (hero && !hero->getHeroSkillContainer().empty()) return hero->getCombatAttack();
    return 0;
}

int CGameHangUp::specialSkill() const {
    CHero* hero = currentHero();
    if (!hero) return 0;
    std::vector<int> ids;
    for (const Skill* s : hero->getHeroSkillContainer())
        if (s->triggerType == CHero::kTriggerInPlaceOfAttack) ids.push_back(s->id);
    std::sort(ids.begin(), ids.end());
    SkillCfg* table = SkillCfg::instance();
    for (int id : ids) {
        const SkillInfo* row = table->getSkillCfgData(id);
        if (!row || row->SkillTriggerType != CHero::kTriggerInPlaceOfAttack) continue;
        if (row->SkillGroup == kHalfLifeGroup && hero->getperlife() > 0.6f) continue;
        if (hero->IsSkillCDing(id)) continue;
        if (CHero::RandomSkill(row->TriggerChance)) return id;
    }
    return 0;
}

int CGameHangUp::plainSkill() const {
    CHero* hero = currentHero();
    if (!hero) return 0;
    const GlobalSetup* setup = GlobalSetup::instance();
    for (const Skill* s : hero->getHeroSkillContainer()) {
        if (s->hitNumber != 0 || s->triggerType != 1 || s->nerveLink != 0) continue;
        if (setup->isSkillerror(s->skillGroup)) continue;
        if (hero->IsSkillCDing(s->id)) continue;
        return s->id;
    }
    return 0;
}

void CGameHangUp::chooseSkill(float dt) {
    int chosen = 0;
    m_skillTimer += dt;
    if (m_skillTimer >= kSpecialSkillPeriod) {
        m_skillTimer = 0.f;
        chosen = specialSkill();
    }
    if (!chosen) chosen = plainSkill();
    if (chosen) SkillFilterModule::instance().setCurUseSkillID(chosen);
}

void CGameHangUp::update(float dt) {
    CHero* hero = currentHero();
    if (!hero) return;
    if (m_set.useSkills && m_guaji && hero->getState() == CharactorState_Attack) chooseSkill(dt);
    if (m_fanJi) {
        Target* target = &Target::object();
        NavigationModule* nav = NavigationModule::current();
        if (target->getTargetID() == 0) {
            target->clearTarget();
            if (nav) nav->CancelNavigation();
            m_fanJi = false;
        } else if (!nav || nav->TaskListEmpty()) {
            target->clearTarget();
            m_fanJi = false;
        }
    }
}

// ---- the pages ----

void CGameHangUp::refreshChoice(const char* prefix, int choice, int count) {
    char name[32];
    for (UI* page : {m_potionPage, m_hangUpPage}) {
        if (!page) continue;
        for (int n = 0; n < count; ++n) {
            std::snprintf(name, sizeof name, "%s%d", prefix, n);
            if (UI* mark = page->findUI(name)) mark->setVisible(n == choice);
        }
    }
}

void CGameHangUp::refreshToggle(const char* name, bool on) {
    for (UI* page : {m_potionPage, m_hangUpPage}) panelroot::setShown(page, name, on);
}

void CGameHangUp::refreshBloodPools() {
    CHero* hero = currentHero();
    if (!m_potionPage || !hero) return;
    if (UI* t = m_potionPage->findUI("blood0")) t->setText(std::to_string(hero->getbloodpool()));
    if (UI* t = m_potionPage->findUI("blood1")) t->setText(std::to_string(hero->getPetBoolPoll()));
}

void CGameHangUp::refreshAll() {
    refreshChoice("dop1", m_set.playerHp, 3);
    refreshChoice("dop2", m_set.playerStrength, 3);
    refreshChoice("dop3", m_set.playerMedicine, 3);
    refreshChoice("dop4", m_set.petHp, 3);
    refreshChoice("dop5", m_set.petMedicine, 3);
    refreshBloodPools();
    refreshToggle("dos10", m_set.useSkills != 0);
    refreshToggle("dos11", m_set.useCheats != 0);
    refreshToggle("dos20", m_set.autoPickUp != 0);
    refreshChoice("dos3", m_set.range, 3);
    refreshToggle("dos40", m_set.backHome != 0);
    refreshToggle("dos50", m_set.revive != 0);
    refreshToggle("dos200", m_set.autoBuyItem != 0);
}

void CGameHangUp::ShowGameHangUpUI(bool show) {
    if (!m_initialised) Init();
    if (m_hangUpPage) m_hangUpPage->setVisible(show);
    if (show) refreshAll();
}

void CGameHangUp::ShowSheZhiUI(bool show) {
    if (!m_initialised) Init();
    if (m_potionPage) m_potionPage->setVisible(show);
    if (show) refreshAll();
}

void CGameHangUp::SetPlayerHp(int choice) {
    m_set.playerHp = choice;
    applyPotionChoices();
    refreshChoice("dop1", choice, 3);
}

void CGameHangUp::SetPlayerStrength(int choice) {
    m_set.playerStrength = choice;
    applyPotionChoices();
    refreshChoice("dop2", choice, 3);
}

void CGameHangUp::SetPlayerMedicine(int choice) {
    m_set.playerMedicine = static_cast<int8_t>(choice);
    applyPotionChoices();
    refreshChoice("dop3", choice, 3);
}

void CGameHangUp::SetPetHp(int choice) {
    m_set.petHp = choice;
    applyPotionChoices();
    refreshChoice("dop4", choice, 3);
}

void CGameHangUp::SetPetMedicine(int choice) {
    m_set.petMedicine = static_cast<int8_t>(choice);
    applyPotionChoices();
    refreshChoice("dop5", choice, 3);
}

void CGameHangUp::SetSkillAndCheats(int which) {
    int8_t& flag = which == 0 ? m_set.useSkills : m_set.useCheats;
    flag = flag ? 0 : 1;
    refreshToggle(which == 0 ? "dos10" : "dos11", flag != 0);
}

void CGameHangUp::SetAutoPickUp() {
    m_set.autoPickUp = m_set.autoPickUp ? 0 : 1;
    refreshToggle("dos20", m_set.autoPickUp != 0);
}

void CGameHangUp::SetSettingRange(int choice) {
    if (choice < 0 || choice > 2) return;
    m_set.range = static_cast<int8_t>(choice);
    refreshChoice("dos3", choice, 3);
}

void CGameHangUp::SetBackHome() {
    m_set.backHome = m_set.backHome ? 0 : 1;
    refreshToggle("dos40", m_set.backHome != 0);
}

void CGameHangUp::SetRevive() {
    m_set.revive = m_set.revive ? 0 : 1;
    refreshToggle("dos50", m_set.revive != 0);
}

void CGameHangUp::SetAutoBuyItem() {
    m_set.autoBuyItem = m_set.autoBuyItem ? 0 : 1;
    refreshToggle("dos200", m_set.autoBuyItem != 0);
}

void pk::OnGS2U_OnHookSet_Mess(pk::GS2U_OnHookSet_Mess* msg) {
    CGameHangUp* h = CGameHangUp::GetInstance();
    h->SetParam(msg);
    h->onlineSet();
}
