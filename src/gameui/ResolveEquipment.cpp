/*
 * Runs the page that breaks equipment down into materials: it fills up to five slots, previews the
 * yield and sends the slot ids to the server. A slot tap opens the bag picker and notes the cell,
 * while three quick buttons collect pieces in bulk. Placing a piece goes through
 * SetSelectEquipInfo, which needs the selected cell tag set beforehand and updates icon, picker,
 * preview and id in that order. Sending checks the slots and asks first when a piece is rare.
 * setResolveMessage stores the server's counts, and showResloveMessage renders them as text.
 */
#include "gameui/ResolveEquipment.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/ItemFeatureCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/EquipRefineText.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "protocol/player.h"

namespace {

// A null row gives false, which lets sendMessageToServer read the row's quality right after this
// test.
bool isEquipment(const ItemData* row) {
    return row && (row->itemType == 15 || row->itemType == 16 || row->itemType == 17);
}

void greenTip(int text) {
    MessageTips::instance()->showMessageTips("<C=0,255,0>" + CText::GetText(text) + "</C>");
}

// Each 25 points of refinement raise the grade by one, and the grade becomes the last digit of the
// key: id 1234 at refinement 60 has grade 2 and key 12342. An item without data gives null, so
// callers must test the result.
const CResolveEquipInfo* decomposition(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return nullptr;
    // The grade is a digit of the key: bound it so that a percentage past 0 to 100 cannot name
    // another piece's rows.
    const int grade = std::clamp(getEquipRefineLevel(item) / 25, 0, 4);
    return CResolveEquipCfg::Instance()->getResolveInfoByEquipIdAndRefineLeve(row->id * 10 + grade);
}

ItemPage* bagPage() {
    return ItemBag::instance()->getItemPage(0);
}

UI* makeDrawable(const std::string& name, int w, int h) {
    return panelroot::plainWidget(name, w, h, UIType_Drawable, "Null.png");
}

}  // namespace

CResolveEquipment::CResolveEquipment() = default;

void CResolveEquipment::init() {
    UI* main = EquipmentMainUI::instance()->getEquipMainUI();
    // A set m_root blocks a second load, and Uninit clears it so that the page can be built again.
    if (!main || m_root) return;
    UIDataGroup layout;
    if (!layout.Load("player_equipFJ.ui")) return;
    m_root = main->loadChild(layout);
    if (!m_root) return;
    m_root->setVisible(false);
    for (int n = 0; n < kSlots; ++n) {
        UI* slot = m_slots[n] = m_root->findUI(SafeFormat("GridBase0%d", n + 1));
        if (!slot) continue;
        slot->setTag(n);
        slot->setEvent(TEventType_TouchBegan, &OnBtnSelectEquipment, nullptr);
        if (UI* item = makeDrawable("item", slot->getWidth(), slot->getHeight())) {
            item->setText(std::string());
            item->setPosition(0, 0);
            slot->addChild(item);
        }
    }
    for (int m = 0; m < kMaterials; ++m) {
        if (UI* grid = m_materials[m] = m_root->findUI(SafeFormat("GridBase1%d", m + 1))) {
            // The item id itself is stored in the pointer, so it must not be dereferenced.
            grid->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kFirstMaterial + m)));
            grid->setTag(m);
            grid->setEvent(TEventType_TouchBegan, &OnShowMaterialTips, nullptr);
            // The icon is 13 smaller than its grid both ways and sits at an offset of 6, as 13 / 2
            // rounds down.
            const int w = grid->getWidth() - 13, h = grid->getHeight() - 13;
            if (UI* icon = makeDrawable("MaterialItem", w, h)) {
                icon->setPosition((grid->getWidth() - w) / 2, (grid->getHeight() - h) / 2);
                grid->addChild(icon);
                icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/i%d.png", 856 + m), false);
                icon->setVisible(true);
            }
        }
        // These text names count from 0 while the grids above count from 1, so null10 belongs to
        // GridBase11.
        if ((m_materialTexts[m] = m_root->findUI(SafeFormat("null1%d", m))))
            m_materialTexts[m]->setText(std::string());
    }
    struct Button {
        const char* name;
        UIEventFun fn;
    };
    const Button buttons[] = {{"button_01", &OnPutDownLowQualityEquipOnce},
                              {"button_02", &OnPutDownBlueQualityEquipOnce},
                              {"button_03", &OnPutDownEquipOnce},
                              {"button_11", &OnSendToServerBtn}};
    for (const Button& b : buttons)
        panelroot::bindEvent(m_root, b.name, TEventType_TouchBegan, b.fn, nullptr);
    if (UI* help = m_root->findUI("help1")) {
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
        help->setTag(2019);
    }
}

