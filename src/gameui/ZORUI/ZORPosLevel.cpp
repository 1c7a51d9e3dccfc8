// The companion position levels: the page's six position cards, the chosen position's
// information panel and level-up, and the server's level list with its two handlers.
#include "gameui/ZORUI/ZORPosLevel.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "common/base/Util.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Item/BagState.h"
#include "gameui/BazzarItem.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "gameui/ZORUI/ZORUIParts.h"

namespace {

constexpr const char* kRootFile = "ZOR_BASE.ui";
constexpr const char* kPageFile = "ZOR_FKQH.ui";
// Positions run from 2 to 7. The same number indexes m_lists, keys the level tables and ends the
// widget names ("xuan2" to "xuan7"); the panel's heading shows it less 1.
constexpr int kFirst = 2;
constexpr int kLast = 7;

// May be null even after Init has finished, because a missing layout file also marks the page
// initialised. Callers test the result.
UI* livePage() {
    CZORPosLevel* page = CZORPosLevel::instance();
    return page->isLoaded() ? page->getPage() : nullptr;
}

// Without a hero the level is 0, so a row that asks for a higher level counts as not reached.
int heroLevel() {
    CHero* hero = currentHero();
    return hero ? hero->getLevel() : 0;
}

std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// The file goes through ImageCenter before the widget takes it by path. If namesFile turns the
// path down, the widget keeps the picture it has.
void showPicture(UI* parent, const char* name, const std::string& file) {
    UI* w = panelroot::child(parent, name);
    if (!w || !zorui::namesFile(file)) return;
    ImageCenter::instance()->LoadResource(file.c_str());
    w->setImageByFullPath(file, false);
}

}  // namespace

// ---- levels ----

CZORPosLevelGS2UData* CZORPosLevelGS2UData::instance() {
    static CZORPosLevelGS2UData data;
    return &data;
}

// A position the server did not list gives 0, the same as one listed at level 0; hasLevel tells
// the two apart.
int CZORPosLevelGS2UData::GetLevel(int position) const {
    for (const pk::petLocationInfo& e : m_levels)
        if (e.location == position) return e.level;
    return 0;
}

bool CZORPosLevelGS2UData::hasLevel(int position) const {
    for (const pk::petLocationInfo& e : m_levels)
        if (e.location == position) return true;
    return false;
}

// ---- the page ----

void CZORPosLevel::Init() {
    UI* root = UIManager::Instance()->findUI(kRootFile);
    // Needs the companion window's root, since the page is loaded as its child. An existing page
    // is kept and not built twice.
    if (!root || m_page) return;
    // Without its layout the page stays out (and is not tried again).
    if (!eng::FileUtils::getInstance()->isFileExist(std::string("UI/") + kPageFile)) {
        m_initialised = true;
        return;
    }
    m_page = root->loadChild(kPageFile);
    if (!m_page || m_page->getChildrenCount() == 0) return;
    m_page->setVisible(false);
    for (int n = kFirst; n <= kLast; ++n) {
        m_lists[n] = new CZORPosLevelPosList(n);
        m_lists[n]->Init(m_page);
    }
    CZORPosLevelPosInfo::object().Init(m_page);
    if (UI* mark = m_page->findUI("ItemSelect2")) {
        // The mark is moved onto the chosen card's button, so it must let touches pass.
        mark->setIgnoreTouch(true);
        mark->setVisible(false);
    }
    m_initialised = true;
}

void CZORPosLevel::UnInit() {
    // Taken by reference so that the array entry itself becomes null, which UpdateInfo tests
    // before use. The page widget is a child of the root and is not deleted here.
    for (CZORPosLevelPosList*& list : m_lists) {
        delete list;
        list = nullptr;
    }
    m_page = nullptr;
    m_initialised = false;
}

// Acts only when the visibility really changes, so showing an open page again sends no second
// request. The levels arrive later through OnGS2U_PetLocationInfo, which refreshes the cards and
// the panel.
void CZORPosLevel::ShowUI(bool show) {
    if (!m_page) return;
    if (show && !m_page->isVisible()) {
        // Must come before the default choice below: the information panel's UpdateInfo returns at
        // once while the page is hidden.
        m_page->setVisible(true);
        pk::U2GS_OpenPetLocation ask;
        ask.Send();
        // Position 2 is chosen unless its opening row asks for a higher hero level.
        const PetCombineData* first = CPetCombineCfg::instance()->getPetCombineData(kFirst, 0);
        // Tested here although the button handler tests it too, as the handler would greet a
        // low-level hero with tip 3107 on opening. A missing row counts as open.
        if (!first || heroLevel() >= first->level)
            CZORPosLevelPosList::CZORPosLevelPosListBtn(m_page->findUI(numbered("xuan", kFirst)), nullptr);
    } else if (!show && m_page->isVisible()) {
        m_page->setVisible(false);
        zorui::setShown(m_page, "ItemSelect2", false);
        CZORPosLevelPosInfo::object().ClearText();
    }
}

