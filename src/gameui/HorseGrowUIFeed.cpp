// The mount window's feed page: four feed groups tied to rank ranges, the next feed's material
// and request, and the sum of the attributes of every group's current step.
#include "UI/UI/UIAnimation.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/HorseGrowUIParts.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

using horsegrow::bindTouch;
using horsegrow::child;
using horsegrow::setShown;

namespace {

// Highest rank the page can browse to; feedGroupOfRank has no group beyond it.
constexpr int kTopRank = 11;
constexpr int kFeedGroups = 4;

// The button's tag is the current step of the shown group, written by UpdateFeedUI, and it goes
// out as a 16-bit id. The page changes only when the feed result arrives.
void OnBtnToFeedMount(UI* button, void*) {
    if (!button) return;
    pk::U2GS_MountFeed ask;
    ask.feedId = static_cast<int16_t>(button->getTag());
    ask.Send();
}
// Both arrows share this handler; LoadFeedPanel gives the right one tag 1 for a rank up and the
// left one tag 0 for a rank down.
void OnBtnToLookFeedInfo(UI* button, void*) {
    if (button) CHorseGrowUI::instance()->lookFeedRank(button->getTag() == 1);
}

}  // namespace

// Ranks up to 7 share group 1, ranks 8 and 9 group 2, and ranks 10 and 11 have a group each. Above
// 11 the result is 0, on which lookFeedRank leaves the chosen group alone.
int CHorseGrowUI::feedGroupOfRank(int rank) {
    if (rank <= 7) return 1;
    if (rank <= 9) return 2;
    if (rank == 10) return 3;
    if (rank == 11) return 4;
    return 0;
}

// Loads the page and binds its controls without filling in values; UpdateFeedUI does that. A
// layout that fails to load leaves a null page, which the update methods check for.
void CHorseGrowUI::LoadFeedPanel() {
    UI* page = m_root ? m_root->loadChild("ZOR_MountList6.ui") : nullptr;
    m_pages[HorseGrowPanel_Feed] = page;
    if (!page) return;
    bindTouch(page, "button_31", OnBtnToFeedMount);
    if (UI* cell = child(page, "GridBase1")) {
        CreateGirdIconChild(cell, 65);
        cell->setEvent(TEventType_TouchEnded, OnBtnSlelectItem, nullptr);
    }
    UI* left = child(page, "arrowleft11");
    UI* right = child(page, "arrowright11");
    if (left && right) {
        left->setEvent(TEventType_TouchEnded, OnBtnToLookFeedInfo, nullptr);
        right->setEvent(TEventType_TouchEnded, OnBtnToLookFeedInfo, nullptr);
        right->setTag(1);
        left->setTag(0);
    }
    // The model widget starts without a size or sprite; UpdateMountAnim finds it by this name and
    // loads the sprite for the shown rank.
    if (UI* cell = child(page, "Animation1"))
        if (UI* model = horsegrow::plainWidget("mountAnimation", 0, 0, 7)) cell->addChild(model);
    // Browsing starts at the mount's own rank, which is its level without the last digit: level 57
    // gives rank 5.
    setMountShowIndex(m_horseLevel / 10);
}

// The thousands of a step value are its group, so 2003 is stored under group 2 and a later 2004
// replaces it. A value of 0 lands under key 0, which no group from 1 to 4 reads, so that group
// still counts as having no step.
void CHorseGrowUI::SetMountFeedInfo(int value) {
    m_feeds[value / 1000] = value;
}

// Returns 0 for a group without a step, and the callers test for that value.
int CHorseGrowUI::getMountFeedInfo(int group) const {
    auto it = m_feeds.find(group);
    return it == m_feeds.end() ? 0 : it->second;
}

// Moves the shown rank by one, then picks the feed group that belongs to it and redraws. The rank
// can't pass the mount's own: at level 57 a step from 5 to 6 is refused.
void CHorseGrowUI::lookFeedRank(bool up) {
    const int rank = getMountShowIndex() + (up ? 1 : -1);
    // The arrows hide at the limits; a stray tap past them changes nothing.
    if (rank < 1 || rank > kTopRank || rank > m_horseLevel / 10) return;
    setMountShowIndex(rank);
    if (const int group = feedGroupOfRank(rank)) setClickIndex(group);
    UpdateFeedUI();
}

