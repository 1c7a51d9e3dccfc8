// The expedition window, its stages page and the reply handlers that feed it.
#include "gameui/ZORExpedition/ZORExpedition.h"

#include <climits>
#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/PetCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/ZORExpedition/ZORExpeditionParts.h"

namespace {

constexpr const char* kWindowLayout = "ZOR_yuanzheng.ui";
constexpr const char* kStageLayout = "zor_yuanzhengfight.ui";
constexpr const char* kMatchLayout = "ZOR_yuanzheng_list2.ui";
constexpr const char* kWinLayout = "zor_yuanzheng1.ui";
constexpr const char* kFailLayout = "zor_yuanzheng2.ui";
constexpr const char* kHpLayout = "ZOR_yuanzheng_list1.ui";
constexpr int kHelpText = 3384;
constexpr int kStageLabelText = 3352;
constexpr int kResetAskText = 3389;
constexpr int kNoHpText = 3392;
constexpr int kEmptyTeamText = 3383;
constexpr int kTitleText = 36;
constexpr int kBoxAlign = 34;
// Bit 15 of activity variant 19: the stages were reset today.
constexpr int kResetVariant = 19;
constexpr int kResetBit = 15;

// init puts these tags on widgets through bindTagged and ZORExpeditionBtn switches on them, so
// values must be unique among the widgets sharing that callback. The fail and win buttons reuse 0
// without a clash because they have callbacks of their own.
enum BtnTag {
    Tag_Page1 = 0,
    Tag_Page2 = 1,
    Tag_Enter = 2,
    Tag_Refresh = 4,
    Tag_Buy = 5,
    Tag_Reset = 6,
    Tag_Close = 7,
};

using panelroot::bindTagged;

UI* loadHidden(const char* name) {
    UI* ui = UIManager::Instance()->loadUIOrNull(name, true, 0);
    if (ui) ui->setVisible(false);
    return ui;
}

}  // namespace

