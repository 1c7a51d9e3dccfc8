// The pray panel, its table and its reply.
#include "gameui/PrayUI/PrayUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/TableColumns.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "graphics/Animation.h"

namespace {

constexpr const char* kLayout = "FengJianMiXing.ui";
constexpr const char* kImagePack = "Origin/chouqian.png";
constexpr int kAnimationWidget = 7;
// The pray shortcut of the welfare shortcut list.
constexpr int kShortGroup = 0;
constexpr int kShortIndex = 4;

void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}

// The number of prays made. It serves both as the limit tested on a click and as the id of the
// table row to show.
int prays() {
    return Variant::instance()->getPlayerVariant(CPrayUI::kPrayVariant);
}

// Red marks a requirement the hero does not meet, white one that is met.
std::string coloured(bool red, int value) {
    return SafeFormat(red ? "<C=255,0,0>%d</C>" : "<C=255,255,255>%d</C>", value);
}

}  // namespace

// ---- table ----

CPrayConfig* CPrayConfig::instance() {
    static CPrayConfig cfg;
    return &cfg;
}

void CPrayConfig::load() {
    m_rows.clear();
    const bool found = forEachRow<CPray>(
        "fortunetelling", "Sheet1",
        {{{"id", &CPray::id}, {"money", &CPray::money}, {"item", &CPray::item}, {"num", &CPray::num}},
         {{"describe", &CPray::describe}}},
        [&](CPray& row) { m_rows.push_back(std::move(row)); });
    // With the table missing the rows stay empty, so getData returns null for any id and its
    // callers have to check.
    if (!found)
        Log::GetInstance()->error_out("PrayConfig::init false GetTable pszItemCfgName[fortunetelling]");
}

const CPray* CPrayConfig::getData(int id) const {
    for (const CPray& r : m_rows)
        if (r.id == id) return &r;
    return nullptr;
}

// ---- panel ----

// Marked built before its steps run, so that the calls they make find it built.
void CPrayUI::init() {
    m_initialised = true;
    UIManager* manager = UIManager::Instance();
    // A panel the manager already holds is reused; the layout is loaded only when none is found.
    if (!m_root) m_root = manager->findUI(kLayout);
    if (!m_root) m_root = manager->loadUI(kLayout, true, 0);
    if (m_root) {
        m_root->setVisible(false);
        m_root->setMonopolizeTouch(true);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
        panelroot::bindTouch(m_root, "GoldCloseButton", &CPrayUI::onBtn_CloseClick);
        panelroot::bindTouch(m_root, "MxButton", &CPrayUI::onBtn_PrayClick);
    }
    updateUI();
}

void CPrayUI::uninit() {
    m_initialised = false;
    // Drops the pointer without deleting the panel; the next show() runs init() again.
    m_root = nullptr;
}

