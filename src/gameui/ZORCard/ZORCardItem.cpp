// The companion-card cell and the card look the card panels share.
#include "gameui/ZORCard/ZORCardItem.h"

#include <memory>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/PetCfg.h"
#include "common/base/Util.h"
#include "game/Actor/HeroPet.h"

namespace {

// One read of the cell layout serves every cell: a list of hundreds of cards must not read the
// file once per card.
std::unique_ptr<UIDataGroup>& cellLayout() {
    // Returned by reference, so that readCellLayout fills and releaseCellLayout empties the same
    // pointer.
    static std::unique_ptr<UIDataGroup> group;
    return group;
}

UIDataGroup* readCellLayout() {
    std::unique_ptr<UIDataGroup>& group = cellLayout();
    // The group is kept even when the load yields nothing. Later calls then return null without
    // reading the file again, until releaseCellLayout drops it.
    if (!group) {
        group = std::make_unique<UIDataGroup>();
        group->Load(CZORCardItem::kLayout);
    }
    return group->getCount() > 0 ? group.get() : nullptr;
}

}  // namespace

namespace zorcard {

// The picture numbers do not follow the style numbers: style 1 uses LX5 and style 3 uses LX1.
// Other styles give null, which callers must handle.
const char* classIconPath(int petStyle) {
    switch (petStyle) {
        case 1:
            return "UI/LRes/ZOR_LX5.png";
        case 2:
            return "UI/LRes/ZOR_LX4.png";
        case 3:
            return "UI/LRes/ZOR_LX1.png";
        case 4:
            return "UI/LRes/ZOR_LX2.png";
        case 5:
            return "UI/LRes/ZOR_LX3.png";
        default:
            return nullptr;
    }
}

// Null means the hero does not own the card. An owned card gets one mark for the fight location,
// another for any other placement, and null.png when it is not placed.
const char* locationMarkPath(const PlayerPetData* owned) {
    if (!owned) return "UI/LRes/ZOR_BJ3.png";
    if (owned->location == PetFightLocation_None) return "UI/LRes/null.png";
    if (owned->location == PetFightLocation_Fight) return "UI/LRes/ZOR_BJ1.png";
    return "UI/LRes/ZOR_BJ2.png";
}

// The last two digits of the level are the step: 305 gives num5.png.
std::string stepPicturePath(int ambitLevel) {
    return "UI/LRes/num" + std::to_string(ambitLevel % 100) + ".png";
}

// Loads the picture before setting it, whereas showPicture sets it without loading. Pictures shown
// this way for a card are the ones releaseCardPictures unloads.
void showLoadedPicture(UI* widget, const std::string& path) {
    if (!widget || path.empty()) return;
    ImageCenter::instance()->LoadResource(path.c_str());
    widget->setImageByFullPath(path, false);
}

void showPicture(UI* widget, const std::string& path) {
    if (widget && !path.empty()) widget->setImageByFullPath(path, false);
}

// Covers the backgrounds; the frames are loaded when a card is shown.
void loadQualityBackgrounds() {
    for (const auto& [quality, row] : *PetQualityObtCfg::instance()->getPetCfgTable())
        ImageCenter::instance()->LoadResource(row.Pet_Quality_back.c_str());
}

// Unloads the frame, background and card picture. The level must be of the same quality the card
// was shown with, since level / 100 picks the frame and background.
void releaseCardPictures(int dataId, int ambitLevel) {
    if (const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(ambitLevel / 100)) {
        ImageCenter::instance()->UnLoadResource(q->Pet_Quality_Kuang.c_str());
        ImageCenter::instance()->UnLoadResource(q->Pet_Quality_back.c_str());
    }
    if (const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(dataId))
        ImageCenter::instance()->UnLoadResource(pet->card_Name.c_str());
}

// The next cell built after this reads the layout file again.
void releaseCellLayout() {
    cellLayout().reset();
}

}  // namespace zorcard

CZORCardItem::CZORCardItem() {
    init();
}

CZORCardItem::~CZORCardItem() {
    root = nullptr;  // the container owns the tree
}

// Builds the cell's own widget tree from the shared layout. If that fails, root stays null and the
// cell still accepts data but draws nothing.
void CZORCardItem::init() {
    zorcard::loadQualityBackgrounds();
    UIDataGroup* group = readCellLayout();
    if (!group) return;
    root = group->buildByHand();
    if (!root) return;
    // The cell takes the size of this area widget, so a list can space cells by the root's size.
    if (UI* area = root->findUI("null2")) root->setSize(area->getWidth(), area->getHeight());
    setSelect(false);
}

void CZORCardItem::releasePictures() {
    if (dataId != 0) zorcard::releaseCardPictures(dataId, ambitLevel);
}

// Both table rows are checked before anything is changed, so a false result leaves the cell with
// its previous card.
bool CZORCardItem::fill(int at, int id, int level) {
    const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(id);
    if (!pet) return false;
    const PetAmbitData* ambit = PetAmbitCfg::instance()->getPetAmbitCfgData(id, level);
    if (!ambit) return false;
    index = at;
    dataId = id;
    ambitLevel = level;
    // True without a tree: the card is recorded though nothing is drawn, so callers test root
    // again before adding the mark.
    if (!root) return true;
    if (UI* name = root->findUI("Name")) name->setText(pet->petName);
    zorcard::showLoadedPicture(root->findUI("null1"), pet->card_Name);
    // The layout draws no class icon: a style without one shows none, also in a refilled cell.
    if (UI* style = root->findUI("class")) {
        const char* icon = zorcard::classIconPath(pet->petStyle);
        style->setImageByFullPath(icon ? icon : "", false);
    }
    zorcard::showPicture(root->findUI("null3"), zorcard::stepPicturePath(level));
    if (UI* power = root->findUI("null11")) power->setText(CUtil::bigNumberToSimple(ambit->pointFactor));
    if (const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(level / 100)) {
        zorcard::showLoadedPicture(root->findUI("ZOR_pz1"), q->Pet_Quality_Kuang);
        zorcard::showLoadedPicture(root->findUI("ZOR_db"), q->Pet_Quality_back);
    } else {
        // A quality without a row gets this fixed frame and background, so a refilled cell does
        // not keep those of its previous card.
        zorcard::showLoadedPicture(root->findUI("ZOR_pz1"), "Icon/ZorIcon/Zor_pz1.png");
        zorcard::showLoadedPicture(root->findUI("ZOR_db"), "Icon/ZorIcon/Zor_db1.wen");
    }
    return true;
}

// Shows a card by its table id at its initial level, with the mark for a card the hero does not
// own.
void CZORCardItem::setData(int at, int id) {
    const petInitialData* pet = PetInitialCfg::instance()->getPetCfgData(id);
    if (!pet || !fill(at, id, pet->ambitlevel)) return;
    if (root) zorcard::showPicture(root->findUI("ZOR_BJ"), zorcard::locationMarkPath(nullptr));
}

// Id and rank come from the data passed in, but the mark comes from the hero's own companions,
// looked up by the same data id. Data describing a card the hero lacks therefore gets the
// not-owned mark.
void CZORCardItem::setData(int at, const PlayerPetData* pet) {
    if (!pet || !fill(at, pet->dataId, pet->rank)) return;
    const PlayerPetData* owned = CHeroPet::instance()->FindPetDataByDataID(pet->dataId);
    if (root) zorcard::showPicture(root->findUI("ZOR_BJ"), zorcard::locationMarkPath(owned));
}

void CZORCardItem::setSelect(bool selected) {
    if (!root) return;
    if (UI* mark = root->findUI("ItemSelect1")) mark->setVisible(selected);
}
