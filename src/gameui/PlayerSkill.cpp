/*
 * Builds the skill page from the skill table, keeps it in step with the hero and applies the
 * server's study results. GetSkillList picks and orders one row per skill group, and Init spreads
 * those rows over three linked chains of slots. A selection moves the frame, stores the skill id
 * and has UpdateConsume draw what the next level costs. The packet handlers at the end change the
 * hero first and refresh the slots afterwards, since the slots display the hero's state. The
 * chains and widget pointers are valid from Init until UnInit.
 */
#include "gameui/PlayerSkill.h"

#include <algorithm>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Singleton.h"
#include "common/SkillCfg.h"
#include "common/TalismanCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "gameui/ActiveSkillUI.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/MountSkill/MountSkill.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/PlayerSkillSlot.h"
#include "gameui/PlayerSkillTip.h"
#include "gameui/SkillAnQi/SkillAnQi.h"
#include "gameui/SkillPanel.h"
#include "protocol/player.h"

namespace {

constexpr const char* kPageFile = "PlayerMainBranchSkillPanel1.ui";
constexpr const char* kPack1 = "Origin/wen/skill1.wen";
constexpr const char* kPack2 = "Origin/wen/skill2.wen";
constexpr const char* kRed = "<C=255,0,0>";
constexpr const char* kGreen = "<C=0,255,0>";
constexpr float kComboScale = 0.8f;
// Shown and hidden together with the experience and money costs.
constexpr const char* kMoneyRow[] = {"YL1", "Need8", "GameMoney11", "Need7"};

ImageCenter* images() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

// Puts the colour tag straight before the number: coloured(true, 0) gives "<C=255,0,0>0".
std::string coloured(bool red, long long value) {
    return SafeFormat("%s%lld", red ? kRed : kGreen, value);
}

using panelroot::setShown;

bool s_building = false;

}  // namespace

// Must stay a strict comparison, as std::sort requires. Rows with equal levels may come out in
// either order.
bool gSortSkillList(const SkillInfo* a, const SkillInfo* b) {
    return a->Studylevel < b->Studylevel;
}

// Leaves next alone, so deleting the head does not free a chain; DeletePlayerSkillList walks it.
CPlayerSkill::PlayerSkill::~PlayerSkill() {
    delete slot;
}

void CPlayerSkill::build() {
    if (s_building) return;
    s_building = true;
    Init();
    s_building = false;
}

UI* CPlayerSkill::findPage() {
    UI* window = UIManager::Instance()->findUI("PlayerSkillMainPanel.ui");
    UI* back = panelroot::child(window, "null1");
    return panelroot::child(back, kPageFile);
}

bool CPlayerSkill::IsOpen() const {
    return m_pPage && m_pPage->isVisible();
}

// Each group is represented by its first row, and groups of another camp are skipped. Rows with a
// hit number or a trigger type other than 1 go straight to the front of the result; the rest are
// split by how many targets they can affect. Without a hero the result is empty.
void CPlayerSkill::GetSkillList(std::vector<const SkillInfo*>& out) const {
    out.clear();
    CHero* hero = currentHero();
    if (!hero) return;
    std::vector<const SkillInfo*> single;
    std::vector<const SkillInfo*> multi;
    for (const auto& [id, group] : SkillCfg::instance()->getSkillGroupTable()) {
        if (group.skills.empty()) continue;
        const SkillInfo* first = &group.skills.front();
        if (first->SkillClass != hero->getCamp()) continue;
        if (first->Hit_Number != 0 || first->SkillTriggerType != 1)
            out.push_back(first);
        else if (first->MaxEffectCount > 1)
            multi.push_back(first);
        else
            single.push_back(first);
    }
    // Has to happen before the active skills are added, or the sort would undo their mixed order.
    std::sort(out.begin(), out.end(), gSortSkillList);
    std::sort(multi.begin(), multi.end(), gSortSkillList);
    std::sort(single.begin(), single.end(), gSortSkillList);
    // Active skills come as one single-target skill and two area skills, over and over.
    size_t i = 0;
    size_t j = 0;
    // Singles S1, S2 and multis M1, M2, M3 give S1, M1, M2, S2, M3. When one list runs out the
    // other goes on alone; j can step past the end, hence a bounds test before each push.
    while (i < single.size() || j < multi.size()) {
        if (i < single.size()) out.push_back(single[i]);
        if (j < multi.size()) out.push_back(multi[j]);
        ++i;
        ++j;
        if (j < multi.size()) out.push_back(multi[j]);
        ++j;
    }
}

