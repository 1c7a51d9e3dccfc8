// The companion teams: what the server stores, the power the hunt windows read, and the window
// where the player picks the members of a team and asks the server to keep them.
#include "gameui/ZORTeam/ZORTeam.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/PetCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroPet.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ZORAchieve/ZORAchieve.h"
#include "gameui/ZORDiscovery/ZORDiscovery.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "ZOR_Tb_team1.ui";
constexpr const char* kCombLayout = "ZOR_Tb_teamlist1.ui";
constexpr const char* kPetLayout = "ZOR_Tb_teamlist2.ui";
constexpr int kScrollVertical = 4;
// Tag of a member slot that holds nobody. setPetTeam sends tags above 0 only, so this value stays
// out of the request.
constexpr int kEmptySlot = -1;

void tip(int n) {
    MessageTips::instance()->showMessageTips(CText::GetText(n));
}

// Touch events carry one void* of user data, so ids and indices travel as pointer values. Going
// through intptr_t in both directions keeps the sign: kEmptySlot comes back from fromData as -1.
void* asData(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

int fromData(void* data) {
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

std::string slotName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "GridBase%d", n);
    return name;
}

using panelroot::setShown;

void onCloseZORTeam(UI*, void*) {
    CZORTeam::instance()->show(false);
}

void onEditTeam(UI*, void*) {
    CZORTeam::instance()->showPetList(true);
}

// The order matters. setPetTeam reads the edited line-up from the slot tags, and updateTeamInfo
// then overwrites those tags with the stored team. The window therefore shows the old members
// until a reply with result 0 brings the new ones.
void onEditTeamOK(UI*, void*) {
    CZORTeam* team = CZORTeam::instance();
    team->setPetTeam();
    team->showPetList(false);
    team->updateTeamInfo();
}

// Nothing has to be undone by hand: edits live in the slot tags, icons and event data, and
// updateTeamInfo rewrites all three from the stored team.
void onCanelEdit(UI*, void*) {
    CZORTeam* team = CZORTeam::instance();
    team->showPetList(false);
    team->updateTeamInfo();
}

// Switching teams during an edit drops the unsent changes, because the cancel step closes edit
// mode and redraws the newly chosen team.
void onChangeTeam(UI*, void* index) {
    CZORTeam::instance()->changeTeam(fromData(index));
    onCanelEdit(nullptr, nullptr);
}

// The id is the member shown in the pressed slot, or -1 for an empty one, which putPetToTeam
// ignores. Outside edit mode the press has no effect.
void onPutOffTeam(UI*, void* id) {
    CZORTeam::instance()->putPetToTeam(fromData(id), false);
}

// Tag 1 is set by setIsSelect on a companion already placed during this edit. Without the check a
// second press would put the same companion into another slot.
void OnPutInTeam(UI* widget, void* id) {
    if (widget && widget->getTag() == 1) return;
    CZORTeam::instance()->putPetToTeam(fromData(id), true);
}

// A cell widget built from its layout, sized by one of its widgets.
UI* buildCell(const char* layout, const char* sizeWidget, bool width) {
    UI* root = getUI(layout);
    if (!root) return nullptr;
    // The lists space their cells by the root's own width and height, so the root takes the
    // frame's height here, and its width too when asked. With width false the layout's own width
    // stays.
    if (UI* frame = root->findUI(sizeWidget))
        root->setSize(width ? frame->getWidth() : root->getWidth(), frame->getHeight());
    return root;
}

}  // namespace

// ---- cells ----

CZORCombItem::CZORCombItem() {
    init();
}

void CZORCombItem::init() {
    m_ui = buildCell(kCombLayout, "panel_21", false);
}

// An id without a table row shows text 3221. updateTeamInfo passes 0 for a team that has completed
// no combination. The id is kept even when the layout failed to load.
void CZORCombItem::setData(int, int combinationId) {
    m_id = combinationId;
    if (!m_ui) return;
    UI* label = m_ui->findUI("null1");
    if (!label) return;
    const CPetCartCombinationData* row =
        CPetCartCombinationCfg::instance()->GetPetCombinationData(combinationId);
    label->setText(row ? row->text1 : CText::GetText(3221));
}

CPetIconItem::CPetIconItem() {
    init();
}

