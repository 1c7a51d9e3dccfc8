/*
 * Builds one page of the magic-weapon window and keeps it up to date. The window asks for the page
 * through getUI, which builds it on first use; init sets up the parts that do not depend on the
 * level, and updateUI refills the rest from the detail and level row held by the window. The page
 * keeps its own reference to its root until uninit, and m_icon remembers which weapon picture is
 * loaded so that it can be unloaded again. Taps carry their item or skill id in the widget's tag.
 */
#include "gameui/MagicSystem/MagicBaseInfoUI.h"

#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/SkillCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Item/BagState.h"
#include "gameui/BazzarItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/MagicSystem/MagicConfig.h"
#include "gameui/MagicSystem/MagicSystemUI.h"
#include "gameui/MagicSystem/MagicTipsUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "Artifact_Info.ui";
constexpr const char* kBackPack = "Origin/ArtifactBak.png";
constexpr int kCountTag = 123;
constexpr int kSkillIconTag = 123321;
constexpr int kSlots = 8;
// Player variables: the magic-experience counter and its upper limit.
constexpr int kMagicExpVariable = 32;
constexpr int kMagicExpMaxVariable = 33;

// Loading and unloading must name the same pack, so both build the path here: icon 3 gives
// "Origin/ArtifactL3.png".
std::string weaponPack(int icon) {
    return SafeFormat("Origin/ArtifactL%d.png", icon);
}

// Gives 0 when the global setup is missing; init leaves the item cell and its name alone if no
// item is found for the id.
int limitItemId() {
    const GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
    return g ? g->trumpAddExp : 0;
}

// Keeps the alignment set in the layout and skips a line whose widget does not exist.
void setLine(UI* root, const char* name, const std::string& text) {
    if (UI* w = root->findUI(name)) w->setText(text, 24, w->getAlign());
}

}  // namespace

UI* CMagicBaseInfoUI::getUI() {
    if (!m_root) init();
    return m_root;
}

void CMagicBaseInfoUI::init() {
    ImageCenter::instance()->LoadResource(kBackPack);
    m_root = getUIByName(kLayout);
    if (!m_root) return;
    // Kept while the page lives: the window's root may go first when the game state ends.
    m_root->retain();
    panelroot::bindTouch(m_root, "Button11", &onClick_AddUpLimit);
    const int itemId = limitItemId();
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (UI* cell = m_root->findUI("cost_item"); cell && item) {
        cell->setImageByFullPath("UI/LRes/GridBase.png", false);
        cell->setSubImage(1, "Icon/ItemIcon/" + item->iconFile);
        cell->setSubImage(2, SafeFormat("UI/LRes/ItemLevel%d.png", item->quality));
        cell->setEvent(TEventType_TouchEnded, &onClick_item, nullptr);
        // The tag hands the item id to onClick_item, which has no other way to learn which item
        // the cell shows.
        cell->setTag(itemId);
    }
    if (UI* name = m_root->findUI("cost_item_name"); name && item) {
        const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(item->quality);
        // Without a colour row for the quality the name is written in white.
        const int r = c ? c->red : 255, g = c ? c->green : 255, b = c ? c->blue : 255;
        name->setText(SafeFormat("<C=%d,%d,%d>%s</C>", r, g, b, item->name), 24, name->getAlign());
    }
    updateUI(0);
}