// Adds a slot at the end of a chain. Walking by the address of the link makes an empty chain the
// same case as a full one. n is the place counted from 1: the third combo row gets n = 3 and the
// arrow "lianjijiantou3". The first place has no arrow, as nothing comes before it.
void CPlayerSkill::append(PlayerSkill*& head, const SkillInfo* row, const char* arrowFormat) {
    int n = 1;
    PlayerSkill** tail = &head;
    while (*tail) {
        tail = &(*tail)->next;
        ++n;
    }
    auto* node = new PlayerSkill();
    node->slot = CPlayerSkillSlot::create(row, n);
    if (arrowFormat && n >= 2) {
        node->arrow = m_pPage->findUI(SafeFormat(arrowFormat, n));
        if (node->arrow) node->arrow->setVisible(node->slot->GetIsLearn());
    }
    *tail = node;
}

// Each early return comes before m_initialised is set, so a later instance() call tries again, for
// example once there is a hero. The page starts hidden; ShowPlayerMain reveals it.
void CPlayerSkill::Init() {
    std::vector<const SkillInfo*> list;
    GetSkillList(list);
    m_iSelectedId = 0;
    if (list.empty()) return;
    images()->LoadResource(kPack1);
    images()->LoadResource(kPack2);
    UI* back = CSkillPanel::instance()->getMainBackUI();
    if (!back || !panelroot::layoutExists(kPageFile)) return;
    UI* page = back->loadChild(kPageFile);
    if (!page) return;
    m_pPage = page;
    page->setVisible(false);
    page->setPosition(0, 0);
    m_pNextLevel = page->findUI("Need0");
    m_pExpCost = page->findUI("Need10");
    m_pMoneyCost = page->findUI("Need2");
    m_pItemIcon = page->findUI("Need3");
    m_pItemCount = page->findUI("null1");
    m_pChoice = page->findUI("skillchoice1");
    if (m_pChoice) {
        // The frame is laid over slot buttons and would otherwise take their touches.
        m_pChoice->setIgnoreTouch(true);
        m_pChoice->setVisible(false);
    }
    // The 0 is the tag that PlayerSkillBtnFun tests for.
    panelroot::bindTagged(page, "Btn11", &PlayerSkillBtnFun, 0, TEventType_TouchBegan);
    for (const SkillInfo* row : list) {
        switch (skillKindOf(row)) {
            case SkillKind::Combo:
                append(m_pCombo, row, "lianjijiantou%d");
                break;
            case SkillKind::Active:
                append(m_pActive, row, "zhudongjiantou%d");
                break;
            case SkillKind::Passive:
                append(m_pPassive, row, nullptr);
                break;
            case SkillKind::None:
                break;
        }
    }
    // The layout has more places than the camp has skills: the rest stay empty.
    const struct {
        const PlayerSkill* chain;
        SkillKind kind;
        const char* arrow;
    } chains[] = {{m_pCombo, SkillKind::Combo, "lianjijiantou%d"},
                  {m_pActive, SkillKind::Active, "zhudongjiantou%d"},
                  {m_pPassive, SkillKind::Passive, nullptr}};
    for (const auto& c : chains) {
        // Ends on the first unused place: a chain of five slots gives n = 6, an empty one n = 1.
        // The hiding loop then runs until HidePlace reports that there is no further place.
        int n = 1;
        for (const PlayerSkill* node = c.chain; node; node = node->next) ++n;
        for (; CPlayerSkillSlot::HidePlace(page, c.kind, n); ++n)
            if (UI* arrow = c.arrow ? page->findUI(SafeFormat(c.arrow, n)) : nullptr)
                arrow->setVisible(false);
    }
    m_initialised = true;
}

void CPlayerSkill::DeletePlayerSkillList(const PlayerSkill* chain) {
    while (chain) {
        // Read before the delete, because the node's memory is gone afterwards.
        const PlayerSkill* next = chain->next;
        delete chain;
        chain = next;
    }
}

