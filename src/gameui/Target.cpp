#include "gameui/Target.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/BuffCfg.h"
#include "common/ItemCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Clock.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Markers.h"
#include "game/Actor/Npc.h"
#include "game/Actor/PartyMonster.h"
#include "game/Actor/WorldObject.h"
#include "game/Chat/Chat.h"
#include "gameui/BazzarItem.h"
#include "gameui/BuffListUI.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/PushActiveUI/PushActiveUI.h"
#include "gameui/TargetHeadMenu.h"
#include "graphics/ActorType.h"

int Target::s_useItemId = 0;

namespace {

constexpr int kNoTargetMap = 124;

void addUnique(std::vector<long long>& list, long long id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void eraseFirst(std::vector<long long>& list, long long id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

Pick* pick() {
    ActorManager* actors = ActorManager::current();
    return actors ? actors->Getpick() : nullptr;
}

long long nowSeconds() {
    return static_cast<long long>(eng::Clock::wallTimeMilliseconds() / 1000);
}

}  // namespace

Target& Target::object() {
    static Target target;
    return target;
}

Target* Target::instance() {
    Target& t = object();
    // A UI layer emptied under the frame (a new scene) leaves nothing of it to touch.
    if (t.m_bInit && UIManager::Instance()->findUI(kFile) != t.m_pRoot) t.unInit();
    if (!t.m_bInit) t.init();
    return &t;
}

void Target::release() {
    // The world goes with the state: nothing it held stays the target.
    Target& t = object();
    t.unInit();
    t.m_targetId = 0;
    t.m_targetKind = 0;
    t.m_lastShown = 0;
}

bool Target::init() {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kFile);
    if (!root) root = manager->loadUI(kFile, false, -1);
    if (!root) return false;
    m_pRoot = root;
    const eng::Point home = root->getPosition();
    if (UI* menu = CTargetHeadMenu::instance()->getRoot()) menu->setPosition(home.x - 144.f, home.y - 67.f);
    root->setUpdateFunc(onTargetBuffUIUpdate);
    root->setVisible(false);
    root->setPosition(home.x - 160.f, home.y);
    m_pName = root->findUI("TargetName");
    m_pLevel = root->findUI("TargetLevel");
    m_pHp = root->findUI("TargetHp");
    for (int i = 0; i < kBuffSlots; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "TargetBuffGrid%d", i + 1);
        UI* grid = root->findUI(name);
        m_pBuffGrid[i] = grid;
        m_pBuffIcon[i] = nullptr;
        m_shownBuff[i] = 0;
        if (!grid) continue;
        grid->setEvent(TEventType_TouchEnded, onTargetBuffListUP, nullptr);
        UI* icon = UI::node();
        icon->setName("headicon");
        icon->setSize(24, 24);
        icon->setPosition(0, 0);
        icon->setIgnoreTouch(true);
        grid->addChild(icon);
        m_pBuffIcon[i] = icon;
        grid->setVisible(false);
        grid->setPlayEffect(true);
        grid->setUIEffectType(UIMusicEffect_Select);
    }
    if (UI* frame = root->findUI("TargetImage")) {
        m_pPortrait = UI::node();
        m_pPortrait->setName("headicon");
        m_pPortrait->setSize(60, 60);
        m_pPortrait->setPosition(5, 0);
        frame->addChild(m_pPortrait);
        m_pPortrait->setVisible(false);
    }
    m_pUseItem = manager->findUI(kUseItemFile);
    if (!m_pUseItem) m_pUseItem = manager->loadUI(kUseItemFile, false, -1);
    if (m_pUseItem) {
        if (UI* base = m_pUseItem->findUI("GridBase1")) base->setIgnoreTouch(false);
        if (UI* null1 = m_pUseItem->findUI("null1"))
            null1->setEvent(TEventType_TouchEnded, onTargetClickBossDown, nullptr);
        m_pUseItem->setVisible(false);
    }
    m_bInit = true;
    m_preferred = 0;
    m_players.clear();
    m_monsters.clear();
    return true;
}

