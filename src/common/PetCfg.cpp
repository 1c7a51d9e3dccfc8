/*
 * Loads seven companion tables from the binary config and answers lookups from memory. Each class
 * is a singleton: the first instance() call constructs it, the constructor runs init() with its
 * own group name, and init() drops the old rows and fills one container. Lookups return a pointer
 * into that container, or null without a match, so a pointer is good until the next init() of the
 * same class. The config tables, and for the slot-set bonuses the UI texts too, must be ready
 * before the first instance() call, because a failed load leaves the container empty and lookups
 * do not retry it.
 */
#include "common/PetCfg.h"

#include <cstdlib>

#include "common/CText.h"
#include "common/FeatureTable.h"
#include "common/WingCfg.h"
#include "common/base/SafeFormat.h"

// The static local is built on the first call, so the first caller pays for reading the table.
// Later calls return the same object without reading it again.
PetInitialCfg* PetInitialCfg::instance() {
    static PetInitialCfg cfg;
    return &cfg;
}

PetInitialCfg::PetInitialCfg() {
    init("petinitial");
}

// A null group returns before the clear, so rows already loaded stay. With any other group the old
// rows go first, and a table that cannot be found then leaves the map empty.
bool PetInitialCfg::init(const char* group) {
    if (!group) return false;
    m_pets.clear();
    using D = petInitialData;
    return withTable(group, "petinitial", [&](const TTable& t) {
        // These columns are looked up by name once, ahead of the rows, and then read by index.
        // They stay out of the binding list because their cells are split, copied to several slots
        // or turned into paths.
        const int cWay = t.GetFiledIndex("getWayType_ID"), cCard = t.GetFiledIndex("card_Name"),
                  cIcon = t.GetFiledIndex("peticon");
        // Numbered columns start at 1 but the arrays at 0: "baseSkill_ID1" fills baseSkill_ID[0]
        // and "baseSkill_ID6" fills baseSkill_ID[5].
        const auto cSkill = ftab::columns(t, "baseSkill_ID%d", 1, 6),
                   cSkillAmbit = ftab::columns(t, "baseSkill_ID%d_ambitlevel", 1, 6),
                   cSound = ftab::columns(t, "sound%d", 1, 5);
        forEachRow<D>(t,
                      {{{"petID", &D::petID},
                        {"open", &D::open},
                        {"getWayType", &D::getWayType},
                        {"getWayType_Num", &D::getWayType_Num},
                        {"vipGet", &D::vipGet},
                        {"petStyle", &D::petStyle},
                        {"ambitlevel", &D::ambitlevel},
                        {"baseAtk_Delay", &D::baseAtk_Delay},
                        {"speed", &D::speed},
                        {"model_ID", &D::model_ID},
                        {"bathModel_ID", &D::bathModel_ID},
                        {"showAmbit", &D::showAmbit}},
                       {{"petName", &D::petName}, {"growS", &D::growS}}},
                      [&](D& row, const TableRow& at) {
                          // The bound columns are already in the row when this callback runs, so
                          // getWayType can decide how to read the cell. For type 3 the cell is
                          // text holding several ids, split into the camp slots.
                          if (row.getWayType == 3) {
                              splitGetWayIds(at.text(cWay), row.getWayType_ID);
                          } else {
                              // Any other type has a single number, copied to the four slots so
                              // that a reader can index by camp without checking the type: a cell
                              // of 25 gives 25, 25, 25, 25.
                              for (int& id : row.getWayType_ID) id = at.field(cWay);
                          }
                          // Slot k of both arrays describes the same skill, so the two must be
                          // filled and read with the same index.
                          for (int k = 0; k < 6; ++k) {
                              row.baseSkill_ID[k] = at.field(cSkill[k]);
                              row.baseSkill_ambitlevel[k] = at.field(cSkillAmbit[k]);
                          }
                          // The folder is added even to an empty cell, so card_Name is not empty
                          // for a companion without a card. The same goes for the sounds and the
                          // icon below.
                          row.card_Name = "Icon/ZorIcon/" + std::string(at.text(cCard));
                          for (int k = 0; k < 5; ++k)
                              row.sound[k] = "Music/" + std::string(at.text(cSound[k])) + ".spd";
                          // The icon cell is a number: 12 becomes "Icon/ItemIcon/i12.png".
                          row.peticon = "Icon/ItemIcon/i" + std::to_string(at.field(cIcon)) + ".png";
                          // The key is copied out before the row is moved into the map. If two
                          // rows share a petID, the later one replaces the earlier.
                          const int key = row.petID;
                          m_pets[key] = std::move(row);
                      });
    });
}

