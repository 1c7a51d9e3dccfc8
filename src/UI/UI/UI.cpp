/*
 * Implements the base widget: a scene node with a box, a picture, one text child, touch callbacks
 * and scale effects. Each frame update advances the effects and descends into the children, while
 * visit applies the clip and matrix and draws the lower children, the widget's own picture and the
 * remaining children in that order. A widget whose level is zero or more acts as a panel: its
 * batched pictures are flushed before its text layer is drawn. Touches are matched to the
 * frontmost child, and OnEvent hands the bound callbacks to the manager. Effects move a widget
 * only temporarily and return it to m_HomePos.
 */
#include "UI/UI/UI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEvents.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/ClientSetup.h"
#include "common/base/Language.h"
#include "common/base/Util.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "graphics/ActorType.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/BitmapFont.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "graphics/UIBatchRenderer/UIDrawImage.h"

// OnEvent indexes this table with m_eEffectType, so the order of the names must follow the
// UIMusicEffect values.
const char* const UI::m_strMusicEffectFileName[UIMusicEffect_Max] = {
    "Music/button1.spd", "Music/closebutton.spd", "Music/select.spd",
    "Music/se1.spd",     "Music/se21.spd",        "Music/se41.spd",
};
const char* const UI::m_strTextFontName[1] = {"Font/ms_font.fnt"};
UI::SoundPlayer UI::s_soundPlayer = nullptr;
UI::TextLayerDrawer UI::s_textLayerDrawer = nullptr;
std::map<std::string, UI::UIRect9Data> UI::m_sRect9Datatable;
RenderBatchData* UI::m_MaskingBack = nullptr;

// The texture is the only part of the picture that is released here; the frames come from
// ImageCenter and are merely pointed at.
UIImage::~UIImage() {
    if (m_pTexture) m_pTexture->release();
    m_pTexture = nullptr;
}

UI::UI() = default;

// The manager can hold this widget in its event lists, its roots and its only-message slot, so
// each of these is cleared before the object goes; otherwise they would keep a dangling pointer.
UI::~UI() {
    delete m_pClip;
    m_pClip = nullptr;
    UIManager::RemoveEvent(this);
    UIManager::RemoveOtherEvent(this);
    if (m_bRegistered) UIManager::Instance()->forgetRoot(this);
    if (UIManager::Instance()->getOnlyMessage() == this) UIManager::Instance()->setOnlyMessage(nullptr);
    m_strText.clear();
    // The image centre is not touched once g_RealseImageCenter is set. Before that, a frame marked
    // with mAutoRelease 1 is handed back by name.
    if (!g_RealseImageCenter && m_Image.m_pRenderBatch && m_Image.m_pRenderBatch->mAutoRelease == 1)
        Singleton<ImageCenter, Tag_Singleton_Auto>::instance()->AutoRealseRenderBatch(
            m_Image.m_pRenderBatch->mName.c_str());
}

// The result is autoreleased: add it to a parent or retain it, or it goes when the pool is
// drained.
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

// A child that is a panel (level zero or more) is put one level above the nearest panel, counting
// this widget itself, and its z-order is replaced. Under a panel of level 1 it gets level 2 and
// z-order 2000, whatever the caller passed. Plain widgets, and panels with no panel above them,
// keep the z-order given.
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
    // Forgotten before the removal, because the node may be destroyed by it and the next setText
    // would then write to a dead object.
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

// Looks among the direct children first and only then goes down each branch, so the target is
// removed through its real parent. A target that is not in the subtree changes nothing.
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

// Searches the direct children only and returns the first of that name, or null; a widget deeper
// in the layout needs a call on its own parent.
UI* UI::findUI(const std::string& name) {
    for (eng::Node* child : m_children) {
        if (!child) break;
        UI* w = asUI(child);
        if (w && w->m_strName == name) return w;
    }
    return nullptr;
}

// Like findUI but for the whole visible subtree: direct children are tried before deeper ones, and
// a hidden widget hides everything below it from the search. With a parent name, the first visible
// widget of that name found decides: the search goes on inside it with an empty parent name.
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

namespace {
// Adds a root built from the layout `file` as a child, recorded in the child map.
UI* adoptLoaded(UI* parent, UI* root, const std::string& file) {
    parent->addChild(root);
    // The map pairs the file's name with the parent, not with the new root.
    UIManager::Instance()->addItemToChildMap(file, parent);
    return root;
}
}  // namespace

UI* UI::loadChild(const std::string& file) {
    UIDataGroup group;
    group.Load(file);
    return adoptLoaded(this, group.createUIBase(), file);
}

UI* UI::loadChild(UIDataGroup& group) {
    // Built from a copy: one read of a file gives any number of children.
    return adoptLoaded(this, group.buildCopy(), group.getName());
}

UI* UI::SetSubValue(const std::string& name, const std::string& text) {
    UI* w = findUI(name);
    if (w) w->setText(text);
    return w;
}

// The nearest panel, starting with the widget itself. The walk ends at the first ancestor that is
// not a UI, and then the result is null.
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

// addChild copies the flag to the added child alone, so a subtree that is already built has to be
// marked by this walk.
void UI::SetIgonreLevel() {
    m_bIgnoreLevel = true;
    for (eng::Node* child : m_children) {
        if (UI* w = asUI(child)) w->SetIgonreLevel();
    }
}

// ---- texts ----