void CZORPosLevel::UpdateInfo() {
    for (int n = kFirst; n <= kLast; ++n)
        if (m_lists[n]) m_lists[n]->UpdateInfo(m_page);
}

// ---- one position card ----

void CZORPosLevelPosList::Init(UI* page) {
    // The tag holds the position, and the press handler has no other way to know which card was
    // pressed.
    panelroot::bindTagged(page, numbered("xuan", m_position), &CZORPosLevelPosListBtn, m_position,
                          TEventType_TouchBegan);
    UI* slot = page->findUI(numbered("car", m_position));
    if (!slot) return;
    if (!eng::FileUtils::getInstance()->isFileExist("UI/ZOR_BSList.ui")) return;
    // The frame is a child of the slot widget. If it can't be loaded m_frame stays null, and
    // UpdateInfo then fills just the page's texts.
    m_frame = slot->loadChild("ZOR_BSList.ui");
    if (!m_frame) return;
    m_frame->Top();
    // Centred by the area inside the frame, 10 short of the slot's full height: a slot of 200 by
    // 300 with an area of 160 by 250 gives x 20 and y 40.
    if (UI* area = m_frame->findUI("null2"))
        m_frame->setPosition((slot->getWidth() - area->getWidth()) / 2.0f,
                             static_cast<float>(slot->getHeight() - area->getHeight() - 10));
    zorui::setShown(m_frame, "ItemSelect1", false);
}

void CZORPosLevelPosList::CZORPosLevelPosListBtn(UI* button, void*) {
    UI* page = livePage();
    if (!page || !button) return;
    const int n = button->getTag();
    // The lock is judged by the level 0 row. A refused press shows the tip and leaves the earlier
    // choice and its panel in place.
    const PetCombineData* first = CPetCombineCfg::instance()->getPetCombineData(n, 0);
    if (first && heroLevel() < first->level) {
        zorui::tip(3107);
        return;
    }
    if (UI* mark = page->findUI("ItemSelect2")) {
        mark->setPosition(button->getPosition());
        mark->setVisible(true);
    }
    // The position has to be set first, because UpdateInfo draws the panel for it and
    // SendToLevelUp later sends it.
    CZORPosLevelPosInfo::object().setSelectPos(n);
    CZORPosLevelPosInfo::object().UpdateInfo();
}