const petInitialData* PetInitialCfg::getPetCfgData(int petId) const {
    return ftab::find(m_pets, petId);
}

// A scan over the companions and their six skill slots, so its cost grows with the table, unlike
// the lookup by id. Zero is turned away first because it is the default of a skill slot and would
// match the first companion with an unused one.
const petInitialData* PetInitialCfg::getPetCfgDataBySkillGroupId(int skillGroup) const {
    if (skillGroup == 0) return nullptr;
    // The map runs in ascending petID, which is what makes the lowest id win when several
    // companions share the skill group.
    for (const auto& [id, pet] : m_pets) {
        for (int skill : pet.baseSkill_ID) {
            if (skill == skillGroup) return &pet;
        }
    }
    return nullptr;
}

std::string PetInitialCfg::getPetSound(int petId) const {
    const petInitialData* pet = getPetCfgData(petId);
    if (!pet) return std::string();
    // The remainder is 0 to 4, matching the five sound slots. If the number of slots changes, this
    // 5 and the loop bound in init() must change with it. A slot whose cell was empty can be drawn
    // as well.
    return pet->sound[std::rand() % 5];
}

PetQualityObtCfg* PetQualityObtCfg::instance() {
    static PetQualityObtCfg cfg;
    return &cfg;
}

PetQualityObtCfg::PetQualityObtCfg() {
    init("petqualityobtain");
}

// No column here needs a lookup of its own, so the group and table names go straight to forEachRow
// and its result is returned.
bool PetQualityObtCfg::init(const char* group) {
    if (!group) return false;
    m_tiers.clear();
    using D = PetQualityObtData;
    return forEachRow<D>(group, "petqualityobtain",
                         {{{"Pet_Quality", &D::Pet_Quality},
                           {"Pet_Quality_icon", &D::Pet_Quality_icon},
                           {"Pet_Name_color", &D::Pet_Name_color},
                           {"Pet_Quality_sfx", &D::Pet_Quality_sfx}},
                          {{"Pet_Quality_Name", &D::Pet_Quality_Name},
                           {"Pet_Quality_Kuang", &D::Pet_Quality_Kuang},
                           {"Pet_Quality_back", &D::Pet_Quality_back}}},
                         [&](D& row) {
                             // The bound cell holds the bare image name, and the folder is put in
                             // front in place. This happens while the row is loaded, so users of
                             // the struct must not add it again.
                             row.Pet_Quality_Kuang = "Icon/ZorIcon/" + row.Pet_Quality_Kuang;
                             row.Pet_Quality_back = "Icon/ZorIcon/" + row.Pet_Quality_back;
                             const int key = row.Pet_Quality;
                             m_tiers[key] = std::move(row);
                         });
}

const PetQualityObtData* PetQualityObtCfg::getPetCfgData(int quality) const {
    return ftab::find(m_tiers, quality);
}

CPetCombineCfg* CPetCombineCfg::instance() {
    static CPetCombineCfg cfg;
    return &cfg;
}

CPetCombineCfg::CPetCombineCfg() {
    init("petcombine");
}

