// The two pages of the clearance panel: the rating page (rewards counted up, the grade stamp,
// the countdown to the chests) and the chests page (two or three picks of eight chests).
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "gameui/CopyMapUI/CopyFlop.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "graphics/Animation.h"

namespace {
// Both pages are loaded by file name into the same kind of holder through loadPage, and their
// widgets are then looked up by name, so a renamed widget has to change here and in the layout
// together.
constexpr const char* kRatingFile = "FB_TWJsXinxi.ui";
constexpr const char* kChestsFile = "FB_JsBaoxiang.ui";
// The order matters: Update picks an entry by (grade - 1) * 2, plus 1 for a plus grade. Grade 3
// with a plus gives 5, "RankAp1".
constexpr const char* kStamps[8] = {"RankC1", "RankCp1", "RankB1", "RankBp1",
                                    "RankA1", "RankAp1", "RankS1", "RankSp1"};
constexpr int kVipBonus = 25;
// The number shown is cut towards zero, so 0 stands from just past 9 seconds until 11, and only
// then does the left count fall below 0 and the page turn.
constexpr float kCountdown = 10.f;
// The chest effects of the effect sheet of kind 23: the opening, the opened chest's loop, its
// glow's companion loop, the burst, and the glows by quality (quality x 2 + 35, then + 1 looping).
constexpr ACTORTYPE kChestEffects = ACTORTYPE_OTHER_SFX2;
constexpr int kOpeningAnim = 31;
constexpr int kOpenedAnim = 32;
constexpr int kShiningAnim = 33;
constexpr int kBurstAnim = 34;
constexpr int kFirstGlowAnim = 35;
constexpr int kGlowTag = 20;
constexpr int kBurstTag = 10;

using panelroot::child;

void sound(const char* file) {
    eng::AudioEngine::getInstance()->playEffect(file);
}

// A page's root is laid out about its centre (as a window root is about the screen's): it goes
// to the middle of the holder, not onto the holder's corner.
UI* loadPage(UI* holder, const char* file) {
    UI* page = holder->loadChild(file);
    if (page) page->setPosition(eng::Point(holder->getWidth() / 2.f, holder->getHeight() / 2.f));
    return page;
}

bool heroIsVip() {
    CHero* hero = currentHero();
    return hero && hero->getVIPInfo()->level != 0;
}

// The test finds "eq" anywhere in the file name, not just at its start, and that alone decides the
// folder. The chests page uses the same test to leave the count off equipment.
std::string iconPath(const ItemData& item) {
    const bool eq = item.iconFile.find("eq") != std::string::npos;
    return (eq ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item.iconFile;
}

// Gives null both for a null widget and for one of another type, so callers can pass a lookup's
// result straight in and test once.
UIAnimation* animationOf(UI* w) {
    return dynamic_cast<UIAnimation*>(w);
}

// Whether an effect has played out. One whose sheet is missing has nothing to play and counts
// as ended, so that a missing file never holds the page up; one still loading has not ended.
bool effectEnded(UIAnimation* w) {
    // A null widget counts as ended too, so a chest record moves on even where the layout has no
    // effect widget.
    Animation* a = w ? w->getAnimation() : nullptr;
    if (!a || !a->GetSprite(AnimPart_Body)) return true;
    return a->isEnd();
}

void playEffect(UIAnimation* w, int anim, int loops) {
    // A loop count of 1 plays once, which is what effectEnded waits for; -1 repeats, so a looping
    // effect must not be waited on.
    if (Animation* a = w ? w->getAnimation() : nullptr) a->setAnim(anim, 0, loops, 0);
}

// An image child with tag 1 of `holder` showing the item, resized to the picture.
UI* itemIcon(UI* holder, const ItemData& item) {
    // Tag 1 is the key for reuse, and on the chests page the bobbing in Update flips the same tag
    // between 1 and 2 as its direction. Changing one use affects the other.
    UI* icon = dynamic_cast<UI*>(holder->getChildByTag(1));
    if (!icon) {
        icon = UI::node();
        icon->setName("Item");
        holder->addChild(icon, 1, 1);
    }
    icon->setImageByFullPath(iconPath(item), true);
    // A picture that gives no width still needs a size, because the count label and the centring
    // in the chest are worked out from the icon's width and height.
    if (icon->getWidth() <= 0) icon->setSize(64, 64);
    return icon;
}

// The item count on an icon, its right end on the icon's right edge and its foot on the icon's
// foot. A label from an earlier show goes first: a reused icon keeps one count.
void addCountLabel(UI* icon, int count, float size, const eng::Size& box, bool autoLineBreak) {
    if (UI* old = icon->findUI("count")) icon->removeChild(old, true);
    UIText* label = UIText::initUITextWithString(SafeFormat("%d", count), size, box, 68, autoLineBreak);
    if (!label) return;
    label->setName("count");
    label->setIgnoreTouch(true);
    label->setPosition(static_cast<float>(icon->getWidth() - label->getWidth()), 0.f);
    icon->addChild(label);
}
}  // namespace

// ---- the rating page ----

std::string CopyFlopSettlement::IntoTime(int s) {
    // Negative times count as zero. 3725 seconds gives 1 hour, 2 minutes and 5 seconds,
    // "01:02:05"; hours are not wrapped at 24.
    if (s < 0) s = 0;
    const int h = s / 3600;
    const int m = (s - h * 3600) / 60;
    const int sec = s % 60;
    auto part = [](int v) { return v < 10 ? SafeFormat("0%d", v) : SafeFormat("%d", v); };
    return part(h) + ":" + part(m) + ":" + part(sec);
}

// One call is one step, so the length of a count-up depends on the number of updates, not on time.
// A target of 100 moves by 5 and takes 20 calls from zero; a target of 19 moves by 1 and takes 19.
// A value already above the target is left as it is and reported done, so a negative target leaves
// a zero on show.
bool CopyFlopSettlement::stepTowards(int& value, int target) {
    if (value > target) return true;
    const int step = target / 20 == 0 ? 1 : target / 20;
    value += step;
    if (value >= target) {
        value = target;
        return true;
    }
    return false;
}

void CopyFlopSettlement::write(const char* name, const std::string& text) {
    panelroot::setText(root, name, text);
}

// The record has to be filled in before this call, since the reward at the end is looked up by its
// map id. The counters restart here but the state does not: the counting begins only once state is
// set to Started.
void CopyFlopSettlement::Load(UI* holder) {
    root = holder ? loadPage(holder, kRatingFile) : nullptr;
    stamp = nullptr;
    if (root) {
        root->setMonopolizeTouch(true);
        if (UI* b = child(root, "itembutton_f1")) {
            b->setVisible(false);
            b->setEvent(TEventType_TouchEnded, &CCopyFlopBtnFun, nullptr);
            // The handler gets no data pointer, so the tag is what sets this button apart: 2 here,
            // 1 and 3 for the two buttons on the chests page.
            b->setTag(2);
        }
        // All the grade stamps start hidden; Stamping shows the one that was earned.
        for (const char* s : kStamps) panelroot::setShown(root, s, false);
        for (const char* n : {"null1", "null2"})
            if (UI* w = child(root, n)) {
                w->setVisible(false);
                w->setIgnoreTouch(true);
            }
    }
    elapsed = 0.f;
    shownExp1 = shownExp2 = shownMoney = shownTime = shownVip = 0;
    UpdateShouTong();
}

// Rebuilds the grid from nothing each time, so repeated calls do not pile up icons. A map without
// a row, or a row whose item is unknown, leaves the grid empty.
void CopyFlopSettlement::UpdateShouTong() {
    UI* grid = child(root, "GridBase1");
    if (!grid) return;
    grid->removeAllChildrenWithCleanup(true);
    const DungeonschallengeData* row =
        CDungeonschallengeCfg::instance()->GetDungeonschallengeDataByMapId(record.mapDataId);
    if (!row) return;
    if (UI* t = child(root, "title_shoutongjiangli1")) t->setIgnoreTouch(true);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(row->every_itemId);
    if (!item) return;
    UI* icon = itemIcon(grid, *item);
    icon->setIgnoreTouch(false);
    icon->setPosition(0, 0);
    // The touch event keeps a pointer to the table's own item, not a copy, so the item table has
    // to outlive the icon. The cast is there because event data is not const.
    icon->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
    addCountLabel(icon, row->every_itemNum, 18.f, eng::Size(0, 0), false);
    SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
}

void CopyFlopSettlement::ShowBtn(bool show) {
    for (const char* n : {"itembutton_f1", "null1", "null2"}) panelroot::setShown(root, n, show);
}

// Handles one state per call and moves on at most one state, so each change shows for at least one
// update. Idle falls to the default branch and does nothing.
void CopyFlopSettlement::Update(float dt) {
    switch (state) {
        case Started:
            state = Counting;
            break;
        case Counting: {
            bool done = true;
            // The results are joined with &= rather than &&, which would stop at the first
            // unfinished counter and hold back the ones after it.
            done &= stepTowards(shownExp1, record.exp1);
            done &= stepTowards(shownExp2, record.exp2);
            done &= stepTowards(shownMoney, record.money);
            done &= stepTowards(shownTime, record.clearTime);
            write("exp1", SafeFormat("+%d", shownExp1));
            write("exp2", SafeFormat("+%d", shownExp2));
            write("money", SafeFormat("+%d", shownMoney));
            write("time", IntoTime(shownTime));
            const int vipTarget = heroIsVip() ? kVipBonus : 0;
            // The target is read afresh on each update and drops to 0 if the hero is gone or no
            // longer VIP. A bonus already counted past it then stays as written and does not hold
            // up the page. A VIP's 25 is reached in 25 steps of 1.
            if (vipTarget >= shownVip) {
                done &= stepTowards(shownVip, vipTarget);
                for (const char* n : {"Vexp1", "Vexp2", "Vmoney"}) write(n, SafeFormat("+%d%%", shownVip));
            }
            if (done)
                state = Stamping;
            else
                sound("Music/ui_11.spd");
            break;
        }
        case Stamping: {
            // A grade outside 1 to 4 gives no stamp; Shrinking then shows the buttons at once and
            // goes on to the countdown.
            const int g = record.grade;
            stamp =
                g >= 1 && g <= 4 ? child(root, kStamps[(g - 1) * 2 + (record.gradePlus ? 1 : 0)]) : nullptr;
            stampSpeed = 5.f;
            if (stamp) {
                stamp->setScale(5.f);
                stamp->setVisible(true);
            }
            Log::GetInstance()->info_out("dungeon: clearance rating %d", g);
            state = Shrinking;
            break;
        }
        case Shrinking: {
            // Also covers a stamp the layout lacks, so the way out appears even without the
            // animation.
            if (!stamp) {
                ShowBtn(true);
                state = Countdown;
                break;
            }
            float scale = stamp->getScale();
            // The test comes before the step, so the scale may dip below 1 for one update and is
            // then set back to exactly 1.
            if (scale <= 1.f) {
                ShowBtn(true);
                stamp->setScale(1.f);
                state = Countdown;
                sound("Music/ui_4.spd");
                break;
            }
            // The speed rises by 4 a second, so the stamp drops faster and faster: with dt 0.1 the
            // scale runs 5, 4.5, 3.96.
            scale -= stampSpeed * dt;
            stampSpeed += 4.f * dt;
            stamp->setScale(scale);
            break;
        }
        case Countdown: {
            elapsed += dt;
            int left = static_cast<int>(kCountdown - elapsed);
            if (left < 0) {
                left = 0;
                // Idle is set before TabType is called, so the next update does not ask for the
                // page turn again.
                state = Idle;
                CCopyFlop::instance()->TabType(CopyFlop_Chests);
            }
            write("null2", SafeFormat("%d", left));
            break;
        }
        default:
            break;
    }
}

// ---- the chests page ----

int CopyFlopTreasureChest::drawChest(unsigned openedMask, unsigned random) {
    // With chests 0 and 2 opened (mask 5) the preferred list is 1, 4, 5, 6, and a random value of
    // 7 picks entry 7 % 4 = 3, chest 6. Indices count from 0, so the fourth and eighth chests are
    // 3 and 7.
    int preferred[kChests];
    int anyFree[kChests];
    int np = 0, na = 0;
    for (int i = 0; i < kChests; ++i) {
        if (openedMask & (1u << i)) continue;
        anyFree[na++] = i;
        if (i != 3 && i != 7) preferred[np++] = i;
    }
    // The fourth and eighth chests are only drawn when nothing else is left.
    if (np > 0) return preferred[random % np];
    if (na > 0) return anyFree[random % na];
    return -1;
}

// Counts every marked chest, including those Update marks to reveal what was not picked. After a
// reveal the result can therefore exceed the allowed picks, so callers compare with >= and not ==.
int CopyFlopTreasureChest::usedPicks() const {
    return std::popcount(opened);
}

UI* CopyFlopTreasureChest::chestWidget(const char* format, int index) const {
    // Indices count from 0 and widget names from 1: index 3 with "baoxiang1%d" is "baoxiang14".
    return child(root, SafeFormat(format, index + 1));
}

void CopyFlopTreasureChest::Load(UI* holder) {
    // Everything from an earlier run is reset before the holder is tested, so a missing holder
    // leaves an empty page with no picks rather than old results.
    allowed = 0;
    stored.clear();
    records.clear();
    // The bursts are children of the page that is about to be removed, so these pointers go before
    // their widgets do.
    anims.clear();
    opened = 0;
    busy = false;
    requestedTag = 0;
    root = nullptr;
    if (!holder) return;
    holder->removeAllChildrenWithCleanup(true);
    root = loadPage(holder, kChestsFile);
    if (!root) return;
    root->setMonopolizeTouch(true);
    CHero* hero = currentHero();
    // The level is read as a signed byte, so 200 becomes -56 and gives two picks, not three.
    allowed = hero && static_cast<signed char>(hero->getVIPInfo()->level) > 0 ? 3 : 2;
    panelroot::setText(root, "null10", SafeFormat("%d/%d", allowed, allowed));
    for (int i = 1; i <= kChests; ++i) {
        if (UI* fx = child(root, SafeFormat("null1%d", i))) {
            if (UI* old = fx->findUI("feifeifei")) fx->removeChild(old, true);
            fx->setIgnoreTouch(true);
        }
        if (UI* b = child(root, SafeFormat("baoxiang1%d", i))) {
            // Tags run from 10 to 17, so the last digit is the chest's index from 0: the fourth
            // chest has tag 13 and index 3. They also stay clear of 0, which the handler ignores,
            // and of the one-key tag.
            b->setTag(9 + i);
            b->setEvent(TEventType_TouchEnded, &CopyFlopTreasureChestBtn, this);
        }
        if (UI* h = child(root, SafeFormat("null11%d", i))) {
            // The anchor is put in the middle because the holder is later scaled up from 0, and
            // the item should grow from the chest's centre.
            h->setUIAnchorPoint(0.5f, 0.5f);
            h->setIgnoreTouch(true);
            h->removeAllChildrenWithCleanup(true);
            h->setVisible(false);
        }
        if (UI* g = child(root, SafeFormat("null2%d", i))) {
            if (UIAnimation* glow = animationOf(g); glow && glow->getAnimation())
                glow->getAnimation()->LoadASprite(0, kChestEffects, 0, 1, false, nullptr, -1);
            g->setVisible(false);
            g->setIgnoreTouch(true);
            g->setTag(kGlowTag);
        }
        panelroot::setShown(root, SafeFormat("title_lingqu%d", i), false);
    }
    // Leaving shows once the picks are used up (or the server refuses one).
    if (UI* b = child(root, "itembutton_f1")) {
        b->setTag(1);
        b->setEvent(TEventType_TouchEnded, &CCopyFlopBtnFun, nullptr);
        b->setVisible(false);
    }
    panelroot::setText(root, "null8", CText::GetText(2074));
    if (UI* b = child(root, "button_31")) {
        b->setTag(kOneKeyTag);
        b->setEvent(TEventType_TouchEnded, &CopyFlopTreasureChestBtn, this);
    }
    if (UI* b = child(root, "next1")) {
        b->setTag(3);
        b->setEvent(TEventType_TouchEnded, &CCopyFlopBtnFun, nullptr);
        b->setVisible(false);
    }
}

void CopyFlopTreasureChest::SendToFreeGet() {
    pk::U2GS_SettleAccounts req;
    // The request names the settlement but no chest. Which chest opens is settled on this side,
    // from requestedTag, when the result arrives. The id comes from the rating page's record, so
    // that must be filled in even when the rating is not shown.
    req.settlementId = CCopyFlop::instance()->GetCopyFlopSettlement()->record.settlementId;
    req.Send();
}

void CopyFlopTreasureChest::AutoSendToFreeGet() {
    const int used = usedPicks();
    if (used >= allowed) {
        MessageTips::instance()->showMessageTips(CText::GetText(2029));
        return;
    }
    // -1 tells Open to draw a chest for each result. One request goes out per pick left: with 3
    // allowed and 1 used, two are sent.
    requestedTag = -1;
    for (int i = used; i < allowed; ++i) SendToFreeGet();
}

void CopyFlopTreasureChestBtn(UI* widget, void* data) {
    auto* page = static_cast<CopyFlopTreasureChest*>(data);
    if (!page || !widget || widget->getTag() == 0) return;
    const int tag = widget->getTag();
    const int used = page->usedPicks();
    if (tag <= 19) {
        const int index = tag % 10;
        // A negative tag leaves a negative remainder, and tags 18 and 19 give 8 and 9, beyond the
        // last chest. These and opened chests are ignored silently, before the picks are checked.
        if (index < 0 || index >= CopyFlopTreasureChest::kChests || (page->opened & (1u << index))) return;
        if (used >= page->allowed) {
            MessageTips::instance()->showMessageTips(CText::GetText(2029));
            return;
        }
        // A second chest has to wait until step clears busy, because requestedTag holds one chest
        // at a time and a new touch would send the pending result to the wrong one.
        if (page->busy) return;
        page->busy = true;
        page->requestedTag = tag;
        page->SendToFreeGet();
    } else if (tag == CopyFlopTreasureChest::kOneKeyTag) {
        if (used < page->allowed) {
            page->busy = true;
            page->AutoSendToFreeGet();
        } else {
            MessageTips::instance()->showMessageTips(CText::GetText(2029));
        }
    }
}

void CopyFlopTreasureChest::Open(const pk::GS2U_SettleAccountsResult* result) {
    // A result that arrives when nothing was requested since the page loaded is dropped.
    if (!result || requestedTag == 0) return;
    sound("Music/ui_3.spd");
    int index = -1;
    if (requestedTag >= 1 && requestedTag <= 19) {
        index = requestedTag % 10;
        if (index >= kChests) index = -1;
    } else if (requestedTag == -1) {
        index = drawChest(opened, static_cast<unsigned>(std::rand()));
    }
    if (index >= 0) {
        // The chest is marked at once, not when its animation ends, so the next one-key result
        // cannot draw it again and the count below is already right.
        opened |= 1u << index;
        CopyFlopTreasureChestData r;
        r.result = *result;
        r.index = index;
        r.received = true;
        records.push_back(r);
    }
    UpdateCount();
}

void CopyFlopTreasureChest::UpdateCount() {
    panelroot::setText(root, "null10", SafeFormat("%d/%d", allowed - usedPicks(), allowed));
}

void CopyFlopTreasureChest::UpdateSettleAccountsList(const pk::GS2U_SettleAccountsList* msg) {
    // The list is only kept here; Update turns it into records once the picked chests have
    // finished. A null message leaves the earlier list in place.
    if (msg) stored = msg->results;
}

// Takes a record through 1, 3, 4, 5, 6 and 7, at most one state per update, waiting in 3 for the
// opening effect and in 4 for the glow. The widgets are looked up again on each call.
bool CopyFlopTreasureChest::step(CopyFlopTreasureChestData& r) {
    UI* fx = chestWidget("null1%d", r.index);
    UI* holder = chestWidget("null11%d", r.index);
    UIAnimation* effect = animationOf(fx);
    UIAnimation* glow = animationOf(chestWidget("null2%d", r.index));
    switch (r.state) {
        case 1:
            if (fx) fx->setVisible(true);
            if (effect && effect->getAnimation()) {
                effect->getAnimation()->LoadASprite(0, kChestEffects, 0, 1, false, nullptr, -1);
                playEffect(effect, kOpeningAnim, 1);
            }
            if (holder) holder->setVisible(false);
            if (UI* b = chestWidget("baoxiang1%d", r.index)) b->setVisible(false);
            r.state = 3;
            break;
        case 3:
            if (!effectEnded(effect)) break;
            if (const ItemData* item = ItemCfg::instance()->findItemDataByID(r.result.itemDataId);
                item && glow) {
                glow->setVisible(true);
                // Each quality has two neighbouring animations: quality 3 plays 3 * 2 + 35 = 41
                // once, and state 4 adds 1 for the loop, 42.
                playEffect(glow, item->quality * 2 + kFirstGlowAnim, 1);
            }
            playEffect(effect, kOpenedAnim, -1);
            r.state = 4;
            break;
        case 4: {
            if (!effectEnded(glow)) break;
            if (Animation* a = glow ? glow->getAnimation() : nullptr) a->setAnim(a->getAnim() + 1, 0, -1, 0);
            playEffect(effect, kShiningAnim, -1);
            if (fx) {
                UIData d;
                d.type = 7;
                // Load looks for this same name to remove a burst left on the effect widget, so
                // the two must match.
                d.name = "feifeifei";
                if (UIAnimation* burst = animationOf(d.createUI())) {
                    fx->addChild(burst);
                    burst->setAnimationInfo(0, kChestEffects, kBurstAnim, 1.f, 1, 0, 1);
                    burst->setPosition(fx->getWidth() / 2.f, fx->getHeight() / 2.f);
                    burst->setTag(kBurstTag);
                    // The effect widget is the burst's parent and anims holds only a pointer to
                    // it. UpdateAnim takes the burst off its parent and drops the pointer in the
                    // same call.
                    anims.push_back(burst);
                }
            }
            r.state = 5;
            break;
        }
        case 5: {
            const ItemData* item = ItemCfg::instance()->findItemDataByID(r.result.itemDataId);
            if (holder && item) {
                UI* icon = itemIcon(holder, *item);
                holder->setVisible(true);
                holder->setIgnoreTouch(false);
                icon->setPosition((holder->getWidth() - icon->getWidth()) / 2,
                                  (holder->getHeight() - icon->getHeight()) / 2);
                icon->setIgnoreTouch(false);
                icon->setVisible(true);
                icon->setEvent(TEventType_TouchEnded, &gShowLRItemTip, const_cast<ItemData*>(item));
                if (item->iconFile.find("eq") == std::string::npos)
                    addCountLabel(icon, r.result.count, 24.f, eng::Size(100, 100), true);
                // Starts the growth that Update carries on: it scales the holder up, and once that
                // is done moves the icon inside it.
                holder->setScale(0.f);
                growing.push_back({icon, 0.f});
            }
            // An item the table lacks shows no icon, but the pick still ends: the page must not
            // stay busy, nor its way out hidden, for good.
            if (usedPicks() >= allowed) {
                panelroot::setShown(root, "itembutton_f1", true);
                if (currentHero())
                    if (UI* next = child(root, "next1"))
                        next->setVisible(!CCopyFlop::instance()->withRating() &&
                                         CUnSettleCopyFlop::object().GetSettleAccountsCount() > 0);
            }
            busy = false;
            if (r.received)
                Log::GetInstance()->info_out("dungeon: chest %d opened item %d", r.index + 1,
                                             r.result.itemDataId);
            // Set before the return, so a record whose item is unknown does not repeat this state
            // on the next update.
            r.state = 6;
            // Without the item the other records and the removals wait for the next update.
            return item != nullptr;
        }
        case 6:
            if (UI* mark = chestWidget("title_lingqu%d", r.index)) mark->setVisible(r.received);
            // State 6 has shown the mark on picked chests only; 7 merely flags the record for
            // removal, since erasing it here would upset the caller's loop.
            r.state = 7;  // removed after this pass
            break;
        default:
            break;
    }
    return true;
}

void CopyFlopTreasureChest::UpdateAnim() {
    for (auto it = anims.begin(); it != anims.end(); ++it) {
        UIAnimation* a = *it;
        if (!effectEnded(a)) continue;
        if (a->getTag() == kGlowTag) {
            if (Animation* player = a->getAnimation()) player->setAnim(player->getAnim() + 1, 0, -1, 0);
        } else if (a->getParent()) {
            a->removeFromParentAndCleanup(true);
        }
        // Erasing invalidates the iterator, so the loop must not go on after it.
        anims.erase(it);
        return;
    }
}

void CopyFlopTreasureChest::Update(float dt) {
    // The load is only requested elsewhere and carried out here; moving to 2 makes it happen once
    // per request.
    if (state == 1) {
        Load(CCopyFlop::instance()->holder());
        state = 2;
    }
    UpdateAnim();
    // Bobbing item icons: grow in over half a second, then move 2 pixels up and down.
    bool grewNow = false;
    bool allGrown = true;
    for (Growing& g : growing) {
        UI* icon = g.icon;
        UI* holder = icon ? dynamic_cast<UI*>(icon->getParent()) : nullptr;
        if (!holder) continue;
        const float scale = holder->getScale();
        if (scale < 1.f) {
            const float next = std::min(1.f, scale + 2.f * dt);
            holder->setScale(next);
            if (next >= 1.f)
                grewNow = true;
            else
                allGrown = false;
            // No bobbing until the holder has reached full size, so the timer starts from the end
            // of the growth.
            continue;
        }
        g.timer += dt;
        if (g.timer >= 0.5f) {
            const eng::Point p = icon->getPosition();
            // The tag holds the direction: 1 moves up next, 2 down. Icons are made with tag 1, so
            // they rise first and then swing between their place and 2 pixels above it.
            const bool up = icon->getTag() == 1;
            icon->setPosition(p.x, p.y + (up ? 2.f : -2.f));
            icon->setTag(up ? 2 : 1);
            g.timer = 0.f;
        }
    }
    // What a script waits for before it shows the drawn items whole.
    const bool itemsDue = std::any_of(records.begin(), records.end(),
                                      [](const CopyFlopTreasureChestData& r) { return r.state <= 5; });
    // grewNow holds only in the update where a holder reaches full size, which keeps this from
    // being logged on every later update.
    if (grewNow && allGrown && !itemsDue && stored.empty())
        Log::GetInstance()->info_out("dungeon: %d drawn item(s) shown", static_cast<int>(growing.size()));
    // The contents of the chests not picked fill the lowest free chests.
    if (records.empty() && !stored.empty()) {
        // With chests 0 and 2 opened, six results go to 1, 3, 4, 5, 6 and 7 in list order. Results
        // beyond the free chests are dropped with the list.
        for (const pk::GS2U_SettleAccountsResult& res : stored) {
            int index = -1;
            for (int i = 0; i < kChests; ++i)
                if (!(opened & (1u << i))) {
                    index = i;
                    break;
                }
            if (index < 0) break;
            opened |= 1u << index;
            CopyFlopTreasureChestData r;
            r.result = res;
            r.index = index;
            // Marks the chest as revealed rather than won, so it goes through the same animation
            // but gets no received mark and no log line.
            r.received = false;
            records.push_back(r);
        }
        stored.clear();
    }
    for (CopyFlopTreasureChestData& r : records)
        if (!step(r)) return;
    // Records are erased only after the whole pass, as the loop holds references into the vector.
    // One left at 7 by a pass that stopped early does nothing in step and goes on the next full
    // pass.
    std::erase_if(records, [](const CopyFlopTreasureChestData& r) { return r.state == 7; });
}
