/*
 * Builds the alchemy window with its cauldron page and medicine page, and keeps both in step with
 * the server's messages. init has to run first: it loads the layouts and caches the widgets that
 * the Update methods write to. Button callbacks send requests, and the pk handlers at the end
 * store the answers in the CAlchemy instance and redraw from them. The cauldron page is drawn from
 * the stored level and bless value, the medicine page from the list of used medicines. UnInit
 * resets this state and releases the image pack.
 */
#include "gameui/Alchemy.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/AlchemyCfg.h"
#include "common/CText.h"
#include "common/CodeText.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/CreateMedicineUI.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

// Loaded in init before the layout; released by UnInit, or by init itself when the root can't be
// loaded.
constexpr const char* kImagePack = "Origin/wen/danBack.wen";
constexpr int kFirstMedicine = 7401;

// Level 0 is drawn as level 10, which is grade 1 with no stars. Other levels pass through
// unchanged.
int drawLevel(int level) {
    return level == 0 ? 10 : level;
}

void setDingPicture(UI* target, int model) {
    if (!target) return;
    const std::string path = SafeFormat("Icon/ZorIcon/ding%d.png", model);
    // The picture is loaded first so that it is there when the widget asks for it by path.
    ImageCenter::instance()->LoadResource(path.c_str());
    target->setImageByFullPath(path, false);
}

// Builds widget names with a two-digit row: row 3 gives null103 and row 12 gives null112 when
// hundreds is 1.
std::string rowName(int k, int hundreds) {
    return k <= 9 ? SafeFormat("null%d0%d", hundreds, k) : SafeFormat("null%d%d", hundreds, k);
}

}  // namespace

void setAbiText(UI* ui, int value) {
    if (ui) ui->setText(SafeFormat("%d", value));
}

// Writes one medicine row and returns 1, or returns 0 without touching either text when the
// medicine has no config row or a widget is missing. The limit is rounded up: an elixirNum of 10
// with a factor of 1.25 gives 12.5 and shows 13.
int setMedicineUseText(UIText* count, UIText* limit, int number, int medicineId, float factor) {
    const MedicineInfo* row = CMedicineCfg::instance()->getMedicineInfoById(medicineId);
    if (!row || !count || !limit) return 0;
    count->setText(SafeFormat("%d", number));
    limit->setText(
        SafeFormat("%d", static_cast<int>(std::ceil(static_cast<float>(row->elixirNum) * factor))));
    return 1;
}

// Returns the cell's icon, building it on the first call only. The name "item" is the link:
// UpdateStarAndAbityInfo finds the icon again by it.
UI* CreateAlchemyIconChild(UI* cell) {
    if (!cell) return nullptr;
    if (UI* old = cell->findUI("item")) return old;
    UI* icon = UI::node();
    icon->setName("item");
    icon->setSize(65, 65);
    icon->setIgnoreTouch(true);
    cell->addChild(icon);
    // Centres the icon: in a cell 85 wide it starts at 10.
    icon->setPosition((cell->getWidth() - 65) / 2, (cell->getHeight() - 65) / 2);
    return icon;
}

// Shows tips for the item id that UpdateStarAndAbityInfo stored on the cell; until an item has
// been stored there, a tap does nothing.
void OnAlchemyItemTip(UI* ui, void*) {
    const intptr_t id = ui ? reinterpret_cast<intptr_t>(ui->getUserData()) : 0;
    if (id <= 0) return;
    const eng::Point p = ui->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        static_cast<int>(id),
        eng::Rect(p.x, p.y, static_cast<float>(ui->getWidth()), static_cast<float>(ui->getHeight())), 0);
}

