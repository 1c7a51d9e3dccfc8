// The hero's companion roster and the companion message handlers: roster and card messages,
// teams, skills, requests, and the tips the result handlers choose.

#include <gtest/gtest.h>

#include "ZorExpEnv.h"
#include "common/GlobalSetup.h"
#include "common/ShopCfg.h"
#include "common/SkillCfg.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/Pet.h"
#include "gameui/PetMessageHandlers.h"

namespace {

using zorexptest::card;

// What the roster told the panels above it, heard as its events.
struct Heard {
    std::vector<std::vector<int>> teams;
    float coolTime = 0.f;
    int shownLove = -1;
    std::vector<int> skillTips;      // skill ids the skill tooltip was refreshed with
    std::vector<bool> learnAnswers;  // what the learn-all run was told, answer by answer
    int renameCloses = 0;
    std::vector<std::pair<int, int>> newCards;  // data id and rank of each new-card popup
    std::vector<int> offered;                   // items offered for quick buy
};
// The callbacks below are plain functions with no state of their own, so they meet the tests in
// this one static record.
Heard& heard() {
    static Heard h;
    return h;
}
void onTeams(const std::vector<std::vector<int>>& t) {
    heard().teams = t;
}
void onCoolTime(float s) {
    heard().coolTime = s;
}
void onShown(const PlayerPetData& c) {
    heard().shownLove = c.love;
}
void onSkillLearned(int skillId) {
    heard().skillTips.push_back(skillId);
}
void onLearnAnswer(bool answered) {
    heard().learnAnswers.push_back(answered);
}
void onRenamed() {
    ++heard().renameCloses;
}
void onNewCard(int dataId, int rank) {
    heard().newCards.push_back({dataId, rank});
}
void onQuickBuy(int item) {
    heard().offered.push_back(item);
}

// The reference members bind to the static record when the fixture is built, before SetUp runs.
// SetUp empties the record by assigning into it, so its address stays the same and the references
// stay valid; replacing the record with a new object would leave them dangling.
class RosterTest : public zorexptest::ZorExpTest {
protected:
    void SetUp() override {
        ZorExpTest::SetUp();
        // Emptied before the subscriptions are made, so a test counts none of what an earlier test
        // heard.
        heard() = Heard{};
        HeroEvents& e = heroEvents();
        listening.add(e.companionTeamsChanged, &onTeams);
        listening.add(e.changeCoolDownStarted, &onCoolTime);
        listening.add(e.fightingCardChanged, &onShown);
        listening.add(e.skillLearned, &onSkillLearned);
        listening.add(e.skillLearnAnswered, &onLearnAnswer);
        listening.add(e.companionsRenamed, &onRenamed);
        listening.add(e.cardGained, &onNewCard);
        listening.add(e.renameCardLacking, &onQuickBuy);
    }
    void TearDown() override {
        // Unsubscribed before the base class tears down, so events raised during that teardown no
        // longer reach the record.
        listening.clear();
        ZorExpTest::TearDown();
    }
    ModelSubscriptions listening;
    std::vector<std::vector<int>>& teams = heard().teams;
    std::vector<std::pair<int, int>>& newCards = heard().newCards;
    float& coolTime = heard().coolTime;
    int& shownLove = heard().shownLove;
    std::vector<int>& skillTips = heard().skillTips;
    std::vector<bool>& learnAnswers = heard().learnAnswers;
    int& renameCloses = heard().renameCloses;
};

TEST_F(RosterTest, RosterBuildsThreeTeamsInCardOrder) {
    // The last argument of card is the team and counts from 1, while the teams list counts from 0:
    // cards 1 and 3 carry 2 and land in teams[1]. Card 2 carries 0 and appears in no team. The
    // lists hold data ids, not card ids.
    roster({card(1, 101, 100, 0, 2), card(2, 102, 100, 1, 0), card(3, 103, 100, 0, 2)});
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_TRUE(teams[0].empty());
    EXPECT_EQ(teams[1], (std::vector<int>{101, 103}));
    EXPECT_TRUE(teams[2].empty());
    const PlayerPetData* c = CHeroPet::instance()->FindPetDataByDataID(103);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "Rex");
    EXPECT_EQ(c->level, 20);
}