void CPetIconItem::init() {
    m_ui = buildCell(kPetLayout, "null2", true);
    if (!m_ui) return;
    // Both marks start hidden and ignore touches, so that once shown they don't take the press
    // meant for the cell's button "null2".
    for (const char* mark : {"duiwuzhong", "shangchang"}) {
        if (UI* w = m_ui->findUI(mark)) {
            w->setVisible(false);
            w->setIgnoreTouch(true);
        }
    }
}

void CPetIconItem::setData(int, int dataId) {
    m_id = dataId;
    if (!m_ui) return;
    const PlayerPetData* owned = CHeroPet::instance()->FindPetDataByDataID(dataId);
    const PetAmbitData* ambit =
        owned ? PetAmbitCfg::instance()->getPetAmbitCfgData(dataId, owned->rank) : nullptr;
    // A companion that is not owned, or lacks its ambit or initial row, leaves the cell as the
    // layout drew it. No touch handler is bound either, so it can't be picked, though getID still
    // returns its id.
    if (!ambit || !PetInitialCfg::instance()->getPetCfgData(dataId)) return;
    if (UI* combat = m_ui->findUI("combat")) combat->setText(SafeFormat("%d", ambit->pointFactor));
    CHeroPet::setPetIcon(m_ui->findUI("GridBase1"), dataId, true);
    panelroot::bindTouch(m_ui, "null2", &OnPutInTeam, asData(dataId));
}

// The tag is more than decoration: OnPutInTeam reads it from the button to refuse a companion
// already picked.
void CPetIconItem::setIsSelect(bool selected) {
    if (!m_ui) return;
    if (UI* button = m_ui->findUI("null2")) button->setTag(selected ? 1 : 0);
    setShown(m_ui, "shangchang", selected);
}

// Membership switches the button's touch off altogether, while selection leaves it on and relies
// on the tag. The two marks are independent of each other.
void CPetIconItem::setInTeam(bool inTeam) {
    if (!m_ui) return;
    if (UI* button = m_ui->findUI("null2")) button->setIgnoreTouch(inTeam);
    setShown(m_ui, "duiwuzhong", inTeam);
}

// ---- window ----

