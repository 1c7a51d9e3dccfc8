// The gift shortcut strip.
#include "gameui/GiftShortUI/GiftShortUI.h"

#include <cstdint>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/Variant.h"
#include "common/base/Language.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/BoundPhone/BoundPhone.h"
#include "gameui/GrowUpUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/LevelGiftUI/LevelGiftUI.h"
#include "gameui/OnlineLotteryUI/OnlineLotteryUI.h"
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"
#include "gameui/PrayUI/PrayUI.h"
#include "gameui/UpdateMessage/UpdateMessage.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "update/updateGlobal.h"

namespace {

// The layout that init loads and the image that greys out locked shortcuts, with the cover's
// square side and the number of the text that follows the level on it.
constexpr const char* kLayout = "Fuli.ui";
constexpr const char* kCover = "UI/LRes/NPCCover1.png";
constexpr int kCoverSize = 90;
constexpr int kTextLevel = 247;

// One row of the tables below: the button's picture and the hero level from which the shortcut is
// uncovered. A level of 0 or 1 leaves a hero of level 1 or more without a cover.
struct Entry {
    const char* picture;
    int level;
};
// The position in this table is the shortcut's index everywhere else: in the switch of
// OnShortBtnCheck, in the fixed indices that init uses and in the widget names. Moving a row
// therefore means changing all of those. Index 4, for example, needs level 21 and opens the pray
// window. The level of index 3 is only a fallback, because init replaces it when there is a hero.
constexpr Entry kGroup0Entries[CGiftShortUI::kGroup0] = {
    {"UI/LRes/Attendancebook.png", 1}, {"UI/LRes/MGift.png", 1},    {"UI/LRes/Updates.png", 0},
    {"UI/LRes/LevelGift.png", 5},      {"UI/LRes/mixingB.png", 21}, {"UI/LRes/MiniNum.png", 30},
    {"UI/LRes/exp.png", 35},           {"UI/LRes/Testk.png", 40},   {"UI/LRes/Growth.png", 1},
};
constexpr Entry kGroup1Entries[CGiftShortUI::kGroup1] = {{"UI/LRes/RechargeRebate.png", 1},
                                                         {"UI/LRes/vip.png", 1}};

// Builds the red cover label: level 21 gives "21" followed directly by text 247.
std::string coverText(int level) {
    return SafeFormat("<C=255,0,0>%d%s</C>", level, CText::GetText(kTextLevel));
}

// A set flag silences the update notice in two places: init adds neither glow nor reminder icon,
// and a tap on shortcut 2 of group 0 does nothing.
bool updateNoticeOff() {
    return Variant::instance()->getWorldVariantFlag(1, 6) != 0;
}

}  // namespace

// The single bounds check for both groups. The setters ignore a null result, while buildGroup and
// UpdateUI dereference it unchecked because their loops stay below the group's count.
GiftShortData* CGiftShortUI::shortcut(int group, int index) {
    if (group == 0 && index >= 0 && index < kGroup0) return &m_group0[index];
    if (group == 1 && index >= 0 && index < kGroup1) return &m_group1[index];
    return nullptr;
}

// Creates button, cover and glow for each shortcut of a group. The image and neededLevel must
// already be filled in, since both are read here. Positions and the visibility of covers and glows
// are left to UpdateUI.
void CGiftShortUI::buildGroup(UI* scroll, int group) {
    const int count = group == 0 ? kGroup0 : kGroup1;
    for (int i = 0; i < count; ++i) {
        GiftShortData& s = *shortcut(group, i);
        UIData rec;
        rec.type = UIType_Button;
        // Named so that a script can tap a shortcut: "GiftShort0_4" is the pray shortcut.
        rec.name = SafeFormat("GiftShort%d_%d", group, i);
        s.button = rec.createUI();
        if (s.button) {
            s.button->setImageByFullPath(s.image, true);
            scroll->addChild(s.button);
            // The index travels as the event's data and the group as the widget's user data.
            // OnGiftShortBtnUP reads both back, so neither may be used for anything else.
            s.button->setEvent(TEventType_TouchEnded, &OnGiftShortBtnUP,
                               reinterpret_cast<void*>(static_cast<intptr_t>(i)));
            s.button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(group)));
        }
        UIData coverRec;
        coverRec.type = UIType_Plain;
        s.cover = coverRec.createUI();
        if (s.cover) {
            s.cover->setSize(kCoverSize, kCoverSize);
            s.cover->setImageByFullPath(kCover, false);
            s.cover->setText(coverText(s.neededLevel));
            // The cover is a sibling of the button, not its child, so UpdateUI has to move and
            // hide it separately.
            scroll->addChild(s.cover);
        }
        UIData animRec;
        animRec.type = UIType_Animation;
        // The cast gives null if the created widget is not a UIAnimation, and the shortcut then
        // simply has no glow.
        s.highlight = dynamic_cast<UIAnimation*>(animRec.createUI());
        if (s.highlight && s.button) {
            s.highlight->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 8, 1.f, -1, 0, 1);
            // The glow covers the whole button, whatever the size of the sheet's frame.
            s.highlight->coverBox(8, static_cast<float>(s.button->getWidth()),
                                  static_cast<float>(s.button->getHeight()));
            // The glow lies over the whole button, so it must let touches through for the button
            // to get its taps.
            s.highlight->setIgnoreTouch(true);
            s.highlight->setPosition(s.button->getWidth() / 2, s.button->getHeight() / 2);
            s.button->addChild(s.highlight);
        }
    }
}

