// The companion window's change page: the strip of the hero's cards, the chosen card with its
// attributes and skills, and making it the fighting companion (with its 60 s cool-down).
#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/PetCfg.h"
#include "common/SkillCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/HeroPet.h"
#include "gameui/LRCharacter/LRCharacter.h"
#include "gameui/ZORCard/PetSkillTips.h"
#include "gameui/ZORCard/ZORCardItem.h"
#include "gameui/ZORCard/ZORListUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZORUI/ZORUIParts.h"

namespace {

// Draws the change page from the hero's card list and handles a card being looked at or sent to
// fight. m_selectPetId, a card's data id, ties the steps together: selectCard stores it, then
// Update_Change_Page and setSkillIcon look the card up by it. If the roster lacks that card, the
// page selects the fighting companion instead, which draws the page again from the start.
// changeCard does not touch the widgets; it sends a request or asks for a confirmation.
const SkillInfo* petSkillOfGroup(const PlayerPetData& pet, int group) {
    // A skill whose id has no table row is passed over, and the search goes on to later skills of
    // the same group.
    for (const PetSkillData& s : pet.skills)
        if (s.group == group)
            if (const SkillInfo* info = SkillCfg::instance()->getSkillCfgData(s.id)) return info;
    return nullptr;
}

// The ambit level holds two numbers: the hundreds pick the quality row and the rest is the step,
// so 305 releases the frame and background of quality row 3.
void unloadCardImages(int dataId, int ambitLevel) {
    ImageCenter* images = ImageCenter::instance();
    if (const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(dataId))
        images->UnLoadResource(row->card_Name.c_str());
    if (const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(ambitLevel / 100)) {
        images->UnLoadResource(q->Pet_Quality_Kuang.c_str());
        images->UnLoadResource(q->Pet_Quality_back.c_str());
    }
}

}  // namespace

// The id must be stored before the redraw, which reads it from m_selectPetId. The marks are set
// first on the existing cells; if the redraw rebuilds the strip, it marks the new cells itself.
void ZORUI::selectCard(int dataId) {
    for (CZORCardItem* cell : m_cardCells) cell->setSelect(cell->getDataId() == dataId);
    setSelectPetID(dataId);
    Update_Change_Page();
}

// The checks run in a fixed order: cool-down, card not owned, card already fighting. The first one
// that applies shows its tip and nothing is sent.
void ZORUI::changeCard(int dataId) {
    if (m_changeCoolTime > 0.f) {
        zorui::tip(2694);
        return;
    }
    const PlayerPetData* pet = CHeroPet::instance()->FindPetDataByDataID(dataId);
    if (!pet) {
        zorui::tip(308);
        return;
    }
    if (pet->location == PetFightLocation_Fight) {
        zorui::tip(2640);
        return;
    }
    // A card outside positions 2 to 7 goes out to fight at once. One that holds such a position
    // needs the player's yes first, through the message box below.
    if (pet->location < 2 || pet->location > 7) {
        pk::PetOutFight out;
        out.petId = pet->petId;
        out.Send();
        // The cool-down starts with the sending, without waiting for an answer, so a second tap in
        // the meantime ends at the first check.
        setChangeCoolTime(kChangeCoolTime);
        return;
    }
    // No request and no cool-down here: the data id goes along with the box for its callback to
    // act on.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2641), MessageBoxUI::kYesNo,
                               &MsgBoxChangeZOR, nullptr, zorui::intData(dataId), 34);
}

void ZORUI::clearCardList() {
    for (CZORCardItem* cell : m_cardCells) {
        // The images must be released before the delete, because their names are found through the
        // cell's data id and ambit level.
        unloadCardImages(cell->getDataId(), cell->getAmbitLevel());
        delete cell;
    }
    m_cardCells.clear();
}

// The record is not read here. The change page draws from CHeroPet, so the roster must hold the
// new values before this call.
void ZORUI::UpdateData(const PlayerPetData&) {
    if (!m_pages[ZOR_PAGE_QUANLAN]) return;
    UpdatePage();
    CLRCharacter::instance()->UpdateInfo();
    if (CZORListUI::instance()->isShow()) CZORListUI::instance()->updateCard();
}