// Frees the nodes with their slots, but only forgets the page and its widgets.
void CPlayerSkill::UnInit() {
    DeletePlayerSkillList(m_pActive);
    DeletePlayerSkillList(m_pCombo);
    DeletePlayerSkillList(m_pPassive);
    m_pActive = m_pCombo = m_pPassive = nullptr;
    m_pPage = m_pNextLevel = m_pExpCost = m_pMoneyCost = m_pItemIcon = m_pItemCount = m_pChoice = nullptr;
    m_iSelectedId = 0;
    m_initialised = false;
    images()->UnLoadResource(kPack1);
}

// Hiding the page also hides the frame, and UpdateSkill takes a hidden frame to mean that nothing
// is selected. The next showing therefore starts at the first combo slot.
void CPlayerSkill::ShowPlayerMain(bool show) {
    if (!m_pPage) return;
    m_pPage->setVisible(show);
    if (show)
        UpdateSkill();
    else
        setShown(m_pChoice, false);
}

// Centres the frame on a button, both given in the same parent coordinates, and reveals it. Combo
// slots get a smaller frame.
void CPlayerSkill::placeChoice(UI* button, bool combo, bool integerHalves) {
    if (!m_pChoice || !button) return;
    const eng::Point& b = button->getPosition();
    const int bw = button->getWidth();
    const int bh = button->getHeight();
    const int fw = m_pChoice->getWidth();
    const int fh = m_pChoice->getHeight();
    // The scaled size goes into the sum: a button 100 wide at x = 20 and a frame 120 wide, drawn
    // 96 wide, give 20 + (100 - 96) / 2 = 22.
    if (combo && !integerHalves) {
        m_pChoice->setPosition(b.x + (bw - fw * kComboScale) / 2.f, b.y + (bh - fh * kComboScale) / 2.f);
    } else {
        // Integer division drops the half: a difference of 5 shifts the frame by 2, not 2.5.
        m_pChoice->setPosition(b.x + (bw - fw) / 2, b.y + (bh - fh) / 2);
    }
    m_pChoice->setScale(combo ? kComboScale : 1.f);
    m_pChoice->setVisible(true);
}

void CPlayerSkill::UpdatePlayerSkillList(const PlayerSkill* chain) {
    for (; chain; chain = chain->next) {
        chain->slot->UpdataInfo();
        if (chain->arrow) chain->arrow->setVisible(chain->slot->GetIsLearn());
    }
}

// An empty combo chain is taken as a page that is not built. With the frame visible the selection
// stays and its cost is redrawn; with the frame hidden it is placed on the first combo slot and
// that skill's cost is shown. The slots of all three chains are refreshed in both cases.
void CPlayerSkill::UpdateSkill() {
    if (!m_pCombo) return;
    if (m_pChoice && m_pChoice->isVisible()) {
        if (const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(m_iSelectedId)) UpdateConsume(row);
    } else if (m_pChoice) {
        placeChoice(m_pCombo->slot->GetBtn(), true, false);
        UpdateConsume(m_pCombo->slot->GetSkillInfo());
    }
    UpdatePlayerSkillList(m_pCombo);
    UpdatePlayerSkillList(m_pActive);
    UpdatePlayerSkillList(m_pPassive);
}

// Gives null for a kind without a chain as well as for an empty chain; the walking methods treat
// both as nothing to do.
CPlayerSkill::PlayerSkill* CPlayerSkill::chainOf(const SkillInfo* row) const {
    switch (skillKindOf(row)) {
        case SkillKind::Combo:
            return m_pCombo;
        case SkillKind::Active:
            return m_pActive;
        case SkillKind::Passive:
            return m_pPassive;
        case SkillKind::None:
            break;
    }
    return nullptr;
}

// Without a match the frame and the stored id stay as they were, yet the last node is returned and
// the public overload shows that node's cost and tip. Null comes back for an empty chain.
CPlayerSkill::PlayerSkill* CPlayerSkill::SelectSkillByGroupId(PlayerSkill* chain, int group) {
    for (; chain; chain = chain->next) {
        CPlayerSkillSlot* slot = chain->slot;
        if (slot->GetSkillInfo()->SkillGroup == group) {
            placeChoice(slot->GetBtn(), slot->GetKind() == SkillKind::Combo, false);
            slot->ShowTips();
            m_iSelectedId = slot->GetSkillInfo()->SkillID;
            return chain;
        }
        if (!chain->next) return chain;
    }
    return nullptr;
}

