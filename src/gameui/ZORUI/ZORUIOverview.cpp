// The companion window's overview page (the fighting companion, its bars, equipment and
// attributes) and its actions: rename, rest, fight and the substitute doll's automatic return.
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/PlayerClassCfg.h"
#include "common/base/Language.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "common/base/Util.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/Pet.h"
#include "game/Item/BagState.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZORUI/ZORUIParts.h"

namespace {

// Ties a label of the page to the property kind whose value it shows. updatePetData walks the
// whole table, so a row added here is filled without further code.
struct PropertyLabel {
    const char* name;
    int type;
};

// Element attacks, element defences, then the six further attributes.
const PropertyLabel kPropertyLabels[] = {
    {"LLGJ2", 28}, {"TLGJ2", 34}, {"SLGJ2", 22},   {"HLGJ2", 25},   {"FLGJ2", 31}, {"LLFY2", 29},
    {"TLFY2", 35}, {"SLFY2", 23}, {"HLFY2", 26},   {"FLFY2", 32},   {"Atk1", 6},   {"Adef", 7},
    {"En2", 8},    {"PDef", 9},   {"ATKDEF1", 13}, {"POWDEF2", 15},
};

// clearQuanLan blanks these. Each name in kPropertyLabels is here too; a label added only there
// would keep its old number after a clear.
const char* const kClearedLabels[] = {
    "Pet_Name", "HP",      "EN",    "ATKDEF1", "POWDEF2",  "null4",   "Rank",  "ATKNUM",
    "DEFNUM",   "Lifenum", "Str",   "Eng",     "Dex",      "Vit",     "Atk1",  "En2",
    "Adef",     "PDef",    "HpNum", "EXPNum",  "Exppoint", "null115", "LLGJ2", "LLFY2",
    "TLGJ2",    "TLFY2",   "SLGJ2", "SLFY2",   "HLFY2",    "HLGJ2",   "FLGJ2", "FLFY2",
};

// Clips a bar to the share of its width; an empty or negative whole shows an empty bar.
void clipBar(UI* bar, double part, double whole) {
    if (!bar) return;
    // Testing whole first avoids a division by zero. With part 50, whole 200 and a bar 120 wide,
    // the share is 0.25 and the clip 30 wide; a part above whole is held at the full width.
    double share = whole > 0 ? part / whole : 0.0;
    if (share < 0) share = 0;
    if (share > 1) share = 1;
    bar->SetClip(
        eng::Rect(0, 0, static_cast<float>(bar->getWidth() * share), static_cast<float>(bar->getHeight())));
}

// One icon child in the cell, replacing what an earlier drawing left there.
UI* putIcon(UI* cell, const std::string& name, int size, const std::string& image) {
    cell->removeAllChildrenWithCleanup(true);
    UI* icon = zorui::plainWidget(name, size, size, UIType_Drawable);
    if (!icon) return nullptr;
    icon->setImageByFullPath(image, false);
    icon->setPosition(3, 3);
    // The touch event sits on the cell, so the icon lying on it must not take the touch.
    icon->setIgnoreTouch(true);
    cell->addChild(icon, 0, 1);
    return icon;
}

}  // namespace

// Only texts are emptied; the bars, the equipment icons and the model stay as last drawn.
void ZORUI::clearQuanLan() {
    UI* page = m_pages[ZOR_PAGE_QUANLAN];
    if (!page) return;
    for (const char* name : kClearedLabels) zorui::setText(page, name, "");
}

// The first entry of the kind wins. A kind the server did not send gives 0, so its label reads "0"
// and not blank.
int ZORUI::getPropertyValueByType(int type) const {
    for (const pk::CharPropertyData& p : m_properties)
        if (p.kind == type) return p.value;
    return 0;
}

// The properties are kept even while the page is not built. The attribute labels are written here
// alone: Update_QuanLian_Page redraws the rest of the page and does not touch them.
void ZORUI::updatePetData(pk::GS2U_PetPropertyResult* result) {
    if (!result) return;
    m_properties = result->properties;
    if (UI* page = m_pages[ZOR_PAGE_QUANLAN])
        for (const PropertyLabel& l : kPropertyLabels)
            page->SetSubValue(l.name, SafeFormat("%d", getPropertyValueByType(l.type)));
    Update_QuanLian_Page();
}