void CAlchemy::init() {
    UIManager* mgr = UIManager::Instance();
    // The window already exists, so another call must not load the pack or the layout a second
    // time.
    if (mgr->findUI("liandan_base.ui")) return;
    // The pack's frames must be there before the layout is built.
    ImageCenter::instance()->LoadResource(kImagePack);
    // Widgets of an earlier root went with it (the UI manager is cleared between game states).
    m_root = m_dingPage = m_medicinePage = nullptr;
    m_current = m_next = m_material = m_btnGrow = m_btnGrowAuto = m_effect = nullptr;
    for (int k = 0; k < kRows; ++k) m_counts[k] = m_limits[k] = m_totals[k] = nullptr;
    m_root = mgr->loadUI("liandan_base.ui", true, 0);
    if (!m_root) {
        // m_initialised isn't set on this path, so UnInit wouldn't release the pack; it has to be
        // done here.
        ImageCenter::instance()->UnLoadResource(kImagePack);
        return;
    }
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    UI* tab0 = m_root->findUI("PageBtnGrow");
    UI* tab1 = m_root->findUI("PageBtnGrow1");
    if (tab0 && tab1) {
        // OnBtnToSwicth casts the tag straight to AlchemyPage, so these numbers must stay in step
        // with that enum.
        tab0->setTag(0);
        tab1->setTag(1);
        tab0->setEvent(TEventType_TouchEnded, &OnBtnToSwicth, nullptr);
        tab1->setEvent(TEventType_TouchEnded, &OnBtnToSwicth, nullptr);
    }
    m_dingPage = m_root->loadChild("liandan6.ui");
    if (m_dingPage) {
        m_dingPage->setVisible(false);
        m_next = m_dingPage->findUI("UIAnimation2");
        m_current = m_dingPage->findUI("UIAnimation1");
        m_btnGrow = m_dingPage->findUI("btnGrow");
        m_btnGrowAuto = m_dingPage->findUI("btnGrowAuto");
        if (m_btnGrow && m_btnGrowAuto) {
            // OnBtnToLevelUpMedicineDing tells its two buttons apart by tag: 0 sends the request
            // at once, the other asks first.
            m_btnGrow->setTag(0);
            m_btnGrowAuto->setTag(1);
            m_btnGrow->setEvent(TEventType_TouchEnded, &OnBtnToLevelUpMedicineDing, nullptr);
            m_btnGrowAuto->setEvent(TEventType_TouchEnded, &OnBtnToLevelUpMedicineDing, nullptr);
        }
        m_material = m_dingPage->findUI("GridBase1");
        if (m_material) {
            CreateAlchemyIconChild(m_material);
            m_material->setEvent(TEventType_TouchEnded, &OnAlchemyItemTip, nullptr);
        }
        m_effect = m_dingPage->findUI("texiao");
        // Hidden until a level-up succeeds; Update hides it again when the time is up.
        if (m_effect) m_effect->setVisible(false);
    }
    struct Bound {
        const char* name;
        UIEventFun fn;
    };
    for (const Bound& b :
         {Bound{"CloseButton1", &OnBtnToCloseAlchemyUI}, Bound{"liandan", &OnBtnToShowCreateMedicineUI},
          Bound{"help1", &OnBtntoOpenAlchemyHelp}})
        panelroot::bindTouch(m_root, b.name, b.fn);
    m_medicinePage = m_root->loadChild("liandan3.ui");
    if (m_medicinePage) {
        m_medicinePage->setVisible(false);
        // Each row has three widgets, for example null3, null103 and null203 for row 3: the used
        // count, the limit and the attribute total.
        for (int k = 1; k <= kRows; ++k) {
            m_counts[k - 1] = m_medicinePage->findUI(SafeFormat("null%d", k));
            m_limits[k - 1] = m_medicinePage->findUI(rowName(k, 1));
            m_totals[k - 1] = m_medicinePage->findUI(rowName(k, 2));
        }
    }
    // Set only at the end, so that UnInit releases the pack only after a complete init.
    m_initialised = true;
}