CPlayerSkill::PlayerSkill* CPlayerSkill::SelectSkillBySkillId(PlayerSkill* chain, int id) {
    for (; chain; chain = chain->next) {
        CPlayerSkillSlot* slot = chain->slot;
        // Compares the full skill id, so another level of the same group does not match. The group
        // overload accepts any level.
        if (slot->GetSkillInfo()->SkillID == id) {
            placeChoice(slot->GetBtn(), slot->GetKind() == SkillKind::Combo, true);
            slot->ShowTips();
            m_iSelectedId = id;
            return chain;
        }
        if (!chain->next) return chain;
    }
    return nullptr;
}

void CPlayerSkill::SelectSkillByGroupId(int group) {
    const SkillGroup* rows = SkillCfg::instance()->getSkillGroup(group);
    if (!rows || rows->skills.empty()) return;
    // The group's first row decides which chain is searched, so all rows of a group have to be of
    // one kind.
    PlayerSkill* stopped = SelectSkillByGroupId(chainOf(&rows->skills.front()), group);
    if (!stopped) return;
    UpdateConsume(stopped->slot->GetSkillInfo());
    stopped->slot->ShowTips();
}

void CPlayerSkill::SelectSkillBySkillId(int id) {
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(id);
    if (!row) return;
    PlayerSkill* stopped = SelectSkillBySkillId(chainOf(row), id);
    if (!stopped) return;
    UpdateConsume(stopped->slot->GetSkillInfo());
    stopped->slot->ShowTips();
}

// Matches by group because a raised skill has a new id but keeps its group. It can stop at the
// first hit, since GetSkillList yields one row per group. The arrow is only switched on here;
// UpdatePlayerSkillList can also switch it off.
void CPlayerSkill::UpdateSoloSkillList(const PlayerSkill* chain, const SkillInfo* row) {
    for (; chain; chain = chain->next) {
        if (chain->slot->GetSkillInfo()->SkillGroup != row->SkillGroup) continue;
        chain->slot->UpdataInfo();
        if (chain->slot->GetIsLearn() && chain->arrow) chain->arrow->setVisible(true);
        return;
    }
}

void CPlayerSkill::UpdateSoloSkill(const SkillInfo* row) {
    if (!row) return;
    if (skillKindOf(row) == SkillKind::None) {
        MessageTips::instance()->showMessageTips(CText::GetText(1620));
        return;
    }
    UpdateSoloSkillList(chainOf(row), row);
}

// Refreshes the slot, the tip and the cost from the same row, so the three agree after a level is
// gained.
void CPlayerSkill::UpdateSoloSkill(int id) {
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(id);
    if (!row) return;
    UpdateSoloSkill(row);
    CPlayerSkillTip::instance()->UpdateInfo(row);
    UpdateConsume(row);
}

