// The companion-card list.
#include "gameui/ZORCard/ZORListUI.h"

#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/PetCfg.h"
#include "common/base/Log.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "gameui/ZORCard/ZORCardTips.h"
#include "gameui/ZORShop/ZORShop.h"

namespace {

constexpr int kScrollVertical = 4;
constexpr int kTipNotOwned = 2643;

// Carries the card id inside the pointer-sized callback argument. Nothing is allocated and the
// pointer must not be dereferenced; onSetSelect converts it back through intptr_t.
void* idData(int dataId) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(dataId));
}

}  // namespace

CZORListUI::~CZORListUI() {
    unLoadCard();
}

void CZORListUI::init() {
    UI* held = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!held) {
        m_failed = true;
        Log::GetInstance()->error_out("card list: layout %s could not be built", kLayout);
        return;
    }
    root = held;
    root->setVisible(false);
    panelroot::bindTouch(root, "CloseButton1", &onCloseZORCardList);
    grid = dynamic_cast<UIScrollView*>(root->findUI("null1"));
    if (grid) {
        grid->SetScrollType(kScrollVertical);
        grid->resetStartPos();
    }
    m_initialised = true;
}

void CZORListUI::unInit() {
    // The cells know which pictures they show, so they must release them before unLoadCard deletes
    // them.
    for (CZORCardItem* cell : cells) cell->releasePictures();
    unLoadCard();
    zorcard::releaseCellLayout();
    m_initialised = false;
    m_failed = false;
    root = nullptr;
    grid = nullptr;
    equipPos = PetFightLocation_None;
    showType = SHOW_EQUIP_OR_BROWSE;
    selectId = 0;
}

bool CZORListUI::isShow() const {
    return root && root->isVisible();
}

// Deletes the cell objects but leaves their widgets in the grid. The next loadCard then finds no
// spare cells and clears the grid's children itself.
void CZORListUI::unLoadCard() {
    for (CZORCardItem* cell : cells) delete cell;
    cells.clear();
}

// Reads equipPos and showType, so Show sets both before it calls loadCard. For a fight position a
// card must be owned and not fighting; browsing with position 0 keeps owned and unowned cards
// alike.
bool CZORListUI::keeps(const PlayerPetData* owned) const {
    if (showType == SHOW_EQUIP_OR_BROWSE) {
        // The fighting companion is never offered for a position.
        if (equipPos >= PetFightLocation_Fight && equipPos <= PetFightLocation_Last)
            return owned && owned->location != PetFightLocation_Fight;
        return true;
    }
    if (showType == SHOW_GIFT_CHOICE) return owned != nullptr;
    return true;
}

void CZORListUI::loadCard() {
    if (!grid) {
        unLoadCard();
        return;
    }
    // The cells of the last listing are filled again in place: a list of hundreds of cards is
    // rebuilt on every show of the fighting position, and a new tree per card costs more than a
    // frame has. A card without its rows gets a new cell, as the layout drew it.
    std::vector<CZORCardItem*> spare;
    // The old cells move to spare and cells starts empty, to be refilled in display order. Each
    // spare cell is either taken back below or deleted at the end.
    spare.swap(cells);
    // Without spare cells, any widgets still in the grid have no cell object, so they are removed.
    // With spares the children must stay, since their trees are about to be reused.
    if (spare.empty()) grid->removeAllChildrenWithCleanup(true);
    grid->resetStartPos();
    const CHeroPet* pets = CHeroPet::instance();
    const PetAmbitCfg* ambits = PetAmbitCfg::instance();
    const float gridHeight = static_cast<float>(grid->getHeight());
    size_t reused = 0;
    int n = 0;
    for (const auto& [dataId, row] : *PetInitialCfg::instance()->getPetCfgTable()) {
        if (row.open == 0) continue;
        const PlayerPetData* owned = pets->FindPetDataByDataID(dataId);
        if (!keeps(owned)) continue;
        // Looks up the ambit row at the level the cell will show: the companion's own rank if
        // owned, else the table's starting level.
        const bool fills =
            ambits->getPetAmbitCfgData(dataId, owned ? owned->rank : row.ambitlevel) != nullptr;
        CZORCardItem* cell = nullptr;
        if (fills && reused < spare.size()) {
            cell = spare[reused++];
            cell->setSelect(false);
        } else {
            cell = new CZORCardItem();
            if (!cell->getRoot()) {
                delete cell;
                break;  // no layout: no cell will have one
            }
            grid->addChild(cell->getRoot());
        }
        UI* cellRoot = cell->getRoot();
        if (owned)
            cell->setData(n, owned);
        else
            cell->setData(n, dataId);
        const int column = n % kColumns, line = n / kColumns;
        cellRoot->setPosition(static_cast<float>(kGap + column * (cellRoot->getWidth() + kGap)),
                              gridHeight - static_cast<float>((line + 1) * (cellRoot->getHeight() + kGap)));
        // Bound on every pass because a reused cell may now stand for another card, and its tap
        // must carry the new id.
        panelroot::bindTouch(cellRoot, "null2", &onSetSelect, idData(dataId));
        cells.push_back(cell);
        ++n;
    }
    // Spares beyond the reused ones are surplus. The widget is taken out of the grid first,
    // because its root is reached through the cell that is deleted next.
    for (size_t i = reused; i < spare.size(); ++i) {
        grid->removeChild(spare[i]->getRoot(), true);
        delete spare[i];
    }
}

