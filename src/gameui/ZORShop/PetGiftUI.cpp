// The gift page of the companion window and its gift cells.
#include <cstdint>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/HeroPet.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ZORCard/ZORListUI.h"
#include "gameui/ZORShop/ZORShop.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

constexpr const char* kPage = "ZOR_ZLMain.ui";
constexpr const char* kCellLayout = "ZOR_ZLList.ui";
constexpr int kCompanionSprite = 11;

// Without a bag every item counts as not held.
int bagCount(int itemId) {
    ItemBag* bag = ItemBag::instance();
    return bag ? bag->getItemCountInBag(itemId) : 0;
}

using panelroot::setText;

}  // namespace

// ---- cell ----

CPetGiftItem::CPetGiftItem() {
    init();
}

CPetGiftItem::~CPetGiftItem() {
    // The list owns the widget.
    root = nullptr;
}

void CPetGiftItem::init() {
    root = getUI(kCellLayout);
    if (!root) return;
    // The root takes the size of "null11", which is also the tap area. The page spaces its cells
    // by this width.
    if (UI* size = root->findUI("null11")) root->setSize(size->getWidth(), size->getHeight());
}

// The record is copied, so the cell does not depend on the caller's list afterwards. An id outside
// the gift range stops here, before it is used as an index.
void CPetGiftItem::setData(int, const GiftItemData* d) {
    if (!d) return;
    data = *d;
    if (!root || data.itemId < CPetGiftUI::kFirstGift || data.itemId > CPetGiftUI::kLastGift) return;
    const PetGiftData* row = CPetGiftCfg::instance()->getPetGiftData(data.petDataId, data.giftLevel);
    if (!row) return;
    // The row holds one experience value per gift, counted from the first gift id: kFirstGift
    // reads entry 0, the next id entry 1.
    setText(root, "haogannum", SafeFormat("+%d", row->item_exp[data.itemId - CPetGiftUI::kFirstGift]));
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(data.itemId))
        setText(root, "name", item->name);
    if (UI* grid = root->findUI("GridBase1")) setBonusItem(grid, data.itemId, bagCount(data.itemId), false);
    // The item id itself travels in the event's data pointer. onGiveGift casts it back, so there
    // is no memory behind it to free or keep alive.
    if (UI* tap = root->findUI("null11"))
        tap->setEvent(TEventType_TouchEnded, &onGiveGift,
                      reinterpret_cast<void*>(static_cast<intptr_t>(data.itemId)));
}

// ---- page ----

CPetGiftUI::~CPetGiftUI() {
    clearCells();
}

void CPetGiftUI::init() {
    // The page is a child of the companion window, found wherever the window m_initialised it; until
    // the window exists there is nothing to find (a map lookup, so it is tried again on the
    // next access).
    page = UIManager::Instance()->findUIByName(kPage);
    if (!page) return;
    panelroot::bindTouch(page, "button31", &onGiveGiftAuto);
    panelroot::bindTouch(page, "quanlan1", &onShowAllPet);
    list = dynamic_cast<UIScrollView*>(page->findUI("null1"));
    if (list) list->SetScrollType(2);
    // Set even when the list is not found; updatePetData then fills the texts and makes no cells.
    m_initialised = true;
}

// Deletes the cell objects only. Their widgets belong to the list, and updatePetData removes them
// there.
void CPetGiftUI::clearCells() {
    for (CPetGiftItem* c : cellItems) delete c;
    cellItems.clear();
}

void CPetGiftUI::unInit() {
    clearCells();
    gifts.clear();
    page = nullptr;
    list = nullptr;
    m_initialised = false;
    // The next game state may be another character's.
    selectPetId = 0;
}

// Ignored until init has found the page, so the choice is not remembered for later.
void CPetGiftUI::setPet(int petDataId) {
    if (!page) return;
    selectPetId = petDataId;
    updatePetData();
}