// Returns 1 when the table was found and 0 otherwise, where the classes above return bool. A null
// group gives 0 and keeps the loaded sets.
int CPetCombineCfg::init(const char* group) {
    if (!group) return 0;
    m_sets.clear();
    using D = PetCombineData;
    return withTable(group, "petcombine",
                     [&](const TTable& t) {
                         // Column names and member pointers run in parallel: entry k of kScaled is
                         // stored through entry k of scaled. A new scaled value needs an entry at
                         // the same place in both, and the size 7 raised here and in both loops.
                         static const char* const kScaled[] = {"atk", "mAtk",          "def",     "mDef",
                                                               "hp",  "criticalValue", "tenacity"};
                         float D::*const scaled[] = {&D::atk, &D::mAtk,          &D::def,     &D::mDef,
                                                     &D::hp,  &D::criticalValue, &D::tenacity};
                         int cScaled[7];
                         for (int k = 0; k < 7; ++k) cScaled[k] = t.GetFiledIndex(kScaled[k]);
                         forEachRow<D>(t,
                                       {{{"setnum", &D::setnum},
                                         {"level", &D::level},
                                         {"level_card", &D::level_card},
                                         {"nditem", &D::nditem},
                                         {"ndnum", &D::ndnum},
                                         {"addPointFactor", &D::addPointFactor},
                                         {"text", &D::text},
                                         {"textall", &D::textall}}},
                                       [&](D& row, const TableRow& at) {
                                           // The cells are integers in ten-thousandths: 2500
                                           // becomes 0.25. The divisor is a float, so the fraction
                                           // is kept.
                                           for (int k = 0; k < 7; ++k)
                                               row.*scaled[k] =
                                                   static_cast<float>(at.field(cScaled[k])) / 10000.f;
                                           // The description is made once, at load. A change in
                                           // the UI texts afterwards does not reach it until
                                           // init() runs again. Set 2 takes text 3036 + 2 = 3038
                                           // and set 7 takes 3043; for sets outside 1 to 7 no text
                                           // is built.
                                           if (row.setnum == 1) {
                                               row.description = std::to_string(row.text);
                                           } else if (row.setnum >= 2 && row.setnum <= 7) {
                                               // A pool text used as a format: checked against its one
                                               // integer.
                                               row.description = SafeFormat(
                                                   CText::GetText(3036 + row.setnum).c_str(), row.text);
                                           }
                                           const int set = row.setnum;
                                           // Rows of a set are kept in table order, duplicates
                                           // included. getPetNextCombineData() depends on that
                                           // order to find the following step.
                                           m_sets[set].push_back(std::move(row));
                                       });
                     })
               ? 1
               : 0;
}

// Matches level_card exactly, not the level field, and the first matching row of the set wins.
const PetCombineData* CPetCombineCfg::getPetCombineData(int setnum, int cardLevel) const {
    const auto* rows = ftab::find(m_sets, setnum);
    if (!rows) return nullptr;
    for (const PetCombineData& d : *rows) {
        if (d.level_card == cardLevel) return &d;
    }
    return nullptr;
}

// "Next" means the next row in the table, not the next higher number. With level_card 1, 3, 5 in a
// set, 3 gives the row of 5, while 5 gives null as the last row and 2 gives null because no row
// matches it.
const PetCombineData* CPetCombineCfg::getPetNextCombineData(int setnum, int cardLevel) const {
    const auto* rows = ftab::find(m_sets, setnum);
    if (!rows) return nullptr;
    for (size_t i = 0; i < rows->size(); ++i) {
        if ((*rows)[i].level_card == cardLevel) return i + 1 < rows->size() ? &(*rows)[i + 1] : nullptr;
    }
    return nullptr;
}

CPetGiftCfg* CPetGiftCfg::instance() {
    static CPetGiftCfg cfg;
    return &cfg;
}

CPetGiftCfg::CPetGiftCfg() {
    init("petgift");
}

