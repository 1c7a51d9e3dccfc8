/*
 * Builds the two automatic-play pages inside the settings window and turns presses on them into
 * edits of the settings record. A single callback reads the group from the event data and the
 * choice from the button's tag, then calls a setter, which writes the record in HangUpState and
 * redraws the matching marks. A record from the server takes the other direction: SetParam stores
 * it and rebuilds the pages, then onlineSet applies it. Edits stay local until ClosePanel sends
 * them. The map-change steps and the per-frame end of a fight-back work on the same shared state.
 */
#include "gameui/GameHangUp.h"

#include <cstdint>
#include <cstdio>

#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "game/Actor/Hero.h"
#include "gameui/GameHangUpPickUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/SystemSetUI.h"

namespace {

// Which setter a page button calls; the button's tag is its choice.
enum Group : intptr_t {
    // Numbering starts at 1, so an event bound with null data (0) matches no case in onButton.
    Group_PlayerHp = 1,
    Group_PlayerStrength,
    Group_PlayerMedicine,
    Group_PetHp,
    Group_PetMedicine,
    Group_SkillAndCheats,
    Group_PickUp,
    Group_PickUpPanel,
    Group_Range,
    Group_BackHome,
    Group_Revive,
    Group_AutoBuy,
    Group_Command,
};

using panelroot::layoutExists;

// The event data picks the setter and the tag supplies its argument. The on/off settings that have
// one button take no tag, because their setters flip the stored value. For the command group the
// tag is the command itself: 0 restores the defaults, 1 runs the hang-up button's handler without
// a widget, 2 closes the window and saves.
void onButton(UI* ui, void* data) {
    if (!ui) return;
    CGameHangUp* h = CGameHangUp::GetInstance();
    const int tag = ui->getTag();
    switch (static_cast<Group>(reinterpret_cast<intptr_t>(data))) {
        case Group_PlayerHp:
            return h->SetPlayerHp(tag);
        case Group_PlayerStrength:
            return h->SetPlayerStrength(tag);
        case Group_PlayerMedicine:
            return h->SetPlayerMedicine(tag);
        case Group_PetHp:
            return h->SetPetHp(tag);
        case Group_PetMedicine:
            return h->SetPetMedicine(tag);
        case Group_SkillAndCheats:
            return h->SetSkillAndCheats(tag);
        case Group_PickUp:
            return h->SetAutoPickUp();
        case Group_PickUpPanel:
            return CGameHangUpPickUp::object().ShowHangUpPickUp(true);
        case Group_Range:
            return h->SetSettingRange(tag);
        case Group_BackHome:
            return h->SetBackHome();
        case Group_Revive:
            return h->SetRevive();
        case Group_AutoBuy:
            return h->SetAutoBuyItem();
        case Group_Command:
            if (tag == 0) h->AutoSetting();
            if (tag == 1) OnBtnClickHangUp(nullptr, nullptr);
            if (tag == 2) h->ClosePanel();
            return;
    }
}

// Stores what onButton reads back later: the choice as the tag and the group as a pointer-sized
// integer in the event data. The event is the start of the touch, so a setting changes on press
// and not on release. A button that the layout lacks is skipped.
void bind(UI* page, const char* name, Group group, int tag) {
    UI* button = panelroot::child(page, name);
    if (!button) return;
    button->setTag(tag);
    button->setEvent(TEventType_TouchBegan, &onButton, reinterpret_cast<void*>(static_cast<intptr_t>(group)));
}

using panelroot::quietChild;

// Binds "<button>N" and marks "<mark>N" for N = 0 .. count-1.
void bindRow(UI* page, const char* mark, const char* button, int count, Group group) {
    // The index is appended to the given names, so mark "dos1" and button "don1" with count 2 bind
    // "don10" and "don11" with tags 0 and 1, and quiet "dos10" and "dos11".
    char name[32];
    for (int n = 0; n < count; ++n) {
        std::snprintf(name, sizeof name, "%s%d", button, n);
        bind(page, name, group, n);
        std::snprintf(name, sizeof name, "%s%d", mark, n);
        quietChild(page, name);
    }
}

// A start or a stop from anywhere (the buttons, navigation, the hero, a feature's panel) clears
// the target list, and a start closes the settings window once the hunt is queued. Both live for
// the whole run and act whether or not the main screen or the settings window is built.
const ModelListener kStartedClosesSettings(hangUpEvents().started, [] {
    // The layout is looked up first, so a hunt that starts while the settings window is not loaded
    // does not ask for the window's instance just to hide it.
    if (UIManager::Instance()->findUI(CSystemSetUI::kPanelFile)) CSystemSetUI::instance()->show(false);
});

// Returns a hidden page placed at the middle of the holder, for example at (300, 200) in a holder
// of 600 by 400. A missing layout or a failed load gives null, which the bind and refresh steps
// accept as "no such page".
UI* loadPage(UI* holder, const char* file) {
    if (!layoutExists(file)) return nullptr;
    UI* page = holder->loadChild(file);
    if (!page) return nullptr;
    page->setPosition(holder->getWidth() / 2.f, holder->getHeight() / 2.f);
    page->setVisible(false);
    return page;
}

}  // namespace

