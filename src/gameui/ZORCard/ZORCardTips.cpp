// The companion-card information window.
#include "gameui/ZORCard/ZORCardTips.h"

#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/SkillCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Task/Task.h"
#include "game/Task/TaskMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"
#include "gameui/WelfareUI/WelfareUI.h"
#include "gameui/ZORAchieve/ZORAchieve.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

constexpr int kScrollVertical = 4;
constexpr int kAlignLeftTop = 17;
constexpr int kMarkWaiting = 1;
// The mark has two uses: it goes into the get-way text as a format argument, and composeGetWay
// compares it with this value at the end to decide whether the way is met.
constexpr int kMarkMet = 4;
constexpr int kTipNoCombination = 3109;
// Added to the ambit level divided by 100 to pick the text id of a quality name: level 300 gives
// 40 + 3 = 43, and so does 350, because the integer division drops the remainder.
constexpr int kQualityNameBase = 40;

// The pattern comes from the text table, so the order and types of the arguments must match the
// placeholders of that text id. The string returned by GetText lives until the end of the full
// expression, which keeps c_str() valid during the call.
std::string fmt(int text, const auto&... args) {
    return SafeFormat(CText::GetText(text).c_str(), args...);
}

// SwichPage and UpdateDesCribe both ask through here, so the check that refuses the tab and the
// text of the page work on the same rows.
std::vector<const PetCartCombinationData*> combinationsOf(int dataId) {
    std::vector<const PetCartCombinationData*> rows;
    CPetCartCombinationCfg::instance()->GetVecData(dataId, rows);
    return rows;
}

// The page text of a card's combinations: the first row's title, then each row's line.
std::string combinationText(const std::vector<const PetCartCombinationData*>& rows) {
    std::string text;
    // An empty string means there is nothing to show, and UpdateDesCribe then adds no text widget.
    // Otherwise a title T with the lines a and b gives T, a and b, each ended by a newline.
    if (rows.empty() || !rows.front()) return text;
    text = rows.front()->title + "\n";
    for (const PetCartCombinationData* r : rows)
        if (r) text += r->text + "\n";
    return text;
}

// The result indexes getWayType_ID, so it must stay within 0..3; a camp of -1 or 4 becomes 0. The
// hero is dereferenced unchecked, so callers test it for null first.
int heroCampOf(const CHero* hero) {
    const int camp = hero->getCamp();
    return camp >= 0 && camp < 4 ? camp : 0;
}

// Logged once per card: the info window keeps its previous line for a card whose way is broken.
void logBrokenWay(int dataId, const char* what, int id) {
    Log::GetInstance()->error_out("card info: card %d names %s %d, which does not exist", dataId, what, id);
}

}  // namespace

// ---- skill row ----

CZORSkillItem::CZORSkillItem() {
    init();
}

void CZORSkillItem::init() {
    UI* built = ::getUI(kLayout);
    if (!built || built->getChildrenCount() == 0) return;
    root = built;
    // loadPetInfo stacks the rows by the height of their roots, so the root takes the size of its
    // inner frame before it is placed.
    if (UI* frame = root->findUI("panel_21")) root->setSize(frame->getWidth(), frame->getHeight());
}

void CZORSkillItem::setData(int, const PetCardSkillData* record) {
    if (!record) return;
    const SkillInfo* skill = SkillCfg::instance()->getFirstSkillByGroup(record->skillGroup);
    if (!skill) return;
    // The record is copied, so the caller may pass a local one, as loadPetInfo does. The copy
    // comes before the root check, so getData answers even for a row without a layout.
    data = *record;
    if (!root) return;
    if (UI* holder = root->findUI("Skillicon")) {
        // Refilling a row replaces its icon rather than stacking another.
        holder->removeAllChildrenWithCleanup(true);
        // The icon is made 8 smaller than its holder each way and then centred: a holder 60 wide
        // asks for an icon of 52, which is placed at (60 - 52) / 2 = 4.
        UIData blank;
        blank.width = holder->getWidth() - 8;
        blank.height = holder->getHeight() - 8;
        if (UI* icon = blank.createUI()) {
            icon->setIgnoreTouch(true);
            holder->addChild(icon, 0);
            icon->setPosition((holder->getWidth() - icon->getWidth()) / 2,
                              (holder->getHeight() - icon->getHeight()) / 2);
            icon->setImageByFullPath(skill->getSkillIcon(), false);
        }
    }
    if (UI* name = root->findUI("null1"))
        name->setText(fmt(2638, SkillCfg::instance()->getName(skill),
                          CText::GetText(kQualityNameBase + record->ambitLevel / 100)));
    if (UI* note = root->findUI("null2")) note->setText(SkillCfg::instance()->getSkillNode(skill));
}