void CResolveEquipment::Uninit() {
    setResloveOnPage(false);
    m_root = nullptr;
    for (UI*& s : m_slots) s = nullptr;
    for (UI*& m : m_materials) m = nullptr;
    for (UI*& t : m_materialTexts) t = nullptr;
    for (long long& id : m_slotIds) id = -1;
    m_results.clear();
    // The yes to resolving a rare piece was for the pieces then chosen.
    m_judge = false;
}

void CResolveEquipment::IsShowResolveUI(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    IsShowOnceBtn(show);
}

void CResolveEquipment::IsShowOnceBtn(bool show) {
    if (!m_root) return;
    for (const char* name : {"button_01", "button_02", "button_03"})
        if (UI* b = m_root->findUI(name)) b->setVisible(show);
}

void CResolveEquipment::ClearAllUIData() {
    for (int n = 0; n < kSlots; ++n) {
        m_slotIds[n] = -1;
        if (UI* item = panelroot::child(m_slots[n], "item")) {
            item->setImage(std::string(), false);
            item->setVisible(false);
        }
    }
    for (int m = 0; m < kMaterials; ++m) {
        if (UI* icon = panelroot::child(m_materials[m], "MaterialItem")) icon->setSubImage(1, std::string());
        // -1 means nothing added yet; SetResolvedMaterialText lifts it to 0 before the first
        // amount is added, or the sum would be one short.
        m_preview[m] = -1;
        if (m_materialTexts[m]) m_materialTexts[m]->setText(std::string());
    }
    // The picker keeps its own selection, so it must be cleared together with the slots.
    EquipBagForReslove::object().ClearSelectItem();
}

// Keeps the slots filled from the front without gaps, which sendMessageToServer relies on when it
// tests slot 0 alone. With slots 0 and 1 filled, a tap on cell 4 finds slot 3 empty, walks down to
// slot 1 and returns 2. The caller uses it only while the last slot is empty, so the result stays
// below kSlots.
int CResolveEquipment::IsPutItemBySequence(int cell) {
    if (cell <= 0) return 0;
    if (cell >= kSlots) cell = kSlots - 1;
    if (slotFilled(cell - 1)) return cell;
    for (int k = cell; k >= 0; --k)
        if (slotFilled(k)) return k + 1;
    return 0;
}

void CResolveEquipment::SetSelectEquipInfo(ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    int cell = getSelectCellTag();
    if (cell < 0 || cell >= kSlots) cell = 0;
    // On a full page the chosen cell is used as it is and its piece gets replaced.
    if (!slotFilled(kSlots - 1)) cell = IsPutItemBySequence(cell);
    if (UI* icon = panelroot::child(m_slots[cell], "item")) {
        if (eng::Node* old = icon->getChildByTag(1)) old->setVisible(false);
        icon->setImageByFullPath("Icon/EquipmentIcon/" + row->iconFile, false);
        icon->setVisible(true);
        SetQualityAnim(icon, nullptr, row, 1, 1.f, 1.f);
    }
    EquipBagForReslove::object().SetSlelectItem(cell, item);
    // Must run before the id below is overwritten, because it reads the old id to take the
    // replaced piece out of the preview.
    SetResolvedMaterialText(item, cell);
    m_slotIds[cell] = item->getServerItem().id;
}

// The first band whose bound lies above v wins, so bounds are exclusive: 14 takes the first text,
// 15 and 49 the second, 50 the third. The last return catches INT32_MAX, which no bound exceeds.
// Zero and the -1 mark give an empty string.
std::string CResolveEquipment::previewText(int v) {
    struct Band {
        int below;
        int text;
        const char* colour;
    };
    static const Band bands[] = {{15, 1949, "<C=255,255,255>"}, {50, 1950, "<C=0,255,0>"},
                                 {100, 1951, "<C=0,0,255>"},    {1000, 1952, "<C=160,32,240>"},
                                 {3000, 1953, "<C=255,97,0>"},  {INT32_MAX, 1954, "<C=255,0,0>"}};
    if (v <= 0) return std::string();
    for (const Band& b : bands)
        if (v < b.below) return b.colour + CText::GetText(b.text) + "</C>";
    return std::string(bands[5].colour) + CText::GetText(1954) + "</C>";
}