// Loads the strip hidden, builds both groups and then sets the first glows. Without the layout it
// stops early with m_root null, which show and UpdateUI check.
void CGiftShortUI::init() {
    m_initialised = true;
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    panelroot::bindTouch(m_root, "CloseButton1", &OnGiftShortBtnCloseBtnUP);
    CHero* hero = currentHero();
    m_scroll1 = m_root->findUI("Scroll1");
    if (m_scroll1) {
        for (int i = 0; i < kGroup0; ++i) {
            // The reset drops old widget pointers and flags, so it has to come before buildGroup
            // and before the glow flags are set further down.
            m_group0[i] = GiftShortData{};
            m_group0[i].image = kGroup0Entries[i].picture;
            m_group0[i].neededLevel = kGroup0Entries[i].level;
        }
        // The level gift moves in steps of five levels: stage 0 needs level 5, stage 3 needs level
        // 20. This must precede buildGroup, which writes the level on the cover.
        if (hero) m_group0[3].neededLevel = (hero->getLevelGiftStage() + 1) * 5;
        buildGroup(m_scroll1, 0);
    }
    m_scroll2 = m_root->findUI("Scroll2");
    if (m_scroll2) {
        for (int i = 0; i < kGroup1; ++i) {
            m_group1[i] = GiftShortData{};
            m_group1[i].image = kGroup1Entries[i].picture;
            m_group1[i].neededLevel = kGroup1Entries[i].level;
        }
        buildGroup(m_scroll2, 1);
    }
    const Variant* v = Variant::instance();
    // These flags only record which shortcuts should glow; UpdateUI applies them when the strip is
    // shown, and only to unlocked shortcuts.
    m_group0[1].highlightOn = v->getPlayerVariant(29) == 0;
    m_group0[4].highlightOn = v->getPlayerVariant(26) == 0;
    m_group1[0].highlightOn = m_group1[1].highlightOn = false;
    CIconRemindPage* icons = CIconRemindPage::instance();
    // The glow and the reminder icon are set together, and an icon already on the reminder page is
    // not added a second time.
    const bool warn = UpdateMessage::object().isWarnUpdate() && !icons->isHaveIcon(Icon_UpdateMessage) &&
                      !updateNoticeOff();
    m_group0[2].highlightOn = warn;
    if (warn) icons->addIcon(Icon_UpdateMessage, nullptr);
    if (updateGlobal::getInstance()->getPlatformId() == 4 || IsCHTOnly()) {
        // Hiding the phone binding button is enough to remove it from the strip, because UpdateUI
        // gives hidden buttons no cell.
        if (m_group0[1].button) m_group0[1].button->setVisible(false);
    }
}

// Forgets the widgets without destroying them and clears all shortcut data, including levels and
// glow flags; the next init refills it from the tables.
void CGiftShortUI::unInit() {
    m_initialised = false;
    m_root = m_scroll1 = m_scroll2 = nullptr;
    for (GiftShortData& s : m_group0) s = GiftShortData{};
    for (GiftShortData& s : m_group1) s = GiftShortData{};
}