void Target::unInit() {
    m_bInit = false;
    m_preferred = 0;
    m_players.clear();
    m_monsters.clear();
    // The widgets go with the UI layer; a frame refresh before the next init finds none.
    m_pRoot = m_pPortrait = m_pName = m_pUseItem = m_pLevel = m_pHp = nullptr;
    for (int i = 0; i < kBuffSlots; ++i) {
        m_pBuffGrid[i] = m_pBuffIcon[i] = nullptr;
        m_shownBuff[i] = 0;
    }
}

// ---- candidates ----

void Target::addTarget(long long id) {
    Actor* actor = world::findActor(id);
    if (!actor) return;
    switch (actor->getActorType()) {
        case ACTORTYPE_PLAYER:
            addUnique(m_players, id);
            if (m_players.size() == 1) m_preferred = m_players.front();
            break;
        case ACTORTYPE_MONSTER:
        case ACTORTYPE_PET:
            addUnique(m_monsters, id);
            if (m_players.empty() && m_monsters.size() == 1) m_preferred = m_monsters.front();
            break;
        default:
            break;
    }
    // The pushed activity notice gives way while the hero fights.
    if (CPushActiveUI* notice = CPushActiveUI::existing()) notice->setIsCanShowUI(false);
}

void Target::addCurrentTarget(long long id) {
    Actor* actor = world::findActor(id);
    if (!actor) return;
    if (isLegal(id)) {
        if (actor->getActorType() == ACTORTYPE_PLAYER)
            addUnique(m_players, id);
        else if (actor->getActorType() == ACTORTYPE_MONSTER)
            addUnique(m_monsters, id);
    }
    m_preferred = id;
}

void Target::addPlayerTarget(long long id) {
    addUnique(m_players, id);
}

void Target::addMonsterTarget(long long id) {
    addUnique(m_monsters, id);
}

void Target::delPlayerTarget(long long id) {
    eraseFirst(m_players, id);
}

void Target::delMonster(long long id) {
    eraseFirst(m_monsters, id);
}

void Target::clearTarget() {
    m_players.clear();
    m_monsters.clear();
    m_preferred = 0;
}

void Target::update_Monster() {
    std::erase_if(m_monsters, [this](long long id) { return !isLegal(id); });
}

void Target::update_Player() {
    std::erase_if(m_players, [this](long long id) { return !isLegal(id); });
    if (!m_players.empty()) m_preferred = m_players.front();
}

void Target::update_AtkTarget() {
    update_Monster();
    update_Player();
}

bool Target::isLegal(long long id) const {
    Actor* actor = world::findActor(id);
    if (!actor || actor->isDead()) return false;
    if (auto* hero = dynamic_cast<CHero*>(world::hero())) return hero->canAttackTarget(actor);
    return true;
}

bool Target::isInTargetList(long long id) const {
    return std::find(m_monsters.begin(), m_monsters.end(), id) != m_monsters.end() ||
           std::find(m_players.begin(), m_players.end(), id) != m_players.end();
}

bool Target::isTargetEmpty() {
    update_AtkTarget();
    return m_players.empty() && m_monsters.empty();
}

void Target::getTargetList(std::set<long long>& out) const {
    out.insert(m_monsters.begin(), m_monsters.end());
    out.insert(m_players.begin(), m_players.end());
}

long long Target::getRightPlayer() const {
    for (long long id : m_monsters)
        if (isLegal(id)) return id;
    return 0;
}

bool Target::isBossKind(Actor* actor) const {
    const MonsterData* row = MonsterCfg::instance()->getMonsterCfgData(actor->getDataID());
    return row && row->monstertype >= 2 && row->monstertype <= 4;
}

long long Target::getTarget() {
    update_AtkTarget();
    if (!isLegal(m_preferred)) {
        m_preferred = 0;
        const long long right = getRightPlayer();
        if (right > 0)
            m_preferred = right;
        else if (!m_monsters.empty())
            m_preferred = m_monsters.front();
    }
    if (m_preferred != 0) {
        Actor* actor = world::findActor(m_preferred);
        if (actor && (actor->getActorType() == ACTORTYPE_PLAYER ||
                      (actor->getActorType() == ACTORTYPE_MONSTER && isBossKind(actor)))) {
            m_targetId = 0;
            SetCurTargetID(m_preferred);
            update();
        }
    }
    return m_preferred;
}