// Opening starts on the cauldron page whatever was shown before, and that page is filled before
// the window opens.
void CAlchemy::ShowMainUI(bool show) {
    if (!m_root) return;
    if (show) {
        SwitchshowMainUI(AlchemyPage_Ding);
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

// Shows one page and presses its tab. The cauldron page is redrawn at once from stored values,
// while the medicine page is only requested from the server and drawn by the handlers of the
// incoming messages.
void CAlchemy::SwitchshowMainUI(AlchemyPage page) {
    if (m_medicinePage) m_medicinePage->setVisible(page == AlchemyPage_Medicine);
    if (m_dingPage) m_dingPage->setVisible(page == AlchemyPage_Ding);
    UI* tab0 = child(m_root, "PageBtnGrow");
    UI* tab1 = child(m_root, "PageBtnGrow1");
    if (tab0 && tab1) {
        tab0->setDown(page == AlchemyPage_Ding);
        tab1->setDown(page == AlchemyPage_Medicine);
    }
    if (page == AlchemyPage_Medicine) {
        pk::U2GS_GetDrugInfo req;
        req.Send();
        return;
    }
    if (page != AlchemyPage_Ding) return;
    UpdateStarAndAbityInfo(m_level);
    UpdateDingPicture(m_level);
    UpdateBelssSlot(m_level, static_cast<float>(m_bless));
}

// Swaps the cauldron pictures and titles when the grade changes. The grade is the level's tens:
// level 37 is grade 3, so the titles are title_lv3.png and title_lv4.png.
void CAlchemy::UpdateDingPicture(int level) {
    level = drawLevel(level);
    int grade = level / 10;
    // Compares with the level stored so far, so a caller with a new level must call this before
    // setDingLevel, or the change would go unnoticed.
    if (grade == getDingLevel() / 10) return;
    CAlchemyCfg* cfg = CAlchemyCfg::Instance();
    const AlchemyInfo* row = cfg->getAlchemyInfoByLevel(level);
    if (!row) return;
    setDingPicture(m_current, row->dingModelID);
    if (UI* t = child(m_dingPage, "title_lv11")) t->setImage(SafeFormat("title_lv%d.png", grade), false);
    UI* nextTitle = child(m_dingPage, "title_lv21");
    if (nextTitle) {
        nextTitle->setImage(SafeFormat("title_lv%d.png", grade + 1), false);
        nextTitle->setVisible(true);
    }
    // Grade 15 has no successor. Setting grade to 14 makes the lookup below fetch group 15 again,
    // and the title for the next grade is hidden.
    if (grade + 1 > 15) {
        grade = 14;
        if (nextTitle) nextTitle->setVisible(false);
    }
    if (const AlchemyInfo* next = cfg->getGroupFirstInfoByGroupId(grade + 1))
        setDingPicture(m_next, next->dingModelID);
}

// Fills the cauldron page's stars, attributes, names and upgrade cost. Level 37 means grade 3 with
// 7 stars, and the second attribute column shows the first row of grade 4, not level 38.
void CAlchemy::UpdateStarAndAbityInfo(int level) {
    level = drawLevel(level);
    const int star = level % 10;
    CAlchemyCfg* cfg = CAlchemyCfg::Instance();
    const AlchemyInfo* row = cfg->getAlchemyInfoByLevel(level);
    if (!row || !m_dingPage) return;
    const AlchemyInfo* next = cfg->getGroupFirstInfoByGroupId(level / 10 + 1);
    // The last group has no next one, so its final level, 159, serves as the comparison. In other
    // cases without a next row the page stays as it was.
    if (!next && level >= 150 && level <= 159) next = cfg->getAlchemyInfoByLevel(159);
    if (!next) return;
    for (int k = 1; k <= 10; ++k) {
        // starnum sets how many star places show, the level's last digit how many are lit: with
        // starnum 9 and star 3, places 1 to 9 appear and 1 to 3 are lit.
        if (UI* open = m_dingPage->findUI(SafeFormat("starOpen%d", k))) open->setVisible(k <= star);
        if (UI* closed = m_dingPage->findUI(SafeFormat("starClose%d", k)))
            closed->setVisible(k <= row->starnum);
    }
    struct Pair {
        const char* now;
        const char* then;
        // A pointer to member lets the loop below read the same attribute from the current row and
        // from the next one.
        int AlchemyInfo::*column;
    };
    const Pair pairs[] = {{"data31", "data311", &AlchemyInfo::Atk},
                          {"data51", "data511", &AlchemyInfo::Def},
                          {"data41", "data411", &AlchemyInfo::Matk},
                          {"data61", "data611", &AlchemyInfo::Mdef},
                          {"data21", "data211", &AlchemyInfo::max_life}};
    for (const Pair& p : pairs) {
        setAbiText(m_dingPage->findUI(p.now), row->*p.column);
        setAbiText(m_dingPage->findUI(p.then), next->*p.column);
    }
    // The name comes from the next row, not the current one.
    if (UI* name = m_dingPage->findUI("data71")) name->setText(next->danyao_newname);
    if (UI* lv = m_dingPage->findUI("horseLevel"))
        lv->setText(SafeFormat("%d%s%d%s", level / 10, CText::GetText(1537), star, CText::GetText(1538)));
    setAbiText(m_dingPage->findUI("null3"), row->ding_factor);

    UI* icon = child(m_material, "item");
    if (!icon) return;
    const AlchemyInfo* cost = cfg->getNextDingInfo(level / 10, level);
    // When there is no next step, the cost is read from the current row.
    if (!cost) cost = row;
    const ItemData* item =
        cost->ding_item > 0 ? ItemCfg::instance()->findItemDataByID(cost->ding_item) : nullptr;
    if (item) {
        icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
        SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
        m_material->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(item->id)));
    }
    // The old count must go before the early return below, or it would stay on screen when no
    // material is needed. Tag 2 is the one given to the new text further down.
    icon->removeChildByTag(2, true);
    if (cost->ding_number == 0 || !item) return;
    ItemPage* bag = ItemBag::instance()->getBagPage();
    const int owned = bag ? bag->getItemCount(item->id) : 0;
    // Red while the bag holds too few, green once it holds enough: 3 owned of 5 needed reads 3/5
    // in red.
    const char* format = owned < cost->ding_number ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>";
    UIText* text = UIText::initUITextWithString(SafeFormat(format, owned, cost->ding_number), false);
    if (!text) return;
    icon->addChild(text, 0, 2);
    text->setTextAlignType(68);
    text->setPosition((icon->getWidth() - text->getWidth()) / 2, 0);
}