void CResolveEquipment::SetResolvedMaterialText(ClientItem* item, int cell) {
    // The last loop counts up again from here, so the result tells how many materials have a
    // positive preview.
    setResolvedMaterialCount(0);
    if (!item || !item->getItemData() || cell < 0 || cell >= kSlots) return;
    // A filled cell means a replacement: the old piece's shares are subtracted before the new ones
    // are added. With 20 shown, an old share of 5 and a new one of 8, the preview ends at 23.
    if (slotFilled(cell)) {
        ClientItem* old = bagPage() ? bagPage()->getClientItemByDBID(m_slotIds[cell]) : nullptr;
        if (old && old->getItemData()) {
            const CResolveEquipInfo* info = decomposition(old);
            if (!info) return;
            int i = 0;
            for (const auto& entry : info->results) {
                if (i >= kMaterials) break;
                if (entry.second.pro != 0) m_preview[i] -= entry.second.pro;
                ++i;
            }
        }
    }
    const CResolveEquipInfo* info = decomposition(item);
    if (!info) return;
    int i = 0;
    for (const auto& entry : info->results) {
        if (i >= kMaterials) break;
        if (entry.second.pro != 0) {
            if (m_preview[i] < 0) m_preview[i] = 0;
            m_preview[i] += entry.second.pro;
        }
        // The index advances on zero shares too, so that a result keeps its place among the
        // material columns.
        ++i;
    }
    for (int m = 0; m < kMaterials; ++m) {
        const int v = m_preview[m];
        if (m_materialTexts[m]) m_materialTexts[m]->setText(previewText(v));
        UI* icon = panelroot::child(m_materials[m], "MaterialItem");
        if (v > 0) {
            setResolvedMaterialCount(getResolvedMaterialCount() + 1);
            if (icon) icon->setSubImage(1, std::string());
        } else if (icon) {
            icon->setSubImage(1, "UI/LRes/nuuse.png");
        }
    }
}

void CResolveEquipment::sendMessageToServer() {
    if (!slotFilled(0)) {
        greenTip(1956);
        return;
    }
    ItemPage* bag = bagPage();
    // The checks cover the filled slots before anything is sent; one missing, wrong or unconfirmed
    // piece stops the whole request.
    for (int n = 0; n < kSlots; ++n) {
        if (!slotFilled(n)) continue;
        ClientItem* item = bag ? bag->getClientItemByDBID(m_slotIds[n]) : nullptr;
        if (!item) return;
        const ItemData* row = item->getItemData();
        if (!isEquipment(row)) {
            greenTip(1957);
            return;
        }
        // Quality 3 and above needs a yes. OnBtnToJudge then sets the mark and runs this method
        // again from the top, so the slots are checked anew and the question is passed over.
        if (row->quality >= 3 && !getisJudge()) {
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2896), MessageBoxUI::kYesNo,
                                       &OnBtnToJudge, nullptr, nullptr, 34);
            return;
        }
    }
    // The request has five fixed fields, and an unused one goes out as 0.
    for (long long& id : m_slotIds)
        if (id == -1) id = 0;
    pk::RequestEquipDecompose ask;
    ask.itemId1 = m_slotIds[0];
    ask.itemId2 = m_slotIds[1];
    ask.itemId3 = m_slotIds[2];
    ask.itemId4 = m_slotIds[3];
    ask.itemId5 = m_slotIds[4];
    ask.Send();
    setResloveOnPage(true);
    setisJudge(false);
}

void CResolveEquipment::setResolveMessage(const pk::ResultEquipDecompose* msg) {
    if (!msg) return;
    const int counts[kMaterials] = {msg->material7011, msg->material7012, msg->material7013,
                                    msg->material7014, msg->material7015, msg->material7016};
    // Keys keep growing across answers, because the first new entry takes size + 2. Two materials
    // in the first answer get 2 and 3 and the separator 4; with three entries stored, the next
    // answer starts at 5.
    int key = static_cast<int>(m_results.size()) + 1;
    bool any = false;
    for (int m = 0; m < kMaterials; ++m) {
        if (counts[m] == 0) continue;
        any = true;
        m_results[++key] = ResloveMessge{kFirstMaterial + m, counts[m]};
    }
    // The separator gets the highest key of its batch, so it comes out above the batch when read
    // backwards. An answer of zeros leaves no trace.
    if (any) m_results[++key] = ResloveMessge{kSeparator, 1};
}