void UI::setText(const std::string& text) {
    setText(text, 24, eng::Size(m_nWidth, m_nHeight), m_sAlign, true);
}

void UI::setText(const std::string& text, int size) {
    setText(text, size, eng::Size(m_nWidth, m_nHeight), m_sAlign, true);
}

void UI::setText(const std::string& text, int size, int align) {
    setText(text, size, eng::Size(m_nWidth, m_nHeight), align, true);
}

void UI::setText(const std::string& text, int size, const eng::Size& box, int align, bool autoLineBreak) {
    // Every layout widget passes here: the font's name is made once, not for each call.
    static const std::string font = m_strTextFontName[0];
    setText(text, size, box, align, font, autoLineBreak);
}

void UI::setText(const std::string& text, int size, const eng::Size& box, int align, const std::string& font,
                 bool autoLineBreak) {
    // An unchanged text returns before anything else is looked at, so repeating a text with
    // another size, box or alignment has no effect. It also means that an empty text on a fresh
    // widget creates no text child.
    if (text == m_strText) return;
    m_strText = text;
    // An existing text child takes the new alignment, scale and string but keeps the size, box and
    // font it was created with.
    if (m_pUIText) {
        m_pUIText->setTextAlignType(align);
        m_pUIText->scaleTx(m_fTextScale);
        m_pUIText->setText(text);
        return;
    }
    // Created with an empty string so that the scale is set before the real text arrives, the same
    // order as in the branch above.
    m_pUIText = UIText::initUITextWithString("", static_cast<float>(size), box, align, font, autoLineBreak);
    m_pUIText->scaleTx(m_fTextScale);
    m_pUIText->setText(text);
    addChild(m_pUIText);
}

void UI::SetUITextScale(float scale) {
    if (UIText* text = getUIText()) text->setTextScale(scale);
}

bool UI::isHaveUnKnowChar() const {
    return m_pUIText && m_pUIText->isHaveUnKnowChar();
}

void UI::setText(int number) {
    // The longest int, with its sign, takes 11 characters and the terminator, so 16 bytes are
    // enough.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", number);
    setText(std::string(buf));
}

// ---- events ----

UI::EventTables& UI::eventTables() {
    // The tables are allocated at the first use, so a widget that binds nothing does not carry
    // them.
    if (!m_pEvents) m_pEvents = std::make_unique<EventTables>();
    return *m_pEvents;
}

void UI::setEvent(TEventType type, UIEventFun fn, void* data) {
    if (type < 0 || type >= TEventType_Max) return;
    // Unbinding leaves a widget without tables as it is.
    if (!fn && !m_pEvents) return;
    EventFunData& e = eventTables().events[type];
    e.fun = fn;
    e.data = data;
}

void UI::setOtherEvent(TEventType type, UIEventFun fn, void* data) {
    if (type < 0 || type >= TEventType_Max) return;
    if (!fn && !m_pEvents) return;
    EventFunData& e = eventTables().other[type];
    e.fun = fn;
    e.data = data;
}

// Creates the tables if needed, so a valid type gives an entry even when nothing is bound; its
// function may be null.
EventFunData* UI::getUIEvent(int type) {
    if (type < 0 || type >= TEventType_Max) return nullptr;
    return &eventTables().events[type];
}