float Target::getDistance(Actor* actor) const {
    Actor* hero = world::hero();
    if (!hero || !actor) return 0.f;
    const eng::Point a = hero->getPosition();
    const eng::Point b = actor->getPosition();
    return std::hypot(a.x - b.x, a.y - b.y);
}

// ---- current target and frame ----

std::string Target::nameWithoutLevel(const std::string& name) {
    const size_t p = name.find("LV");
    if (p == std::string::npos || p == 0) return name;
    return name.substr(0, p - 1);
}

std::string Target::buffTimeText(int arrive, int duration, long long now) {
    if (duration < 1) return std::string();
    long long left = static_cast<long long>(arrive) + duration - now;
    if (left < 0) left = 0;
    long long shown = left;
    if (left > 3600)
        shown = left / 3600;
    else if (left > 60)
        shown = left / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%lld", shown);
    return text;
}

void Target::SetCurTargetID(long long id) {
    Actor* actor = world::findActor(id);
    if (!actor) return;
    if (actor->getActorType() == ACTORTYPE_CONVOY) return;
    if (id == m_targetId) {
        if (actor->isDead()) m_targetId = 0;
        return;
    }
    m_targetId = id;
    m_targetKind = actor->getActorType();
    if (!m_pName) return;
    switch (actor->getActorType()) {
        case ACTORTYPE_MONSTER:
            if (isBossKind(actor)) m_pName->setText(nameWithoutLevel(actor->GetName()), 20, 33);
            break;
        case ACTORTYPE_TRANSPORT:
            break;
        default:
            m_pName->setText(actor->GetName(), 20, 33);
            break;
    }
}

void Target::clipBar(UI* bar, float fraction) {
    bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()) * fraction,
                           static_cast<float>(bar->getHeight())));
}