// ---- window ----

CZORCardTips::~CZORCardTips() {
    clearSkillRows();
}

void CZORCardTips::init() {
    zorcard::loadQualityBackgrounds();
    UI* held = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!held) {
        m_failed = true;
        Log::GetInstance()->error_out("card info: layout %s could not be built", kLayout);
        return;
    }
    root = held;
    root->setVisible(false);
    panelroot::bindTouch(root, "CloseButton1", &onCloseZORCardTips);
    panelroot::bindTouch(root, "buttond1", &onActivePet);
    panelroot::bindTouch(root, "null1", &onCardGetWay);
    // The cast gives null when the widget is missing or is not a scroll view. Later uses test each
    // page pointer, so the window still works with one page or none.
    skillPage = dynamic_cast<UIScrollView*>(root->findUI("Skill_List"));
    describePage = dynamic_cast<UIScrollView*>(root->findUI("null4"));
    for (UIScrollView* page : {skillPage, describePage}) {
        if (!page) continue;
        page->SetScrollType(kScrollVertical);
        page->resetStartPos();
    }
    const std::pair<const char*, int> tabs[] = {{"NameGrid12", 1}, {"NameGrid14", 2}};
    for (const auto& [name, tag] : tabs) {
        // The tag is the page number: CZORCardTipsBtnFun hands it to SwichPage unchanged, so the
        // tags here and the numbers compared there must stay the same.
        panelroot::bindTagged(root, name, &CZORCardTipsBtnFun, tag);
    }
    m_initialised = true;
    // No card is loaded yet and dataId is still 0. Page 1 can be chosen in that state because
    // SwichPage looks up combinations for page 2 alone.
    SwichPage(1);
}

// Deletes the row objects but not their widgets, which belong to the scroll view. Whoever refills
// the page must also remove its children, as loadPetInfo does right after this call.
void CZORCardTips::clearSkillRows() {
    for (CZORSkillItem* row : skillRows) delete row;
    skillRows.clear();
}

void CZORCardTips::clearRes() {
    // An id of 0 means no card was set, so there is nothing to release. The id and shownAmbit
    // together name the pictures, so this has to run before either is reset.
    if (dataId != 0) zorcard::releaseCardPictures(dataId, shownAmbit);
}

void CZORCardTips::unInit() {
    // Comes first because it still needs dataId and shownAmbit, which are set to 0 below.
    clearRes();
    clearSkillRows();
    m_initialised = false;
    m_failed = false;
    root = nullptr;
    skillPage = describePage = nullptr;
    dataId = 0;
    shownAmbit = 0;
}

bool CZORCardTips::isShow() const {
    return root && root->isVisible();
}

void CZORCardTips::show(bool visible, int petDataId) {
    if (!root) return;
    // Hiding leaves the card id, the skill rows and the pictures as they are; unInit clears them.
    // The id argument is not read when hiding.
    root->setVisible(visible);
    if (visible) loadPetInfo(petDataId);
}