void CPrayUI::show(bool open) {
    // The panel is built on demand, and the second test covers a layout that failed to load.
    if (!m_root) init();
    if (!m_root) return;
    if (open) {
        if (UI* picture = m_root->findUI("null1")) {
            // The pack is loaded before setImage names a picture from it, and released on closing.
            ImageCenter::instance()->LoadResource(kImagePack);
            picture->setImage("chouqian.png", false);
        }
        updateUI();
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        Log::GetInstance()->info_out("pray: opened");
    } else {
        ImageCenter::instance()->UnLoadResource(kImagePack);
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CPrayUI::updateUI() {
    CHero* hero = currentHero();
    if (!m_root || !hero) return;
    // The row follows the count: with 0 prays row 0 is shown, after the first pray row 1.
    const CPray* row = CPrayConfig::instance()->getData(prays());
    if (!row) {
        // Leaving here keeps the texts from the last successful refresh.
        Log::GetInstance()->error_out("Get pray config[%d] error", prays());
        return;
    }
    const long long purse = hero->allMoney();
    // An amount equal to the price is enough: a price of 1000 is red with 999 in the purse and
    // white with 1000.
    if (UI* w = m_root->findUI("NumGridBase1")) w->setText(coloured(purse < row->money, row->money));
    if (UI* w = m_root->findUI("Info")) w->setText(row->describe);
    if (UI* w = m_root->findUI("GoldLevel"))
        w->setText(coloured(hero->getLevel() < m_requiredLevel, m_requiredLevel));
}

// Checks the conditions locally and sends the request only if they hold. Refusals go through
// prayResult with negative codes, so they look the same as those from the server.
void CPrayUI::deal_pray_click() {
    CHero* hero = currentHero();
    if (prays() >= 1) {
        prayResult(-4);
    } else if (const CPray* row = CPrayConfig::instance()->getData(0); row && hero) {
        // Level is tested before money, so a hero short of both is told about the level alone.
        if (hero->getLevel() < m_requiredLevel) {
            prayResult(-2);
        } else if (hero->allMoney() < row->money) {
            prayResult(-1);
        } else {
            pk::GS2U_StartPray m;
            m.Send();
            Log::GetInstance()->info_out("pray: request sent");
        }
    }
    UI* button = panelroot::child(m_root, "MxButton");
    if (!button) return;
    // The effect is created on the first click and found again by its tag afterwards, so clicks do
    // not pile up widgets. It plays for refused clicks too.
    UI* effect = UI::asUI(button->getChildByTag(kEffectTag));
    if (!effect) {
        UIData record;
        record.name = "FocusRectAnimation";
        record.type = kAnimationWidget;
        effect = record.createUI();
        if (!effect) return;
        if (auto* anim = dynamic_cast<UIAnimation*>(effect); anim && anim->getAnimation())
            effect->setPosition(button->getWidth() / 2.f, button->getHeight() / 2.f);
        // The effect lies over the button and must not take its touches.
        effect->setIgnoreTouch(true);
        button->addChild(effect, 0, kEffectTag);
    }
    effect->setVisible(true);
}

void CPrayUI::prayResult(int code) {
    switch (code) {
        case 0:
            // The text comes from the row for the current count, so it depends on the variant's
            // value at the time the result is handled.
            if (const CPray* row = CPrayConfig::instance()->getData(prays())) tip(row->describe);
            return;
        case -1:
            return tip(CText::GetText(149));
        case -2:
            return tip(CText::GetText(948));
        case -3:
            return tip(CText::GetText(949));
        case -4:
            return tip(CText::GetText(997));
        default:
            // Codes without a case of their own still give the player a general message.
            return tip(CText::GetText(426));
    }
}

void CPrayUI::onRecv_PrayResult(pk::GS2U_StartPrayResult* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("pray: result %d", msg->result);
    if (msg->result == 0) {
        // The pray reminder (the welfare list's pray shortcut) stays lit only while no pray is made.
        CGiftShortUI::instance()->SetShortShowAnimation(kShortGroup, kShortIndex, prays() == 0);
    }
    prayResult(msg->result);
    // Refreshed after any result, since the count picks the row and the purse decides the colour
    // of the price.
    updateUI();
}

void CPrayUI::update(float) {
    if (!m_root) return;
    UI* button = m_root->findUI("MxButton");
    // The cast gives null when there is no effect yet or the child is not an animation, and the
    // frame then does nothing.
    auto* effect = button ? dynamic_cast<UIAnimation*>(button->getChildByTag(kEffectTag)) : nullptr;
    // A finished effect is hidden, not removed, which lets deal_pray_click show the same widget
    // again.
    if (effect && effect->isVisible() && effect->getAnimation() && effect->getAnimation()->isEnd())
        effect->setVisible(false);
}

void CPrayUI::onBtn_PrayClick(UI*, void*) {
    CPrayUI::instance()->deal_pray_click();
}

void CPrayUI::onBtn_CloseClick(UI*, void*) {
    CPrayUI::instance()->show(false);
}

void pk::OnGS2U_StartPrayResult(pk::GS2U_StartPrayResult* msg) {
    CPrayUI::instance()->onRecv_PrayResult(msg);
}
