// The card combinations: their table, the combination page of the companion window and the
// preview of one card's combinations. Which combinations are active is the server's word.
#include <algorithm>
#include <cstdlib>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/TableColumns.h"
#include "game/Actor/HeroPet.h"
#include "gameui/ZORAchieve/ZORAchieve.h"
#include "protocol/player.h"

namespace {

// The window's root, the page loaded into it, the block loaded once per card, and the separate
// preview panel.
constexpr const char* kWindowRoot = "ZOR_BASE.ui";
constexpr const char* kPageLayout = "ZOR_ZHJC.ui";
constexpr const char* kBlockLayout = "ZOR_ZHJCList.ui";
constexpr const char* kPreviewLayout = "ZOR_ZHJCYL.ui";
constexpr int kScrollVertical = 4;
constexpr int kHeadTag = 20;
// Distance of the first card's block from the top of the list. With a list 600 high, the first
// block goes to y = 600 - 182 = 418.
constexpr int kFirstBlockOffset = 182;

}  // namespace

// ---- table ----

CPetCartCombinationCfg* CPetCartCombinationCfg::instance() {
    static CPetCartCombinationCfg cfg;
    return &cfg;
}

// Runs on the first call of instance(), so the table is read once, when it is first asked for.
CPetCartCombinationCfg::CPetCartCombinationCfg() {
    Init("petfetter");
}