// Needs the settings window, because the pages become children of its "SetPanel". Without it the
// method returns before setting the flag, so the next Show call tries again. Once past that point
// the flag is set even if a page failed to load, and later code therefore tests each page pointer
// as well.
void CGameHangUp::Init() {
    UI* window = UIManager::Instance()->findUI(kSettingsWindow);
    UI* holder = panelroot::child(window, "SetPanel");
    if (!holder) return;
    // A rebuild replaces the pages of the last build and keeps what was shown.
    bool shown[2] = {false, false};
    // Pointers to the two members let the same index address a page and its saved visibility, both
    // here and in the loop that restores it.
    UI** pages[2] = {&m_potionPage, &m_hangUpPage};
    for (int i = 0; i < 2; ++i) {
        if (!*pages[i]) continue;
        // Visibility has to be read before the page is removed and its pointer dropped.
        shown[i] = (*pages[i])->isVisible();
        (*pages[i])->removeFromParent();
        *pages[i] = nullptr;
    }
    m_potionPage = loadPage(holder, kPotionPage);
    m_hangUpPage = loadPage(holder, kHangUpPage);
    // loadPage hides what it loads, so the saved visibility is put back here. On a first build
    // both entries are false and the pages stay hidden.
    for (int i = 0; i < 2; ++i)
        if (*pages[i]) (*pages[i])->setVisible(shown[i]);
    bindPotionPage();
    bindHangUpPage();
    m_initialised = true;
    refreshAll();
}

// Binds five rows of three buttons. Row g = 0 uses "dop1" and "dot1", which bindRow expands to
// "dot10", "dot11" and "dot12". The order of kGroups has to match the "dop1" to "dop5" prefixes
// used by the setters and refreshAll, or a press would change one setting and mark another.
void CGameHangUp::bindPotionPage() {
    if (!m_potionPage) return;
    static const Group kGroups[] = {Group_PlayerHp, Group_PlayerStrength, Group_PlayerMedicine, Group_PetHp,
                                    Group_PetMedicine};
    char mark[8], button[8];
    for (int g = 0; g < 5; ++g) {
        std::snprintf(mark, sizeof mark, "dop%d", g + 1);
        std::snprintf(button, sizeof button, "dot%d", g + 1);
        bindRow(m_potionPage, mark, button, 3, kGroups[g]);
    }
}

// Rows with a single button still go through bindRow, so their names gain a trailing 0. Row "dos2"
// owns the mark "dos20", while row "dos20" owns "dos200"; the prefix of the auto-buy row is thus
// the full mark name of the pick-up row.
void CGameHangUp::bindHangUpPage() {
    UI* p = m_hangUpPage;
    if (!p) return;
    bindRow(p, "dos1", "don1", 2, Group_SkillAndCheats);
    bindRow(p, "dos2", "don2", 1, Group_PickUp);
    bind(p, "itembuttonz1", Group_PickUpPanel, 0);
    bindRow(p, "dos3", "don3", 3, Group_Range);
    bindRow(p, "dos4", "don4", 1, Group_BackHome);
    bindRow(p, "dos5", "don5", 1, Group_Revive);
    bindRow(p, "dos20", "don20", 1, Group_AutoBuy);
    char name[16];
    // Makes "button_30", "button_31" and "button_32"; n becomes the command number that onButton
    // tests.
    for (int n = 0; n < 3; ++n) {
        std::snprintf(name, sizeof name, "button_3%d", n);
        bind(p, name, Group_Command, n);
    }
}

// Releases the pick-up panel and the model state together with the pages. With the flag cleared,
// the next Init starts from null pointers and has no old page to remove.
void CGameHangUp::UnInit() {
    m_initialised = false;
    CGameHangUpPickUp::object().UnInit();
    // The widgets go with the UI tree that owns them; only the pointers are forgotten.
    m_potionPage = nullptr;
    m_hangUpPage = nullptr;
    state().UnInit();
}

// Both ends of the ranges count: 720 stops the hunt and 721 does not. A hunt that is not running
// is left alone, so arriving on a forbidden map sends no needless stop.
void CGameHangUp::stopOnForbiddenMap(int mapId) {
    const auto in = [mapId](int lo, int hi) { return mapId >= lo && mapId <= hi; };
    const bool forbidden =
        mapId == 44 || mapId == 888 || mapId == kRefusedMap || in(701, 720) || in(3500, 3700);
    if (state().getGuaji() && forbidden) state().StopAuto();
}