TEST_F(RosterTest, ACardJoinsOnlyAnExistingRosterAndIsAnnounced) {
    pk::AssistantPetInfo gained = card(9, 109, 200);
    // With no roster yet, the card is dropped without a popup, and it does not start a roster by
    // itself. The same message sent again after the roster has arrived adds the card.
    pk::OnAssistantPetInfo(&gained);
    EXPECT_FALSE(CHeroPet::instance()->hasPet());
    EXPECT_TRUE(newCards.empty());
    roster({card(1, 101, 100)});
    pk::OnAssistantPetInfo(&gained);
    const PlayerPetData* c = CHeroPet::instance()->FindPetDataByDataID(109);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "Rex");
    EXPECT_EQ(newCards, (std::vector<std::pair<int, int>>{{109, 200}}));
    // A known card is updated in place, its skills kept, without a popup.
    pk::AssistantPetInfo again = card(10, 109, 300, 3);
    // The card id changes from 9 to 10 while the data id stays 109, so a card counts as known by
    // its data id. The list therefore stays at two cards and the popup count at one.
    pk::OnAssistantPetInfo(&again);
    EXPECT_EQ(CHeroPet::instance()->getPetList().size(), 2u);
    EXPECT_EQ(CHeroPet::instance()->FindPetDataByDataID(109)->rank, 300);
    EXPECT_EQ(CHeroPet::instance()->FindPetDataByDataID(109)->location, 3);
    EXPECT_EQ(newCards.size(), 1u);
}