// Callbacks are not called here but passed to the manager, the normal one before the other one. A
// disabled widget passes none, yet its sound still plays at the end of a touch, since the sound
// depends on m_bPlayEffect and not on m_bEnable.
void UI::OnEvent(TEventType type, eng::Touch* touch) {
    if (type < 0 || type >= TEventType_Max) return;
    if (m_pEvents && m_bEnable) {
        if (m_pEvents->events[type].fun) UIManager::PushEvent(this, m_pEvents->events[type]);
        if (m_pEvents->other[type].fun) UIManager::PushOtherEvent(this, m_pEvents->other[type]);
    }
    if (m_bPlayEffect && type == TEventType_TouchEnded && m_eEffectType >= 0 &&
        m_eEffectType < UIMusicEffect_Max && s_soundPlayer) {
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
    // The enlarged box grows by a quarter of the size on each side, at most 32. A widget of 100 by
    // 40 gets margins of 25 and 10, which makes a box of 150 by 60.
    int mx = std::min(m_nWidth / 4, 32);
    int my = std::min(m_nHeight / 4, 32);
    return eng::Rect(fx - mx, fy - my, static_cast<float>(m_nWidth + 2 * mx),
                     static_cast<float>(m_nHeight + 2 * my));
}

// Returns the frontmost touched descendant, never the widget itself, or null. The children are
// walked from the last, which is drawn on top, to the first, and each child's own subtree is asked
// before the child. A hidden or touch-ignoring child takes its whole subtree out of the search.
UI* UI::getTouchUI(int x, int y, eng::Touch* touch) {
    if (!touch) return nullptr;
    for (size_t i = m_children.size(); i-- > 0;) {
        eng::Node* child = m_children[i];
        if (!child) break;
        UI* w = asUI(child);
        if (!w || !w->isVisible() || w->m_bIgnoreTouch) continue;
        if (UI* hit = w->getTouchUI(x, y, touch)) return hit;
        // A widget without a box (an animation or an empty holder on a button) has nothing to
        // touch: the single point its empty rectangle holds would take a tap meant for the
        // button beneath, one that lands on that button's middle exactly.
        const eng::Rect box = w->getHitBox(x, y);
        if (box.size.width <= 0.f || box.size.height <= 0.f) continue;
        eng::Point p = w->convertTouchToNodeSpaceAR(touch);
        if (box.containsPoint(p)) return w;
    }
    return nullptr;
}

// Without a clip each touch counts as inside, even a null one; with a clip a null touch is
// outside. The box is relative to the widget's position as summed by getRealPos.
bool UI::isInClipRect(eng::Touch* touch) {
    if (!m_pClip) return true;
    if (!touch) return false;
    eng::Point origin = getRealPos();
    eng::Rect r(origin.x + m_pClip->origin.x, origin.y + m_pClip->origin.y, m_pClip->size.width,
                m_pClip->size.height);
    return r.containsPoint(touch->getLocation());
}

// A result of -1 means that the widget is not the one being touched.
float UI::GetHoldTime() {
    UIManager* m = UIManager::Instance();
    return m->isTouchUI(this) ? m->getHoldTime() : -1.f;
}

eng::Point UI::getCurPos() {
    return UIManager::Instance()->getCurPos();
}

// ---- geometry ----

void UI::setPosition(const eng::Point& p, bool temporary) {
    // A temporary move leaves the home position alone. The effects rely on this: they shift the
    // widget each frame and compute every shift from m_HomePos, so recording one of them would
    // make the widget drift.
    if (!temporary) m_HomePos = p;
    eng::Node::setPosition(p);
}

void UI::setPositionX(float x, bool temporary) {
    // Only the x of the home position changes, so a temporary y set by a running effect is not
    // taken over as the resting place.
    if (!temporary) m_HomePos.x = x;
    eng::Node::setPosition(eng::Point(x, m_position.y));
}

void UI::setPositionY(float y, bool temporary) {
    if (!temporary) m_HomePos.y = y;
    eng::Node::setPosition(eng::Point(m_position.x, y));
}

// Adds up plain positions and takes no account of scale, rotation or anchors. A widget at (10,20)
// in a layout at (5,5), inside a scroll view at (100,50) whose start position is (0,30), gives
// (115,105).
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
    // The clip can't be larger than the widget: a width of 300 on a widget 200 wide becomes 200,
    // and a negative width becomes 0. The size at the time of this call is used, so a widget
    // resized later keeps the old limits until the clip is set again. The origin is not limited.
    m_pClip->size.width = std::clamp(m_pClip->size.width, 0.f, static_cast<float>(std::max(m_nWidth, 0)));
    m_pClip->size.height = std::clamp(m_pClip->size.height, 0.f, static_cast<float>(std::max(m_nHeight, 0)));
}

void UI::setUIAnchorPoint(float ax, float ay) {
    // The engine keeps the anchor normalised; with an empty content size the box gives it.
    setContentSize(eng::Size(static_cast<float>(m_nWidth), static_cast<float>(m_nHeight)));
    setAnchorPoint(eng::Point(ax, ay));
    markTransformDirty();
}

// Tilts the view by moving the camera's eye on a circle whose radius is the default eye distance
// e; the node's own rotation is not used. At 0 degrees the eye is at (0,0,e), at 30 degrees at
// about (0, 0.5e, 0.87e).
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
    Extras& x = extras();
    x.linePos[0] = x1;
    x.linePos[1] = y1;
    x.linePos[2] = x2;
    x.linePos[3] = y2;
    x.hasLinePos = true;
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
    // The flag must change before recursiveResource runs, because loading asks isVisible on each
    // widget. The shown signal goes out last, when the resources are already loaded.
    eng::Node::setVisible(visible);
    if (m_bTopOrder) {
        if (visible)
            UIManager::Instance()->onGetTop(this);
        else
            UIManager::Instance()->onLoseTop(this);
    }
    recursiveResource(visible);
    if (visible) {
        uiEvents().widgetShown.emit(this);
    }
}

// Reports the visible flag of the outermost widget in the parent chain, or of this widget when its
// parent is not a UI.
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
        // Removing the widget drops the parent's reference, which may be the last one; the extra
        // reference keeps it alive until it is added again. The removal is made without cleanup
        // because the widget stays in use.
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
        // When loading, a hidden widget skips its own resources but its children are still
        // visited, each judged by its own flag. Releasing, further down, asks no flag at all.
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
        if (w->m_pExtras && w->m_pExtras->zoomOut && w->m_pExtras->afterZoom) w->m_pExtras->afterZoom();
        // A hidden widget gets no update, so a button caught in the middle of its rebound would
        // reappear scaled and shifted. The rebound is ended here, with scale and home position
        // restored.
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
    // A custom update function that returns true takes over the frame: the effects and the
    // children's updates are skipped.
    if (m_pExtras && m_pExtras->updateFunc && m_pExtras->updateFunc(this, dt)) return;
    UpdateUIState(dt);
    // Index walk: an update may add children (appended at the end of the list).
    for (size_t i = 0; i < m_children.size(); ++i) {
        eng::Node* child = m_children[i];
        if (!child) break;
        if (child->getObjectType() == -2) continue;
        if (child->isVisible()) child->update(dt);
    }
}

// ---- images ----