void CZORPosLevelPosList::UpdateInfo(UI* page) {
    if (!page || !UIManager::Instance()->findUI(kRootFile)) return;
    const int n = m_position;
    const PlayerPetData* pet = CHeroPet::instance()->FindPetDataByLocation(n);
    // The row for the position's present level supplies both the texts and the hero level to
    // compare with. Without a row the card is left untouched.
    const PetCombineData* row =
        CPetCombineCfg::instance()->getPetCombineData(n, CZORPosLevelGS2UData::instance()->GetLevel(n));
    if (!row) return;
    const bool qualifies = heroLevel() >= row->level;
    const std::string required = SafeFormat(CText::GetText(2686).c_str(), row->level);
    const std::string all = SafeFormat(CText::GetText(3044).c_str(), row->textall);
    // An empty position shows either its description and bonus or the required hero level, with
    // the other texts blanked, and hides the companion frame.
    if (!pet) {
        zorui::setShown(page, numbered("Z_ksj", n).c_str(), qualifies);
        zorui::setText(page, numbered("null11", n).c_str(), qualifies ? row->description : std::string());
        zorui::setText(page, numbered("knull1", n).c_str(), qualifies ? std::string() : required);
        zorui::setText(page, numbered("quan", n).c_str(), qualifies ? all : std::string());
        zorui::setShown(m_frame, false);
        if (UI* back = panelroot::child(m_frame, "ZOR_BJ"))
            back->setImageByFullPath("UI/LRes/ZOR_BJ3.png", false);
        return;
    }
    zorui::setShown(m_frame, true);
    zorui::setShown(page, numbered("Z_ksj", n).c_str(), false);
    // With a companion in place the requirement takes over the description's widget instead of
    // having one of its own.
    if (qualifies) {
        zorui::setText(page, numbered("null11", n).c_str(), row->description);
        zorui::setText(page, numbered("quan", n).c_str(), all);
    } else {
        zorui::setText(page, numbered("null11", n).c_str(), required);
    }
    const petInitialData* card = PetInitialCfg::instance()->getPetCfgData(pet->dataId);
    const PetAmbitData* ambit =
        card ? PetAmbitCfg::instance()->getPetAmbitCfgData(pet->dataId, pet->rank) : nullptr;
    if (!ambit || !m_frame) return;
    showPicture(m_frame, "null1", card->card_Name);
    // Text widgets read markup such as <C=...>, so the name is escaped to appear letter for
    // letter.
    zorui::setText(m_frame, "Name", StringUtil::escapeRichText(pet->name));
    if (const char* icon = zorcard::classIconPath(card->petStyle))
        if (UI* w = m_frame->findUI("class")) w->setImageByFullPath(icon, false);
    // The rank packs two values: 305 splits into quality 3 (rank / 100) for the frame pictures and
    // step 5 (rank % 100), shown as num5.png.
    if (UI* step = m_frame->findUI("null3"))
        step->setImageByFullPath(SafeFormat("UI/LRes/num%d.png", pet->rank % 100), false);
    zorui::setText(m_frame, "null11", CUtil::bigNumberToSimple(ambit->pointFactor));
    m_frame->setLevel(0);
    if (const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(pet->rank / 100)) {
        showPicture(m_frame, "ZOR_pz1", q->Pet_Quality_Kuang);
        showPicture(m_frame, "ZOR_db", q->Pet_Quality_back);
    } else {
        // Default frame and background for a quality without a table row.
        showPicture(m_frame, "ZOR_pz1", "Icon/ZorIcon/Zor_pz1.png");
        showPicture(m_frame, "ZOR_db", "Icon/ZorIcon/Zor_db1.wen");
    }
    if (UI* back = m_frame->findUI("ZOR_BJ")) back->setImageByFullPath("UI/LRes/ZOR_BJ2.png", false);
}

// ---- information panel ----

void CZORPosLevelPosInfo::Init(UI* page) {
    m_materialItem = 0;
    // The top-level mark shares its place with the level-up button: shown only at the last level.
    zorui::setShown(page, "null1", false);
    if (UI* button = panelroot::child(page, "button_31"))
        button->setEvent(TEventType_TouchEnded, &SendToLevelUp, nullptr);
}

// Sends the position and changes nothing locally. The outcome comes back as a result code in
// OnGS2U_UpPetLocalTips.
void CZORPosLevelPosInfo::SendToLevelUp(UI*, void*) {
    pk::U2GS_UpPetLocation ask;
    ask.location = object().m_position;
    ask.Send();
}

// Switches the widgets that describe the next level and its cost; UpdateInfo hides them when there
// is no next level.
void CZORPosLevelPosInfo::OpenSomeUI(bool show) {
    UI* page = livePage();
    for (const char* name : {"GridBase1", "button_31", "quanshuxing2", "NG", "NF", "title_name13",
                             "title_name14", "ewai1", "RX", "AbiPanel4", "AbiPanel3", "ItemName", "ItemNum"})
        zorui::setShown(page, name, show);
}

// Blanks the panel when the page is hidden. The closing call shows the next-level widgets again,
// since a position at its last level may have left them hidden.
void CZORPosLevelPosInfo::ClearText() {
    UI* page = livePage();
    if (!page) return;
    for (const char* name :
         {"deengji", "quanshuxing1", "quanshuxing2", "NameGrid11", "ewai1", "ItemName", "ItemNum"})
        zorui::setText(page, name, "");
    zorui::setShown(page, "null1", false);
    // The material icon is a child added by UpdateInfo, so blanking texts would not remove it.
    if (UI* grid = page->findUI("GridBase1")) grid->removeAllChildrenWithCleanup(true);
    OpenSomeUI(true);
}