int CPetGiftCfg::init(const char* group) {
    if (!group) return 0;
    m_gifts.clear();
    using D = PetGiftData;
    return withTable(group, "petgift",
                     [&](const TTable& t) {
                         // "item1_exp" to "item6_exp" go to item_exp[0] to item_exp[5].
                         const auto cExp = ftab::columns(t, "item%d_exp", 1, 6);
                         forEachRow<D>(t,
                                       {{{"pet_id", &D::pet_id},
                                         {"pet_level", &D::pet_level},
                                         {"level_exp", &D::level_exp},
                                         {"atk", &D::atk},
                                         {"mAtk", &D::mAtk},
                                         {"def", &D::def},
                                         {"mDef", &D::mDef},
                                         {"hp", &D::hp},
                                         {"atk_show", &D::atk_show},
                                         {"mAtk_show", &D::mAtk_show},
                                         {"def_show", &D::def_show},
                                         {"mDef_show", &D::mDef_show},
                                         {"hp_show", &D::hp_show},
                                         {"double_crit", &D::double_crit},
                                         {"pointFactor", &D::pointFactor}}},
                                       [&](D& row, const TableRow& at) {
                                           for (int k = 0; k < 6; ++k) row.item_exp[k] = at.field(cExp[k]);
                                           // Rows go into a plain list because a gift row is
                                           // identified by companion and level together. Nothing
                                           // removes duplicates.
                                           m_gifts.push_back(row);
                                       });
                     })
               ? 1
               : 0;
}

// Linear search on both fields; for a repeated pair the first row in the table is returned.
const PetGiftData* CPetGiftCfg::getPetGiftData(int petId, int level) const {
    for (const PetGiftData& d : m_gifts) {
        if (d.pet_id == petId && d.pet_level == level) return &d;
    }
    return nullptr;
}

PetAmbitCfg* PetAmbitCfg::instance() {
    static PetAmbitCfg cfg;
    return &cfg;
}

PetAmbitCfg::PetAmbitCfg() {
    init("petambit");
}

// Same rule as the other loads: null changes nothing, while any other group empties the list
// before the table is looked for.
bool PetAmbitCfg::init(const char* group) {
    if (!group) return false;
    m_rows.clear();
    using D = PetAmbitData;
    return withTable(group, "petambit", [&](const TTable& t) {
        const auto cExp = ftab::columns(t, "item%d_Exp", 1, 9);
        forEachRow<D>(t,
                      {{{"petID", &D::petID},
                        {"ambit_Level", &D::ambit_Level},
                        {"star_Num", &D::star_Num},
                        {"demand_Level", &D::demand_Level},
                        {"need_ItemExp", &D::need_ItemExp},
                        {"item7_Exp", &D::item7_Exp},
                        {"item8_Exp", &D::item8_Exp},
                        {"breakItemID", &D::breakItemID},
                        {"breakItem_Num", &D::breakItem_Num},
                        {"breakMoney", &D::breakMoney},
                        {"strengthen", &D::strengthen},
                        {"intelligence", &D::intelligence},
                        {"dexterity", &D::dexterity},
                        {"vitality", &D::vitality},
                        {"atk", &D::atk},
                        {"mAtk", &D::mAtk},
                        {"def", &D::def},
                        {"mDef", &D::mDef},
                        {"hp", &D::hp},
                        {"speed", &D::speed},
                        {"criticalValue", &D::criticalValue},
                        {"criticalHurt", &D::criticalHurt},
                        {"tenacity", &D::tenacity},
                        {"pointFactor", &D::pointFactor},
                        {"pet_Quality_icon", &D::pet_Quality_icon},
                        {"max__ItemExp", &D::max_ItemExp},
                        {"sum_itemExp", &D::sum_itemExp}}},
                      [&](D& row, const TableRow& at) {
                          for (int k = 0; k < 9; ++k) {
                              row.item_Exp[k] = at.field(cExp[k]);
                              // The item ids do not come from the table. They are numbered in step
                              // with the columns, so "item1_Exp" belongs to item 7011 and
                              // "item9_Exp" to 7019; item_Exp[k] and item_ID[k] must be read
                              // together.
                              row.item_ID[k] = 7011 + k;
                          }
                          m_rows.push_back(row);
                      });
    });
}