namespace {

ImageCenter* imageCenter() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

// Tests only the first path component: "Icon/a.png" gives true, while "UI/LRes/a.png" and a name
// without a slash give false.
bool underLanguageRoot(const std::string& path) {
    size_t slash = path.find('/');
    if (slash == std::string::npos) return false;
    std::string first = path.substr(0, slash);
    return first == "Origin" || first == "ImageCenter" || first == "Icon";
}

// "UI/" + the image name with its last three characters replaced by "txt".
std::string rect9Key(const std::string& name) {
    // "btn.png" gives "UI/btn.txt"; a name shorter than three characters gives "UI/txt".
    return "UI/" + name.substr(0, name.size() >= 3 ? name.size() - 3 : 0) + "txt";
}

// Comma-separated decimal numbers; every other byte is skipped. The first four are the
// corners of the stretchable centre; missing ones count as 0.
eng::Rect parseRect9(const std::vector<unsigned char>& bytes) {
    // "10,12,30,40" is read as the corners (10,12) and (30,40) and gives a rectangle at (10,12) of
    // 20 by 28.
    long v[4] = {0, 0, 0, 0};
    size_t n = 0;
    long cur = 0;
    for (unsigned char c : bytes) {
        if (n >= 4) break;
        if (c >= '0' && c <= '9') {
            // Further digits are dropped once the number has nine, so the value stays below a
            // thousand million and fits a 32-bit long.
            if (cur < 100000000) cur = cur * 10 + (c - '0');
        } else if (c == ',') {
            v[n++] = cur;
            cur = 0;
        }
    }
    // The last number usually has no comma after it and is still in cur.
    if (n < 4) v[n] = cur;
    return eng::Rect(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2] - v[0]),
                     static_cast<float>(v[3] - v[1]));
}

// Pictures found nowhere, by name, with the down frame their search ended on and their
// nine-patch insets: every widget of a layout that many actors use asks for the same missing
// picture. The whole table holds while no frame was registered or dropped, no texture was
// cached, no file location moved, the language stayed and the reported errors were not
// forgotten; then it starts again.
struct MissingImages {
    struct Entry {
        RenderBatchData* down;
        UI::UIRect9Data nine;
    };
    unsigned frames = 0, textures = 0, files = 0, reports = 0;
    int language = -1;
    std::unordered_map<std::string, Entry> byName;

    // The table for now, emptied when anything it depends on moved.
    std::unordered_map<std::string, Entry>& current() {
        const unsigned f = ImageCenter::ChangeCount();
        const unsigned t = eng::TextureCache::additions();
        const unsigned g = eng::FileUtils::generation();
        const unsigned r = eng::reportedErrorsResets();
        const int l = GetCurrentLanguage();
        if (f != frames || t != textures || g != files || r != reports || l != language) {
            byName.clear();
            frames = f;
            textures = t;
            files = g;
            reports = r;
            language = l;
        }
        return byName;
    }
    void remember(const std::string& name, const Entry& entry) {
        // The search for the picture may itself have moved one of the counters, so the table is
        // brought up to date before the entry goes in; an entry stored under old counts would be
        // thrown away by the next look-up.
        auto& table = current();
        // Names made up at run time could grow it without end: past the bound it starts again.
        if (table.size() >= kMaxNames) table.clear();
        table.emplace(name, entry);
    }
    static constexpr size_t kMaxNames = 4096;
};

MissingImages& missingImages() {
    static MissingImages table;
    return table;
}

}  // namespace

void UI::setRect9(const eng::Rect& rect) {
    m_Rect9 = rect;
    m_bHasRect9 = true;
}

// Looks for a picture in a fixed order: a pack frame under LoadingRes, one under LRes, then a
// single picture under Origin and one under Origin/wen. A single picture that loads as a texture
// ends the search at once, so down frames and nine-patch insets are looked up only for frames and
// for names found nowhere. An empty name leaves the current picture as it is.
void UI::setImage(const std::string& name, bool resize) {
    if (name.empty()) return;
    auto& missing = missingImages().current();
    if (auto known = missing.find(name); known != missing.end()) {
        // Found nowhere the last time, and nothing it was looked for in changed since.
        m_Image.m_pRenderBatch = nullptr;
        if (m_Image.m_pTexture) m_Image.m_pTexture->release();
        m_Image.m_pTexture = nullptr;
        m_Image.m_pDownRenderBatch = known->second.down;
        if (known->second.nine.valid) setRect9(known->second.nine.rect);
        return;
    }
    ImageCenter* center = imageCenter();
    std::string path = "UI/LoadingRes/" + name;
    m_Image.m_pRenderBatch = center->GetRenderBatch(path.c_str());
    if (!m_Image.m_pRenderBatch) {
        path = "UI/LRes/" + name;
        m_Image.m_pRenderBatch = center->GetRenderBatch(path.c_str());
    }
    if (!m_Image.m_pRenderBatch) {
        path = "Origin/" + name;
        // This can also find a frame registered under the full path. In that case no texture is
        // set, the wen step is skipped and the code goes on to the down frame.
        setImageFromPath(fullImagePath(path), resize, true);
        if (m_Image.m_pTexture) return;
    }
    bool found = true;
    if (!m_Image.m_pRenderBatch) {
        size_t dot = name.find('.');
        // The name is cut at its first dot, and fullImagePath then swaps the ending again:
        // "btn.png" becomes "Origin/wen/btn.wen" and ends as "btn.pvr.ccz" in that folder, after
        // the language change.
        path = "Origin/wen/" + (dot == std::string::npos ? name : name.substr(0, dot)) + ".wen";
        setImageFromPath(fullImagePath(path), resize, true);
        if (m_Image.m_pTexture) return;
        // Neither a frame of a loaded pack nor a single picture: the widget stays empty.
        found = false;
        const std::string logKey = "UI image " + name;
        // Checked first so that the two full paths are not built again for an error that is
        // already reported.
        if (!eng::errorReported(logKey))
            eng::logErrorOnce(logKey, "UI: image %s not found (no loaded pack frame, no %s, no %s)",
                              name.c_str(), fullImagePath("Origin/" + name).c_str(),
                              fullImagePath(path).c_str());
    }
    // The down frame is looked for beside the place where the search ended: "UI/LRes/btn.png"
    // gives "UI/LRes/btn_down.png". This has to come after setImageFromPath, which clears the down
    // frame.
    const std::string down = path.substr(0, path.size() >= 4 ? path.size() - 4 : 0) + "_down.png";
    m_Image.m_pDownRenderBatch = center->GetRenderBatch(down.c_str());
    if (m_Image.m_pRenderBatch && resize) {
        m_nWidth = m_Image.m_pRenderBatch->mWidth;
        m_nHeight = m_Image.m_pRenderBatch->mHeight;
    }

    // Each nine-patch file is read at most once per run, found or not.
    const std::string key = rect9Key(name);
    auto it = m_sRect9Datatable.find(key);
    if (it == m_sRect9Datatable.end()) {
        UIRect9Data entry;
        std::vector<unsigned char> bytes;
        if (IsSafeResourcePath(key) && eng::FileUtils::getInstance()->getFileBytes(key, bytes) &&
            !bytes.empty()) {
            entry.valid = true;
            entry.rect = parseRect9(bytes);
        }
        it = m_sRect9Datatable.emplace(key, entry).first;
    }
    if (it->second.valid) setRect9(it->second.rect);
    if (!found) missingImages().remember(name, {m_Image.m_pDownRenderBatch, it->second});
}

