#include "UI/UI/UI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "engine/Camera.h"
#include "engine/Touch.h"

const char* const UI::m_strMusicEffectFileName[UIMusicEffect_Max] = {
    "Music/button1.spd", "Music/closebutton.spd", "Music/select.spd",
    "Music/se1.spd",     "Music/se21.spd",        "Music/se41.spd",
};
const char* const UI::m_strTextFontName[1] = {"Font/ms_font.fnt"};
UI::SoundPlayer UI::s_soundPlayer = nullptr;

UI::UI() = default;

UI::~UI() {
    delete m_pClip;
    m_pClip = nullptr;
    UIManager::RemoveEvent(this);
    UIManager::RemoveOtherEvent(this);
    if (m_bRegistered) UIManager::Instance()->forgetRoot(this);
    if (UIManager::Instance()->getOnlyMessage() == this) UIManager::Instance()->setOnlyMessage(nullptr);
    m_strText.clear();
}

UI* UI::node() {
    UI* ui = new UI();
    ui->autorelease();
    return ui;
}

// ---- tree ----

void UI::addChild(eng::Node* child) {
    if (!child) return;
    addChild(child, child->getZOrder(), child->getTag());
}

void UI::addChild(eng::Node* child, int zOrder) {
    if (!child) return;
    eng::Node::addChild(child, zOrder, child->getTag());
}

void UI::addChild(eng::Node* child, int zOrder, int tag) {
    if (!child || child == this) return;
    if (UI* w = asUI(child)) {
        w->m_bIgnoreLevel = m_bIgnoreLevel;
        if (w->m_nLevel >= 0) {
            if (UI* base = GetBaseUI()) {
                w->m_nLevel = base->m_nLevel + 1;
                zOrder = 1000 * w->m_nLevel;
            }
        }
    }
    eng::Node::addChild(child, zOrder, tag);
}

void UI::removeChild(eng::Node* child, bool cleanup) {
    if (child && child == m_pUIText) m_pUIText = nullptr;
    if (UI* w = asUI(child)) {
        if (!w->m_strName.empty()) UIManager::Instance()->removeItemFromChildMap(w->m_strName);
    }
    eng::Node::removeChild(child, cleanup);
}

void UI::removeAllChildrenWithCleanup(bool cleanup) {
    // The text child goes with the others; the next setText makes a new one.
    m_pUIText = nullptr;
    eng::Node::removeAllChildrenWithCleanup(cleanup);
}

void UI::removeChildren(UI* target) {
    if (!target) return;
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i] == target) {
            removeChild(target, true);
            return;
        }
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (UI* w = asUI(m_children[i])) w->removeChildren(target);
    }
}

UI* UI::findUI(const std::string& name) {
    for (eng::Node* child : m_children) {
        if (!child) break;
        UI* w = asUI(child);
        if (w && w->m_strName == name) return w;
    }
    return nullptr;
}

UI* UI::findUsingUI(const std::string& parent, const std::string& name) {
    for (eng::Node* child : m_children) {
        if (!child) break;
        UI* w = asUI(child);
        if (!w || !w->isVisible()) continue;
        if (parent.empty()) {
            if (w->m_strName == name) return w;
        } else if (w->m_strName == parent) {
            return w->findUsingUI(std::string(), name);
        }
    }
    for (eng::Node* child : m_children) {
        if (!child) break;
        UI* w = asUI(child);
        if (!w || !w->isVisible()) continue;
        if (UI* hit = w->findUsingUI(parent, name)) return hit;
    }
    return nullptr;
}

UI* UI::loadChild(const std::string& file) {
    UIDataGroup group;
    group.Load(file);
    UI* root = group.createUIBase();
    addChild(root);
    UIManager::Instance()->addItemToChildMap(file, this);
    return root;
}

UI* UI::SetSubValue(const std::string& name, const std::string& text) {
    UI* w = findUI(name);
    if (w) w->setText(text);
    return w;
}

UI* UI::GetBaseUI() {
    eng::Node* n = this;
    while (UI* w = asUI(n)) {
        if (w->m_nLevel >= 0) return w;
        n = w->getParent();
    }
    return nullptr;
}

bool UI::HasChildBaseUI() {
    for (eng::Node* child : m_children) {
        UI* w = asUI(child);
        if (w && w->m_nLevel >= 0) return true;
    }
    return false;
}

void UI::SetIgonreLevel() {
    m_bIgnoreLevel = true;
    for (eng::Node* child : m_children) {
        if (UI* w = asUI(child)) w->SetIgonreLevel();
    }
}

// ---- texts ----

void UI::setText(const std::string& text) { setText(text, 24, eng::Size(m_nWidth, m_nHeight), m_sAlign, true); }

void UI::setText(const std::string& text, int size) {
    setText(text, size, eng::Size(m_nWidth, m_nHeight), m_sAlign, true);
}