// Integer division drops the part below the hundred before one hundred is added: 250 gives 300,
// and so does 200. Levels 600 to 609 would give 700 by that rule, so they are caught first and
// lead to 610, which is the end and gives 0. The sum is made in 64 bits.
int PetAmbitCfg::nextAmbitLevel(int level) {
    if (level >= 600 && level <= 609) return 610;
    if (level == 610) return 0;
    return static_cast<int>(static_cast<long long>(level / 100) * 100 + 100);
}

const PetAmbitData* PetAmbitCfg::getPetAmbitCfgData(int petId, int ambitLevel) const {
    for (const PetAmbitData& d : m_rows) {
        if (d.petID == petId && d.ambit_Level == ambitLevel) return &d;
    }
    return nullptr;
}

// The step comes from nextAmbitLevel(), not from row order. For 610 it looks for level 0, which
// gives null unless the companion has such a row.
const PetAmbitData* PetAmbitCfg::getPetAmbitCfgNextData(int petId, int ambitLevel) const {
    return getPetAmbitCfgData(petId, nextAmbitLevel(ambitLevel));
}

PetloveCfg* PetloveCfg::instance() {
    static PetloveCfg cfg;
    return &cfg;
}

PetloveCfg::PetloveCfg() {
    init("petlove");
}

bool PetloveCfg::init(const char* group) {
    if (!group) return false;
    m_ranges.clear();
    using D = PetLoveData;
    // Row i opens a range that row i + 1 closes: the last row only closes one.
    bool havePrevious = false;
    // Carries the preceding row from one callback to the next, so it has to live outside the
    // lambda, which captures it by reference.
    D previous;
    return forEachRow<D>(group, "petlove",
                         {{{"love", &D::love},
                           {"Atk_Rate", &D::Atk_Rate},
                           {"Matk_Rate", &D::Matk_Rate},
                           {"Aloof_Exp", &D::Aloof_Exp}}},
                         [&](const D& row) {
                             // The first row has nothing before it and is merely remembered. Rows
                             // with love 0, 100, 300 give two ranges, 0 to 100 with the data of
                             // row 0 and 100 to 300 with the data of row 100. A table of one row
                             // gives no range at all.
                             if (havePrevious) {
                                 PetLoveDataSwap range;
                                 range.data = previous;
                                 range.lower = previous.love;
                                 range.upper = row.love;
                                 m_ranges.push_back(range);
                             }
                             previous = row;
                             havePrevious = true;
                         });
}

// Both bounds are inclusive and the ranges are tried in table order. This needs rows in ascending
// love, since a range whose lower bound exceeds its upper one matches nothing. A value below the
// first row or above the last gives null.
const PetLoveData* PetloveCfg::getPetCfgData(int affection) const {
    for (const PetLoveDataSwap& r : m_ranges) {
        if (r.lower <= affection && r.upper >= affection) return &r.data;
    }
    return nullptr;
}

PettaskCfg* PettaskCfg::instance() {
    static PettaskCfg cfg;
    return &cfg;
}

PettaskCfg::PettaskCfg() {
    init("pettask");
}

bool PettaskCfg::init(const char* group) {
    if (!group) return false;
    m_phases.clear();
    using D = petTaskData;
    return forEachRow<D>(group, "pettask",
                         {{{"Break_Phase", &D::Break_Phase},
                           {"Break_Material", &D::Break_Material},
                           {"Material_Quantity", &D::Material_Quantity}}},
                         [&](D& row) { m_phases.push_back(row); });
}

// Returns the first row of the phase in table order, as duplicates are kept on loading.
const petTaskData* PettaskCfg::getPetCfgData(int phase) const {
    for (const petTaskData& d : m_phases) {
        if (d.Break_Phase == phase) return &d;
    }
    return nullptr;
}