// Applies the language to paths under the language roots and replaces everything from the first
// dot on by the packed texture ending: "UI/a.b.png" gives "UI/a.pvr.ccz".
std::string UI::fullImagePath(const std::string& path) const {
    std::string p = underLanguageRoot(path) ? _fixPathByLanguage(path) : path;
    const size_t dot = p.find('.');
    if (dot != std::string::npos) p.resize(dot);
    p += ".pvr.ccz";
    return p;
}

void UI::setImageByFullPath(const std::string& path, bool resize) {
    // An empty path takes the picture away (panels clear emptied cells this way).
    if (path.empty()) {
        if (m_Image.m_pTexture) m_Image.m_pTexture->release();
        m_Image.m_pTexture = nullptr;
        m_Image.m_pRenderBatch = nullptr;
        m_Image.m_pDownRenderBatch = nullptr;
        return;
    }
    setImageFromPath(fullImagePath(path), resize);
}

// Unlike setImageByFullPath, this keeps the path's own extension.
void UI::setImageUseRealPath(const std::string& path, bool resize) {
    setImageFromPath(underLanguageRoot(path) ? _fixPathByLanguage(path) : path, resize);
}

// Prefers a loaded frame of that name and turns to a texture only without one. With resize the
// widget takes the size of whatever was found; when nothing is found its size stays.
void UI::setImageFromPath(const std::string& p, bool resize, bool probe) {
    m_Image.m_pRenderBatch = imageCenter()->GetRenderBatch(p.c_str());
    if (!m_Image.m_pRenderBatch) {
        if (m_Image.m_pTexture) m_Image.m_pTexture->release();
        m_Image.m_pTexture = nullptr;
        eng::TextureCache* cache = eng::TextureCache::getInstance();
        // A safe path's loader takes a texture already cached first; any other path only finds
        // one cached under its name.
        if (IsSafeResourcePath(p)) {
            // A probing caller has further places to try, so it asks only for a file that exists.
            m_Image.m_pTexture = probe ? cache->addImageIfExists(p) : cache->addImage(p);
        } else if (eng::Texture2D* cached = cache->textureForKey(p)) {
            // The widget releases its texture when the picture is replaced or the widget is
            // destroyed, so a texture merely looked up needs a reference of its own.
            cached->retain();
            m_Image.m_pTexture = cached;
        }
        if (m_Image.m_pTexture && resize) {
            const eng::Size size = m_Image.m_pTexture->getContentSize();
            m_nWidth = static_cast<int>(size.width);
            m_nHeight = static_cast<int>(size.height);
        }
    }
    // A down frame belongs to the previous picture and must not outlive it.
    m_Image.m_pDownRenderBatch = nullptr;
    if (m_Image.m_pRenderBatch && resize) {
        m_nWidth = m_Image.m_pRenderBatch->mWidth;
        m_nHeight = m_Image.m_pRenderBatch->mHeight;
    }
}

void UI::setIconTex(eng::Texture2D* texture, bool resize) {
    // The new texture is retained before the old one is released, so passing the texture already
    // shown can't destroy it in between. Null takes the texture away.
    if (texture) texture->retain();
    if (m_Image.m_pTexture) m_Image.m_pTexture->release();
    m_Image.m_pTexture = texture;
    m_Image.m_strPath.clear();
    if (texture && resize) {
        const eng::Size size = texture->getContentSize();
        m_nWidth = static_cast<int>(size.width);
        m_nHeight = static_cast<int>(size.height);
    }
}