// Splits a comma-separated cell into numbers. "12,34" gives 12 and 34, an empty cell gives no
// entries, a trailing comma adds nothing, and an empty part between two commas becomes 0, because
// atoi reads it so.
std::vector<int> CPetCartCombinationCfg::parseCombList(const std::string& cell) {
    std::vector<int> ids;
    size_t at = 0;
    while (at < cell.size()) {
        const size_t comma = cell.find(',', at);
        const std::string part = cell.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        ids.push_back(std::atoi(part.c_str()));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return ids;
}

// Rebuilds the rows from the table group. The old rows go first, so a null group leaves the table
// empty and returns false. Clearing also invalidates every row pointer handed out earlier.
bool CPetCartCombinationCfg::Init(const char* group) {
    m_rows.clear();
    if (!group) return false;
    // Holds a row as the table's columns give it. combList stays text here and is parsed when the
    // row is copied over.
    struct Raw {
        int ID = 0;
        int pointFactor = 0;
        std::string text, title, text1, combList;
    };
    return withTable(group, "petfetter", [&](const TTable& t) {
        forEachRow<Raw>(t,
                        {{{"ID", &Raw::ID}, {"pointFactor", &Raw::pointFactor}},
                         {{"text", &Raw::text},
                          {"title", &Raw::title},
                          {"text1", &Raw::text1},
                          {"combList", &Raw::combList}}},
                        [&](Raw& raw) {
                            CPetCartCombinationData row;
                            row.ID = raw.ID;
                            row.pointFactor = raw.pointFactor;
                            row.text = std::move(raw.text);
                            row.title = std::move(raw.title);
                            row.text1 = std::move(raw.text1);
                            row.combList = parseCombList(raw.combList);
                            // Rows are grouped by ID / 1000, which the lookups use as the card's
                            // data id: row 1234005 is filed under card 1234. An ID that breaks
                            // this scheme would end up under another card.
                            m_rows[row.ID / 1000].push_back(std::move(row));
                        });
    });
}

// Hands out pointers into m_rows without copying the rows. They hold until Init runs again. The
// output is emptied first, so a card without combinations gives an empty list.
void CPetCartCombinationCfg::GetVecData(int cardDataId,
                                        std::vector<const CPetCartCombinationData*>& out) const {
    out.clear();
    const auto it = m_rows.find(cardDataId);
    if (it == m_rows.end()) return;
    for (const CPetCartCombinationData& row : it->second) out.push_back(&row);
}

// Copies the rows, so the result outlives a reload. Unlike the overload above, it leaves the
// output as it was when the card has no rows.
void CPetCartCombinationCfg::GetVecData(int cardDataId, std::vector<CPetCartCombinationData>* out) const {
    if (!out) return;
    const auto it = m_rows.find(cardDataId);
    if (it == m_rows.end() || it->second.empty()) return;
    *out = it->second;
}

// Derives the card from the id as Init does, then searches that card's rows: id 1234005 looks
// through the rows of 1234. Gives null when either step finds nothing.
const CPetCartCombinationData* CPetCartCombinationCfg::GetPetCombinationData(int id) const {
    const auto it = m_rows.find(id / 1000);
    if (it == m_rows.end()) return nullptr;
    for (const CPetCartCombinationData& row : it->second)
        if (row.ID == id) return &row;
    return nullptr;
}

// ---- active list ----

PetCombInfoGSData* PetCombInfoGSData::instance() {
    static PetCombInfoGSData s;
    return &s;
}

// Searches the list last stored by OnGS2U_PetCombInfo. Before the first answer arrives nothing has
// been stored from the server.
bool PetCombInfoGSData::isHave(int id) const {
    return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

// ---- page ----

void CPetCartCombinationUI::init() {
    // The page lives inside the companion window. Without that window this returns with both flags
    // untouched, whereas a page that cannot be loaded sets m_failed.
    UI* window = UIManager::Instance()->findUI(kWindowRoot);
    if (!window) return;
    m_page = panelroot::loadChildOrNull(window, kPageLayout);
    if (!m_page) {
        m_failed = true;
        return;
    }
    m_page->setVisible(false);
    m_initialised = true;
}

// Drops the pointer without destroying the page, which was loaded as a child of the companion
// window. Clearing m_failed lets a later init start afresh.
void CPetCartCombinationUI::UnInit() {
    m_initialised = false;
    m_failed = false;
    m_page = nullptr;
}

// Acts on a change of visibility, so showing an already open page sends no second request. The
// page opens at once with its earlier content and is redrawn when the answer reaches
// OnGS2U_PetCombInfo.
void CPetCartCombinationUI::ShowUI(bool show) {
    if (!m_initialised || !m_page) return;
    if (show && !m_page->isVisible()) {
        SendToGet();
        m_page->setVisible(true);
    } else if (!show && m_page->isVisible()) {
        m_page->setVisible(false);
    }
}

void CPetCartCombinationUI::SendToGet() {
    pk::U2GS_OpenPetComb ask;
    ask.Send();
}

void CPetCartCombinationUI::UpdateInfo() {
    if (!m_initialised) return;
    UpdateDesicribe();
    UpdateHead();
}

// Puts the head icon of the card at each fight location into the cell numbered after that
// location.
void CPetCartCombinationUI::UpdateHead() {
    if (!m_page) return;
    char name[32];
    for (int n = PetFightLocation_Fight; n <= PetFightLocation_Last; ++n) {
        std::snprintf(name, sizeof name, "GridBase%d", n);
        UI* cell = m_page->findUI(name);
        if (!cell) continue;
        // The cell is emptied before the card is looked up, so a location that has lost its card
        // also loses its old head.
        cell->removeAllChildrenWithCleanup(true);
        const PlayerPetData* card = CHeroPet::instance()->FindPetDataByLocation(n);
        if (!card) continue;
        const std::string path = CZORChengJiuCfg::instance()->GetHeadIcon(card->dataId);
        if (path.empty()) continue;
        UI* head = cell->setSubImage(kHeadTag, path);
        if (!head) continue;
        // Centres the head in its cell: a head 60 wide in a cell 100 wide starts at x = 20.
        head->setPosition(
            (static_cast<float>(cell->getWidth()) - static_cast<float>(head->getWidth())) / 2.f,
            (static_cast<float>(cell->getHeight()) - static_cast<float>(head->getHeight())) / 2.f, false);
    }
}

// Rebuilds the list with one block per placed card that has combinations. A running offset from
// the top carries the position from one block to the next.
void CPetCartCombinationUI::UpdateDesicribe() {
    if (!m_page) return;
    auto* list = dynamic_cast<UIScrollView*>(m_page->findUI("null1"));
    if (!list) return;
    list->SetScrollType(kScrollVertical);
    list->removeAllChildrenWithCleanup(true);
    int offset = kFirstBlockOffset;
    const PetCombInfoGSData* active = PetCombInfoGSData::instance();
    for (int n = PetFightLocation_Fight; n <= PetFightLocation_Last; ++n) {
        const PlayerPetData* card = CHeroPet::instance()->FindPetDataByLocation(n);
        if (!card) continue;
        std::vector<const CPetCartCombinationData*> rows;
        CPetCartCombinationCfg::instance()->GetVecData(card->dataId, rows);
        if (rows.empty()) continue;
        // Moves the active combinations to the front and keeps table order within both groups:
        // with B and D active, A B C D becomes B D A C. The block's title is then taken from the
        // first row of this new order.
        std::stable_partition(rows.begin(), rows.end(),
                              [&](const CPetCartCombinationData* r) { return active->isHave(r->ID); });
        UI* block = panelroot::loadChildOrNull(list, kBlockLayout);
        // Every block uses the same layout, so a failed load ends the loop instead of being tried
        // again for the next card.
        if (!block) break;
        UI* title = block->findUI("title_name11");
        if (title) title->setText(rows.front()->title);
        std::string text;
        for (const CPetCartCombinationData* r : rows) {
            // Active combinations are written in green, the others in grey.
            if (active->isHave(r->ID))
                text += "<C=0,255,0>" + r->text + "\n";
            else
                text += "<C=195,195,195>" + r->text + "</C>\n";
        }
        UI* body = block->findUI("null1");
        if (body) body->setText(text);
        // The offset is subtracted from the list's height, so each further block gets a lower y as
        // the offset grows.
        block->setPosition(10, list->getHeight() - offset);
        const float width =
            body ? static_cast<float>(body->getWidth()) : static_cast<float>(block->getWidth());
        // The probe is laid out at the body's width and is used here just to read the wrapped
        // text's height; it is not added to the list. If it cannot be built, the text counts as 0
        // high.
        int measured = 0;
        if (UIText* probe = UIText::initUITextWithString(text, 18.f, eng::Size(width, 0), 33, true))
            measured = probe->getHeight();
        // Advances by the text height plus four fifths of the title height, less 10. With text 100
        // high and a title of 30 that is 100 + 24 - 10 = 114, so the second block's offset is 182
        // + 114 = 296.
        offset += measured + static_cast<int>(static_cast<float>(title ? title->getHeight() : 0) * 0.8f) - 10;
    }
    list->resetStartPos();
}

// Stores the server's list even when the page is not loaded, so a later redraw finds it. The list
// must be stored before UpdateInfo, which reads it for order and colour.
void pk::OnGS2U_PetCombInfo(pk::GS2U_PetCombInfo* msg) {
    if (!msg) return;
    PetCombInfoGSData::instance()->set(msg->combinationIds);
    CPetCartCombinationUI* page = CPetCartCombinationUI::instance();
    if (page->isLoaded()) page->UpdateInfo();
}

// ---- preview ----

void PetCombInfoGSDataYuLan::init() {
    // Prepares the preview hidden. The panel is registered with the open/close handler here
    // because ShowUI opens and closes it through that handler.
    UI* root = panelroot::heldOrLoaded(kPreviewLayout);
    if (!root) {
        m_failed = true;
        return;
    }
    m_root = root;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    if (UI* close = m_root->findUI("CloseButton1"))
        close->setEvent(TEventType_TouchEnded, &PetCombInfoGSDataYuLan::PetCombInfoGSDataYuLanBtnFun,
                        nullptr);
    m_initialised = true;
}

void PetCombInfoGSDataYuLan::UnInit() {
    m_initialised = false;
    m_failed = false;
    m_root = nullptr;
}

// Opens the panel and then fills it for the card. Closing ignores the card id, which is why the
// close button passes 0.
void PetCombInfoGSDataYuLan::ShowUI(bool show, int cardDataId) {
    if (!m_initialised || !m_root) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        UpdateInfo(cardDataId);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void PetCombInfoGSDataYuLan::PetCombInfoGSDataYuLanBtnFun(UI*, void*) {
    PetCombInfoGSDataYuLan::instance()->ShowUI(false, 0);
}

// Lists the card's combinations in table order and one colour, without asking which are active.
// The list is cleared first, so a card without combinations leaves it empty.
void PetCombInfoGSDataYuLan::UpdateInfo(int cardDataId) {
    if (!m_root) return;
    auto* list = dynamic_cast<UIScrollView*>(m_root->findUI("null11"));
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(kScrollVertical);
    std::vector<const CPetCartCombinationData*> rows;
    CPetCartCombinationCfg::instance()->GetVecData(cardDataId, rows);
    if (rows.empty()) return;
    std::string text = rows.front()->title + "\n";
    for (const CPetCartCombinationData* r : rows) text += r->text + "\n";
    // The text wraps at the list's width less 10, which leaves 5 on either side once it is placed
    // at x = 5.
    UIText* body = UIText::initUITextWithString(
        text, 18.f, eng::Size(static_cast<float>(list->getWidth() - 10), 0), 17, true);
    if (!body) return;
    list->addChild(body);
    // Puts the top of the text 10 below the top of the list: list height 400 and text height 150
    // give y = 240. A text taller than the list gets a negative y and runs out below, where
    // scrolling reaches it.
    body->setPosition(5, list->getHeight() - body->getHeight() - 10);
    list->resetStartPos();
}