void Target::update() {
    UI* level = m_pLevel;
    UI* bar = m_pHp;
    if (!m_pRoot || !level || !bar) return;
    Actor* actor = world::findActor(m_targetId);
    if (!actor || !actor->isVisible()) {
        HideTargetInfo();
        return;
    }
    if (!actor->isSheild())
        if (Pick* p = pick()) p->changepoint(m_targetId);
    m_pRoot->setVisible(true);
    std::string levelText;
    char path[96] = "";
    float fraction = 1.f;
    if (m_pPortrait) m_pPortrait->setEvent(TEventType_TouchBegan, nullptr, nullptr);
    auto* ch = dynamic_cast<Charactor*>(actor);
    auto levelOf = [&] { levelText = std::to_string(ch ? ch->getLevel() : 0); };
    switch (m_targetKind) {
        case ACTORTYPE_PLAYER:
            if (ch && (actor->getType() & ActorClass_Player)) {
                fraction = ch->getperlife();
                levelOf();
                std::snprintf(path, sizeof path, "Icon/PlayerIcon/ph%d.png",
                              ch->getCamp() * 2 + ch->getSex() + 1);
                if (m_pPortrait) {
                    m_pPortrait->setEvent(TEventType_TouchBegan, onTargetHeadUP, nullptr);
                    m_pPortrait->setPlayEffect(true);
                    m_pPortrait->setUIEffectType(UIMusicEffect_Button);
                    m_pPortrait->setParam64(actor->getActorID());
                }
            }
            break;
        case ACTORTYPE_NPC:
            if (auto* npc = dynamic_cast<CNpc*>(actor))
                std::snprintf(path, sizeof path, "Icon/NpcIcon/nh%d.png", npc->getDefaultIcon());
            break;
        case ACTORTYPE_MONSTER:
            if (ch) {
                fraction = ch->getperlife();
                levelOf();
                std::snprintf(path, sizeof path, "Icon/MonsterIcon/mh%d.png", ch->getHead());
                actor->SetShowName(actor->GetName());
            }
            break;
        case ACTORTYPE_COLLECTION:
            if (auto* obj = dynamic_cast<CObject*>(actor)) {
                std::snprintf(path, sizeof path, "Icon/ColIcon/ci%d.png", obj->getHead());
                actor->SetShowName(actor->GetName());
            }
            break;
        case ACTORTYPE_PET:
            if (ch) {
                fraction = ch->getperlife();
                levelOf();
                std::snprintf(path, sizeof path, "Icon/PetIcon/ph%d.png", 0);
            }
            break;
        case ACTORTYPE_SPECIFIC_MONSTER:
            if (ch && dynamic_cast<SpecificMonster*>(actor)) {
                fraction = ch->getperlife();
                levelOf();
                std::snprintf(path, sizeof path, "Icon/MonsterIcon/mh%d.png", ch->getHead());
                if (m_pPortrait) {
                    m_pPortrait->setPlayEffect(true);
                    m_pPortrait->setUIEffectType(UIMusicEffect_Button);
                    m_pPortrait->setParam64(actor->getActorID());
                }
            }
            break;
        case ACTORTYPE_PLANT:
            m_pRoot->setVisible(false);
            break;
        default:
            break;
    }
    if (fraction <= 0.00001f) fraction = 1.f;
    if (m_targetKind == ACTORTYPE_TRANSPORT) {
        bar->setVisible(false);
    } else {
        bar->setVisible(true);
        clipBar(bar, fraction);
    }
    level->setText(levelText);
    if (m_pPortrait) {
        m_pPortrait->setVisible(true);
        m_pPortrait->setImageByFullPath(path, false);
    }
    if (actor->isTargetIconSheild() || world::mapId() == kNoTargetMap) m_pRoot->setVisible(false);
    if (actor->getActorID() != m_lastShown) {
        if (Actor* last = world::findActor(m_lastShown)) {
            if ((m_targetKind == ACTORTYPE_MONSTER && last->getType() == ActorClass_Monster) ||
                (m_targetKind == ACTORTYPE_COLLECTION && last->getType() == ActorClass_Object))
                last->SetUnShowName();
        }
        m_lastShown = actor->getActorID();
    }
}

void Target::HideTargetInfo() {
    if (Pick* p = pick()) p->changepoint(0);
    if (m_pRoot) m_pRoot->setVisible(false);
    m_targetId = 0;
    m_targetKind = 0;
    if (CPushActiveUI* notice = CPushActiveUI::existing()) notice->setIsCanShowUI(true);
    CTargetHeadMenu::instance()->show(false, false);
}

void Target::updataTargetHP() {
    if (!m_pRoot || !m_pRoot->isVisible()) return;
    if (m_targetId != m_lastShown) {
        HideTargetInfo();
        return;
    }
    Actor* actor = world::findActor(m_targetId);
    if (!actor) {
        HideTargetInfo();
        return;
    }
    switch (m_targetKind) {
        case ACTORTYPE_PLAYER:
        case ACTORTYPE_MONSTER:
        case ACTORTYPE_PET:
        case ACTORTYPE_SPECIFIC_MONSTER:
            if (auto* ch = dynamic_cast<Charactor*>(actor))
                if (m_pHp) clipBar(m_pHp, ch->getperlife());
            break;
        default:
            break;
    }
}

void Target::updataTargetBuff(float) {
    auto* ch = dynamic_cast<Charactor*>(world::findActor(m_targetId));
    int slot = 0;
    if (ch) {
        const long long now = nowSeconds();
        const std::vector<CharactorBuff>& buffs = ch->getBuffList();
        for (auto it = buffs.rbegin(); it != buffs.rend() && slot < kBuffSlots; ++it) {
            const BuffData* row = BuffCfg::instance()->getBuffCfgData(it->id);
            if (row && row->canBeenVisable == 0) continue;
            UI* grid = m_pBuffGrid[slot];
            UI* icon = m_pBuffIcon[slot];
            if (grid && icon) {
                icon->setText(
                    buffTimeText(it->arriveTime, it->duration, now), 14,
                    eng::Size(static_cast<float>(icon->getWidth()), static_cast<float>(icon->getHeight())),
                    68, false);
                grid->setVisible(true);
                if (m_shownBuff[slot] != it->id) {
                    m_shownBuff[slot] = it->id;
                    char path[64];
                    std::snprintf(path, sizeof path, "Icon/SkillIcon/s%d.png", it->icon);
                    icon->setImageByFullPath(path, false);
                }
            }
            ++slot;
        }
    }
    for (; slot < kBuffSlots; ++slot) {
        if (m_pBuffGrid[slot]) m_pBuffGrid[slot]->setVisible(false);
        m_shownBuff[slot] = 0;
    }
}