// Fills the bless bar by clipping its width from the left: a bless of 30 with a maximum of 120
// shows 50 of a bar 200 wide.
void CAlchemy::UpdateBelssSlot(int level, float bless) {
    const AlchemyInfo* row = CAlchemyCfg::Instance()->getAlchemyInfoByLevel(drawLevel(level));
    UI* bar = child(m_dingPage, "slot_grow11");
    if (!row || !bar) return;
    // An empty bless maximum would divide by zero: the bar stays empty then.
    const float ratio = row->dingluckly_max > 0 ? bless / static_cast<float>(row->dingluckly_max) : 0.f;
    bar->SetClip(
        eng::Rect(0, 0, static_cast<float>(bar->getWidth()) * ratio, static_cast<float>(bar->getHeight())));
}

// Replaces the whole list, so medicines missing from the message are dropped. A null message keeps
// the old list.
void CAlchemy::SetMedicineUseVec(const pk::GS2U_DrugOverInfo* msg) {
    if (!msg) return;
    m_uses.clear();
    for (const pk::DrugInfo& d : msg->uses) m_uses.push_back({d.medicineId, d.usedCount});
}

void CAlchemy::UpdateOneMedicineUseInfo(const pk::DrugInfo* msg) {
    if (!msg) return;
    // Only medicines already on the list are changed; an id that isn't there adds no entry. The
    // rows are redrawn in either case.
    for (AlchemyDrug& d : m_uses)
        if (d.medicineId == msg->medicineId) d.usedCount = msg->usedCount;
    UpdateMedicineUseState();
}

// Redraws the counts, limits and totals of the medicine page from m_uses. The limits depend on the
// hero's level and the stored cauldron level, so without a hero nothing is drawn.
void CAlchemy::UpdateMedicineUseState() {
    CHero* hero = currentHero();
    if (!hero) return;
    int bonus = CLevelAndRateCfg::instance()->getAlchemyRateByLevel(hero->getLevel());
    if (const AlchemyInfo* row = CAlchemyCfg::Instance()->getAlchemyInfoByLevel(m_level))
        bonus += row->elixirNumP;
    // Both bonuses are in ten-thousandths: a sum of 2500 gives a factor of 1.25.
    const float factor = static_cast<float>(bonus) / 10000.f + 1.f;
    for (int i = 0; i < kRows; ++i) {
        // A missing widget, or one that isn't a text, becomes null here, and setMedicineUseText
        // then skips the row.
        auto* count = dynamic_cast<UIText*>(m_counts[i]);
        auto* limit = dynamic_cast<UIText*>(m_limits[i]);
        if (m_uses.empty()) {
            if (setMedicineUseText(count, limit, 0, kFirstMedicine + i, factor) != 1)
                setMedicineUseText(count, limit, 0, kFirstMedicine + 1 + i, factor);
            continue;
        }
        // Ids and rows don't run side by side: row 0 is 7401, but row 1 is 7403 and row 2 is 7404.
        const int id = i == 0 ? kFirstMedicine : kFirstMedicine + 1 + i;
        // Stays 0 for a medicine that isn't on the list, so its row still shows a count and a
        // limit.
        int number = 0;
        for (const AlchemyDrug& d : m_uses) {
            if (d.medicineId != id) continue;
            number = d.usedCount;
            break;
        }
        setMedicineUseText(count, limit, number, id, factor);
    }
    UpdateMedicineAbiUI();
}