namespace zorexp {

// Gathers the matches first and removes them in a second pass, because taking a child out while
// walking the parent's list would disturb the loop. The parent must not be null.
void removeNamed(UI* parent, const std::string& name) {
    std::vector<eng::Node*> doomed;
    for (eng::Node* n : parent->getChildren())
        if (UI* w = UI::asUI(n); w && w->getName() == name) doomed.push_back(n);
    for (eng::Node* n : doomed) parent->removeChild(n, true);
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void tipText(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

void drawQuality(UI* picture, int petID) {
    if (!picture) return;
    // The old effect goes before the lookups, so a picture whose companion has no card or no
    // effect ends up without one instead of keeping the effect of an earlier companion.
    removeNamed(picture, "qualityIcon");
    const PlayerPetData* card = CHeroPet::instance()->FindPetDataByDataID(petID);
    if (!card) return;
    // The row key is the hundreds part of the rank: rank 315 reads row 3, and a rank below 100
    // reads row 0.
    const PetQualityObtData* row = PetQualityObtCfg::instance()->getPetCfgData(card->rank / 100);
    if (!row || row->Pet_Quality_sfx <= 0) return;
    UIAnimation* anim = UIAnimation::node();
    anim->setName("qualityIcon");
    anim->setType(7);
    anim->setSize(picture->getWidth(), picture->getHeight());
    anim->setPosition(0, 0);
    anim->setIgnoreTouch(true);
    anim->init();
    picture->addChild(anim);
    anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, row->Pet_Quality_sfx, 1.0f, -1, 0, 1);
}

// Empties the slot first, so redraws never stack pictures and an image pointer from an earlier
// call must not be kept. The image leaves a border of 4: a slot 80 wide gets an image 72 wide.
UI* addSlotImage(UI* slot, const char* name) {
    if (!slot) return nullptr;
    slot->removeAllChildrenWithCleanup(true);
    UI* img = UI::node();
    img->setName(name);
    img->setSize(slot->getWidth() - 8, slot->getHeight() - 8);
    img->setPosition(4, 4);
    img->setIgnoreTouch(true);
    slot->addChild(img, 10);
    return img;
}

void showPetIcon(UI* img, int petID) {
    if (!img) return;
    const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(petID);
    img->setImageByFullPath(row ? row->peticon : std::string(), false);
    img->setVisible(true);
}

// Shows part of the bar by clipping, without resizing it: a bar 200 wide at 0.4 is clipped to 80.
// Fractions outside 0..1 are clamped here.
void clipBar(UI* bar, float fraction) {
    if (!bar) return;
    if (fraction < 0.f) fraction = 0.f;
    if (fraction > 1.f) fraction = 1.f;
    bar->SetClip(eng::Rect(0, 0, static_cast<float>(bar->getWidth()) * fraction,
                           static_cast<float>(bar->getHeight())));
    bar->setIgnoreTouch(true);
}

// The ambit row is chosen by the id together with the rank on the hero's own card. No card or no
// row counts as 0, so teamPoints can add the result unchecked.
int petPoints(int petID) {
    const PlayerPetData* card = CHeroPet::instance()->FindPetDataByDataID(petID);
    if (!card) return 0;
    const PetAmbitData* row = PetAmbitCfg::instance()->getPetAmbitCfgData(petID, card->rank);
    return row ? row->pointFactor : 0;
}

}  // namespace zorexp

using namespace zorexp;

// Results -1 to -9 index the table as -1 - result: -1 gives text 3373 and -9 gives entry 8, text
// 3383. The table and the range must change together. Anything else shows the raw number, such as
// MessageError:-12.
std::string CZORExpedition::operResultText(int result) {
    static const int kTexts[] = {3373, 3374, 3375, 3376, 3377, 3378, 3379, 3380, 3383};
    if (result <= -1 && result >= -9) return CText::GetText(kTexts[-1 - result]);
    return SafeFormat("MessageError:%d", result);
}

// The two pages are children of the main window, while the win, fail, HP and selection panels are
// layouts of their own, shown and hidden apart from it. m_initialised is set last; without the
// main layout nothing further is loaded or bound.
void CZORExpedition::init() {
    m_inFight = false;
    m_window = loadHidden(kWindowLayout);
    m_countdownRunning = false;
    if (!m_window) {
        // Remembered: the next access does not read the layout again.
        m_failed = true;
        Log::GetInstance()->error_out("expedition window layout %s missing", kWindowLayout);
        return;
    }
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_window, 2, false);
    bindTagged(m_window, "PageButton1", &ZORExpeditionBtn, Tag_Page1);
    bindTagged(m_window, "PageButton2", &ZORExpeditionBtn, Tag_Page2);
    bindTagged(m_window, "CloseButton1", &ZORExpeditionBtn, Tag_Close);
    if (UI* help = child(m_window, "help1")) {
        help->setEvent(TEventType_TouchEnded, &SetHelpDesc, nullptr);
        help->setTag(kHelpText);
    }
    m_stagePage = m_window->loadChild(kStageLayout);
    m_matchPage = m_window->loadChild(kMatchLayout);
    m_winUI = loadHidden(kWinLayout);
    m_failUI = loadHidden(kFailLayout);
    bindTagged(m_matchPage, "Button7", &ZORExpeditionBtn, Tag_Refresh);
    bindTagged(m_matchPage, "Add", &ZORExpeditionBtn, Tag_Buy);
    bindTagged(m_stagePage, "Button1", &ZORExpeditionBtn, Tag_Enter);
    bindTagged(m_stagePage, "Button2", &ZORExpeditionBtn, Tag_Reset);
    bindTagged(m_failUI, "button31", &ZORCloseFailBtn, 0);
    bindTagged(m_winUI, "button31", &ZORCloseWinBtn, 0);
    m_hpPanel = loadHidden(kHpLayout);
    // button_7 takes the place of Button7 while the refresh cooldown runs, so the page starts with
    // it hidden. SendToRefresh and update swap the two.
    panelroot::setShown(child(m_matchPage, "button_7"), false);
    InitSelectZORUI();
    m_initialised = true;
}