void CResolveEquipment::showResloveMessage() {
    if (m_results.empty() || !m_root) return;
    auto* view = dynamic_cast<UIScrollView*>(m_root->findUI("null34"));
    if (!view) return;
    std::string text;
    const eng::Color3B white(255, 255, 255);
    for (auto it = m_results.rbegin(); it != m_results.rend(); ++it) {
        const ResloveMessge& line = it->second;
        if (line.itemId == kSeparator) {
            UIText::addStrItemToString(text, CText::GetText(2095) + "\n", white, false);
            continue;
        }
        if (line.itemId < kFirstMaterial || line.itemId >= kFirstMaterial + kMaterials) continue;
        const ItemData* row = ItemCfg::instance()->findItemDataByID(line.itemId);
        if (!row) continue;
        const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(row->quality);
        const int r = c ? c->red : 255, g = c ? c->green : 255, b = c ? c->blue : 255;
        UIText::addStrItemToString(
            text, SafeFormat("<C=%d,%d,%d>%s</C><C=0,255,0>X%d</C>\n", r, g, b, row->name, line.count), white,
            false);
    }
    view->resetStartPos();
    view->SetScrollType(4);
    UIText* label = UIText::initUITextWithString(text, 10.f, eng::Size(210.f, 0.f), 17, true);
    if (!label) return;
    const int vh = view->getHeight(), th = label->getHeight();
    // A short text is centred, a long one is shifted by the excess: a view of 300 puts a label of
    // 200 at 50 and one of 400 at -100.
    label->setPosition(0, vh >= th ? (vh - th) / 2 : vh - th);
    // The old content is removed only once the new label exists, so a failed build leaves the
    // former text in place.
    view->removeAllChildrenWithCleanup(true);
    view->addChild(label);
    view->setVisible(true);
}

void OnBtnSelectEquipment(UI* slot, void*) {
    if (!slot) return;
    EquipBagForReslove* picker = &EquipBagForReslove::object();
    picker->LoadBagUI();
    picker->SetBagTag(2);
    picker->SetBagCell(1, &onBagEqiupItemCellClick);
    picker->CleanUpCellData();
    for (int type : {15, 16, 17}) picker->LoadItemBigBag(type, 0, 6, 0);
    picker->SetUIBtn();
    CResolveEquipment::object().setSelectCellTag(slot->getTag());
}

namespace {

// Clears the page and puts the five qualifying bag items with the lowest server ids.
void putInOnce(const std::map<long long, ClientItem>& items, bool otherCampOnly) {
    CResolveEquipment* page = &CResolveEquipment::object();
    CHero* hero = otherCampOnly ? currentHero() : nullptr;
    if (otherCampOnly && !hero) return;
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    int placed = 0;
    for (const auto& entry : items) {
        if (placed >= CResolveEquipment::kSlots) break;
        const ItemData* row = entry.second.getItemData();
        if (!row) continue;
        if (otherCampOnly && row->usePlayerClass == hero->getCamp()) continue;
        // The page keeps the bag's own item, not the copy of the query.
        ClientItem* item = bag ? bag->getClientItemByDBID(entry.first) : nullptr;
        if (!item) continue;
        // On a cleared page the slot before this one is already filled, so IsPutItemBySequence
        // returns this very cell and the pieces land in 0 to 4 in turn.
        page->setSelectCellTag(placed);
        page->SetSelectEquipInfo(item);
        ++placed;
    }
}

void collect(std::initializer_list<int> qualities, std::map<long long, ClientItem>& out) {
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    if (!bag) return;
    for (int type : {15, 16, 17})
        for (int q : qualities) bag->getClientItemByItemTyepAndQuality(type, q, out);
}

}  // namespace

void OnPutDownLowQualityEquipOnce(UI* button, void*) {
    if (!button) return;
    CResolveEquipment::object().ClearAllUIData();
    std::map<long long, ClientItem> items;
    collect({0, 1}, items);
    putInOnce(items, false);
}

void OnPutDownBlueQualityEquipOnce(UI* button, void*) {
    if (!button) return;
    CResolveEquipment::object().ClearAllUIData();
    std::map<long long, ClientItem> items;
    collect({2}, items);
    putInOnce(items, false);
}

void OnPutDownEquipOnce(UI* button, void*) {
    if (!button) return;
    CResolveEquipment::object().ClearAllUIData();
    std::map<long long, ClientItem> items;
    // Type 15 is taken here without a quality filter, so a rare piece can get into the slots and
    // bring up the question on sending.
    if (ItemPage* bag = ItemBag::instance()->getItemPage(0)) bag->getClientItemByItemType(15, items);
    putInOnce(items, true);
}

void OnSendToServerBtn(UI* button, void*) {
    if (button) CResolveEquipment::object().sendMessageToServer();
}

void OnBtnToJudge(enMSG answer, void*, void*) {
    CResolveEquipment* page = &CResolveEquipment::object();
    if (answer == enMSG_Yes) {
        // The mark must be set before the second call, or the same question would open again.
        page->setisJudge(true);
        page->sendMessageToServer();
    } else {
        page->setisJudge(false);
    }
}