void UI::setText(const std::string& text, int size, int align) {
    setText(text, size, eng::Size(m_nWidth, m_nHeight), align, true);
}

void UI::setText(const std::string& text, int size, const eng::Size& box, int align, bool autoLineBreak) {
    setText(text, size, box, align, m_strTextFontName[0], autoLineBreak);
}

void UI::setText(const std::string& text, int size, const eng::Size& box, int align, const std::string& font,
                 bool autoLineBreak) {
    if (text == m_strText) return;
    m_strText = text;
    if (m_pUIText) {
        m_pUIText->setTextAlignType(align);
        m_pUIText->scaleTx(m_fTextScale);
        m_pUIText->setText(text);
        return;
    }
    m_pUIText = UIText::initUITextWithString("", static_cast<float>(size), box, align, font, autoLineBreak);
    m_pUIText->scaleTx(m_fTextScale);
    m_pUIText->setText(text);
    addChild(m_pUIText);
}

void UI::SetUITextScale(float scale) {
    if (m_pUIText) m_pUIText->setTextScale(scale);
}

bool UI::isHaveUnKnowChar() const {
    return m_pUIText && m_pUIText->isHaveUnKnowChar();
}

void UI::setText(int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", number);
    setText(std::string(buf));
}

// ---- events ----

void UI::setEvent(TEventType type, UIEventFun fn, void* data) {
    if (type < 0 || type >= TEventType_Max) return;
    m_Events[type].fun = fn;
    m_Events[type].data = data;
}

void UI::setOtherEvent(TEventType type, UIEventFun fn, void* data) {
    if (type < 0 || type >= TEventType_Max) return;
    m_OtherEvents[type].fun = fn;
    m_OtherEvents[type].data = data;
}

EventFunData* UI::getUIEvent(int type) {
    if (type < 0 || type >= TEventType_Max) return nullptr;
    return &m_Events[type];
}

void UI::OnEvent(TEventType type, eng::Touch* touch) {
    if (type < 0 || type >= TEventType_Max) return;
    if (m_Events[type].fun && m_bEnable) UIManager::PushEvent(this, m_Events[type]);
    if (m_OtherEvents[type].fun && m_bEnable) UIManager::PushOtherEvent(this, m_OtherEvents[type]);
    if (m_bPlayEffect && type == TEventType_TouchEnded && m_eEffectType >= 0 && m_eEffectType < UIMusicEffect_Max &&
        s_soundPlayer) {
        s_soundPlayer(m_strMusicEffectFileName[m_eEffectType]);
    }
}

// ---- touch ----

void UI::setMonopolizeTouch(bool on) {
    m_bMonopolizeTouch = on;
    if (on) Top();
}

eng::Rect UI::getHitBox(int x, int y) const {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (!m_bEnlarge) return eng::Rect(fx, fy, static_cast<float>(m_nWidth), static_cast<float>(m_nHeight));
    int mx = std::min(m_nWidth / 4, 32);
    int my = std::min(m_nHeight / 4, 32);
    return eng::Rect(fx - mx, fy - my, static_cast<float>(m_nWidth + 2 * mx), static_cast<float>(m_nHeight + 2 * my));
}

UI* UI::getTouchUI(int x, int y, eng::Touch* touch) {
    if (!touch) return nullptr;
    for (size_t i = m_children.size(); i-- > 0;) {
        eng::Node* child = m_children[i];
        if (!child) break;
        UI* w = asUI(child);
        if (!w || !w->isVisible() || w->m_bIgnoreTouch) continue;
        if (UI* hit = w->getTouchUI(x, y, touch)) return hit;
        eng::Point p = w->convertTouchToNodeSpaceAR(touch);
        if (w->getHitBox(x, y).containsPoint(p)) return w;
    }
    return nullptr;
}

bool UI::isInClipRect(eng::Touch* touch) {
    if (!m_pClip) return true;
    if (!touch) return false;
    eng::Point origin = getRealPos();
    eng::Rect r(origin.x + m_pClip->origin.x, origin.y + m_pClip->origin.y, m_pClip->size.width,
                m_pClip->size.height);
    return r.containsPoint(touch->getLocation());
}

float UI::GetHoldTime() {
    UIManager* m = UIManager::Instance();
    return m->isTouchUI(this) ? m->getHoldTime() : -1.f;
}

eng::Point UI::getCurPos() { return UIManager::Instance()->getCurPos(); }

// ---- geometry ----

void UI::setPosition(const eng::Point& p, bool temporary) {
    if (!temporary) m_HomePos = p;
    eng::Node::setPosition(p);
}

void UI::setPositionX(float x, bool temporary) {
    if (!temporary) m_HomePos.x = x;
    eng::Node::setPosition(eng::Point(x, m_position.y));
}

void UI::setPositionY(float y, bool temporary) {
    if (!temporary) m_HomePos.y = y;
    eng::Node::setPosition(eng::Point(m_position.x, y));
}