// Writes into the frame the widget points at, not into a copy, so another widget that draws from
// the same frame data sees the new rectangle too. The frame stores 16-bit values, while the
// widget's own size takes the full ones.
void UI::setImageVisibleRect(int x, int y, int w, int h) {
    RenderBatchData* frame = m_Image.m_pRenderBatch;
    if (!frame) return;
    frame->mX = static_cast<int16_t>(x);
    frame->mY = static_cast<int16_t>(y);
    frame->mWidth = static_cast<int16_t>(w);
    frame->mHeight = static_cast<int16_t>(h);
    m_nWidth = w;
    m_nHeight = h;
}

void UI::needReCalDownTex() {
    RenderBatchData* frame = m_Image.m_pRenderBatch;
    RenderBatchData* down = m_Image.m_pDownRenderBatch;
    if (!frame || !down || frame->mWidth == down->mWidth || frame->mHeight == down->mHeight) return;
    // Trims the down frame evenly around its middle to the normal frame's size: a down frame at x
    // 100 with width 60, against a normal width of 40, moves to x 110 with width 40. The sizes
    // then agree, so a second call changes nothing.
    down->mX = static_cast<int16_t>(down->mX + (down->mWidth - frame->mWidth) / 2);
    down->mY = static_cast<int16_t>(down->mY + (down->mHeight - frame->mHeight) / 2);
    down->mWidth = frame->mWidth;
    down->mHeight = frame->mHeight;
}

// Shows a picture in a child identified by its tag, reusing that child on later calls. An empty
// path hides an existing child and returns null. If the tag belongs to a node that is not a UI,
// nothing is created and the result is null.
UI* UI::setSubImage(int tag, const std::string& path) {
    UI* child = asUI(getChildByTag(tag));
    if (child) {
        if (path.empty()) {
            child->setVisible(false);
            return nullptr;
        }
        child->setVisible(true);
    } else if (getChildByTag(tag) == nullptr && !path.empty()) {
        UIData blank;
        blank.name = path;
        // A placeholder size; setImageByFullPath replaces it with the picture's size.
        blank.width = 1;
        blank.height = 1;
        child = blank.createUI();
        addChild(child, 0, tag);
    }
    if (!child) return nullptr;
    child->setImageByFullPath(path, true);
    // Centred only after the picture has set the child's size: a child 40 wide in a widget 100
    // wide goes to x 30.
    child->setPosition(eng::Point(static_cast<float>((m_nWidth - child->m_nWidth) / 2),
                                  static_cast<float>((m_nHeight - child->m_nHeight) / 2)),
                       false);
    child->setIgnoreTouch(true);
    return child;
}

void UI::rermoveImag(int tag) {
    if (eng::Node* child = getChildByTag(tag)) removeChild(child, true);
}

// ---- effects ----

namespace {
constexpr float kEffectRate = 3.f;  // scale per second

// One step of a pulse of the scale `s`: up to `top` (phase 0), then back down to 1 (phase 1);
// true when it is back at 1 and the phase is 0 again.
bool pulseStep(float& s, int& phase, float dt, float top) {
    if (phase == 0) {
        s += kEffectRate * dt;
        if (s > top) {
            s = top;
            phase = 1;
        }
        return false;
    }
    s -= kEffectRate * dt;
    if (s >= 1.f) return false;
    s = 1.f;
    phase = 0;
    return true;
}
}  // namespace

void UI::UpdateUIState(float dt) {
    UpdateDownEffect(dt);
    UpdateOtherEffect(dt);
}

void UI::UpdateDownEffect(float dt) {
    if (m_nType != UIType_Button && m_nType != UIType_SilentButton) return;
    float s = getScaleX();
    if (m_bPressed) {
        // While held, the button shrinks towards 0.9. Setting the phase to 0 each time makes the
        // rebound after release begin with the rise to 1.2, even when the press interrupted a
        // falling pulse.
        m_bDownRebound = true;
        m_nZoomPhase = 0;
        s = std::max(s - kEffectRate * dt, 0.9f);
    } else if (m_bDownRebound && pulseStep(s, m_nZoomPhase, dt, 1.2f)) {
        m_bDownRebound = false;
        // scaletransformPos does nothing at scale 1, so the resting position has to be restored
        // here.
        setPosition(m_HomePos, true);
    }
    setScale(s);
    scaletransformPos();
}

void UI::UpdateOtherEffect(float dt) {
    if (!m_pExtras) return;
    Extras& x = *m_pExtras;
    // One pulse step: up to 1.5, then back to 1; true when the pulse has ended.
    auto pulse = [this, dt]() {
        float s = getScaleX();
        const bool ended = pulseStep(s, m_nZoomPhase, dt, 1.5f);
        if (ended) setPosition(m_HomePos, true);
        setScale(s);
        scaletransformPos();
        return ended;
    };
    // One-shot effect: after the requested number of pulses the next update runs the callback and
    // ends the effect. A count of zero therefore goes straight to the callback at the first
    // update.
    if (x.zoomOut) {
        if (x.zoomOutCount > 0) {
            if (pulse()) --x.zoomOutCount;
        } else {
            if (x.afterZoom) {
                void (*fn)() = x.afterZoom;
                // Cleared before the call, so that the same callback does not run a second time
                // from here.
                x.afterZoom = nullptr;
                fn();
            }
            x.zoomOut = false;
        }
    }
    // The loop pauses while the widget is pressed, because the press effect then controls the
    // scale and shares the phase.
    if (x.zoomLoop && !m_bPressed) {
        // The waiting time is counted first; once it has passed the interval it stays there while
        // the pulse runs over many frames, and is reset only when the pulse has ended. Without an
        // interval the pulses follow each other directly.
        if (x.zoomLoopInterval > 0.f && x.zoomLoopElapsed <= x.zoomLoopInterval) {
            x.zoomLoopElapsed += dt;
        } else if (pulse()) {
            x.zoomLoopElapsed = 0.f;
        }
    }
}