// row is the level to start from; the costs are read from the row after it. A next level asks
// either for an item or for experience and money, and the two sets of widgets replace each other.
// Costs turn red when the hero has too little, while the hero's own totals turn red at zero.
void CPlayerSkill::UpdateConsume(const SkillInfo* row) {
    CHero* hero = currentHero();
    if (!hero || !row || !m_pPage) return;
    const int exp = hero->getExperience();
    // Widened before the addition: 2000000000 + 500000000 does not fit in a 32-bit int.
    const long long money =
        static_cast<long long>(hero->getmoney()) + hero->getmoneyBinded();  // both from the server
    gSetAlignedText(m_pPage->findUI("null6"), coloured(exp == 0, exp), 33);
    gSetAlignedText(m_pPage->findUI("null8"), coloured(money == 0, money), 33);
    const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(row->SkillID);
    // No following row means that the skill cannot be raised further, so there is no cost to show.
    if (!next) {
        ClearText();
        return;
    }
    if (m_pNextLevel)
        m_pNextLevel->setText(coloured(next->ExtendLevel > hero->getLevel(), next->ExtendLevel));
    if (next->Need_Item != 0) {
        const ItemData* item = ItemCfg::instance()->findItemDataByID(next->Need_Item);
        if (!item) return;
        for (const char* name : kMoneyRow) setShown(m_pPage->findUI(name), false);
        setShown(m_pMoneyCost, false);
        setShown(m_pExpCost, false);
        if (m_pItemIcon) {
            // The letters "eq" anywhere in the file name select the equipment folder: "eq12.png"
            // becomes "Icon/EquipmentIcon/eq12.png".
            const bool equipment = item->iconFile.find("eq") != std::string::npos;
            m_pItemIcon->setImageByFullPath(
                SafeFormat(equipment ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s", item->iconFile), true);
            m_pItemIcon->setVisible(true);
            // The item id itself travels in the data pointer, not an address, so the handler has
            // nothing to free and must not dereference it.
            m_pItemIcon->setEvent(TEventType_TouchBegan, &OnShowItemTips,
                                  reinterpret_cast<void*>(static_cast<intptr_t>(item->id)));
        }
        if (m_pItemCount) {
            ItemPage* bag = ItemBag::instance()->getBagPage();
            // Without a bag page the hero counts as having none. Holding 3 of 5 shows a red "3/5".
            const int have = bag ? bag->getItemCount(next->Need_Item) : 0;
            m_pItemCount->setText(
                SafeFormat("%s%d/%d", have < next->Item_Quantity ? kRed : kGreen, have, next->Item_Quantity));
            m_pItemCount->setIgnoreTouch(true);
            m_pItemCount->setVisible(true);
        }
        return;
    }
    // The widgets are shared by all skills, so this branch has to undo what the item branch hid
    // and showed for an earlier selection.
    setShown(m_pMoneyCost, true);
    setShown(m_pExpCost, true);
    for (const char* name : kMoneyRow) setShown(m_pPage->findUI(name), true);
    setShown(m_pItemIcon, false);
    setShown(m_pItemCount, false);
    // The text is the price and the colour the comparison: 800 experience against a need of 1000
    // shows a red 1000.
    if (m_pExpCost) m_pExpCost->setText(coloured(exp < next->Need_Experience, next->Need_Experience));
    if (m_pMoneyCost) m_pMoneyCost->setText(coloured(money < next->CastMoney, next->CastMoney));
}

// Empties the cost texts and hides the frame too, which UpdateSkill later reads as no selection.
void CPlayerSkill::ClearText() {
    for (UI* w : {m_pNextLevel, m_pExpCost, m_pMoneyCost, m_pItemCount})
        if (w) w->setText(std::string());
    setShown(m_pItemIcon, false);
    setShown(m_pChoice, false);
}

// Animates the unlearned skill with the lowest study level over all chains. The strict comparison
// keeps the first one found on a tie: active 20, combo 15 and passive 15 pick the combo skill.
// With everything learned nothing is animated.
void CPlayerSkill::UpdateAnimation() {
    CPlayerSkillSlot* kept = nullptr;
    for (const PlayerSkill* chain : {m_pActive, m_pCombo, m_pPassive}) {
        for (; chain; chain = chain->next) {
            CPlayerSkillSlot* slot = chain->slot;
            if (slot->GetIsLearn()) continue;
            if (!kept || slot->GetSkillInfo()->Studylevel < kept->GetSkillInfo()->Studylevel) kept = slot;
        }
    }
    if (kept) kept->ShowActiveAnim(true);
}

void CPlayerSkill::SendToOneKeyStudy() {
    // Automatic play stops before the study.
    if (CGameHangUp::GetInstance()->getGuaji()) OnBtnStopHangUp(nullptr, nullptr);
    // Id 0 stands for no particular skill. The page does not change here; the result handlers
    // below refresh it.
    pk::U2GS_StudySkill req;
    req.skillId = 0;
    req.Send();
}

void CPlayerSkill::PlayerSkillBtnFun(UI* button, void*) {
    if (button && button->getTag() == 0) instance()->SendToOneKeyStudy();
}

// ---- study results ----

namespace {

// Returns a text id, or 0 for a code that has no fixed text. Codes -14 and -15 are left out
// because their message needs a skill name and level, which OnGS2U_StudySkillResult fills in.
int studyResultText(int result) {
    switch (result) {
        case 0:
            return 331;
        case -1:
            return 332;
        case -2:
            return 333;
        case -3:
            return 334;
        case -4:
            return 335;
        case -5:
            return 336;
        case -6:
            return 261;
        case -7:
            return 805;
        case -8:
            return 806;
        case -9:
            return 807;
        case -10:
            return 1672;
        case -12:
            return 1666;
        case -16:
            return 3338;
        default:
            return 0;
    }
}

constexpr int kMountSkillClass = 202;
constexpr int kHiddenWeaponClass = 204;

}  // namespace

// A skill missing from the table is logged and skipped, so the remaining ones still reach the
// hero. The page is refreshed once, after the whole list is in. A failed result ends without a
// message.
void pk::OnGS2U_OneKeyStudySkillResult(pk::GS2U_OneKeyStudySkillResult* msg) {
    CHero* hero = currentHero();
    if (!msg || msg->result != 0 || !hero) return;
    for (const pk::OneKeyStudySkill& entry : msg->skillList) {
        if (!SkillCfg::instance()->getSkillCfgData(entry.skillId)) {
            Log::GetInstance()->error_out("one-key study: skill %d is not in the skill table, dropped",
                                          entry.skillId);
            continue;
        }
        hero->addHeroSkill(entry.skillId, 0);
    }
    CPlayerSkill::instance()->UpdateSkill();
    MessageTips::instance()->showMessageTips(CText::GetText(2216));
}

// Handles success first, then the codes that need more than a message. row may be null for a
// failure, so code after the success block has to test it before use.
void pk::OnGS2U_StudySkillResult(pk::GS2U_StudySkillResult* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    const int id = msg->skillId;
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(id);
    Log::GetInstance()->info_out("study result: skill %d, result %d", id, msg->result);
    if (msg->result == 0) {
        if (!row) {
            Log::GetInstance()->error_out("study result for skill %d that the skill table lacks", id);
            return;
        }
        if (row->SkillClass == kMountSkillClass) {
            // The mount skill page keeps its own skills.
            CMountSkill::instance()->setSkillData(id);
        } else {
            eng::AudioEngine::getInstance()->playEffect("Music/shengjichenggong.spd");
            const int trigger = row->SkillTriggerType;
            // These trigger types are added to the hero without a page refresh or the new-skill
            // window.
            if (trigger == 6 || trigger == 7 || trigger == 8) {
                hero->addHeroSkill(id, 0);
            } else if (hero->isLearnedSkill(row->SkillGroup)) {
                // A group the hero already knows means a raised level, so its one slot is
                // refreshed. For a new group the id goes to the new-skill window, and the skill is
                // not added to the hero here.
                hero->addHeroSkill(id, 0);
                CPlayerSkill::instance()->UpdateSoloSkill(id);
            } else {
                CActiveSkillUI::instance()->ShowSkillUI(id);
            }
            // Runs in addition to the branch chosen above, not in place of it.
            if (row->SkillClass == kHiddenWeaponClass) {
                // The hidden-weapon page keeps the skill and the bar makes its button.
                CSkillAnQi::instance()->setAnQiSkill(id);
                CNewShortcutPage::Instance()->createAnQiSkillIcon(id);
            }
        }
    }
    // Trigger type 8 ends here on success and failure alike, so none of the messages below appear
    // for it.
    if (row && row->SkillTriggerType == 8) return;
    if (msg->result == -2) {
        // The where-to-get panel opens for the study item.
        CItemGetWayPanel::instance()->show(5034, true);
    }
    // Unlike the other failures, -4 still gives the hero the skill. It refreshes the page and the
    // shortcut bar, then goes on to its message.
    if (msg->result == -4) {
        hero->addHeroSkill(id, 0);
        CPlayerSkill::instance()->UpdateSkill();
        CNewShortcutPage::Instance()->UpdateSetting();
    }
    if (const int text = studyResultText(msg->result))
        MessageTips::instance()->showMessageTips(CText::GetText(text));
    // Names the skill that has to be learned first. Text 3336 is used as the format, so its
    // placeholders must take the name and then the level. If the required skill is not in the
    // table, no message appears.
    if (msg->result == -14 || msg->result == -15) {
        const int pre = MountSkillCfg::instance()->getMountPreSkillID(id);
        if (const SkillInfo* need = SkillCfg::instance()->getSkillCfgData(pre)) {
            MessageTips::instance()->showMessageTips(SafeFormat(
                CText::GetText(3336).c_str(), SkillCfg::instance()->getName(need), need->ExtendLevel));
        }
    }
}