TEST_F(RosterTest, EquipCardChecksLocationAndOwnershipThenSends) {
    connect();
    roster({card(7, 101, 100)});
    CHeroPet* pets = CHeroPet::instance();
    // Each of the two refusals breaks one rule: card 101 is owned but 8 is no location, and 555 is
    // not in the roster though its location is valid. The order of the tips shows which check
    // answered which call.
    pets->equipCard(101, static_cast<PetFightLocation_Type>(8));
    pets->equipCard(555, PetFightLocation_Fight);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2644", "T2643"}));
    pets->equipCard(101, PetFightLocation_Fight);
    EXPECT_FLOAT_EQ(coolTime, 60.f);
    auto sent = sentOf(pk::U2GS_setPetFightLocation::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    auto ask = decode<pk::U2GS_setPetFightLocation>(sent[0]);
    // The caller names the card by its data id 101, but the request carries the card id 7. Mixing
    // up the two would move another card or none.
    EXPECT_EQ(ask.petId, 7);
    EXPECT_EQ(ask.location, 1);
    // Locations run from 1 to 7: 0 is refused like 8, 7 is sent.
    pets->equipCard(101, static_cast<PetFightLocation_Type>(0));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2644", "T2643", "T2644"}));
    pets->equipCard(101, static_cast<PetFightLocation_Type>(7));
    // The list still holds the first request, so the new one is at index 1. A total of two also
    // shows that the refused location 0 sent nothing.
    sent = sentOf(pk::U2GS_setPetFightLocation::kId, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(decode<pk::U2GS_setPetFightLocation>(sent[1]).location, 7);
}

TEST_F(RosterTest, AiStateCyclesOneTwoThree) {
    connect();
    roster({card(7, 101, 100, 1)});
    CHeroPet* pets = CHeroPet::instance();
    pets->setOutFightPetId(7);
    // Each pass first reports a state as the server would and then asks for a change. The request
    // holds the successor of the reported state, so 1 asks for 2, 2 asks for 3, and 3 wraps round
    // to 1.
    for (int state : {1, 2, 3}) {
        pk::ChangePetAIState s;
        s.aiState = static_cast<int8_t>(state);
        pk::OnChangePetAIState(&s);
        pets->onChangePetState();
    }
    auto sent = sentOf(pk::ChangePetAIState::kId, 3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(decode<pk::ChangePetAIState>(sent[0]).aiState, 2);
    EXPECT_EQ(decode<pk::ChangePetAIState>(sent[1]).aiState, 3);
    EXPECT_EQ(decode<pk::ChangePetAIState>(sent[2]).aiState, 1);
}

TEST_F(RosterTest, OutFightTipIsSilentOnMapFortyFour) {
    roster({card(7, 101, 100)});
    struct Case {
        int map;
        int code;
        // Result 1 gives its tip on map 12 and none on map 44. Of the refusals, -5 has a text and
        // -6 stays silent.
        std::vector<std::string> tips;
    } cases[] = {{12, 1, {"T307"}}, {44, 1, {}}, {12, -5, {"T1394"}}, {12, -6, {}}};
    for (const Case& c : cases) {
        // Clears the tips of the row before, so each row compares only its own.
        MessageTips::instance()->unInit();
        hero->setCurMap(c.map);
        pk::PetOutFight_Result r;
        r.result = static_cast<int8_t>(c.code);
        r.petId = 7;
        pk::OnPetOutFight_Result(&r);
        EXPECT_EQ(tips(), c.tips) << c.map << " " << c.code;
    }
    // Read after the whole table: the id stands at 7 on the roster and on the hero, although the
    // last two rows were refusals.
    EXPECT_EQ(CHeroPet::instance()->getOutFightPetId(), 7);
    EXPECT_EQ(hero->getPetID(), 7);
}

TEST_F(RosterTest, RecallRemovesTheActorAndClearsOnlyTheFightingId) {
    // Card 7 is the fighting one, while the actor put into the world belongs to card 8. Recalling
    // 8 must take away that actor and leave the fighting id alone.
    roster({card(7, 101, 100), card(8, 102, 100)});
    CHeroPet::instance()->setOutFightPetId(7);
    CPet* other = CPet::node();
    other->setActorID(8);
    registry.AddActor(other);
    pk::PetTakeBack back;
    back.petId = 8;
    pk::OnPetTakeBack(&back);
    // The registry is asked by id instead of reading the old pointer, which may no longer be valid
    // once the actor has been removed.
    EXPECT_EQ(registry.FindActor(8), nullptr);
    EXPECT_EQ(CHeroPet::instance()->getOutFightPetId(), 7);
    // No actor with id 7 was added here, so the fighting id is cleared even when the world holds
    // no actor to remove.
    back.petId = 7;
    pk::OnPetTakeBack(&back);
    EXPECT_EQ(CHeroPet::instance()->getOutFightPetId(), 0);
}

TEST_F(RosterTest, RenameResultRenamesEveryCardOrOffersTheRenameCard) {
    const std::vector<int>& offered = heard().offered;
    roster({card(7, 101, 100), card(8, 102, 100)});
    // The result names no card. A success therefore goes to the whole roster, and a refusal must
    // leave both names as they were.
    pk::PetChangeName_Result r;
    r.result = -4;
    r.name = "Nope";
    pk::OnPetChangeName_Result(&r);
    EXPECT_EQ(CHeroPet::instance()->FindPlayerPetData(8)->name, "Rex");
    // Code -4 is the refusal that offers item 4003 for quick buy. The braces build a list with
    // that one element; parentheses would build 4003 zeros.
    EXPECT_EQ(offered, std::vector<int>{4003});
    EXPECT_EQ(renameCloses, 0);  // a refused name keeps the popup open
    r.result = 1;
    r.name = "Blaze";
    pk::OnPetChangeName_Result(&r);
    for (const PlayerPetData& c : CHeroPet::instance()->getPetList()) EXPECT_EQ(c.name, "Blaze");
    // The tips are not cleared between the two results, so the list holds the refusal's text first
    // and then the success's.
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1575", "T1571"}));
    EXPECT_EQ(renameCloses, 1);
    // The name message renames the companion actor in the world.
    CPet* pet = CPet::node();
    pet->setActorID(7);
    registry.AddActor(pet);
    pk::PetChangeName n;
    n.petId = 7;
    n.name = "Blaze";
    pk::OnPetChangeName(&n);
    EXPECT_EQ(pet->GetName(), "Blaze");
}

TEST_F(RosterTest, AffectionGoesToTheFightingCardAndTheWindow) {
    // The fourth argument is the location: card 8 stands at 1 and card 7 at 0.
    roster({card(7, 101, 100, 0), card(8, 102, 100, 1)});
    pk::PetLoveChanged love;
    love.id = 8;
    love.love = 77;
    pk::OnPetLoveChanged(&love);
    EXPECT_EQ(CHeroPet::instance()->FindPlayerPetData(8)->love, 77);
    EXPECT_EQ(CHeroPet::instance()->FindPlayerPetData(7)->love, 0);
    // The record starts at -1, so 77 can only come from the event. A default of 0 would look the
    // same as a card without affection.
    EXPECT_EQ(shownLove, 77);
}

// Needs no fixture, because the choice depends only on the arguments. For result 1 the sent flag
// decides first, then caughtUp: sent gives 2657 even when caughtUp is set too, caughtUp alone
// gives 2704, and neither gives 2695. A text of 0 means that nothing is shown, as for -9, 0 and 2.
TEST(PetMessageChoices, BreakResultTexts) {
    struct Case {
        int result;
        bool sent, caughtUp;
        int text;
        const char* sound;
    } cases[] = {
        {1, true, true, 2657, "Music/zor_5.spd"},
        {1, false, true, 2704, nullptr},
        {1, false, false, 2695, "Music/zor_12.spd"},
        {-1, false, false, 2649, nullptr},
        {-8, true, false, 2656, nullptr},
        {-9, false, false, 0, nullptr},
        {0, false, false, 0, nullptr},
        {2, true, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Starts as a non-null marker, so the null check below passes only if the function itself
        // writes null when there is no sound.
        const char* sound = "unset";
        EXPECT_EQ(petmsg::breakResultText(c.result, c.sent, c.caughtUp, &sound), c.text) << c.result;
        if (c.sound)
            EXPECT_STREQ(sound, c.sound) << c.result;
        else
            EXPECT_EQ(sound, nullptr) << c.result;
    }
}

TEST_F(RosterTest, ResultHandlersPickTheirTips) {
    struct Case {
        // The lambdas capture nothing and so convert to a plain function pointer, which lets
        // handlers of different message types share one table. A null tip means that the handler
        // must stay silent.
        void (*send)(int);
        int code;
        const char* tip;
    } cases[] = {
        {[](int v) {
             pk::GS2U_setPetFightLocationReslut m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_setPetFightLocationReslut(&m);
         },
         -4, "T2669"},
        {[](int v) {
             pk::GS2U_setPetFightLocationReslut m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_setPetFightLocationReslut(&m);
         },
         1, nullptr},
        {[](int v) {
             pk::GS2U_ActivePetReslut m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_ActivePetReslut(&m);
         },
         0, "T2670"},
        {[](int v) {
             pk::GS2U_ActivePetReslut m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_ActivePetReslut(&m);
         },
         5, nullptr},
        {[](int v) {
             pk::GS2U_StartTreasureResult m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_StartTreasureResult(&m);
         },
         -7, "T3246"},
        {[](int v) {
             pk::GS2U_ReciveTreasureResult m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_ReciveTreasureResult(&m);
         },
         -4, "T3220"},
        {[](int v) {
             pk::GS2U_giveupPetTreasureResult m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_giveupPetTreasureResult(&m);
         },
         0, "T3249"},
        {[](int v) {
             pk::GS2U_LuckyDrawTips m;
             m.code = v;
             pk::OnGS2U_LuckyDrawTips(&m);
         },
         -3, "T2906"},
        {[](int v) {
             // In this row and the next, the number goes into count with result 0: a count of 0
             // gives the text with the amount alone, and 2 gives the text with count and amount.
             // In the third row of this message the number is the result itself, and -2 shows
             // nothing.
             pk::GS2U_sendZORGiftReult m;
             m.result = 0;
             m.count = static_cast<int16_t>(v);
             m.amount = 40;
             pk::OnGS2U_sendZORGiftReult(&m);
         },
         0, "T3204 40"},
        {[](int v) {
             pk::GS2U_sendZORGiftReult m;
             m.result = 0;
             m.count = static_cast<int16_t>(v);
             m.amount = 40;
             pk::OnGS2U_sendZORGiftReult(&m);
         },
         2, "T3205 2 40"},
        {[](int v) {
             pk::GS2U_sendZORGiftReult m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_sendZORGiftReult(&m);
         },
         -2, nullptr},
        {[](int v) {
             // Code -8 ends in the same text, 2656, that the choice table above expects for it.
             pk::GS2U_petBreakReslut m;
             m.result = static_cast<int8_t>(v);
             pk::OnGS2U_petBreakReslut(&m);
         },
         -8, "T2656"},
    };
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        c.send(c.code);
        // A null tip becomes an empty list here, since a std::string must not be built from a null
        // pointer.
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.code;
    }
}

TEST_F(RosterTest, QualityBroadcastStylesACompanionOnly) {
    CPet* pet = CPet::node();
    pet->setActorID(40);
    pet->SetName("Fang<b>");
    registry.AddActor(pet);
    pk::GS2U_BroadCastPetAmbit b;
    b.petId = 40;
    b.ambit = 350;
    pk::OnGS2U_BroadCastPetAmbit(&b);
    EXPECT_EQ(pet->getQuality(), 350);
    ASSERT_NE(pet->getRing(), nullptr);
    // A player with that id is left alone.
    b.petId = kHero;
    // Nothing is compared afterwards; this step passes when the handler gets through an id that
    // belongs to the player and not to a companion.
    pk::OnGS2U_BroadCastPetAmbit(&b);
    SUCCEED();
}

TEST_F(RosterTest, LearnSkillAddsOrReplacesByGroup) {
    // Skills 501 and 502 share group 50 and 601 stands alone in group 60, so the two ways of
    // replacing, by old id and by group, can be told apart.
    writeGroup(R"({"group": "skills", "tables": [{"name": "skill",
        "columns": ["SkillID", "SkillGroup"], "rows": [[501, 50], [502, 50], [601, 60]]}]})");
    writeGroup(R"({"group": "skill_fx", "tables": [{"name": "skill_effect",
        "columns": ["skill_id", "effect_typea"], "rows": [[0, 0]]}]})");
    ASSERT_TRUE(SkillCfg::instance()->init("skills", "skill_fx"));
    roster({card(7, 101, 100)});
    auto learn = [](int code, int oldId, int newId) {
        pk::PetLearnSkill_Result r;
        r.result = static_cast<int8_t>(code);
        r.petId = 7;
        r.oldSkillId = oldId;
        r.skillId = newId;
        pk::OnPetLearnSkill_Result(&r);
    };
    // Read from the card again on each call and in stored order, so the comparisons also check
    // which place a skill takes.
    auto ids = [] {
        std::vector<int> out;
        for (const PetSkillData& s : CHeroPet::instance()->FindPlayerPetData(7)->skills) out.push_back(s.id);
        return out;
    };
    learn(1, 501, 501);
    // With the same old and new id, code 1 appends even when the skill is already held, which is
    // how 501 comes to stand twice.
    learn(1, 501, 501);
    EXPECT_EQ(ids(), (std::vector<int>{501, 501}));
    // With different ids, code 1 replaces each entry that holds the old id, so both 501 entries
    // become 502.
    learn(1, 501, 502);
    EXPECT_EQ(ids(), (std::vector<int>{502, 502}));
    learn(2, 0, 601);
    EXPECT_EQ(ids(), (std::vector<int>{502, 502, 601}));
    // Code 2 goes by group: 501 takes the place of the first group 50 entry only, so {502, 502,
    // 601} becomes {501, 502, 601}. The earlier 601 found no entry of its group and was appended.
    learn(2, 0, 501);
    EXPECT_EQ(ids(), (std::vector<int>{501, 502, 601}));
    // Every learned skill refreshes the skill tooltip with its id; a refusal and a skill without
    // a row do not.
    learn(-1, 0, 601);
    // Skill 999 has no row and so refreshes no tooltip, yet it still counts as an answer: it is
    // the last true in the list below.
    learn(1, 0, 999);
    EXPECT_EQ(skillTips, (std::vector<int>{501, 501, 502, 601, 501}));
    // Answers keep a learn-all run going; only the refusal ends it.
    EXPECT_EQ(learnAnswers, (std::vector<bool>{true, true, true, true, true, false, true}));
}