// Starts a one-shot series of pulses and ends a running loop; the phase is reset so that the first
// pulse begins by growing.
void UI::setZoomOut(int count) {
    Extras& x = extras();
    x.zoomOut = true;
    x.zoomLoop = false;
    x.zoomOutCount = count;
    m_nZoomPhase = 0;
}

void UI::setZoomLoop(bool on, float interval) {
    // Turning the loop off on a widget without extras must not allocate them. An interval of zero
    // or less keeps the one set before.
    if (on || interval > 0.f || m_pExtras) {
        Extras& x = extras();
        x.zoomOut = false;
        x.afterZoom = nullptr;
        x.zoomLoop = on;
        if (interval > 0.f) x.zoomLoopInterval = interval;
    }
    if (!on) {
        setScale(1.f);
        // The node's own setPosition is used, so the home position is read but not written.
        eng::Node::setPosition(m_HomePos);
    }
}

// Keeps the widget's middle in place while it is scaled: a box of 100 by 40 with its home at
// (200,100) and a scale of 1.2 moves to (190,96). Widgets without a frame keep their position.
void UI::scaletransformPos() {
    const float s = getScaleX();
    if (!m_Image.m_pRenderBatch || s == 1.f) return;
    setPosition(eng::Point(m_HomePos.x - static_cast<float>(m_nWidth) * (s - 1.f) / 2.f,
                           m_HomePos.y - static_cast<float>(m_nHeight) * (s - 1.f) / 2.f),
                true);
}

void PlayClickUIDownEffect(eng::Touch* touch) {
    if (!touch || !g_ClientSetup.getUseUIdownEffect()) return;
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    if (!effects) return;
    auto* sfx = new AnimSFX();
    sfx->Initialize();
    Animation* anim = sfx->GetAnimation();
    anim->LoadASprite(0, ACTORTYPE_OTHER_SFX1, 0, 1, false, nullptr, -1);
    anim->setAnim(5, 0, -1, 0);
    sfx->SetSFXLocation(SFXLocation_UIFront);
    sfx->SetLifeStyle(LifeStyle_Timed);
    // The effect lives as long as the animation it was just given, so it ends after playing once.
    sfx->SetLifeTime(anim->getAnimTime(5));
    eng::Point p = touch->getLocation();
    // The touch is in screen coordinates and is converted to the UI layer's space when that layer
    // exists.
    if (eng::Node* layer = UIManager::uiLayer()) p = layer->convertToNodeSpaceAR(p);
    sfx->SetPosition(p.x, p.y);
    sfx->SetOriginPosition(p);
    effects->AddSFX(sfx);
}

void DrawFillRect(int, int, const eng::Rect&) {}

// ---- drawing ----

void UI::drawTextLayer(int layer) {
    if (layer >= 0) {
        if (s_textLayerDrawer) {
            // A drawer set from outside draws straight away, so the batched pictures have to be
            // out before it or they would cover the texts.
            UIBatchRenderer::instance()->flush();
            s_textLayerDrawer(layer);
        } else {
            // Drawn at once, or held until a picture could cover it (BitmapFont::HoldLayer); the
            // pictures before it go out first either way.
            UIBatchRenderer::instance()->flushQuads();
            BitmapFont::GetInstance()->HoldLayer(layer);
        }
    }
}

void UI::draw() {
    if (m_bMasking) {
        // Looked up until it is found and then shared by all masking widgets.
        if (!m_MaskingBack) m_MaskingBack = imageCenter()->GetRenderBatch("UI/LRes/NPCCover2.png");
        if (m_MaskingBack) {
            const eng::Size win = eng::Director::getInstance()->getWinSize();
            const int w = static_cast<int>(win.width), h = static_cast<int>(win.height);
            // The cover is centred on the widget's origin and reaches 100 further down. With a
            // window of 960 by 640 it starts at (-480,-420) and measures 960 by 740, so its upper
            // edge is still at 320.
            DrawImage(m_MaskingBack, static_cast<int>(-win.width / 2.f),
                      static_cast<int>(-win.height / 2.f - 100.f), w, h + 100,
                      eng::Color4B(255, 255, 255, 255), 0.f);
        }
    }
    RenderBatchData* image = m_Image.m_pRenderBatch;
    // The down frame marks the m_bDown state, not the finger: while a button is pressed its normal
    // frame is drawn.
    if ((m_nType == UIType_Button || m_nType == UIType_SilentButton) && !m_bPressed &&
        m_Image.m_pDownRenderBatch && m_bDown)
        image = m_Image.m_pDownRenderBatch;
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    if (image || m_Image.m_pTexture) {
        // Keys made once: a look-up per widget and frame must not allocate. A picture of the
        // widget's own takes the same program as a pack frame, not whatever was set last.
        static const std::string kColorKey = eng::kShader_PositionColor;
        static const std::string kTextureKey = eng::kShader_PositionTextureColor;
        batch->setShader(
            eng::ShaderCache::getInstance()->programForKey(m_bColorOnly ? kColorKey : kTextureKey));
    }
    if (image) {
        // Mirroring takes precedence over the nine-patch insets, and m_fRaid is used only when
        // neither applies.
        if (m_bReverseTex)
            DrawImage_Reverse(image, 0, 0, m_nWidth, m_nHeight, m_Color);
        else if (m_bHasRect9)
            DrawImage9(image, 0, 0, m_nWidth, m_nHeight, m_Color, m_Rect9);
        else
            DrawImage(image, 0, 0, m_nWidth, m_nHeight, m_Color, m_fRaid);
    }
    // A picture of the widget's own is drawn whole, after any frame; the mirror flag is the
    // frames'.
    if (m_Image.m_pTexture) DrawImage(m_Image.m_pTexture, 0, 0, m_nWidth, m_nHeight, m_Color);
    if (m_pClip) batch->flushQuads();
}