// Without a page or a fighting companion nothing is redrawn and the old content stays; emptying
// the labels is left to clearQuanLan.
void ZORUI::Update_QuanLian_Page() {
    UI* page = m_pages[ZOR_PAGE_QUANLAN];
    const PlayerPetData* pet = zorui::fightingPet();
    if (!page || !pet) return;
    // Integer division groups ranks by hundreds: 200 to 299 all look up quality 2. Without a row
    // the name is shown uncoloured.
    const PetQualityObtData* quality = PetQualityObtCfg::instance()->getPetCfgData(pet->rank / 100);
    // The name is player text set inside rich-text markup, so it is escaped in both branches;
    // otherwise its own characters could be read as tags.
    zorui::setText(
        page, "Pet_Name",
        quality ? SafeFormat("<O=%d>%s</O>", quality->Pet_Name_color, StringUtil::escapeRichText(pet->name))
                : StringUtil::escapeRichText(pet->name));
    if (const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(pet->dataId); row && m_model) {
        // The model stands centred in its own box of the layout; moving the box put it over the
        // attributes.
        m_model->setAnimationInfo(row->model_ID, static_cast<ACTORTYPE>(11), 6, 1.5f, -1, 0, 1);
    }
    CHero* hero = currentHero();
    zorui::setText(page, "null4", SafeFormat("%d", hero ? hero->getzorBattlePoint() : m_fightingNum));
    // The companion at the fight location need not be out. Exactly one of the two buttons is
    // shown, depending on whether its id is the one out fighting.
    const bool out = pet->petId == CHeroPet::instance()->getOutFightPetId();
    zorui::setShown(page, "itembuttontwo1", !out);
    zorui::setShown(page, "itembuttontwo3", out);

    // The record's life is the fallback. When the companion has an actor in the current scene, the
    // actor's values replace both numbers, so the bar and the text always come from the same
    // source.
    int life = pet->life;
    int lifeMax = pet->maxLife;
    if (ActorManager* actors = ActorManager::current()) {
        if (auto* actor = dynamic_cast<CPet*>(actors->FindActor(pet->petId))) {
            life = actor->getLife();
            lifeMax = actor->getLifeMax();
        }
    }
    clipBar(page->findUI("Slot_HP1"), life, lifeMax);
    if (UI* hp = page->findUI("HpNum"))
        hp->setText(CUtil::bigNumberToSimple(life) + " / " + CUtil::bigNumberToSimple(lifeMax), 20);
    // A level without a table row leaves the experience bar and its text as they were.
    if (const PetLevelPropetryData* level = PetLevelPropetryCfg::instance()->getPetLevelCfgData(pet->level)) {
        clipBar(page->findUI("Slot_Exp1"), pet->exp, level->exp);
        if (UI* exp = page->findUI("EXPNum"))
            exp->setText(CUtil::bigNumberToSimple(pet->exp) + " / " + CUtil::bigNumberToSimple(level->exp),
                         20);
    }
    zorui::setText(page, "Exppoint", CUtil::bigNumberToSimple(pet->exercise));

    // All six cells are emptied first because the next loop visits only the slots in m_equips; a
    // slot without an entry would otherwise keep its earlier icon.
    for (int k = 1; k <= 6; ++k)
        if (UI* cell = page->findUI("GridBase" + std::to_string(k))) cell->removeAllChildrenWithCleanup(true);
    for (const auto& [slot, item] : m_equips) {
        // Slots count from 0 and cells from 1, so slot 0 is drawn in "GridBase1".
        UI* cell = page->findUI("GridBase" + std::to_string(slot + 1));
        const ItemData* row = item.getItemData();
        if (!cell || !row) continue;
        putIcon(cell, "Icon", 64, "Icon/EquipmentIcon/" + row->iconFile);
        SetQualityAnim(cell, nullptr, row, 2, 1.0f, 1.0f);
        cell->setEvent(TEventType_TouchBegan, &onClickEquip, zorui::intData(row->detailedType));
    }
    // The label names do not match their content: "HP" takes the level and "EN" the love value,
    // while life goes to "HpNum".
    zorui::setText(page, "HP", CUtil::bigNumberToSimple(pet->level));
    zorui::setText(page, "EN", CUtil::bigNumberToSimple(pet->love));

    const ItemData* doll = ItemCfg::instance()->findItemDataByID(kDollItem);
    UI* dollCell = page->findUI("GridBase11");
    // Everything below depends on the doll's row. Leaving here also keeps m_firstRefresh set, so
    // the record's automatic return is taken by a later drawing that gets past this point.
    if (!doll) return;
    if (dollCell) {
        putIcon(dollCell, "", 59, "Icon/ItemIcon/" + doll->iconFile);
        SetQualityAnim(dollCell, nullptr, doll, 2, 1.0f, 1.0f);
        dollCell->setEvent(TEventType_TouchBegan, &onClickTiShenWaWa, nullptr);
    }
    const int dolls = BagState::getItemCount(ItemLocation_Bag, kDollItem);
    // Green from one doll up, red at none.
    zorui::setText(page, "null115",
                   SafeFormat(dolls >= 1 ? "<C=0,255,0>%d</C>" : "<C=255,0,0>%d</C>", dolls));
    zorui::setShown(page, "dot21", m_autoComeback != 0);
    // The first drawing after the window is built takes the record's automatic return; later
    // ones keep the window's flag, which the server's answer to the switch sets.
    if (m_firstRefresh) {
        // Only 0 and 1 are accepted as a setting; with another value the window keeps its flag,
        // and the first drawing still counts as done.
        if (pet->sharedE == 0 || pet->sharedE == 1) {
            m_autoComeback = pet->sharedE;
            zorui::setShown(page, "dot21", m_autoComeback != 0);
        }
        m_firstRefresh = false;
    }
}