void CZORCardTips::loadPetInfo(int petDataId) {
    if (!root) return;
    const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(petDataId);
    if (!pet) return;
    // Stored before anything else is filled, because updateGetWay, UpdateDesCribe and SwichPage
    // read the card through getPetDataID instead of taking it as an argument. An id without a
    // table row returns above and leaves the former card in place.
    setPetDataID(petDataId);
    if (UI* name = root->findUI("ZOR_Name")) name->setText(pet->petName);
    zorcard::showLoadedPicture(root->findUI("ZORxx"), pet->card_Name);
    if (const char* icon = zorcard::classIconPath(pet->petStyle))
        zorcard::showPicture(root->findUI("Class"), icon);
    // Set before the row check below, so that clearRes pairs the new card id with its own level
    // even when the ambit row is missing.
    shownAmbit = pet->showAmbit;
    const PetAmbitData* ambit = PetAmbitCfg::instance()->getPetAmbitCfgData(petDataId, shownAmbit);
    if (!ambit) return;
    // The lookup gives null for a card the hero does not own, and locationMarkPath turns that null
    // into the "not owned" mark.
    zorcard::showPicture(root->findUI("ZOR_BJ"),
                         zorcard::locationMarkPath(CHeroPet::instance()->FindPetDataByDataID(petDataId)));
    zorcard::showPicture(root->findUI("null2"), zorcard::stepPicturePath(shownAmbit));
    if (const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(shownAmbit / 100)) {
        zorcard::showLoadedPicture(root->findUI("ZOR_pz1"), q->Pet_Quality_Kuang);
        zorcard::showLoadedPicture(root->findUI("ZOR_db"), q->Pet_Quality_back);
    }
    root->SetSubValue("Classtxt", pet->growS);
    const std::pair<const char*, int> values[] = {{"LR", ambit->hp},       {"WG", ambit->atk},
                                                  {"NG", ambit->mAtk},     {"WF", ambit->def},
                                                  {"NF", ambit->mDef},     {"BJ", ambit->criticalValue},
                                                  {"RX", ambit->tenacity}, {"zhandouli", ambit->pointFactor}};
    for (const auto& [name, value] : values) root->SetSubValue(name, std::to_string(value));

    // The row objects go first and their widgets with the page's children next; a row has no
    // destructor that touches its root, so this order is harmless. Rows of the former card would
    // otherwise stay under the new ones.
    clearSkillRows();
    if (skillPage) {
        skillPage->removeAllChildrenWithCleanup(true);
        skillPage->resetStartPos();
        const float pageHeight = static_cast<float>(skillPage->getHeight());
        int k = 0;
        for (int slot = 0; slot < 6; ++slot) {
            // A level of 0 or less marks an unused slot. The row number k advances for added rows
            // alone, so levels 100, 0, 300 give two adjacent rows, k = 0 and k = 1, with no hole
            // between them.
            if (pet->baseSkill_ambitlevel[slot] <= 0) continue;
            const PetCardSkillData record{petDataId, pet->baseSkill_ID[slot],
                                          pet->baseSkill_ambitlevel[slot]};
            auto* row = new CZORSkillItem();
            row->setData(k, &record);
            UI* rowRoot = row->getRoot();
            if (!rowRoot) {
                delete row;
                break;
            }
            // Positions count down from the top of the page: with a page 400 high and rows of 90,
            // row 0 is placed at 400 - 100 = 300 and row 1 at 400 - 200 = 200.
            rowRoot->setPosition(2.f,
                                 pageHeight - static_cast<float>((k + 1) * (rowRoot->getHeight() + kRowGap)));
            skillPage->addChild(rowRoot);
            skillRows.push_back(row);
            ++k;
        }
    }
    updateGetWay();
    UpdateDesCribe();
    Log::GetInstance()->info_out("companion card information: card %d, %s", petDataId,
                                 CHeroPet::instance()->isHavePet(petDataId) ? "owned" : "not owned");
}

// Works out the line without touching a widget. An early return leaves known false, which tells
// updateGetWay to change nothing; this happens without a hero, a card row, or the item or quest
// that the way names.
CZORCardTips::GetWay CZORCardTips::composeGetWay() const {
    GetWay way;
    const CHero* hero = currentHero();
    const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(getPetDataID());
    if (!hero || !pet) return way;
    const int id = pet->getWayType_ID[heroCampOf(hero)];
    const int num = pet->getWayType_Num;
    int mark = kMarkWaiting;
    // An item way's row (a row the table lacks is logged) and how many of it the bag holds.
    auto bagItem = [&](int& count) -> const ItemData* {
        const ItemData* item = ItemCfg::instance()->findItemDataByID(id);
        if (!item) {
            logBrokenWay(pet->petID, "item", id);
            return nullptr;
        }
        ItemPage* bag = ItemBag::instance()->getBagPage();
        // A missing bag page counts as holding none, so the line can still be composed.
        count = bag ? bag->getItemCount(id) : 0;
        return item;
    };
    switch (pet->getWayType) {
        case 1: {
            int count = 0;
            const ItemData* item = bagItem(count);
            if (!item) return way;
            // Reaching the number is enough: with 50 needed, 49 held keeps the waiting mark and 50
            // sets the met mark.
            if (count >= num) mark = kMarkMet;
            way.text = fmt(2675, mark, num, item->name, count, num);
            break;
        }
        case 2: {
            const int value = Variant::instance()->getPlayerVariant(53);
            if (value >= num) mark = kMarkMet;
            way.text = fmt(2676, mark, num, value, num);
            break;
        }
        case 3: {
            const CTask* quest = CTaskMgr::GetTask(id);
            if (!quest) {
                logBrokenWay(pet->petID, "quest", id);
                return way;
            }
            // Only the quest's state decides here; getWayType_Num plays no part in this way.
            const bool done = quest->state == TASKSTATE_DONE;
            if (done) mark = kMarkMet;
            way.text = fmt(2677, mark, quest->name, CText::GetText(done ? 2679 : 2680));
            break;
        }
        case 4: {
            int count = 0;
            const ItemData* item = bagItem(count);
            if (!item) return way;
            if (num > 0) mark = kMarkMet;
            way.text = fmt(2678, mark, item->name, count, 1);
            break;
        }
        case 5: {
            const int days = CSevenDaysGift::instance()->getTotalDays();
            // For this way the id chosen by camp is itself the number of days: with an id of 7, a
            // total of 6 days is still waiting and 7 is met.
            if (days >= id) mark = kMarkMet;
            way.text = fmt(2690, id, mark, days, id, pet->vipGet);
            break;
        }
        default:
            break;
    }
    // A way type outside 1..5 also arrives here, with an empty text and the waiting mark, so the
    // line is cleared and activation is not offered.
    way.known = true;
    way.met = mark == kMarkMet;
    return way;
}