void ZORUI::Update_Change_Page() {
    UI* page = m_pages[ZOR_PAGE_CHANGE];
    if (!page) return;
    CHeroPet* roster = CHeroPet::instance();
    const PlayerPetData* pet = roster->FindPetDataByDataID(m_selectPetId);
    if (!pet) {
        const PlayerPetData* fighting = zorui::fightingPet();
        if (!fighting) return;
        // Selecting draws the page for the fighting companion.
        selectCard(fighting->dataId);
        return;
    }
    const petInitialData* row = PetInitialCfg::instance()->getPetCfgData(pet->dataId);
    const PetAmbitData* ambit =
        row ? PetAmbitCfg::instance()->getPetAmbitCfgData(pet->dataId, pet->rank) : nullptr;
    // A found ambit row implies a found card row, so row is used below without another check. If
    // either is missing, the page keeps what it showed before.
    if (!ambit) return;
    const PlayerPetData* fighting = zorui::fightingPet();
    zorui::setShown(page, "button_31", !(fighting && fighting->dataId == m_selectPetId));
    zorui::setText(page, "ZOR_Name", row->petName);
    ImageCenter* images = ImageCenter::instance();
    if (UI* picture = page->findUI("null12"); picture && zorui::namesFile(row->card_Name)) {
        images->LoadResource(row->card_Name.c_str());
        picture->setImageByFullPath(row->card_Name, false);
    }
    if (const char* icon = zorcard::classIconPath(row->petStyle))
        if (UI* w = page->findUI("class")) w->setImageByFullPath(icon, false);
    // One of the two widgets is shown at a time: with showAmbit 300, rank 299 shows "uplevel" and
    // rank 300 shows "null2".
    const bool below = pet->rank < row->showAmbit;
    zorui::setShown(page, "uplevel", below);
    zorui::setShown(page, "null2", !below);
    if (UI* combine = page->findUI("zh_button11")) combine->setTag(pet->dataId);
    // Rank 203 shows the picture num3.png here and takes its frame and background from quality row
    // 2 below.
    if (UI* step = page->findUI("null1"))
        step->setImageByFullPath(SafeFormat("UI/LRes/num%d.png", pet->rank % 100), false);
    if (const PetQualityObtData* q = PetQualityObtCfg::instance()->getPetCfgData(pet->rank / 100)) {
        if (UI* frame = page->findUI("ZOR_pz1"); frame && zorui::namesFile(q->Pet_Quality_Kuang)) {
            images->LoadResource(q->Pet_Quality_Kuang.c_str());
            frame->setImageByFullPath(q->Pet_Quality_Kuang, false);
        }
        if (UI* back = page->findUI("ZOR_db"); back && zorui::namesFile(q->Pet_Quality_back)) {
            images->LoadResource(q->Pet_Quality_back.c_str());
            back->setImageByFullPath(q->Pet_Quality_back, false);
        }
    }
    const std::pair<const char*, int> attributes[] = {
        {"SM", ambit->hp},       {"WG", ambit->atk},
        {"NG", ambit->mAtk},     {"WF", ambit->def},
        {"NF", ambit->mDef},     {"BJ", ambit->criticalValue},
        {"RX", ambit->tenacity}, {"Fight", ambit->pointFactor},
    };
    for (const auto& [name, value] : attributes) page->SetSubValue(name, SafeFormat("%d", value));
    for (int slot = 1; slot <= 6; ++slot) {
        // Slots count from 1 and the skill array from 0. An empty slot has group 0 and is cleared,
        // or the skill of the card shown before would stay in it.
        const int group = row->baseSkill_ID[slot - 1];
        if (group != 0) {
            setSkillIcon(slot, group);
        } else if (UI* w = page->findUI("skill" + std::to_string(slot))) {
            w->setVisible(false);
            w->removeAllChildrenWithCleanup(true);
        }
    }
    if (auto* preview = dynamic_cast<UIAnimation*>(page->findUI("yulan"))) {
        preview->setPosition(100, 20);
        preview->setAnimationInfo(row->model_ID, static_cast<ACTORTYPE>(11), 6, 1.5f, -1, 0, 1);
    }

    auto* strip = dynamic_cast<UIScrollView*>(page->findUI("null13"));
    const std::vector<PlayerPetData>& pets = roster->getPetList();
    // Five cells for six cards rebuild the whole strip. With equal counts the cells stay and take
    // fresh records, so the list keeps its scroll position.
    if (m_cardCells.size() != pets.size()) {
        for (CZORCardItem* cell : m_cardCells) delete cell;
        m_cardCells.clear();
        if (strip) {
            strip->removeAllChildrenWithCleanup(true);
            strip->resetStartPos();
        }
        for (size_t j = 0; j < pets.size(); ++j) {
            auto* cell = new CZORCardItem();
            cell->setData(static_cast<int>(j), &pets[j]);
            if (UI* root = cell->getRoot()) {
                // With a root 120 wide, the cards start at x 10, 140 and 270: a margin of 10 and a
                // gap of 10 between them.
                root->setPosition((root->getWidth() + 10) * static_cast<int>(j) + 10, 2);
                // The touch carries the data id, not the index, so it still names the right card
                // if the roster's order changes.
                zorui::bind(root->findUI("null2"), TEventType_TouchEnded, &onSelectZORCard,
                            zorui::intData(pets[j].dataId));
                if (strip) strip->addChild(root);
            }
            cell->setSelect(pets[j].dataId == m_selectPetId);
            // A cell without a root is kept too. Otherwise the counts would differ and every
            // redraw would rebuild the strip.
            m_cardCells.push_back(cell);
        }
    } else {
        for (CZORCardItem* cell : m_cardCells)
            if (const PlayerPetData* same = roster->FindPetDataByDataID(cell->getDataId()))
                cell->setData(cell->getIndex(), same);
    }
}