eng::Point UI::getRealPos() {
    eng::Point p = getPosition();
    for (eng::Node* n = getParent(); n; n = n->getParent()) {
        p = p + n->getPosition();
        // A scroll view moves its children by its content offset.
        UI* w = asUI(n);
        if (w && w->m_nType == UIType_ScrollView) {
            if (auto* view = dynamic_cast<UIScrollView*>(w)) p = p + view->getStartPos();
        }
    }
    return p;
}

eng::Rect UI::getGlobalRect() {
    eng::Point p = getRealPos();
    return eng::Rect(p.x, p.y, static_cast<float>(m_nWidth), static_cast<float>(m_nHeight));
}

void UI::SetClip(const eng::Rect& rect) {
    if (!m_pClip) m_pClip = new eng::Rect();
    *m_pClip = rect;
    m_pClip->size.width = std::clamp(m_pClip->size.width, 0.f, static_cast<float>(std::max(m_nWidth, 0)));
    m_pClip->size.height = std::clamp(m_pClip->size.height, 0.f, static_cast<float>(std::max(m_nHeight, 0)));
}

void UI::setUIAnchorPoint(float ax, float ay) {
    // The engine keeps the anchor normalised; with an empty content size the box gives it.
    setContentSize(eng::Size(static_cast<float>(m_nWidth), static_cast<float>(m_nHeight)));
    setAnchorPoint(eng::Point(ax, ay));
    markTransformDirty();
}

void UI::SetRotateX(float degrees) {
    float a = degrees * 0.017453292f;
    float e = eng::Camera::getZEye();
    getCamera()->setEyeXYZ(0.f, e * std::sin(a), e * std::cos(a));
}

void UI::SetRotateY(float degrees) {
    float a = degrees * 0.017453292f;
    float e = eng::Camera::getZEye();
    getCamera()->setEyeXYZ(e * std::sin(a), 0.f, e * std::cos(a));
}

void UI::setLinePos(int x1, int y1, int x2, int y2) {
    m_LinePos[0] = x1;
    m_LinePos[1] = y1;
    m_LinePos[2] = x2;
    m_LinePos[3] = y2;
    m_bHasLinePos = true;
}

void UI::setColor(const eng::Color4B& color) {
    m_Color = color;
    for (eng::Node* child : m_children) {
        if (UI* w = asUI(child)) w->setColor(color);
    }
}

// ---- visibility and top state ----

void UI::setVisible(bool visible) {
    if (visible == isVisible()) return;
    eng::Node::setVisible(visible);
    if (m_bTopOrder) {
        if (visible)
            UIManager::Instance()->onGetTop(this);
        else
            UIManager::Instance()->onLoseTop(this);
    }
    recursiveResource(visible);
    // The tutorial's open-panel trigger joins here once the tutorial module exists.
}

bool UI::isParentVisible() {
    UI* top = this;
    for (eng::Node* n = getParent(); n; n = n->getParent()) {
        UI* w = asUI(n);
        if (!w) break;
        top = w;
    }
    return top->isVisible();
}

void UI::Top() {
    if (eng::Node* parent = getParent()) {
        retain();
        parent->removeChild(this, false);
        parent->addChild(this);
        release();
    }
    if (m_bTopOrder) UIManager::Instance()->topUI(this);
}

void UI::onGetTop() {
    for (eng::Node* child : m_children) {
        if (UI* w = asUI(child)) w->onGetTop();
    }
    m_bTop = true;
}

void UI::onLoseTop() {
    for (eng::Node* child : m_children) {
        if (UI* w = asUI(child)) w->onLoseTop();
    }
    m_bTop = false;
}

void UI::recursiveResource(bool load) {
    if (load) {
        if (isVisible()) onReLoadResource();
        for (eng::Node* child : m_children) {
            if (UI* w = asUI(child)) w->recursiveResource(true);
        }
        return;
    }
    onReleaseResource();
    for (eng::Node* child : m_children) {
        UI* w = asUI(child);
        if (!w) continue;
        w->recursiveResource(false);
        if (w->m_bZoomOut && w->m_pAfterZoomCallBack) w->m_pAfterZoomCallBack();
        if (w->m_bDownRebound) {
            w->m_bDownRebound = false;
            w->setScale(1.f);
            w->setPosition(w->m_HomePos, true);
        }
    }
}

// ---- per frame ----

void UI::update(float dt) {
    if (!isVisible()) return;
    if (m_pUpdateFunc && m_pUpdateFunc(this, dt)) return;
    UpdateUIState(dt);
    // Index walk: an update may add children (appended at the end of the list).
    for (size_t i = 0; i < m_children.size(); ++i) {
        eng::Node* child = m_children[i];
        if (!child) break;
        if (child->getObjectType() == -2) continue;
        if (child->isVisible()) child->update(dt);
    }
}
