#pragma once
// What the window tests do to widgets and read back: clicks as the framework delivers them,
// the question box, the floating tips, texts and visibility by widget name, the values of a
// sent body, and the hero's bag as the server first sends it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "common/Session/Session.h"
#include "engine/BMFontConfiguration.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"
#include "support/FontWriter.h"
#include "support/NetTestServer.h"

namespace gameuitest {

// A little-endian value at `at` of a sent body, 0 past its end.
template <typename T>
T readLE(const std::string& body, size_t at) {
    T v{};
    if (at + sizeof(T) <= body.size()) std::memcpy(&v, body.data() + at, sizeof(T));
    return v;
}

// The 32-bit values of a sent body from `from` on, in order.
inline std::vector<int32_t> ints(const std::string& body, size_t from = 0) {
    std::vector<int32_t> out;
    for (size_t at = from; at + 4 <= body.size(); at += 4) out.push_back(readLE<int32_t>(body, at));
    return out;
}

// Runs the widget's handler of one event as the framework does.
inline void press(UI* ui, TEventType type = TEventType_TouchEnded) {
    ASSERT_NE(ui, nullptr);
    EventFunData* e = ui->getUIEvent(type);
    ASSERT_TRUE(e && e->fun) << ui->getName() << " has no handler";
    e->fun(ui, e->data);
}

// A click on the widget as the framework delivers it.
inline void click(UI* w) {
    press(w, TEventType_TouchEnded);
}

// Answers the newest question box with the pointers it was given.
inline void answer(enMSG a) {
    ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    ASSERT_NE(box->GetMSGFun(), nullptr);
    MSGFun fn = box->GetMSGFun();
    void* data = box->GetUserData();
    MessageBoxUI::deleteBox(box);
    fn(a, data, nullptr);
}

// The newest question box's text, "" without one.
inline std::string boxText() {
    if (MessageBoxUI::getBoxs().empty()) return "";
    UI* text = MessageBoxUI::getBoxs().back()->getContentText();
    return text ? text->getText() : "";
}

// The image path shown on a picture layer, "" when the layer is missing or hidden.
inline std::string shownLayer(UI* w, int tag) {
    UI* sub = w ? UI::asUI(w->getChildByTag(tag)) : nullptr;
    return sub && sub->isVisible() ? sub->getName() : "";
}

// The text of a widget found by name under `root`, "<none>" without one.
inline std::string textOf(UI* root, const std::string& name) {
    UI* w = root ? root->findUI(name) : nullptr;
    return w ? w->getText() : "<none>";
}

inline bool shownIn(UI* root, const std::string& name) {
    UI* w = root ? root->findUI(name) : nullptr;
    return w && w->isVisible();
}

// The queued floating tips with every markup tag taken out.
inline std::vector<std::string> plainTips() {
    std::vector<std::string> out;
    static const std::regex tag("<[^>]*>");
    for (const std::string& t : MessageTips::instance()->getPendingTexts())
        out.push_back(std::regex_replace(t, tag, ""));
    return out;
}

// The queued floating tips with only a colour wrapping the whole tip taken off: markup inside
// the tip stays.
inline std::vector<std::string> uncolouredTips() {
    std::vector<std::string> out;
    for (std::string t : MessageTips::instance()->getPendingTexts()) {
        if (t.rfind("<C=", 0) == 0 && t.size() >= 4 && t.compare(t.size() - 4, 4, "</C>") == 0)
            t = t.substr(t.find('>') + 1, t.size() - t.find('>') - 5);
        out.push_back(t);
    }
    return out;
}

inline void clearTips() {
    MessageTips::instance()->unInit();
}

// One item of the bag as the server lists it (location 0 is the bag).
inline pk::ItemInfo bagItem(long long id, int dataId, int amount, int cell = 0) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = static_cast<decltype(i.amount)>(amount);
    i.location = 0;
    i.cell = static_cast<decltype(i.cell)>(cell);
    return i;
}

// An empty bag of `cells` open cells for the hero, on the server clock standing at `serverTime`
// (by default 1000 s).
inline void freshBag(CHero* hero, int cells = 40, double serverTime = 1000.0) {
    Session::get().setServerTime(serverTime);
    ItemMgr::instance()->Uninitialize();
    ItemBag::instance()->release();
    hero->setmaxEnabledBagCells(cells);
    ItemBag::instance()->onHeroCreated();
}

// Forgets the bag that freshBag made: its items, the bag and the item clock.
inline void dropBag() {
    ItemMgr::instance()->Uninitialize();
    ItemBag::instance()->release();
    Session::get().setServerTime(0);
}

// The bag's first listing, as the server sends it at world entry.
inline void loadBag(std::vector<pk::ItemInfo> items) {
    pk::PlayerBagInit m;
    m.items = std::move(items);
    pk::OnPlayerBagInit(&m);
}

// The frames of one id that the client has sent so far: a marker sent after them proves that
// every earlier frame is in (a short wait stands in when the client is not connected there).
inline std::vector<testsupport::SentFrame> framesWithId(testsupport::NetTestServer& server, int id) {
    if (!server.settle()) server.waitForFrames(server.frames().size() + 1, 150);
    std::vector<testsupport::SentFrame> out;
    for (const auto& f : server.frames())
        if (f.id == id) out.push_back(f);
    return out;
}

// The frames of one message id once `expected` of them have arrived (5 s at most), for requests
// the client sends as it is pumped.
inline std::vector<testsupport::SentFrame> framesWithId(testsupport::NetTestServer& server, int id,
                                                        size_t expected) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<testsupport::SentFrame> out;
    do {
        out.clear();
        for (const auto& f : server.frames())
            if (f.id == id) out.push_back(f);
        if (out.size() >= expected) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < until);
    return out;
}

// The same, as members of a window test's fixture.
struct WidgetActions {
    static void press(UI* ui, TEventType type = TEventType_TouchEnded) { gameuitest::press(ui, type); }
    static std::vector<std::string> tips() { return plainTips(); }
    static void clearTips() { gameuitest::clearTips(); }
    static std::string text(UI* root, const std::string& name) { return textOf(root, name); }
    static bool shown(UI* root, const std::string& name) { return shownIn(root, name); }
};

// The game font under `root` with digits 7 wide: at a count's text scale a number's width is
// no whole number, so a place taken from the text's width differs from one taken from its box.
inline void writeNarrowDigitGameFont(const std::string& root) {
    testsupport::FontSpec font = testsupport::gridFont("0123456789", 6, 12, 7, 20);
    font.atlasFile = "ms_font.png";
    ASSERT_TRUE(testsupport::writeFont(root + "/Font/ms_font.fnt", font));
    eng::FNTConfigRemoveCache();
}

// The count label `count` on an item icon ends at the icon's right edge, at the icon's foot.
inline void expectCountAtIconsEdge(UI* icon, const std::string& count) {
    ASSERT_NE(icon, nullptr);
    UIText* label = nullptr;
    for (eng::Node* n : icon->getChildren())
        if (auto* t = dynamic_cast<UIText*>(n); t && t->getText() == count) label = t;
    ASSERT_NE(label, nullptr) << count;
    const float width = label->getTextWidth(count);
    ASSERT_GT(width, 0.f);
    EXPECT_FLOAT_EQ(label->getPositionX(), static_cast<float>(icon->getWidth()) - width);
    EXPECT_FLOAT_EQ(label->getPositionY(), 0.f);
}

}  // namespace gameuitest