// Draws one slot as nested widgets: the box "skillN", the icon "Fly" in it, and on the icon either
// the cover "11" (not learned) or the mark "BBBBBB" (next level within reach). Icons are reused
// between cards, so each branch also removes what the other may have left.
void ZORUI::setSkillIcon(int slot, int group) {
    UI* page = m_pages[ZOR_PAGE_CHANGE];
    const PlayerPetData* pet = CHeroPet::instance()->FindPetDataByDataID(m_selectPetId);
    if (!page || !pet) return;
    UI* box = page->findUI("skill" + std::to_string(slot));
    if (group == 0) {
        if (box) {
            box->removeAllChildrenWithCleanup(true);
            box->setVisible(false);
        }
        return;
    }
    const bool learned = pet->isLearnedSkill(group);
    const SkillInfo* skill = petSkillOfGroup(*pet, group);
    // A skill not learned yet still needs a picture, so the group's first skill stands in for it.
    if (!skill) skill = SkillCfg::instance()->getFirstSkillByGroup(group);
    if (!box) return;
    box->setVisible(true);
    box->setTag(0);
    if (!skill) {
        box->removeAllChildrenWithCleanup(true);
        return;
    }
    UI* icon = box->findUI("Fly");
    if (!icon) {
        icon = zorui::plainWidget("Fly", box->getWidth() - 8, box->getHeight() - 8, UIType_Plain);
        if (!icon) return;
        box->addChild(icon, 0);
    }
    // The icon is made 8 smaller than the box, which leaves 4 on each side: a box of 64 holds an
    // icon of 56 at offset 4.
    icon->setPosition((box->getWidth() - icon->getWidth()) / 2, (box->getHeight() - icon->getHeight()) / 2);
    icon->setImageByFullPath(skill->getSkillIcon(), false);
    icon->setParam64(pet->petId);
    // Clears the level number a learned skill may have left on the reused icon; the learned branch
    // writes it again.
    icon->setText("");
    icon->setEvent(TEventType_TouchBegan, &ZORCardLevelData::ZORCardLevelDataSelect,
                   const_cast<SkillInfo*>(skill));
    UI* mark = icon->findUI("BBBBBB");
    if (learned) {
        if (UI* cover = icon->findUI("11")) icon->removeChild(cover, true);
        icon->setText(SafeFormat("<C=0,255,0>%d</C>", skill->ExtendLevel), 0,
                      eng::Size(icon->getWidth(), icon->getHeight()), 68, true);
        const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(skill->SkillID);
        // If the next level needs companion level 30, the mark shows at 30 and is removed at 29. A
        // skill at its last level has no next row and no mark.
        if (next && pet->level >= next->Studylevel) {
            if (!mark) {
                mark = zorui::plainWidget("BBBBBB", 0, 0, UIType_Plain);
                if (!mark) return;
                mark->setImage("Z_ksj.png", true);
                mark->setIgnoreTouch(true);
                icon->addChild(mark);
            }
            mark->setPosition(icon->getWidth() - mark->getWidth(), icon->getHeight() - mark->getHeight());
            mark->setVisible(true);
        } else if (mark) {
            icon->removeChild(mark, true);
        }
        return;
    }
    // The cover "11" is a pack frame, which a sub-image (a file) cannot name.
    UI* cover = dynamic_cast<UI*>(icon->getChildByTag(20));
    if (!cover) {
        cover = zorui::plainWidget("11", 0, 0, UIType_Plain);
        if (cover) {
            cover->setIgnoreTouch(true);
            // The next redraw finds the cover by tag 20, while the learned branch finds it by the
            // name "11", so both must be kept.
            icon->addChild(cover, 0, 20);
        }
    }
    if (cover) {
        cover->setVisible(true);
        cover->setImage("GuideCover1.png", true);
        cover->setSize(icon->getWidth(), icon->getHeight());
        cover->setPosition(0, 0);
    }
    // The mark belongs to learned skills; it can still be here from the card shown before.
    if (mark) icon->removeChild(mark, true);
}