// Nothing changes until the page, the server's detail and the level row are all present, so a call
// made before the data arrives is harmless and has to be repeated afterwards.
void CMagicBaseInfoUI::updateUI(float) {
    CMagicSystemUI* window = &CMagicSystemUI::object();
    const pk::GS2U_TrumpDetail* info = window->getMagicInfo();
    const CMagicWeaponData* row = window->getCurMagicWeaponData();
    if (!m_root || !info || !row) return;
    if (UI* image = m_root->findUI("ArtifactImage")) {
        // The previous picture is unloaded by its remembered icon number before m_icon is
        // overwritten; afterwards that number would be lost. -1 means none has been loaded yet.
        if (m_icon >= 0) ImageCenter::instance()->UnLoadResource(weaponPack(m_icon).c_str());
        const std::string pack = weaponPack(row->icon);
        ImageCenter::instance()->LoadResource(pack.c_str());
        m_icon = row->icon;
        // The old child is taken off first, so that pictures of successive levels do not pile up.
        image->rermoveImag(1);
        image->setSubImage(1, pack);
    }
    // Pool texts are formats from outside: the checked formatter fills them.
    setLine(m_root, "name", row->name);
    setLine(m_root, "level", SafeFormat("%d%s", row->level, CText::GetText(247)));
    setLine(m_root, "exp_cost", SafeFormat("%d/%d", info->exp, row->exp));
    // The doubled percent sign prints one: an attack of 15 gives "15%" followed by text 1102.
    setLine(m_root, "attck_percent", SafeFormat("%d%%%s", row->attack, CText::GetText(1102)));
    setLine(m_root, "probability_percent", SafeFormat("%d%%", row->probability));
    const Variant* v = Variant::instance();
    setLine(m_root, "magic_exp",
            SafeFormat("%d/%d", v->getPlayerVariant(kMagicExpVariable),
                       v->getPlayerVariant(kMagicExpMaxVariable)));
    if (UI* cell = m_root->findUI("cost_item")) {
        const int count = BagState::getItemCountInBag(limitItemId());
        // The count label is created on the first refresh and found by its tag on later ones,
        // which only rewrite its text. It ignores touches so that a tap on it still reaches the
        // cell.
        UI* label = UI::asUI(cell->getChildByTag(kCountTag));
        if (!label) {
            UIData blank;
            blank.width = cell->getWidth() - 6;
            blank.height = 20;
            label = blank.createUI();
            label->setPosition(0, 10);
            label->setIgnoreTouch(true);
            cell->addChild(label, 0, kCountTag);
        }
        label->setText(SafeFormat("%d", count), 20, 36);
    }
    setLine(m_root, "add_attack", SafeFormat("+ %d", row->atk));
    setLine(m_root, "add_defense", SafeFormat("+ %d", row->def));
    setLine(m_root, "add__hp", SafeFormat("+ %d", row->hp));
    const SkillCfg* skills = SkillCfg::instance();
    bool markedNext = false;
    for (int n = 1; n <= kSlots; ++n) {
        UI* slot = m_root->findUI(SafeFormat("PetHead%d", n));
        if (!slot) continue;
        // Widgets count from 1 and the array from 0: "PetHead1" shows Passive_skills[0],
        // "PetHead8" shows Passive_skills[7].
        const int id = row->Passive_skills[n - 1];
        slot->rermoveImag(kSkillIconTag);
        slot->setEvent(TEventType_TouchEnded, &CMagicBaseInfoUI::onPassiveSkillClick, nullptr);
        // An empty slot gets a tag below 1, which onPassiveSkillClick uses to ignore the tap, even
        // where a preview icon is shown.
        slot->setTag(id);
        if (id > 0) {
            if (const SkillInfo* s = skills->getSkillCfgData(id))
                slot->setSubImage(kSkillIconTag, s->getSkillIcon());
        } else if (!markedNext) {
            // The first empty slot shows the skill the next level brings; a tap opens nothing.
            markedNext = true;
            // next_level is used as a skill id here, not as a level number.
            if (const SkillInfo* s = skills->getSkillCfgData(row->next_level))
                slot->setSubImage(kSkillIconTag, s->getSkillIcon());
        }
    }
}

void CMagicBaseInfoUI::onClose() {
    if (m_icon >= 0) ImageCenter::instance()->UnLoadResource(weaponPack(m_icon).c_str());
}

void CMagicBaseInfoUI::uninit() {
    if (m_root) {
        // The page's own reference keeps the root alive through the removal from its parent, so
        // release has to come last.
        m_root->removeFromParentAndCleanup(true);
        onClose();
        m_root->release();
    }
    m_root = nullptr;
    // Back at -1, the next build does not try to unload a picture that is already gone.
    m_icon = -1;
}

void CMagicBaseInfoUI::onPassiveSkillClick(UI* widget, void*) {
    if (!widget) return;
    const int id = widget->getTag();
    const CMagicWeaponData* row = CMagicSystemUI::object().getCurMagicWeaponData();
    if (id < 1 || !row) return;
    const SkillCfg* skills = SkillCfg::instance();
    const SkillInfo* skill = skills->getSkillCfgData(id);
    // The following stage of a skill is looked up as the next id, so 501 is compared with 502. At
    // the highest weapon level there is none and the tips window receives null.
    const SkillInfo* next = row->level < CMagicWeaponConfig::instance()->getMaxLevel()
                                ? skills->getSkillCfgData(id + 1)
                                : nullptr;
    CMagicTipsUI::object().open(skill, next);
}

// Uses one piece of the item if the bag holds any; otherwise it opens the shop at that item and
// names it in a tip.
void onClick_AddUpLimit(UI*, void*) {
    const GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
    if (!g) return;
    const int id = g->trumpAddExp;
    if (BagState::getItemCountInBag(id) > 0) {
        if (ItemPage* bag = ItemBag::instance()->getBagPage()) bag->useItem(id, 1);
        return;
    }
    // This page shows no count for the item: nothing to rewrite after a purchase.
    CBazzarItem::instance()->setIsUpdataUI(false);
    CBazzarItem::instance()->Open(id, 0);
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(id))
        MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(587).c_str(), item->name));
}

void onClick_item(UI* widget, void*) {
    if (!widget) return;
    // The tips window receives the cell's real position and size, so it knows which area was
    // tapped.
    const eng::Point p = widget->getRealPos();
    const eng::Rect rect(p.x, p.y, static_cast<float>(widget->getWidth()),
                         static_cast<float>(widget->getHeight()));
    ItemTipsUI::instance()->setSelectedCell(widget->getTag(), rect, 0);
}