CZORTeam::~CZORTeam() {
    clearCombCells();
    clearPetCells();
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onCompanionTeams(const std::vector<std::vector<int>>& teams) {
    std::vector<PetTeamItem> items;
    for (size_t i = 0; i < teams.size(); ++i) {
        PetTeamItem item;
        // The list position becomes a team number from 1, as setPetTeamInfo expects; it takes the
        // 1 off again, so teams[0] ends up stored under index 0.
        item.team = static_cast<int>(i) + 1;
        item.members = teams[i];
        items.push_back(std::move(item));
    }
    CZORTeam::instance()->setPetTeamInfo(items);
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CZORTeam::init() {
    // A set-up run again after a missing layout hears each change once.
    g_listening.clear();
    // Subscribed ahead of the layout check, so team changes are heard even while the window can't
    // be built. updateTeamInfo and updatePetList return early as long as there is no root.
    g_listening.add(heroEvents().companionTeamsChanged, &onCompanionTeams);
    // Without its layout the window stays unloaded; the next access tries again.
    UI* root = panelroot::heldOrLoaded(kLayout);
    if (!root) return;
    m_root = root;
    m_root->setVisible(false);
    const struct {
        const char* name;
        UIEventFun fn;
    } buttons[] = {{"button7", &onCloseZORTeam}, {"back", &onCloseZORTeam},  {"button6", &onEditTeam},
                   {"change", &onEditTeam},      {"button4", &onEditTeamOK}, {"button5", &onCanelEdit}};
    for (const auto& b : buttons) panelroot::bindTouch(m_root, b.name, b.fn);
    // The cast gives null when the widget is missing or is no scroll view, so each use of the two
    // lists tests the pointer first.
    m_combList = dynamic_cast<UIScrollView*>(m_root->findUI("null3"));
    m_petList = dynamic_cast<UIScrollView*>(m_root->findUI("null2"));
    if (m_combList) m_combList->SetScrollType(kScrollVertical);
    if (m_petList) {
        m_petList->SetScrollType(kScrollVertical);
        m_petList->setVisible(false);
    }
    char name[16];
    // The buttons are named from 1 and carry the index from 0: "button3" passes 2 to changeTeam.
    for (int i = 0; i < kTeams; ++i) {
        std::snprintf(name, sizeof name, "button%d", i + 1);
        panelroot::bindTouch(m_root, name, &onChangeTeam, asData(i));
    }
    // Slots must start with the empty tag, since putPetToTeam looks for that value to find room
    // and updateTeamInfo leaves the slots alone when the chosen team has no stored data.
    for (int n = 1; n <= kSlots; ++n) {
        if (UI* slot = m_root->findUI(slotName(n))) {
            slot->setTag(kEmptySlot);
            slot->setEvent(TEventType_TouchEnded, &onPutOffTeam, asData(kEmptySlot));
        }
    }
    m_initialised = true;
    // Puts the widgets into view mode. This also hides "button4", whose visibility isEditing takes
    // as the edit state.
    showPetList(false);
    m_selected = 0;
}

// Returns the panel to its unbuilt state. The cell wrappers are deleted, but the window's widgets
// are just let go of: the pointers are cleared and no widget is destroyed here.
void CZORTeam::unInit() {
    g_listening.clear();
    m_teams.clear();
    m_teamData.clear();
    m_freePets.clear();
    clearCombCells();
    clearPetCells();
    m_root = nullptr;
    m_combList = m_petList = nullptr;
    m_initialised = false;
    m_selected = 0;
}

// Deletes the wrapper objects alone. They have no destructor that touches m_ui, so the widgets
// stay in the scroll list until removeAllChildrenWithCleanup takes them out.
void CZORTeam::clearCombCells() {
    for (CZORCombItem* c : m_combCells) delete c;
    m_combCells.clear();
}

void CZORTeam::clearPetCells() {
    for (CPetIconItem* c : m_petCells) delete c;
    m_petCells.clear();
}

void CZORTeam::show(bool visible) {
    if (!m_root) return;
    m_root->setVisible(visible);
    if (!visible) return;
    // Powers and the list of free companions are worked out anew at each opening, so ranks and
    // ownership are read as they stand now.
    updatePetPointFactor();
    const CHero* hero = currentHero();
    GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
    // Teams 2 and 3 get their button from the configured hero level on, that level included.
    // Without a hero or the global data the buttons keep their last state.
    if (hero && global) {
        setShown(m_root, "button2", hero->getLevel() >= global->tbTeam2);
        setShown(m_root, "button3", hero->getLevel() >= global->tbTeam3);
    }
}

// No separate flag exists: edit mode is the visibility of the OK button, which showPetList
// switches. Hiding or showing "button4" anywhere else would change what putPetToTeam accepts.
bool CZORTeam::isEditing() const {
    UI* ok = panelroot::child(m_root, "button4");
    return ok && ok->isVisible();
}

// Takes the index from 0, not the team number. The pointer leads into the map, so it must not be
// kept past unInit, and a recompute rewrites the entry behind it. Null means the team has no
// stored data.
const petTeamData* CZORTeam::getPetTeamData(int teamIndex) const {
    const auto it = m_teamData.find(teamIndex);
    return it == m_teamData.end() ? nullptr : &it->second;
}

void CZORTeam::setPetTeamInfo(const std::vector<PetTeamItem>& teams) {
    // An empty list leaves the stored teams as they are, yet the powers and the widgets are still
    // refreshed below.
    if (!teams.empty()) {
        m_teams.clear();
        for (const PetTeamItem& t : teams) m_teams.push_back({t.team - 1, t.members});
    }
    updatePetPointFactor();
}

// Result 0 brings the full set of teams, which replaces the stored one. The other results change
// no data; -1 to -3 each show a tip.
void CZORTeam::setPetTeamInfo(pk::GS2U_SetPetTeamResult* reply) {
    if (!reply) return;
    switch (reply->result) {
        case 0:
            m_teams.clear();
            // The reply numbers teams from 1 while the store uses indices from 0, so team 3 is
            // kept as 2.
            for (const pk::U2GS_SetPetTeam& t : reply->teams) m_teams.push_back({t.team - 1, t.petIds});
            updatePetPointFactor();
            break;
        case -1:
            tip(3184);
            break;
        case -2:
            tip(3185);
            break;
        case -3:
            tip(3186);
            break;
        default:
            break;
    }
}

// Example: members 11 and 12 with 100 and 150 ambit points, plus a combination of both worth 30
// filed under 11, give 280. Ownership matters for the ambit points alone; a combination just needs
// its ids among the members.
int CZORTeam::teamPower(const std::vector<int>& members, std::vector<int>* combinations) {
    int power = 0;
    const CHeroPet* roster = CHeroPet::instance();
    for (int m : members) {
        if (const PlayerPetData* owned = roster->FindPetDataByDataID(m))
            if (const PetAmbitData* ambit = PetAmbitCfg::instance()->getPetAmbitCfgData(m, owned->rank))
                power += ambit->pointFactor;
        std::vector<const CPetCartCombinationData*> rows;
        CPetCartCombinationCfg::instance()->GetVecData(m, rows);
        for (const CPetCartCombinationData* row : rows) {
            const bool complete = std::all_of(row->combList.begin(), row->combList.end(), [&](int id) {
                return std::find(members.begin(), members.end(), id) != members.end();
            });
            if (!complete) continue;
            // Ids are appended and the vector is not cleared first, so the caller passes an empty
            // one, or null when the total is enough.
            if (combinations) combinations->push_back(row->ID);
            power += row->pointFactor;
        }
    }
    return power;
}

// Recomputes everything derived from m_teams and redraws. The steps depend on each other: team
// data first, then the free companions found from it, then the widgets, as updatePetList reads
// m_freePets.
void CZORTeam::updatePetPointFactor() {
    for (const PetTeamItem& team : m_teams) {
        petTeamData data;
        data.index = team.team;
        data.members = team.members;
        data.power = teamPower(team.members, &data.combinations);
        m_teamData[team.team] = std::move(data);
    }
    m_freePets.clear();
    for (const PlayerPetData& pet : CHeroPet::instance()->getPetList()) {
        // Free means a member of no team at all, not just of the chosen one. A companion in team 2
        // is therefore blocked in the grid while team 1 is edited.
        const bool inTeam = std::any_of(m_teamData.begin(), m_teamData.end(), [&](const auto& entry) {
            const std::vector<int>& m = entry.second.members;
            return std::find(m.begin(), m.end(), pet.dataId) != m.end();
        });
        if (!inTeam) m_freePets.push_back(pet.dataId);
    }
    updateTeamInfo();
    updatePetList();
    CChooseZORTeam::instance()->updateTeamInfo();
}

// Redraws the chosen team from m_teamData, never from the edited slots, so calling it during an
// edit discards the edit. The list is emptied before the data check.
void CZORTeam::updateTeamInfo() {
    if (!m_root) return;
    clearCombCells();
    if (m_combList) {
        m_combList->removeAllChildrenWithCleanup(true);
        m_combList->resetStartPos();
    }
    const petTeamData* data = getPetTeamData(m_selected);
    if (!data) return;
    if (m_combList) {
        const int height = m_combList->getHeight();
        auto place = [&](int i, int id) {
            auto* cell = new CZORCombItem();
            cell->setData(i, id);
            m_combCells.push_back(cell);
            UI* ui = cell->getUI();
            if (!ui) return;
            const int h = ui->getHeight();
            m_combList->addChild(ui);
            // Rows run down from the top edge with a gap of 2. With a list height of 300 and cells
            // 40 high, the first row sits at y 260 and the second at 218.
            ui->setPosition(2, height - (h + 2) * i - h);
        };
        if (data->combinations.empty()) {
            // Id 0 stands for no combination and makes the cell show its fallback text.
            place(0, 0);
        } else {
            for (size_t i = 0; i < data->combinations.size(); ++i)
                place(static_cast<int>(i), data->combinations[i]);
        }
        m_combList->resetStartPos();
    }
    if (UI* combat = m_root->findUI("combat")) combat->setText(SafeFormat("%d", data->power));
    for (int n = 1; n <= kSlots; ++n) {
        UI* slot = m_root->findUI(slotName(n));
        if (!slot) continue;
        const size_t k = static_cast<size_t>(n - 1);
        const int id = k < data->members.size() ? data->members[k] : kEmptySlot;
        // The id is stored twice for two readers: the tag is what setPetTeam and putPetToTeam
        // read, and the event data is what a press on the slot hands to onPutOffTeam. Both must
        // change together.
        slot->setTag(id);
        CHeroPet::setPetIcon(slot, id == kEmptySlot ? 0 : id, true);
        slot->setEvent(TEventType_TouchEnded, &onPutOffTeam, asData(id));
    }
}

// Rebuilds the whole grid. New cells start without a selection mark, so marks from an earlier edit
// disappear here.
void CZORTeam::updatePetList() {
    if (!m_root) return;
    clearPetCells();
    if (!m_petList) return;
    m_petList->removeAllChildrenWithCleanup(true);
    m_petList->resetStartPos();
    const std::vector<PlayerPetData>& pets = CHeroPet::instance()->getPetList();
    const int height = m_petList->getHeight();
    for (size_t j = 0; j < pets.size(); ++j) {
        auto* cell = new CPetIconItem();
        cell->setData(static_cast<int>(j), pets[j].dataId);
        m_petCells.push_back(cell);
        UI* ui = cell->getUI();
        if (!ui) continue;
        // Five cells to a row: j = 7 gives column 2, row 1. With cells of 80 by 90 in a list 400
        // high, that is x = 84 * 2 + 10 = 178 and y = 400 - 92 * 2 - 10 = 206.
        const int col = static_cast<int>(j % 5), row = static_cast<int>(j / 5);
        ui->setPosition((ui->getWidth() + 4) * col + 10, height - (ui->getHeight() + 2) * (row + 1) - 10);
        m_petList->addChild(ui);
        const bool free = std::find(m_freePets.begin(), m_freePets.end(), pets[j].dataId) != m_freePets.end();
        cell->setInTeam(!free);
    }
    m_petList->resetStartPos();
}

// Takes an index from 0 to 2 and ignores others. Just the chosen team's button is drawn pressed.
void CZORTeam::changeTeam(int index) {
    if (index < 0 || index >= kTeams) return;
    if (m_root) {
        char name[16];
        for (int i = 0; i < kTeams; ++i) {
            std::snprintf(name, sizeof name, "button%d", i + 1);
            if (UI* w = m_root->findUI(name)) w->setDown(i == index);
        }
    }
    m_selected = index;
    updateTeamInfo();
}

// The two groups of widgets swap places, so a widget for one mode has to be listed in the matching
// line. The grid is rebuilt on entering edit mode.
void CZORTeam::showPetList(bool editing) {
    if (!m_root) return;
    for (const char* name : {"null3", "button6", "button7", "change"}) setShown(m_root, name, !editing);
    for (const char* name : {"null2", "button4", "button5"}) setShown(m_root, name, editing);
    if (editing) updatePetList();
}

// Edits the widgets alone; m_teams changes when the server answers. One pass over the slots
// applies the change to the first slot that fits and gathers the resulting members for the power
// preview.
void CZORTeam::putPetToTeam(int dataId, bool putIn) {
    if (!isEditing()) return;
    bool done = false;
    std::vector<int> members;
    for (int n = 1; n <= kSlots; ++n) {
        UI* slot = m_root->findUI(slotName(n));
        if (!slot) continue;
        if (!done && putIn && slot->getTag() == kEmptySlot) {
            CHeroPet::setPetIcon(slot, dataId, true);
            slot->setTag(dataId);
            slot->setEvent(TEventType_TouchEnded, &onPutOffTeam, asData(dataId));
            for (CPetIconItem* c : m_petCells)
                if (c->getID() == dataId) c->setIsSelect(true);
            done = true;
        } else if (!done && !putIn && dataId != kEmptySlot && slot->getTag() == dataId) {
            CHeroPet::setPetIcon(slot, -1, true);
            slot->setTag(kEmptySlot);
            slot->setEvent(TEventType_TouchEnded, &onPutOffTeam, asData(kEmptySlot));
            for (CPetIconItem* c : m_petCells) {
                if (c->getID() != dataId) continue;
                // A member of the stored team has its grid cell blocked since the last rebuild.
                // Taking it off lifts the block, so it can be put back within the same edit.
                c->setInTeam(false);
                c->setIsSelect(false);
            }
            done = true;
        }
        // Read after the change, so a companion just placed counts and one just removed does not.
        if (slot->getTag() != kEmptySlot) members.push_back(slot->getTag());
    }
    // More than four members means all five slots are taken. If nothing was done either, the add
    // found no room, and the tip is the one shown for result -2.
    if (!done && members.size() > 4) tip(3185);
    if (UI* combat = m_root->findUI("combat")) combat->setText(SafeFormat("%d", teamPower(members, nullptr)));
}

// Sends the line-up as the slots show it, so it must run before anything redraws them. Empty slots
// are skipped and gaps close: with slots 1 and 3 filled, two ids go out. The team is numbered from
// 1.
void CZORTeam::setPetTeam() {
    pk::U2GS_SetPetTeam ask;
    ask.team = static_cast<int8_t>(m_selected + 1);
    if (m_root) {
        for (int n = 1; n <= kSlots; ++n)
            if (UI* slot = m_root->findUI(slotName(n)); slot && slot->getTag() > 0)
                ask.petIds.push_back(slot->getTag());
    }
    ask.Send();
}