// Adds up what the used medicines give in each attribute: three uses of a medicine with hp 20 add
// 60 to the hp row. The sums start at zero, so attributes without a medicine show 0.
void CAlchemy::UpdateMedicineAbiUI() {
    int sums[kRows] = {};
    // The order is that of the total widgets from null201 on; moving an entry would put a sum on
    // the wrong row.
    int MedicineInfo::*const columns[kRows] = {
        &MedicineInfo::hp,     &MedicineInfo::atk,    &MedicineInfo::mAtk,   &MedicineInfo::def,
        &MedicineInfo::mDef,   &MedicineInfo::thuAtk, &MedicineInfo::thuDef, &MedicineInfo::soiAtk,
        &MedicineInfo::soiDef, &MedicineInfo::flaAtk, &MedicineInfo::flaDef, &MedicineInfo::winAtk,
        &MedicineInfo::winDef, &MedicineInfo::watAtk, &MedicineInfo::watDef};
    for (const AlchemyDrug& d : m_uses) {
        if (d.usedCount <= 0) continue;
        const MedicineInfo* row = CMedicineCfg::instance()->getMedicineInfoById(d.medicineId);
        if (!row) continue;
        for (int k = 0; k < kRows; ++k) sums[k] += d.usedCount * (row->*columns[k]);
    }
    for (int k = 0; k < kRows; ++k) setAbiText(m_totals[k], sums[k]);
}

void CAlchemy::PlayAnim() {
    if (!m_effect) return;
    // The elapsed time runs on: a level-up during a running effect ends with the first one.
    SetAnimationForPet_Player_Mount(m_effect, nullptr, nullptr, m_effectDuration, m_secondTime, 22);
}

// Drives the level-up effect by hand and ends it after m_effectDuration. A duration of zero means
// no effect is running, which ends the call at once.
void CAlchemy::Update(float dt) {
    if (m_effectDuration <= 0.f) return;
    m_elapsed += dt;
    if (m_effect) {
        eng::Node* a = m_effect->getChildByTag(1);
        eng::Node* b = m_effect->getChildByTag(2);
        // The effect consists of two child nodes, which are advanced only when both exist.
        if (a && b) {
            a->update(dt);
            b->update(dt);
        }
    }
    if (m_elapsed >= m_effectDuration && m_effect && m_effect->isVisible()) {
        // The elapsed time has to return to zero too, or the next effect would start partly used
        // up.
        m_elapsed = 0.f;
        m_effectDuration = 0.f;
        m_effect->setVisible(false);
    }
}

// Forgets the widgets and returns the level, bless value and cauldron id to zero. The widgets
// aren't deleted here, as they belong to the UI manager.
void CAlchemy::UnInit() {
    if (m_initialised) ImageCenter::instance()->UnLoadResource(kImagePack);
    // Cleared so that a second call doesn't release the pack again.
    m_initialised = false;
    m_current = m_next = m_material = m_btnGrow = m_btnGrowAuto = m_effect = nullptr;
    m_effectDuration = m_secondTime = m_elapsed = 0.f;
    m_level = m_bless = 0;
    m_dingId = 0;
    // Asks for an existing window instead of instance(), so that shutting down doesn't create one.
    if (CreateMedicineUI* built = CreateMedicineUI::existing()) built->UnInit();
}