// Redraws the whole page for the selected companion, in order: model and name, level and bar, next
// level's bonuses, own values, totals, and last the gift cells. It needs selectPetId to name a
// known companion.
void CPetGiftUI::updatePetData() {
    if (!page) return;
    const petInitialData* base = PetInitialCfg::instance()->getPetCfgData(selectPetId);
    if (!base) return;
    if (auto* model = dynamic_cast<UIAnimation*>(page->findUI("PanelBase41"));
        model && model->getAnimation()) {
        Animation* a = model->getAnimation();
        a->LoadASprite(base->model_ID, static_cast<ACTORTYPE>(kCompanionSprite), 0, 1, false, nullptr, -1);
        a->setAnim(6, 0, -1, 0);
        a->setScale(1.5f);
        a->setPosition(100.f, 0.f);
    }
    setText(page, "zorname", base->petName);
    const PlayerPetData* pet = CHeroPet::instance()->FindPetDataByDataID(selectPetId);
    // A companion the hero does not have gets only its model and name; all that follows needs its
    // level.
    if (!pet) return;
    // cardF is used as the gift level and cardG as the experience gathered in it.
    const int level = pet->cardF;
    const int exp = pet->cardG;
    setText(page, "level", SafeFormat("%d", level));
    setText(page, "NameGrid11", SafeFormat(CText::GetText(3189).c_str(), base->petName));
    const PetGiftData* cur = CPetGiftCfg::instance()->getPetGiftData(selectPetId, level);
    const PetGiftData* next = CPetGiftCfg::instance()->getPetGiftData(selectPetId, level + 1);
    UI* frame = page->findUI("ditiao11");
    UI* fill = page->findUI("shangtiao31");
    // A level without a positive requirement has no ratio to show, so the bar is drawn full and
    // the text left empty. This also keeps the division below from meeting zero. With a frame 200
    // wide and 30 of 120 experience the fill is 50 wide.
    if (cur && cur->level_exp > 0) {
        setText(page, "exp", SafeFormat("%d/%d", exp, cur->level_exp));
        if (frame && fill)
            fill->setSize(static_cast<int>(frame->getWidth() * static_cast<float>(exp) / cur->level_exp),
                          fill->getHeight());
    } else {
        if (UI* label = panelroot::child(page, "exp")) label->setText("");
        if (frame && fill) fill->setSize(frame->getWidth(), fill->getHeight());
    }
    std::string nextText;
    // Bonuses of zero or less are left out of the line. When there is no row for the next level,
    // another text takes its place.
    if (next) {
        nextText = CText::GetText(3188);
        const struct {
            int value;
            int text;
        } parts[] = {{next->hp_show, 3190},
                     {next->atk_show, 3191},
                     {next->mAtk_show, 3193},
                     {next->def_show, 3192},
                     {next->mDef_show, 3194}};
        for (const auto& p : parts)
            if (p.value > 0) nextText += SafeFormat(CText::GetText(p.text).c_str(), p.value);
    } else {
        nextText = CText::GetText(3216);
    }
    setText(page, "nextlevel", nextText);
    // The widget names differ from the fields: Adef1 shows def, En1 shows mAtk and PDef1 shows
    // mDef.
    if (cur) {
        page->SetSubValue("HP1", SafeFormat("%d", cur->hp));
        page->SetSubValue("Atk1", SafeFormat("%d", cur->atk));
        page->SetSubValue("Adef1", SafeFormat("%d", cur->def));
        page->SetSubValue("En1", SafeFormat("%d", cur->mAtk));
        page->SetSubValue("PDef1", SafeFormat("%d", cur->mDef));
    }
    // Sums the gift values of the whole companion list, not just the selected one. A companion
    // without a row for its level adds nothing, and long long leaves room for sums beyond int.
    long long hp = 0, atk = 0, def = 0, mAtk = 0, mDef = 0;
    for (const PlayerPetData& p : CHeroPet::instance()->getPetList()) {
        const PetGiftData* row = CPetGiftCfg::instance()->getPetGiftData(p.dataId, p.cardF);
        if (!row) continue;
        hp += row->hp;
        atk += row->atk;
        def += row->def;
        mAtk += row->mAtk;
        mDef += row->mDef;
    }
    page->SetSubValue("HP2", SafeFormat("%lld", hp));
    page->SetSubValue("Atk2", SafeFormat("%lld", atk));
    page->SetSubValue("Adef2", SafeFormat("%lld", def));
    page->SetSubValue("En2", SafeFormat("%lld", mAtk));
    page->SetSubValue("PDef2", SafeFormat("%lld", mDef));
    // The old cells and their records go before the widgets are removed. The widgets' tap events
    // carry only item ids, so they do not point into what is deleted here.
    clearCells();
    gifts.clear();
    if (list) {
        list->removeAllChildrenWithCleanup(true);
        list->resetStartPos();
    }
    // Reserved up front: the cells keep pointers into it while they are filled.
    gifts.reserve(kLastGift - kFirstGift + 1);
    int i = 0;
    for (int id = kFirstGift; id <= kLastGift; ++id) {
        // Gifts the hero does not hold are skipped without raising i, so the cells stand side by
        // side with no gaps.
        if (bagCount(id) <= 0 || !list) continue;
        gifts.push_back({id, selectPetId, level});
        auto* cell = new CPetGiftItem();
        cell->setData(i, &gifts.back());
        if (UI* w = cell->getRoot()) {
            // Cells lie in one row with 4 units between them after a margin of 10: at a width of
            // 100 they start at 10, 114 and 218.
            w->setPosition((w->getWidth() + 4) * i + 10, 0);
            list->addChild(w);
        }
        cellItems.push_back(cell);
        ++i;
    }
    // The hint shows only when no cell was made.
    if (UI* hint = page->findUI("null2")) hint->setVisible(i == 0);
}