// Opening refreshes first, so that the strip appears with cells, covers and glows matching the
// hero's current level.
void CGiftShortUI::show(bool open) {
    if (!m_root) return;
    if (open) {
        UpdateUI();
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CGiftShortUI::SetShortShowAnimation(int group, int index, bool on) {
    if (GiftShortData* s = shortcut(group, index)) s->highlightOn = on;
    UpdateUI();
}

void CGiftShortUI::SetShortNeedLevel(int group, int index, int level) {
    if (GiftShortData* s = shortcut(group, index)) {
        s->neededLevel = level;
        // UpdateUI only shows or hides the cover, so its text has to be rewritten here.
        if (s->cover) s->cover->setText(coverText(level));
    }
    UpdateUI();
}

void CGiftShortUI::SetShowButton(int group, int index, bool visible) {
    GiftShortData* s = shortcut(group, index);
    if (s && s->button) s->button->setVisible(visible);
    // A closed strip needs no layout now, since show runs UpdateUI before opening it.
    if (m_root && m_root->isVisible()) UpdateUI();
}

// Lays both groups out in rows of three and decides cover and glow from the hero's level. It does
// nothing without a hero, the root or Scroll2, whose width sets the spacing for both groups.
void CGiftShortUI::UpdateUI() {
    CHero* hero = currentHero();
    if (!hero || !m_root || !m_scroll2) return;
    // The outer columns are centred 75 from each edge. A width of 450 gives a spacing of 150 and
    // centres at 75, 225 and 375.
    const int spacing = (m_scroll2->getWidth() - 150) / 2;
    const int level = hero->getLevel();
    for (int group = 0; group < 2; ++group) {
        const int count = group == 0 ? kGroup0 : kGroup1;
        int n = 0;
        for (int i = 0; i < count; ++i) {
            GiftShortData& s = *shortcut(group, i);
            if (!s.button) continue;
            // A hidden button does not advance n, so the following shortcuts close the gap.
            if (!s.button->isVisible()) {
                if (s.cover) s.cover->setVisible(false);
                continue;
            }
            // The sixth visible shortcut has n = 5, so column 2 and row 1, which puts it at y =
            // 220.
            const int column = n % 3, row = n / 3;
            ++n;
            const int x = column * spacing + 75, y = 320 - 100 * row;
            s.button->setPosition(x - s.button->getWidth() / 2, y);
            if (s.cover) s.cover->setPosition(x - s.cover->getWidth() / 2, y);
            // The needed level itself unlocks: with 21 needed, level 20 is covered and level 21 is
            // open. A locked shortcut does not glow even if its flag is set.
            const bool locked = level < s.neededLevel;
            if (s.cover) s.cover->setVisible(locked);
            if (s.highlight) s.highlight->setVisible(!locked && s.highlightOn);
        }
    }
}

// Opens the window behind a shortcut; the indices are positions in the entry tables, and other
// pairs do nothing.
void CGiftShortUI::OnShortBtnCheck(int group, int index) {
    if (group == 0) {
        switch (index) {
            case 0: {
                // The centre opened from here goes through the open-close handle.
                CWelfareUI* welfare = CWelfareUI::instance();
                CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
                // Registered only if the handle does not know the window yet, so repeated taps do
                // not add it again.
                if (UI* root = welfare->root(); root && !handle->getUIHandleData(root))
                    handle->AddHandleUI(root, 2, false);
                welfare->open(2);
                break;
            }
            case 1:
                CBoundPhone::instance()->show(true);
                break;
            case 2:
                if (!updateNoticeOff()) UpdateMessage::object().show(true);
                break;
            case 3:
                CLevelGiftUI::instance()->show(true);
                break;
            case 7:
                OnlineSurveyUI::instance()->show();
                break;
            case 8:
                CGrowUpUI::instance()->Open();
                break;
            case 4:
                CPrayUI::instance()->show(true);
                break;
            case 5:
                OnlineLotteryUI::instance()->show(LOTTERY_UI_MAIN);
                break;
            default:
                // 6 has no action.
                break;
        }
    } else if (group == 1) {
        // The same welfare window as shortcut 0 of group 0, but opened with 4 instead of 2.
        if (index == 0) CWelfareUI::instance()->open(4);
        if (index == 1) VIPZORUI::instance()->IsShowUI(true, VIPPanel_Welfare);
    }
}

bool CGiftShortUI::IsCanGetCommentGift() {
    return IsCHTOnly();
}

bool CGiftShortUI::IsCanFBAgree() {
    return IsCHTOnly();
}

// Recovers the group and index that buildGroup stored in the widget and its event.
void OnGiftShortBtnUP(UI* widget, void* data) {
    if (!widget) return;
    const int group = static_cast<int>(reinterpret_cast<intptr_t>(widget->getUserData()));
    CGiftShortUI::instance()->OnShortBtnCheck(group, static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

void OnGiftShortBtnCloseBtnUP(UI*, void*) {
    CGiftShortUI::instance()->show(false);
}

// The listener captures nothing and fetches the reminder page when it runs, so it does not depend
// on the strip being initialised.
void CGiftShortUI::listenToModels() {
    // At level 26 the editions with rating and like prompts add their reminders.
    worldlife::listening().add(heroEvents().levelChanged, [](int level) {
        // An exact comparison, so level changes after 26 do not add the reminders again.
        if (level != 26) return;
        CIconRemindPage* icons = CIconRemindPage::instance();
        if (CGiftShortUI::IsCanGetCommentGift()) icons->addIcon(Icon_Comment, nullptr);
        if (CGiftShortUI::IsCanFBAgree()) icons->addIcon(Icon_Like, nullptr);
    });
}