// Redraws the whole page for the chosen group and shown rank. The page has two states: a step that
// can still be fed shows the material, its count and the button, while a group with no step or no
// further step shows a hint instead.
void CHorseGrowUI::UpdateFeedUI() {
    UI* page = m_pages[HorseGrowPanel_Feed];
    if (!page) return;
    const int v = getMountFeedInfo(getClickIndex());
    UI* left = child(page, "arrowleft11");
    UI* right = child(page, "arrowright11");
    if (left && right) {
        const int shown = getMountShowIndex();
        left->setVisible(shown != 1);
        // The right arrow hides at the top rank and at the mount's own rank, the same limits that
        // lookFeedRank enforces.
        right->setVisible(shown != kTopRank && shown != m_horseLevel / 10);
    }
    MountCfg* cfg = MountCfg::instance();
    // The cost comes from the row of the current step; the row after it is looked up only to learn
    // whether another step exists.
    const FeedMountData* cur = cfg->getFeedMountCfgData(v);
    const FeedMountData* next = cfg->getFeedMountCfgData(v + 1);
    UI* button = child(page, "button_31");
    UI* cell = child(page, "GridBase1");
    UI* count = child(page, "itemnum");
    if (next && v != 0) {
        setShown(page, "null1", false);
        const ItemData* item = cur ? ItemCfg::instance()->findItemDataByID(cur->item) : nullptr;
        if (item && cell) {
            cell->setVisible(true);
            if (UI* icon = cell->findUI("item")) {
                icon->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
                SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
            }
            cell->setUserData(horsegrow::intData(cur->item));
            if (count) {
                // The count turns red when the bag holds less than the step needs: 3 held of 5
                // shows a red 3/5, and 5 of 5 is green.
                const int held = horsegrow::bagPageCount(cur->item);
                count->setText(
                    SafeFormat(held < cur->itemnum ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>", held,
                               cur->itemnum),
                    0, 66);
                count->setVisible(true);
            }
        }
        if (button) {
            // OnBtnToFeedMount sends this tag, so it must be renewed whenever the group or its
            // step changes.
            button->setTag(v);
            button->setVisible(true);
        }
    } else {
        horsegrow::setShown(button, false);
        horsegrow::setShown(cell, false);
        // The hint has two texts: one for a group whose step has no successor, and one for a group
        // without a step, which is given the rank before the shown one, so rank 8 passes 7.
        if (UI* hint = child(page, "null1")) {
            // The pool text is a format from outside: checked against the one rank it gets.
            hint->setText(v != 0 ? CText::GetText(3505)
                                 : SafeFormat(CText::GetText(3507).c_str(), getMountShowIndex() - 1));
            hint->setVisible(true);
        }
        horsegrow::setShown(count, false);
    }
    // The totals and the model don't depend on whether the group can be fed, so both are refreshed
    // in either state.
    UpdateAbiInfo();
    UpdateMountAnim();
}

void CHorseGrowUI::setAbiInfo(UI* widget, int value, bool percent) {
    if (widget) widget->setText(SafeFormat(percent ? "%d%%" : "%d", value));
}

// Adds up the current rows of all four groups, so the totals stay the same while the player
// browses ranks. Groups without a step, or whose step has no row, add nothing.
void CHorseGrowUI::UpdateAbiInfo() {
    UI* page = m_pages[HorseGrowPanel_Feed];
    if (!page) return;
    FeedMountData sum;
    for (int group = 1; group <= kFeedGroups; ++group) {
        const int v = getMountFeedInfo(group);
        const FeedMountData* row = v ? MountCfg::instance()->getFeedMountCfgData(v) : nullptr;
        if (!row) continue;
        sum.life += row->life;
        sum.Atk += row->Atk;
        sum.Def += row->Def;
        sum.Matk += row->Matk;
        sum.Mdef += row->Mdef;
        sum.decelerate += row->decelerate;
        sum.Immobilized += row->Immobilized;
        sum.repel += row->repel;
        sum.Blackout += row->Blackout;
        sum.fighting += row->fighting;
    }
    setAbiInfo(child(page, "data1"), sum.life, false);
    setAbiInfo(child(page, "data2"), sum.Atk, false);
    setAbiInfo(child(page, "data3"), sum.Def, false);
    setAbiInfo(child(page, "data4"), sum.Matk, false);
    setAbiInfo(child(page, "data5"), sum.Mdef, false);
    // These four attributes are stored in hundredths of a percent. The division comes after
    // summing, so remainders of several groups count together: 150 and 150 give 3%, where dividing
    // each first would give 2%. What is left below a whole percent is dropped.
    setAbiInfo(child(page, "data6"), sum.decelerate / 100, true);
    setAbiInfo(child(page, "data7"), sum.Immobilized / 100, true);
    setAbiInfo(child(page, "data8"), sum.repel / 100, true);
    setAbiInfo(child(page, "data9"), sum.Blackout / 100, true);
    setAbiInfo(child(page, "Fight"), sum.fighting, false);
}

// Shows the model and name from the first level of the shown rank, for example the row of level 50
// for rank 5. If that row is missing, the old model and name stay and only the rank title changes.
void CHorseGrowUI::UpdateMountAnim() {
    UI* page = m_pages[HorseGrowPanel_Feed];
    if (!page) return;
    const MountData* row = MountCfg::instance()->getMountCfgData(getMountShowIndex() * 10);
    UI* cell = child(page, "Animation1");
    UI* model = child(cell, "mountAnimation");
    if (cell && model && row) {
        horsegrow::playMountModel(model, row);
        // The model stands on its background's foot line, not raised like the other pages' models.
        auto* anim = dynamic_cast<UIAnimation*>(model);
        if (Animation* a = anim ? anim->getAnimation() : nullptr) {
            const UI* back = child(page, "playerback11");
            // With a cell of 200 by 300 and a background 160 high, the model stands at x 100 and y
            // 150 - 80 = 70. Without a background it stands at the cell's middle.
            a->setPosition(cell->getWidth() / 2.f,
                           cell->getHeight() / 2.f - (back ? back->getHeight() / 2.f : 0.f));
        }
    }
    if (UI* title = child(page, "title_lv11"))
        title->setImage(SafeFormat("title_lv%d.png", getMountShowIndex()), false);
    if (row) horsegrow::setText(page, "curHorseName", row->MountName);
}