// Takes gifts from the lowest id upward until the total reaches kAutoGiveMax, cutting the last
// stack to fit. If the limit were 100, counts of 60, 50 and 5 would give 60 and 40, and the third
// gift would not be reached. Empty stacks are left out.
std::vector<std::pair<int, int>> CPetGiftUI::autoGiveList(const int (&counts)[6]) {
    std::vector<std::pair<int, int>> out;
    int total = 0;
    for (int k = 0; k < 6 && total <= kAutoGiveMax - 1; ++k) {
        const int n = counts[k];
        if (n <= 0) continue;
        const int take = total + n > kAutoGiveMax - 1 ? kAutoGiveMax - total : n;
        out.emplace_back(kFirstGift + k, take);
        total += take;
    }
    return out;
}

// Counts are read from the bag at the moment of the tap, not from the cells drawn earlier.
void CPetGiftUI::giveGiftAuto() {
    if (!page) return;
    const PlayerPetData* pet = CHeroPet::instance()->FindPetDataByDataID(selectPetId);
    if (!pet) return;
    int counts[6] = {};
    for (int k = 0; k < 6; ++k) counts[k] = bagCount(kFirstGift + k);
    pk::U2GS_sendZORGift m;
    // The message names the hero's own companion by petId, while the page selects by data id; the
    // lookup above turns one into the other.
    m.petId = pet->petId;
    for (const auto& [id, n] : autoGiveList(counts)) {
        pk::itemInfo e;
        e.itemDataId = id;
        e.count = static_cast<int16_t>(n);
        m.gifts.push_back(e);
    }
    // Sent also when empty: the server answers with its tip.
    m.Send();
}

void onGiveGiftAuto(UI*, void*) {
    CPetGiftUI::instance()->giveGiftAuto();
}

void onShowAllPet(UI*, void*) {
    CZORListUI::instance()->Show(true, PetFightLocation_Fight, 1);
}

// Gives a single item per tap. The companion is the one selected at that moment, since the event
// carries only the item id.
void onGiveGift(UI*, void* data) {
    const int itemId = static_cast<int>(reinterpret_cast<intptr_t>(data));
    const PlayerPetData* pet =
        CHeroPet::instance()->FindPetDataByDataID(CPetGiftUI::instance()->getSelectPetID());
    if (!pet) return;
    pk::U2GS_sendZORGift m;
    m.petId = pet->petId;
    pk::itemInfo e;
    e.itemDataId = itemId;
    e.count = 1;
    m.gifts.push_back(e);
    m.Send();
}