void CZORPosLevelPosInfo::UpdateInfo() {
    UI* page = livePage();
    if (!page || !page->isVisible()) return;
    const int p = m_position;
    CPetCombineCfg* table = CPetCombineCfg::instance();
    const PetCombineData* first = table->getPetCombineData(p, 0);
    if (!first) return;
    CZORPosLevelGS2UData* levels = CZORPosLevelGS2UData::instance();
    // A position the server lists stays open even if the hero is below the opening level. For a
    // locked one the texts are left alone and the next-level widgets are shown.
    const bool locked = !levels->hasLevel(p) && heroLevel() < first->level;
    const int level = levels->GetLevel(p);
    bool hasNext = true;
    if (!locked) {
        const PetCombineData* cur = table->getPetCombineData(p, level);
        if (cur) {
            zorui::setText(page, "NameGrid11", SafeFormat(CText::GetText(3082).c_str(), p - 1));
            zorui::setText(page, "deengji", SafeFormat("%d", cur->level_card));
            zorui::setText(page, "quanshuxing1", SafeFormat("%d%%", cur->textall));
            // The next milestone above the present level: 19 gives 20, 20 gives 40 and 59 gives
            // 60. From 60 on there is none, and these texts are not written.
            const int m = cur->level_card <= 19   ? 20
                          : cur->level_card <= 39 ? 40
                          : cur->level_card <= 59 ? 60
                                                  : 0;
            if (m) {
                if (const PetCombineData* milestone = table->getPetCombineData(p, m))
                    zorui::setText(page, "ewai1", SafeFormat("%d%%", milestone->text));
                zorui::setText(page, "NF", SafeFormat(CText::GetText(3049).c_str(), m));
                // One text per position: 2 to 7 pick 3056 to 3061.
                zorui::setText(page, "title_name14", CText::GetText(3054 + p));
            }
        }
        const PetCombineData* next = table->getPetNextCombineData(p, level);
        // The cost comes from the present row (nditem, ndnum) and the new bonus from the next row;
        // mixing them up would show the price of a later step.
        if (next && cur) {
            const ItemData* item = ItemCfg::instance()->findItemDataByID(cur->nditem);
            if (UI* grid = page->findUI("GridBase1")) {
                // Emptied first, or each refresh would stack another icon on the last.
                grid->removeAllChildrenWithCleanup(true);
                if (item) {
                    UI* icon = zorui::plainWidget("icon", 64, 64, UIType_Plain);
                    if (icon) {
                        icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
                        icon->setPosition(3, 3);
                        icon->setEvent(TEventType_TouchBegan, &OnShowItemTips, zorui::intData(cur->nditem));
                        grid->addChild(icon);
                    }
                }
            }
            zorui::setText(page, "quanshuxing2", SafeFormat("%d%%", next->textall));
            if (item) {
                const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(item->quality);
                zorui::setText(
                    page, "ItemName",
                    c ? SafeFormat("<C=%d,%d,%d>%s</C>", c->red, c->green, c->blue, item->name) : item->name);
            }
            // Remembered for the level-up reply: result -3 opens the bazaar at this item.
            m_materialItem = cur->nditem;
            const int owned = BagState::getItemCount(ItemLocation_Bag, cur->nditem);
            // Holding exactly the needed number counts as enough: 3 of 5 is red, 5 of 5 is green.
            // The colour is a hint and doesn't block the button.
            zorui::setText(
                page, "ItemNum",
                SafeFormat(owned < cur->ndnum ? "<C=255,0,0>%d/%d" : "<C=0,255,0>%d/%d", owned, cur->ndnum));
            zorui::setShown(page, "null1", false);
        } else {
            // Reached at the last level and also when the present level has no row: the mark takes
            // the place of the level-up button, which OpenSomeUI hides below.
            hasNext = false;
            zorui::setShown(page, "null1", true);
        }
    }
    OpenSomeUI(hasNext);
}

// ---- handlers ----

void pk::OnGS2U_PetLocationInfo(pk::GS2U_PetLocationInfo* msg) {
    if (!msg) return;
    // Stored before the two refreshes, since both read the levels from here. The cards update even
    // on a hidden page, while the panel waits until the page is visible.
    CZORPosLevelGS2UData::instance()->setLevels(msg->locations);
    CZORPosLevel::instance()->UpdateInfo();
    CZORPosLevelPosInfo::object().UpdateInfo();
}

void pk::OnGS2U_UpPetLocalTips(pk::GS2U_UpPetLocalTips* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 1:
            zorui::tip(3045);
            break;
        case -1:
            zorui::tip(3046);
            break;
        case -2:
            zorui::tip(3047);
            break;
        case -3:
            zorui::tip(3048);
            // Opens for the material last drawn by the panel, which is 0 if none has been drawn
            // since Init.
            CBazzarItem::instance()->Open(CZORPosLevelPosInfo::object().getMaterialItem(), 0);
            break;
        default:
            // Codes without a text of their own appear as the bare number.
            MessageTips::instance()->showMessageTips(SafeFormat("Message:%d", msg->result));
    }
}