// Draws the subtree. Batched quads are flushed before each change of the scissor or text layer,
// because quads still waiting would otherwise be drawn under the new state. A hidden widget leaves
// here, and its children with it.
void UI::visit() {
    if (!isVisible()) return;
    UIBatchRenderer* batch = UIBatchRenderer::instance();
    UIManager* manager = UIManager::Instance();

    // The texts of the panel below are drawn before this nested panel's images.
    if (m_nLevel > 0) {
        const bool scissor = myIsScissorTestEnabled();
        batch->flushQuads();
        // The lower panel's texts must not be cut by a clip that is active around this nested
        // panel, so the scissor is off while they are drawn and comes back afterwards.
        myGLDisableScissorTest();
        drawTextLayer(m_nLevel - 1);
        if (scissor) myGLEnableScissorTest();
    }

    float sx = 1.f, sy = 1.f;
    if (eng::GLView* view = eng::Director::getInstance()->getOpenGLView()) {
        const eng::Size& frame = view->getFrameSize();
        const eng::Size& design = view->getDesignResolutionSize();
        if (design.width > 0.f && design.height > 0.f) {
            // The scissor works in frame pixels while widgets use design units: a frame 1920 wide
            // for a design width of 960 gives a factor of 2, so a clip at x 100 with width 200
            // becomes 200 and 400.
            sx = frame.width / design.width;
            sy = frame.height / design.height;
        }
    }
    // A clip inside a clip: the outer box comes back when this one ends.
    const bool outerClipped = eng::GLStateCache::isScissorTestEnabled();
    const eng::Rect outerClip = manager->m_ClipRect;
    if (m_pClip) {
        batch->flushQuads();
        const eng::Point p = getRealPos();
        // Kept in the manager so that widgets further down can compare their boxes with it.
        manager->m_ClipRect = eng::Rect((p.x + m_pClip->origin.x) * sx, (p.y + m_pClip->origin.y) * sy,
                                        m_pClip->size.width * sx, m_pClip->size.height * sy);
        const eng::Rect& r = manager->m_ClipRect;
        eng::GLStateCache::pushScissor(static_cast<GLint>(r.origin.x), static_cast<GLint>(r.origin.y),
                                       static_cast<GLsizei>(r.size.width),
                                       static_cast<GLsizei>(r.size.height));
    }

    // Outside the clip box the widget skips its own drawing; its children decide for themselves.
    bool drawSelf = true;
    // A widget with a zero width or height has no box to compare and is not skipped.
    if (myIsScissorTestEnabled() && m_nWidth != 0 && m_nHeight != 0) {
        const eng::Point origin = convertToWorldSpaceAR(eng::Point()) + manager->m_ClipOffset;
        const eng::Rect box(origin.x * sx, origin.y * sy, static_cast<float>(m_nWidth) * sx,
                            static_cast<float>(m_nHeight) * sy);
        drawSelf = box.intersectsRect(manager->m_ClipRect);
    }

    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    ms->push(eng::MatrixMode::ModelView);
    transform();
    // The loops below depend on this order: the first stops at the first child whose z-order is
    // not negative, and the second goes on from the same index after the widget's own picture.
    sortAllChildren();
    size_t i = 0;
    for (; i < m_children.size(); ++i) {
        eng::Node* child = m_children[i];
        if (child->getZOrder() >= 0) break;
        // The extra reference keeps a child alive until its visit returns, even if it is removed
        // from the tree during it.
        child->retain();
        child->visit();
        child->release();
    }
    if (drawSelf) draw();
    for (; i < m_children.size(); ++i) {
        eng::Node* child = m_children[i];
        child->retain();
        child->visit();
        child->release();
    }
    ms->pop(eng::MatrixMode::ModelView);

    if (m_pClip) {
        // What the clipped subtree has batched must be drawn while its scissor is still set.
        batch->flushQuads();
        eng::GLStateCache::popScissor();
        if (outerClipped) manager->m_ClipRect = outerClip;
    }
    // A panel's texts come after the pictures of its whole subtree. For a widget that has only
    // m_bIgnoreLevel set and a negative level, drawTextLayer returns at once and just the flush
    // remains.
    if (m_nLevel >= 0 || m_bIgnoreLevel) {
        batch->flushQuads();
        drawTextLayer(m_nLevel);
    }
}