// Forgets the widgets without destroying them here. The teams and the last replies keep their
// values; SetPVEData overwrites the stage data and both teams before it opens the window again.
void CZORExpedition::UnInit() {
    m_initialised = false;
    m_failed = false;
    m_countdownRunning = false;
    m_inFight = false;
    m_refreshCooldown = 0.f;
    m_window = m_stagePage = m_matchPage = m_failUI = m_winUI = nullptr;
    m_countdownImage = m_selectPanel = m_hpPanel = nullptr;
    m_hidden.clear();
    m_actors.clear();
    m_curSlot = 0;
}

// Only records where the request came from and asks. The window opens when the reply reaches
// SetPVEData, and ShowUI reads m_fromMap then to pick the page.
void CZORExpedition::SendToOpen(bool second) {
    m_fromMap = second;
    pk::U2GS_ExpeditionUi ask;
    ask.Send();
}

// Data first, window last, because ShowUI draws from the teams stored here. Both teams are emptied
// before filling, so a slot the reply doesn't list becomes empty. Slots count from 1 in arrays of
// six; the range check keeps a slot such as 6 from writing past the end.
void CZORExpedition::SetPVEData(const pk::GS2U_ExpeditionUi* reply) {
    if (!reply) return;
    m_stageData = *reply;
    for (int i = 0; i <= kSlots; ++i) m_stageTeam[i] = m_matchTeam[i] = 0;
    for (const pk::teamPetData& e : reply->pveTeam)
        if (e.slot >= 1 && e.slot <= kSlots) m_stageTeam[e.slot] = e.petDataId;
    for (const pk::teamPetData& e : reply->pvpTeam)
        if (e.slot >= 1 && e.slot <= kSlots) m_matchTeam[e.slot] = e.petDataId;
    ShowUI(true);
}

bool CZORExpedition::isShow() const {
    if (!m_window || !m_window->isVisible()) return false;
    // A closing window stays visible while it fades out.
    const UIHandleData* d = CMainUIOpenCloseHandle::instance()->getUIHandleData(m_window);
    return !d || d->m_bOpen;
}

void CZORExpedition::ShowUI(bool on) {
    if (!m_window) return;
    if (!on) {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_window);
        return;
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(m_window);
    if (m_failUI && m_failUI->isVisible()) m_failUI->setVisible(false);
    bool match = false;
    // The matched-fight page is chosen only after a fight, when map 3700 is the hero's current or
    // previous map. From a menu, or without a hero, the window starts on the stages page.
    if (m_fromMap) {
        if (CHero* hero = currentHero())
            match = hero->getLastMapID() == kMatchMap || hero->getCurMap() == kMatchMap;
    }
    SwichPage(match ? ZORExpedition_PVP : ZORExpedition_PVE);
    Log::GetInstance()->info_out("expedition window opened on page %d", static_cast<int>(m_page));
}

// m_stageMode has to be set before the redraw, because getPetHpPrecent and the selection depend on
// it. The matched-fight page is first drawn from the last reply, then SendToRefresh(false) asks
// for new opponents without starting the cooldown, and SetPVPData redraws when they arrive.
void CZORExpedition::SwichPage(ZORExpeditionType page) {
    m_page = page;
    panelroot::setShown(m_matchPage, page == ZORExpedition_PVP);
    panelroot::setShown(m_stagePage, page == ZORExpedition_PVE);
    if (UI* b = child(m_window, "PageButton1")) b->setDown(page == ZORExpedition_PVE);
    if (UI* b = child(m_window, "PageButton2")) b->setDown(page == ZORExpedition_PVP);
    if (page == ZORExpedition_PVP) {
        m_stageMode = false;
        UpdatePVP();
        SendToRefresh(false);
    } else {
        m_stageMode = true;
        UpdatePVE();
    }
}

void CZORExpedition::UpdateCurPage() {
    if (!isShow()) return;
    if (m_page == ZORExpedition_PVP)
        UpdatePVP();
    else
        UpdatePVE();
}