// Refills the cells in place without applying keeps again, so cards are neither added nor dropped.
// Ownership is looked up anew, so a card gained since the last listing switches to its companion's
// data.
void CZORListUI::updateCard() {
    const CHeroPet* pets = CHeroPet::instance();
    for (CZORCardItem* cell : cells) {
        const int id = cell->getDataId();
        if (const PlayerPetData* owned = pets->FindPetDataByDataID(id))
            cell->setData(cell->getIndex(), owned);
        else
            cell->setData(cell->getIndex(), id);
    }
}

void CZORListUI::Show(bool show, PetFightLocation_Type position, int type) {
    if (!root) return;
    root->setVisible(show);
    if (!show) return;
    if (type == SHOW_EQUIP_OR_BROWSE) {
        // The fighting position is always listed afresh: the fighter may have changed.
        const bool rebuild = cells.empty() || position != equipPos || position == PetFightLocation_Fight;
        equipPos = position;
        setShowUIType(SHOW_EQUIP_OR_BROWSE);
        if (rebuild)
            loadCard();
        else
            updateCard();
    } else if (type == SHOW_GIFT_CHOICE) {
        const bool rebuild = cells.empty() || cells.size() != CHeroPet::instance()->getPetList().size();
        equipPos = position;
        setShowUIType(SHOW_GIFT_CHOICE);
        if (rebuild)
            loadCard();
        else
            updateCard();
    }
    Log::GetInstance()->info_out("companion card list shown for position %d: %zu card(s)",
                                 static_cast<int>(position), cells.size());
}

// Deselects every other cell, so at most the cells of this card stay marked. An id that is not
// listed clears the marks but is still remembered.
void CZORListUI::setSelectItem(int dataId) {
    for (CZORCardItem* cell : cells) cell->setSelect(cell->getDataId() == dataId);
    setSelectPetID(dataId);
}

void CZORListUI::onCardTapped(int dataId) {
    if (getShowUIType() == SHOW_EQUIP_OR_BROWSE) {
        // Equipping does not close the list here; it closes when the cardPlaced event arrives,
        // through the listener added in listenToModels.
        if (equipPos != PetFightLocation_None)
            CHeroPet::instance()->equipCard(dataId, static_cast<PetFightLocation_Type>(equipPos));
        else
            CZORCardTips::instance()->show(true, dataId);
    } else if (getShowUIType() == SHOW_GIFT_CHOICE) {
        if (CHeroPet::instance()->isHavePet(dataId)) {
            CPetGiftUI::instance()->setPet(dataId);
            // Hiding returns early in Show, so the position and type passed here are not stored.
            Show(false, PetFightLocation_None, 0);
        } else {
            MessageTips::instance()->showMessageTips(CText::GetText(kTipNotOwned));
        }
    }
}

void onSetSelect(UI*, void* dataId) {
    CZORListUI::instance()->onCardTapped(static_cast<int>(reinterpret_cast<intptr_t>(dataId)));
}

void onCloseZORCardList(UI*, void*) {
    CZORListUI::instance()->Show(false, PetFightLocation_None, 0);
}

// The handler captures nothing and asks for the instance when the event fires, so it holds no
// pointer to a root or cell that unInit has dropped.
void CZORListUI::listenToModels() {
    // A card placed: the card list closes.
    worldlife::listening().add(heroEvents().cardPlaced,
                               [] { CZORListUI::instance()->Show(false, PetFightLocation_None, 0); });
}