void CZORCardTips::updateGetWay() {
    if (!root) return;
    const GetWay way = composeGetWay();
    if (!way.known) return;
    if (UI* line = root->findUI("null1")) line->setText(way.text);
    const bool owned = CHeroPet::instance()->isHavePet(getPetDataID());
    // Activation needs both conditions: the card is not owned and its way is met. The widgets
    // below depend on ownership alone, so an unmet way still shows its line.
    if (UI* button = root->findUI("buttond1")) button->setVisible(!owned && way.met);
    for (const char* name : {"Button_JH1", "null1", "panel_black21"})
        if (UI* w = root->findUI(name)) w->setVisible(!owned);
}

void CZORCardTips::showCardGetWay() {
    const CHero* hero = currentHero();
    const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(getPetDataID());
    if (!hero || !pet) return;
    // Closed for every way type once the hero and card are known, before the matching page opens.
    // Type 3 has no page here, so for it the tap does nothing further.
    ZORUI::instance()->close();
    switch (pet->getWayType) {
        case 1:
        case 4:
            CItemGetWayPanel::instance()->show(pet->getWayType_ID[heroCampOf(hero)], false);
            break;
        case 2:
            CWelfareUI::instance()->open(WelfarePage_Sign);
            break;
        case 5:
            CSevenDaysGift::instance()->IsShowMainUI(true);
            break;
        default:
            break;
    }
}

void CZORCardTips::UpdateDesCribe() {
    if (!describePage) return;
    describePage->removeAllChildrenWithCleanup(true);
    const std::string text = combinationText(combinationsOf(getPetDataID()));
    if (text.empty()) return;
    // The text is 10 narrower than the page and starts at x = 5, which leaves 5 on each side. Its
    // height is read after creation to hang it from the top: page 400, text 120 gives y = 270.
    const float width = static_cast<float>(describePage->getWidth() - 10);
    UIText* body = UIText::initUITextWithString(text, 18.f, eng::Size(width, 0.f), kAlignLeftTop, true);
    if (!body) return;
    describePage->addChild(body);
    body->setPosition(5.f, static_cast<float>(describePage->getHeight() - body->getHeight() - 10));
}

void CZORCardTips::SwichPage(int page) {
    if (!root) return;
    // A refused tab returns before either page changes, so the player stays on the page shown so
    // far.
    if (page == 2 && combinationsOf(getPetDataID()).empty()) {
        MessageTips::instance()->showMessageTips(CText::GetText(kTipNoCombination));
        return;
    }
    if (skillPage) skillPage->setVisible(page == 1);
    if (describePage) describePage->setVisible(page == 2);
}

void CZORCardTips::CZORCardTipsBtnFun(UI* tab, void*) {
    if (tab) CZORCardTips::instance()->SwichPage(tab->getTag());
}

void onCloseZORCardTips(UI*, void*) {
    CZORCardTips::instance()->show(false, 0);
}

void onActivePet(UI*, void*) {
    pk::U2GS_ActivePet activate;
    activate.petDataId = static_cast<int16_t>(CZORCardTips::instance()->getPetDataID());
    activate.Send();
}

void onCardGetWay(UI*, void*) {
    CZORCardTips::instance()->showCardGetWay();
}