// A companion the stage reply doesn't list counts as having full HP. The cast reads the byte as 0
// to 255 whatever its declared sign; 65 becomes 0.65.
float CZORExpedition::getPetHpPrecent(int petID) const {
    if (!m_stageMode) return 1.f;
    for (const pk::petData& e : m_stageData.pets)
        if (e.petDataId == petID) return static_cast<float>(static_cast<uint8_t>(e.hpPercent)) / 100.0f;
    return 1.f;
}

int CZORExpedition::teamPoints(const int (&t)[kSlots + 1]) {
    int sum = 0;
    for (int i = 1; i <= kSlots; ++i)
        if (t[i] != 0) sum += petPoints(t[i]);
    return sum;
}

int CZORExpedition::teamMember(bool stage, int slot) const {
    if (slot < 1 || slot > kSlots) return 0;
    return team(stage)[slot];
}

void CZORExpedition::setTeamMember(bool stage, int slot, int petID) {
    if (slot >= 1 && slot <= kSlots) team(stage)[slot] = petID;
}

// Empty slots are left out, but each entry keeps its slot number, so gaps survive the trip to the
// server: with slots 1 and 3 filled the list has two entries, numbered 1 and 3.
std::vector<pk::teamPetData> CZORExpedition::teamList(bool stage) const {
    std::vector<pk::teamPetData> out;
    const int(&t)[kSlots + 1] = team(stage);
    for (int i = 1; i <= kSlots; ++i) {
        if (t[i] == 0) continue;
        pk::teamPetData e;
        e.petDataId = t[i];
        e.slot = i;
        out.push_back(e);
    }
    return out;
}

// One living companion is enough, so a team at 0, 0 and 0.2 passes. In match mode getPetHpPrecent
// answers 1, so there only an empty team is refused.
bool CZORExpedition::teamCanFight(const std::vector<pk::teamPetData>& team) const {
    if (team.empty()) {
        tip(kEmptyTeamText);
        return false;
    }
    for (const pk::teamPetData& e : team)
        if (getPetHpPrecent(e.petDataId) > 0.f) return true;
    tip(kNoHpText);
    return false;
}

// addSlotImage wipes the grid, so each call builds the picture and quality effect anew. The grid's
// tag carries the slot number that ZORSelectUIShowBtn reads; the grids of the fight panel get no
// handler here, so a click there doesn't open the selection. With withHp false the bars of a
// filled slot are left as they are.
void CZORExpedition::drawSlot(UI* page, int slot, int petID, bool withHp, const char* imageName) {
    UI* grid = child(page, "GridBase%d", slot);
    UI* img = addSlotImage(grid, imageName);
    UI* cover = child(page, "PanelBase%d", slot);
    UI* hp = child(page, "hp%d", slot);
    UI* emptyHp = child(page, "nullhp%d", slot);
    if (cover) {
        cover->setVisible(false);
        cover->setIgnoreTouch(true);
    }
    if (grid && page != m_hpPanel) {
        grid->setTag(slot);
        grid->setEvent(TEventType_TouchEnded, &ZORSelectUIShowBtn, nullptr);
    }
    if (petID == 0) {
        panelroot::setShown(img, false);
        panelroot::setShown(hp, false);
        panelroot::setShown(emptyHp, false);
        return;
    }
    showPetIcon(img, petID);
    if (withHp) {
        const float fraction = getPetHpPrecent(petID);
        panelroot::setShown(hp, true);
        panelroot::setShown(emptyHp, true);
        clipBar(hp, fraction);
        if (fraction <= 0.f) panelroot::setShown(cover, true);
    }
    if (CHeroPet::instance()->isHavePet(petID)) drawQuality(img, petID);
}