void OnBtnToSwicth(UI* ui, void*) {
    if (ui) CAlchemy::instance()->SwitchshowMainUI(static_cast<AlchemyPage>(ui->getTag()));
}

void OnBtnToLevelUpMedicineDing(UI* ui, void*) {
    if (!ui) return;
    // The plain button sends an unconfirmed request straight away; the automatic one goes through
    // a yes/no box, and MsgLevelUpMedicineDing sends the request with confirmed set to 1.
    if (ui->getTag() == 0) {
        pk::U2GS_DrugDingLevelUp req;
        req.cauldronId = CAlchemy::instance()->getMedicineDingId();
        req.confirmed = 0;
        req.Send();
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3529), MessageBoxUI::kYesNo,
                               &MsgLevelUpMedicineDing, nullptr, nullptr, 34);
}

void MsgLevelUpMedicineDing(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_DrugDingLevelUp req;
    // The cauldron id is read when the player answers, so it is the current one even if it changed
    // while the box was open.
    req.cauldronId = CAlchemy::instance()->getMedicineDingId();
    req.confirmed = 1;
    req.Send();
}

void OnBtnToCloseAlchemyUI(UI*, void*) {
    CAlchemy::instance()->ShowMainUI(false);
}

void OnBtnToShowCreateMedicineUI(UI*, void*) {
    CreateMedicineUI::instance()->ShowMainUI(true);
}

// The help window is loaded on first use and only hidden on closing, so later calls find it again
// by its layout name.
void OnBtntoOpenAlchemyHelp(UI*, void*) {
    UIManager* mgr = UIManager::Instance();
    UI* help = mgr->findUI("liandan4.ui");
    if (!help) help = mgr->loadUI("liandan4.ui", true, 0);
    if (!help) return;
    panelroot::bindTouch(help, "CloseButton1", &OnBtnToCloseAlchemyHelp);
    help->setVisible(true);
}

void OnBtnToCloseAlchemyHelp(UI*, void*) {
    if (UI* help = UIManager::Instance()->findUI("liandan4.ui")) help->setVisible(false);
}

void pk::OnGS2U_DrugInfo(pk::GS2U_DrugInfo* msg) {
    if (!msg) return;
    CAlchemy* a = CAlchemy::instance();
    // The drawing comes before the setters on purpose: UpdateDingPicture compares the new level
    // with the stored one and would skip the new pictures if setDingLevel ran first.
    a->UpdateDingPicture(msg->level);
    a->UpdateStarAndAbityInfo(msg->level);
    a->UpdateBelssSlot(msg->level, static_cast<float>(msg->blessing));
    a->setMedicineDingId(msg->cauldronId);
    a->setDingLevel(msg->level);
    a->setBlessValue(msg->blessing);
}

void pk::OnGS2U_DrugDingOpResult(pk::GS2U_DrugDingOpResult* msg) {
    if (!msg) return;
    CAlchemy* a = CAlchemy::instance();
    // Positive results take their text from 3151, zero and negative ones from 3153 with the sign
    // turned. Widening before the negation keeps the lowest int from overflowing. A code without a
    // text shows no message.
    const int r = msg->result;
    const std::optional<int> textId =
        r > 0 ? codeTextId(3151, r) : codeTextId(3153, -static_cast<long long>(r));
    if (textId) MessageTips::instance()->showMessageTips(CText::GetText(*textId));
    // Only success plays the effect. The level isn't changed here; it comes with OnGS2U_DrugInfo.
    if (r > 0) a->PlayAnim();
    a->setMedicineDingId(msg->cauldronId);
}

void pk::OnGS2U_DrugOverInfo(pk::GS2U_DrugOverInfo* msg) {
    if (!msg) return;
    CAlchemy* a = CAlchemy::instance();
    // The list has to be stored first, since the redraw reads it.
    a->SetMedicineUseVec(msg);
    a->UpdateMedicineUseState();
}

void pk::OnDrugInfo(pk::DrugInfo* msg) {
    if (!msg) return;
    CAlchemy::instance()->UpdateOneMedicineUseInfo(msg);
}

void CAlchemy::addMenuButtons() {
    // The instance is fetched when the button is used, not when it is registered.
    worldlife::addMenuButton(19, "CAlchemy", [] { CAlchemy::instance()->ShowMainUI(true); });
}