// All three conditions must hold: automatic start was asked for, the map is an automatic-play map
// and no hunt is running. The last one keeps a hunt that is already under way from being started
// again.
void CGameHangUp::startOnAutoMap(int mapId) {
    HangUpState& s = state();
    if (s.getAutoMapOpen() && isAutoMap(mapId) && !s.getGuaji()) StartAuto(true);
}

// Outside a fight-back the target is left as it is; inside one, both the flag and the target go.
void CGameHangUp::endFightBack() {
    HangUpState& s = state();
    if (s.getFanJi()) {
        s.setFanJi(false);
        TargetState::get().clearTarget();
    }
}

// Writes the range into the settings record on each call, replacing the choice that was there. On
// a map that starts the hunt on entry, range 2 is set before StartAuto so that it is in place when
// the hunt begins.
void CGameHangUp::onMapRange(int mapId, int mapType) {
    const auto in = [mapId](int lo, int hi) { return mapId >= lo && mapId <= hi; };
    if (startsOnEntry(mapId, mapType)) {
        SetSettingRange(2);
        StartAuto(true);
        return;
    }
    // The whole chain of conditions is the test of the ?: operator. Map 505 lies in 501 to 510 and
    // gets range 2; a map outside both ranges that is not an automatic-play map gets 1.
    SetSettingRange(in(501, 510) || isAutoMap(mapId) || in(701, 720) ? 2 : 1);
}

// ---- settings ----

void CGameHangUp::SetParam(const pk::GS2U_OnHookSet_Mess* msg) {
    // The record is stored before Init, whose refreshAll draws from it. Clearing the flag first
    // means that, if the settings window is absent and Init returns early, a later Show call still
    // builds the pages.
    if (!msg) return;
    state().setSettings(*msg);
    m_initialised = false;
    Init();
}

// Brings the model in line with the record now held: the skill combination first, then the potion
// choices, then the marks. It expects SetParam to have stored the record.
void CGameHangUp::onlineSet() {
    SettingPlayerCombo();
    state().applyPotionChoices();
    refreshAll();
}

// Rebuilding the skill combination and sending the record happen even when the window is not
// found, so edits are not lost with it.
void CGameHangUp::ClosePanel() {
    if (UI* window = UIManager::Instance()->findUI(kSettingsWindow))
        CMainUIOpenCloseHandle::instance()->CloseUI(window);
    SettingPlayerCombo();
    SendToSave();
}

// The pick-up choices belong to the same record, so that panel is redrawn too; its update does
// nothing while it is not built.
void CGameHangUp::AutoSetting() {
    state().AutoSetting();
    refreshAll();
    CGameHangUpPickUp::object().UpdatePanel();
}

// Skill timing advances first, then a fight-back may end. It ends when the target id is 0, and
// then navigation towards the target is cancelled as well, or when a target remains but navigation
// is absent or has no tasks left. While a target and queued tasks both exist, it goes on.
void CGameHangUp::update(float dt) {
    if (!currentHero()) return;
    HangUpState& s = state();
    s.updateSkills(dt);
    if (s.getFanJi()) {
        TargetState* target = &TargetState::get();
        NavigationModule* nav = NavigationModule::current();
        if (target->getTargetID() == 0) {
            target->clearTarget();
            if (nav) nav->CancelNavigation();
            s.setFanJi(false);
        } else if (!nav || nav->TaskListEmpty()) {
            target->clearTarget();
            s.setFanJi(false);
        }
    }
}

// ---- the pages ----

void CGameHangUp::refreshChoice(const char* prefix, int choice, int count) {
    // Shows one mark of a row and hides the rest: "dop1" with choice 1 and count 3 shows "dop11"
    // and hides "dop10" and "dop12". A choice outside the row leaves every mark hidden. Both pages
    // are searched, so callers need not know which one holds the row.
    char name[32];
    for (UI* page : {m_potionPage, m_hangUpPage}) {
        if (!page) continue;
        for (int n = 0; n < count; ++n) {
            std::snprintf(name, sizeof name, "%s%d", prefix, n);
            if (UI* mark = page->findUI(name)) mark->setVisible(n == choice);
        }
    }
}

void CGameHangUp::refreshToggle(const char* name, bool on) {
    for (UI* page : {m_potionPage, m_hangUpPage}) panelroot::setShown(page, name, on);
}

// Without a hero the two texts keep what they last showed.
void CGameHangUp::refreshBloodPools() {
    CHero* hero = currentHero();
    if (!m_potionPage || !hero) return;
    if (UI* t = m_potionPage->findUI("blood0")) t->setText(std::to_string(hero->getbloodpool()));
    if (UI* t = m_potionPage->findUI("blood1")) t->setText(std::to_string(hero->getPetBoolPoll()));
}