void CZORExpedition::UpdatePVE() {
    UI* page = m_stagePage;
    if (!page) return;
    // Stages come in groups of five and the page shows the group of the current one. With S =
    // 3507, first is 3505, the slots show maps 3505 to 3509, mark smtbxz3 is lit, and the label
    // gets group (3507 - 3500) / 5 + 1 = 2 and stage 3507 % 5 + 1 = 3.
    const int S = m_stageData.stageId;
    const int first = S - S % 5;
    const bool resetDone = CActiVariant::instance().getActVariantFlag(kResetVariant, kResetBit) != 0;
    panelroot::setShown(child(page, "Button2"), !resetDone);
    panelroot::setShown(child(page, "button_311"), resetDone);
    MapSettingCfg* maps = MapSettingCfg::instance();
    for (int i = 1; i <= kSlots; ++i) {
        // Worked out wide: a group past the int range has no rows.
        const long long id = static_cast<long long>(first) + i - 1;
        const MapSettingData* row =
            id <= INT_MAX ? maps->getMapSettingCfgData(static_cast<int>(id)) : nullptr;
        if (UI* name = child(page, "name%d", i)) name->setText(row ? row->name : std::string());
        if (row && !row->picture.empty()) {
            ImageCenter::instance()->LoadResource(("Icon/UIIcon/" + row->picture).c_str());
            if (UI* pic = child(page, "picture%d", i)) pic->setImage(row->picture, false);
        }
        panelroot::setShown(child(page, "smtbxz%d", i), false);
        drawSlot(page, i, m_stageTeam[i], true, "AAAA");
    }
    const MapSettingData* stage = maps->getMapSettingCfgData(S);
    for (int j = 1; j <= 3; ++j) {
        UI* cell = child(page, "Grid%d", j);
        if (!cell) continue;
        cell->removeAllChildrenWithCleanup(true);
        const int item = !stage   ? 0
                         : j == 1 ? stage->DropItem1
                         : j == 2 ? stage->DropItem2
                                  : stage->DropItem3;
        // Icon and tooltip, no count.
        if (item != 0) BinFengHuoDongUIPageData::UpdateItemIcon(cell, item, 0);
    }
    panelroot::setShown(child(page, "smtbxz%d", S % 5 + 1), true);
    if (UI* label = child(page, "nul3"))
        label->setText(SafeFormat(CText::GetText(kStageLabelText).c_str(),
                                  static_cast<int>((static_cast<long long>(S) - kFirstStageMap) / 5 + 1),
                                  S % 5 + 1));
    if (UI* points = panelroot::child(page, "null2")) points->setText(teamPoints(m_stageTeam));
}

// Operation 1 asks to enter, where saveTeam sends 2 to store the team. The check comes before
// Send, so a refused team leaves the window open with a tip; otherwise it closes without waiting
// for an answer.
void CZORExpedition::SendToEnterMap() {
    pk::U2GS_PveExpedition ask;
    ask.operation = 1;
    ask.team = teamList(true);
    if (!teamCanFight(ask.team)) return;
    ask.Send();
    ShowUI(false);
}

void CZORExpedition::SendToReset() {
    pk::U2GS_ResetExpedition ask;
    ask.Send();
}

void CZORExpedition::OnResetTimes(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) object().SendToReset();
}

// A new button needs a tag in BtnTag, a bindTagged call in init and a case here; an unknown tag
// does nothing. The reset asks first, and OnResetTimes sends it only on Yes.
void CZORExpedition::ZORExpeditionBtn(UI* widget, void*) {
    if (!widget) return;
    CZORExpedition* e = &object();
    switch (widget->getTag()) {
        case Tag_Page1:
            e->SwichPage(ZORExpedition_PVE);
            break;
        case Tag_Page2:
            e->SwichPage(ZORExpedition_PVP);
            break;
        case Tag_Enter:
            e->SendToEnterMap();
            break;
        case Tag_Refresh:
            e->SendToRefresh(true);
            break;
        case Tag_Buy:
            e->BuyChallenge();
            break;
        case Tag_Reset:
            MessageBoxUI::UIMessageBox(CText::GetText(kTitleText), CText::GetText(kResetAskText),
                                       MessageBoxUI::kYesNo, &OnResetTimes, nullptr, nullptr, kBoxAlign);
            break;
        case Tag_Close:
            e->ShowUI(false);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_ExpeditionUi(pk::GS2U_ExpeditionUi* msg) {
    CZORExpedition::instance()->SetPVEData(msg);
}

void pk::OnGS2U_expeditionOperResult(pk::GS2U_expeditionOperResult* msg) {
    tipText(CZORExpedition::operResultText(msg->result));
}