TEST_F(RosterTest, BuyingEnergyChecksTheCapThenQuotesTheNextPurchase) {
    writeGroup(
        R"({"group": "gs", "tables": [{"name": "globalSetup", "columns": ["zorenergy"], "rows": [[100]]}]})");
    ASSERT_TRUE(GlobalSetup::instance()->init("gs"));
    // The number column is the purchase the price belongs to. With one purchase made the second
    // row is quoted, and with two made there is no row left.
    writeGroup(R"({"group": "zbuy", "tables": [{"name": "energybuy",
        "columns": ["number", "zorgold", "zorenergy"], "rows": [[1, 20, 50], [2, 40, 60]]}]})");
    ASSERT_TRUE(CBuyPhyPowerData::instance()->init("zbuy"));
    // The row with type 37 sets five purchases for VIP 3. The row with type 36 is there to be
    // ignored: if its 9 were taken for VIP 1, the last case would show 8 left instead of 0.
    writeGroup(R"({"group": "vf", "tables": [{"name": "Sheet1",
        "columns": ["funType", "level", "value"], "rows": [[37, 3, 5], [36, 1, 9]]}]})");
    CVIPFunCfg::instance()->init("vf");
    // Text 3170 gets a real format so that the quoted numbers can be read back from the box; the
    // other texts keep their pool form.
    useTextPool(3600, [](int n) {
        return n == 3170 ? std::string("%d gold, %d energy\\nVIP %d, %d left") : zorexptest::poolText(n);
    });
    connect();
    struct Case {
        // Energy 100 is at the cap and gets a tip without a box. Two purchases use up the price
        // table, so the second case is refused although VIP 3 allows five. One purchase at VIP 3
        // leaves 5 - 1 = 4. The box still opens when 0 are left.
        int power, bought, vip;
        std::string tip;
        std::vector<std::string> lines;  // in the box, in order
    } cases[] = {
        {100, 0, 3, "T3171", {}},
        {10, 2, 3, "T3169", {}},
        {10, 1, 3, "", {"40 gold, 60 energy", "VIP 3, 4 left"}},
        // VIP 99 counts as 1, which has no row of its own: one purchase, already made.
        {10, 1, 99, "", {"40 gold, 60 energy", "VIP 1, 0 left"}},
    };
    for (const Case& c : cases) {
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
        CHeroPet::instance()->setPetPower(c.power);
        CActiVariant::instance().setActVariant(21, c.bought);
        hero->getVIPInfo()->level = c.vip;
        CHeroPet::OnBtnBuyPetPower(nullptr, nullptr);
        EXPECT_EQ(tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip})
            << c.power;
        const std::string box = zorexptest::boxText();
        size_t at = 0;
        for (const std::string& line : c.lines) {
            // Each search starts where the last match was found, so the lines must appear in
            // order. A miss sets at to npos, and the lines after it then fail as well.
            at = box.find(line, at);
            EXPECT_NE(at, std::string::npos) << line << " in " << box;
        }
        if (c.lines.empty()) {
            EXPECT_EQ(box, "");
        }
    }
    // Only a yes buys, one purchase at a time.
    CHeroPet::MSGBoxOnBuyPetPower(enMSG_No, nullptr, nullptr);
    CHeroPet::MSGBoxOnBuyPetPower(enMSG_Yes, nullptr, nullptr);
    // One request after a no and a yes shows that the no sent nothing.
    auto sent = sentOf(pk::U2GS_AddPhyPowerByMoney::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(decode<pk::U2GS_AddPhyPowerByMoney>(sent[0]).kind, 1);
    // The last table row leaves its box open, since the loop clears boxes only at the start of a
    // row.
    MessageBoxUI::deleteAllBox();
}

}  // namespace