// Rows where one option excludes the others use refreshChoice with the row prefix; on/off settings
// use refreshToggle with the full mark name. "dos10" and "dos11" are two independent toggles that
// share one row, so they are drawn separately.
void CGameHangUp::refreshAll() {
    const pk::GS2U_OnHookSet_Mess& set = settings();
    refreshChoice("dop1", set.playerHp, 3);
    refreshChoice("dop2", set.playerStrength, 3);
    refreshChoice("dop3", set.playerMedicine, 3);
    refreshChoice("dop4", set.petHp, 3);
    refreshChoice("dop5", set.petMedicine, 3);
    refreshBloodPools();
    refreshToggle("dos10", set.useSkills != 0);
    refreshToggle("dos11", set.useCheats != 0);
    refreshToggle("dos20", set.autoPickUp != 0);
    refreshChoice("dos3", set.range, 3);
    refreshToggle("dos40", set.backHome != 0);
    refreshToggle("dos50", set.revive != 0);
    refreshToggle("dos200", set.autoBuyItem != 0);
}

// Marks are redrawn on showing and not on hiding, since the record may have changed while the page
// was out of sight.
void CGameHangUp::ShowGameHangUpUI(bool show) {
    if (!m_initialised) Init();
    if (m_hangUpPage) m_hangUpPage->setVisible(show);
    if (show) refreshAll();
}

// Unlike the two Show methods this does not build the pages, so a change of settings does not load
// layouts by itself.
void CGameHangUp::ShowHangUpInfo() {
    if (m_initialised) refreshAll();
}

void CGameHangUp::ShowSheZhiUI(bool show) {
    if (!m_initialised) Init();
    if (m_potionPage) m_potionPage->setVisible(show);
    if (show) refreshAll();
}

// The potion setters share one order: write the record, let the model apply it, then move the
// mark. The choice is the button's index in its row, 0 to 2, and is stored unchecked.
void CGameHangUp::SetPlayerHp(int choice) {
    state().settings().playerHp = choice;
    state().applyPotionChoices();
    refreshChoice("dop1", choice, 3);
}

void CGameHangUp::SetPlayerStrength(int choice) {
    state().settings().playerStrength = choice;
    state().applyPotionChoices();
    refreshChoice("dop2", choice, 3);
}

void CGameHangUp::SetPlayerMedicine(int choice) {
    state().settings().playerMedicine = static_cast<int8_t>(choice);
    state().applyPotionChoices();
    refreshChoice("dop3", choice, 3);
}

void CGameHangUp::SetPetHp(int choice) {
    state().settings().petHp = choice;
    state().applyPotionChoices();
    refreshChoice("dop4", choice, 3);
}

void CGameHangUp::SetPetMedicine(int choice) {
    state().settings().petMedicine = static_cast<int8_t>(choice);
    state().applyPotionChoices();
    refreshChoice("dop5", choice, 3);
}

// 0 flips the skills flag and any other value flips the cheats flag. The reference makes the write
// land in the record itself, and a non-zero flag of whatever value turns into 0.
void CGameHangUp::SetSkillAndCheats(int which) {
    int8_t& flag = which == 0 ? state().settings().useSkills : state().settings().useCheats;
    flag = flag ? 0 : 1;
    refreshToggle(which == 0 ? "dos10" : "dos11", flag != 0);
}

void CGameHangUp::SetAutoPickUp() {
    state().settings().autoPickUp = state().settings().autoPickUp ? 0 : 1;
    refreshToggle("dos20", state().settings().autoPickUp != 0);
}

void CGameHangUp::SetSettingRange(int choice) {
    // An index outside the row is ignored, so the stored range and its mark stay as they were.
    if (choice < 0 || choice > 2) return;
    state().settings().range = static_cast<int8_t>(choice);
    refreshChoice("dos3", choice, 3);
}

void CGameHangUp::SetBackHome() {
    state().settings().backHome = state().settings().backHome ? 0 : 1;
    refreshToggle("dos40", state().settings().backHome != 0);
}

void CGameHangUp::SetRevive() {
    state().settings().revive = state().settings().revive ? 0 : 1;
    refreshToggle("dos50", state().settings().revive != 0);
}

void CGameHangUp::SetAutoBuyItem() {
    state().settings().autoBuyItem = state().settings().autoBuyItem ? 0 : 1;
    refreshToggle("dos200", state().settings().autoBuyItem != 0);
}

// SetParam must run first, because onlineSet works from the stored record. With a null message
// SetParam changes nothing and onlineSet applies the record already held.
void pk::OnGS2U_OnHookSet_Mess(pk::GS2U_OnHookSet_Mess* msg) {
    CGameHangUp* h = CGameHangUp::GetInstance();
    h->SetParam(msg);
    h->onlineSet();
}
