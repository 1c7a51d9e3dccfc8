#pragma once
// The mail windows on the widget harness: the sample layouts, a text pool whose entry n reads
// "T<n>", a hero of level 40 in a registry of its own, items made from a small item table, a
// server clock the test sets, and a game-server stand-in on 127.0.0.1 for the requests.

#include <cctype>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Mail/Mail.h"
#include "protocol/player.h"
#include "support/SessionClock.h"
#include "support/TestHero.h"

namespace mailtest {

// Items 9001 to 9003 may be mailed, 9004 may not (bit 4 of "operate"); 9005 is equipment.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "iconPath", "maxAmount", "operate", "level"],
    "rows": [[9001, "Rose", 1, 9001, 99, 0, 1], [9002, "Lily", 1, 9002, 99, 0, 2],
             [9003, "Orchid", 1, 9003, 99, 0, 3], [9004, "Seal", 1, 9004, 99, 4, 4],
             [9005, "Blade", 15, 9005, 1, 0, 5]]}]})";

inline pk::MailInfo mailInfo(long long id, int read, int marker = 0, int gold = 0, int extra = 0,
                             int gold2 = 0) {
    pk::MailInfo m;
    m.mailId = id;
    m.readState = read;
    m.senderId = 500 + id;
    m.senderName = "Sender" + std::to_string(id);
    m.title = "Title" + std::to_string(id);
    m.content = "Body" + std::to_string(id);
    m.hasItems = static_cast<int8_t>(marker);
    m.gold = gold;
    m.attachValue = extra;
    m.gold2 = gold2;
    m.expireTime = 2000000000;
    m.receiveTime = 1700000000;
    return m;
}

inline pk::ItemInfo itemInfo(long long id, int dataId, int amount, int location = 0, bool bound = false) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = static_cast<decltype(i.amount)>(amount);
    i.location = static_cast<decltype(i.location)>(location);
    i.binded = bound ? 1 : 0;
    return i;
}

class MailTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600);
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ItemMgr::instance()->Uninitialize();
        CMAILMgr::Uninitialize();
        serverNow.apply();
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        CMAILMgr::Uninitialize();
        ItemMgr::instance()->Uninitialize();
        Session::get().setServerTime(0);
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The mail list answer with these records, in message order.
    static void listMails(const std::vector<pk::MailInfo>& records) {
        pk::RequestMailListAck ack;
        ack.mails = records;
        pk::OnRequestMailListAck(&ack);
    }
    static std::vector<long long> storeIds() {
        std::vector<long long> ids;
        for (const MailMsg& m : gMailMgr.mails) ids.push_back(m.mailId);
        return ids;
    }
    // Long enough for every open and close animation to end.
    static void settle() {
        for (int i = 0; i < 40; ++i) frame(0.05f);
    }
    // Whether a floating tip of pool text n is waiting.
    static bool tipped(int text) {
        const std::string want = "T" + std::to_string(text);
        for (const std::string& t : MessageTips::instance()->getPendingTexts()) {
            const size_t at = t.find(want);
            if (at != std::string::npos && (at + want.size() == t.size() ||
                                            !std::isdigit(static_cast<unsigned char>(t[at + want.size()]))))
                return true;
        }
        return false;
    }
    static size_t tipCount() { return MessageTips::instance()->getPendingTexts().size(); }
    // The text of the newest message box, or "" without one.
    static std::string boxText() {
        if (MessageBoxUI::getBoxs().empty()) return std::string();
        UI* text = MessageBoxUI::getBoxs().back()->getContentText();
        return text ? text->getText() : std::string();
    }
    static void answerBox(enMSG answer) {
        ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
        MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        MSGFun fn = box->GetMSGFun();
        void* data = box->GetUserData();
        MessageBoxUI::deleteAllBox();
        if (fn) fn(answer, data, nullptr);
    }
    static void click(UI* w) {
        ASSERT_TRUE(w);
        EventFunData* e = w->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun) << w->getName();
        e->fun(w, e->data);
    }
    // The frames of one message id among `total` frames sent so far.
    std::vector<testsupport::SentFrame> sent(int id, size_t total) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(total))
            if (f.id == id) out.push_back(f);
        return out;
    }
    template <typename T>
    static T decode(const testsupport::SentFrame& f, bool (*read)(pk::Reader&, T&)) {
        T r;
        pk::Reader rd(f.body.data(), static_cast<int>(f.body.size()));
        EXPECT_TRUE(read(rd, r));
        return r;
    }
    ClientItem* bagItem(long long id, int dataId, int amount, int location = 0, bool bound = false) {
        return ItemMgr::instance()->createClientItem(itemInfo(id, dataId, amount, location, bound));
    }
    ActorManager registry;
    CHero* hero = nullptr;
    testsupport::SessionClock serverNow{1700000000};
};

}  // namespace mailtest