void Target::showUseItemButton(SpecificMonster* monster) {
    if (!monster || !m_pUseItem) return;
    const SpecificMonsterData* row =
        SpecificMonsterCfg::instance()->GetSpecificMonsterDataById(monster->getDataID());
    if (!row) return;
    s_useItemId = row->itemId;
    if (!ItemBag::instance()->getBagPage()) return;
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(s_useItemId))
        addEffectToUI(m_pUseItem, item->iconFile);
    m_pUseItem->setVisible(true);
}

void Target::hiteUseItemButton() {
    if (m_pUseItem) m_pUseItem->setVisible(false);
}

// ---- callbacks ----

void onTargetHeadUP(UI* ui, void*) {
    // Cross-server maps keep the menu shut.
    if (CCrossServerSystem::Instace()->isInCross()) return;
    if (!ui) return;
    Actor* actor = world::findActor(ui->getParam64());
    CTargetHeadMenu* menu = CTargetHeadMenu::instance();
    if (actor && actor->getActorType() == ACTORTYPE_PLAYER && (actor->getType() & ActorClass_Player)) {
        // The chat remembers the player for a private talk.
        if (const auto* who = dynamic_cast<const Charactor*>(actor))
            CChat::instance()->AddChatPlayerInfo(
                who->GetName(), who->getActorID(), static_cast<signed char>(who->getSex()),
                static_cast<signed char>(who->getCamp()), static_cast<signed char>(who->getLevel()));
        menu->setPlayerIDAndName(actor->getActorID(), actor->GetName());
        menu->show(!menu->isOpen(), false);
    } else {
        menu->show(false, false);
    }
}

void onTargetBuffListUP(UI*, void*) {
    Target* t = Target::instance();
    auto* ch = dynamic_cast<Charactor*>(world::findActor(t->getTargetID()));
    if (ch && (ch->getType() & ActorClass_Charactor)) BuffListUI::instance()->Open(ch, 560, 370);
}

void onTargetClickBossDown(UI*, void*) {
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (const ClientItem* item = bag ? bag->getClientItemByItemID(Target::useItemId()) : nullptr) {
        bag->useItem(item, 1, false);
        return;
    }
    // Without one the quick-buy prompt offers the way to its seller.
    CBazzarItem::instance()->Open(Target::useItemId(), 1);
}

bool onTargetBuffUIUpdate(UI* ui, float dt) {
    // Only the frame that is built ticks: a root left over from a torn-down frame does nothing.
    Target* t = Target::existing();
    if (t && t->getRoot() == ui) t->updataTargetBuff(dt);
    return false;
}

void addEffectToUI(UI* widget, const std::string& icon) {
    if (!widget) return;
    if (UI* picture = widget->findUI("null1"))
        picture->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", icon), true);
    if (UI* base = widget->findUI("GridBase1")) {
        base->removeAllChildrenWithCleanup(true);
        drawQualityEffectt(base);
    }
}

void drawQualityEffectt(UI* widget) {
    if (!widget) return;
    UIAnimation* frame = UIAnimation::node();
    frame->setName("qualityIcon");
    frame->setSize(60, 60);
    frame->setPosition(5, 5);
    frame->setIgnoreTouch(true);
    widget->addChild(frame, 0);
    frame->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 11, 1.f, -1, 0, 1);
    frame->setVisible(true);
}