// ---- rename, rest, fight, substitute doll ----

int ZORUI::checkPetName(const std::string& name) {
    // The game's name rule (the panels may not reach the character-creation module that holds it).
    static const char kForbidden[] = "%?\n\t \\/#$^<>&*()!~;:\"',.@";
    // The scan goes byte by byte over UTF-8. That works because the forbidden characters are all
    // ASCII and the bytes of a multi-byte character are all above that range. The length passed to
    // the view leaves out the closing zero of the array.
    for (char c : name)
        if (std::string_view(kForbidden, sizeof kForbidden - 1).find(c) != std::string_view::npos) return -3;
    // Lengths are counted as the server does: in GBK bytes.
    const size_t length = UTF82ANSI(name).size();
    // Accepted are 4 to 12 bytes. A Chinese character takes two in GBK, so two to six of them fit;
    // "abc" gives -2 and thirteen letters give -1. Forbidden characters are reported before either
    // length.
    if (length <= 3) return -2;
    if (length >= 13) return -1;
    return 1;
}

void ZORUI::openChangeName() {
    if (BagState::getItemCount(ItemLocation_Bag, kRenameCard) < 1) {
        zorui::tip(1575);
        return;
    }
    if (!m_renamePopup) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_renamePopup);
    // The box is emptied at each opening, so an earlier attempt does not reappear.
    if (m_nameEdit) m_nameEdit->setText("");
}

void ZORUI::closeChangeName() {
    if (m_renamePopup) CMainUIOpenCloseHandle::instance()->CloseUI(m_renamePopup);
}

// Checks the typed name locally and sends it only when it passes. Neither the stored name nor the
// popup changes here.
void ZORUI::onChangeName() {
    const PlayerPetData* pet = zorui::fightingPet();
    if (!pet || !m_nameEdit) return;
    const std::string name = m_nameEdit->getText();
    // Tested apart from checkPetName, which sees only the text; both cases end in the same tip.
    if (m_nameEdit->isHaveUnKnowChar()) {
        zorui::tip(132);
        return;
    }
    switch (checkPetName(name)) {
        case -3:
            zorui::tip(132);
            return;
        case -2:
            zorui::tip(606);
            return;
        case -1:
            zorui::tip(605);
            return;
        default:
            break;
    }
    pk::PetChangeName rename;
    rename.petId = pet->petId;
    rename.name = name;
    rename.Send();
}

void ZORUI::onXiuXiBtn() {
    CHeroPet* roster = CHeroPet::instance();
    const PlayerPetData* fighting = roster->FindPetDataByLocation(PetFightLocation_Fight);
    // A companion that is not out already rests.
    if (!fighting || fighting->petId != roster->getOutFightPetId()) return;
    // The answer tells a rest by hand from one the server decided.
    roster->setManualRest(true);
    CWaitingUI::instance()->Open();
    pk::PetTakeRest rest;
    rest.petId = fighting->petId;
    rest.Send();
}

// Only asks the server. The buttons keep their state until a later Update_QuanLian_Page compares
// the ids again.
void ZORUI::onChuZhanBtn() {
    const PlayerPetData* pet = zorui::fightingPet();
    if (!pet) return;
    CWaitingUI::instance()->Open();
    pk::PetOutFight out;
    out.petId = pet->petId;
    out.Send();
}

void ZORUI::onSetUseTSWWBtn() {
    const PlayerPetData* pet = zorui::fightingPet();
    if (!m_pages[ZOR_PAGE_QUANLAN] || !pet) return;
    CWaitingUI::instance()->Open();
    pk::ChangePetComebackModel change;
    change.petId = pet->petId;
    // The flag itself changes when the server answers.
    change.autoComeback = m_autoComeback == 0 ? 1 : 0;
    change.Send();
}

// Closes the waiting panel that onSetUseTSWWBtn opened and reduces the answer to 0 or 1. The tick
// "dot21" is not touched here; it follows m_autoComeback at the next drawing of the page.
void ZORUI::OnChangePetComebackModel(pk::ChangePetComebackModel* msg) {
    if (!msg) return;
    CWaitingUI::instance()->Close();
    m_autoComeback = msg->autoComeback != 0 ? 1 : 0;
    pk::U2GS_QueryPetProperty ask;
    ask.Send();
}
