#pragma once
// The base widget of every panel: an engine node with a name, a layout type code, a box size,
// alignment bits, a radio group, event tables, touch flags, an optional clip rectangle and a
// text layer. Layout files build flat trees of widgets under a root (UIData.h); the manager
// (UIManager.h) keeps the roots and routes touches to them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "UI/UI/UIEvent.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {
class Texture2D;
class Touch;
}  // namespace eng
class RenderBatchData;
class UIText;

// The image slot of a widget: a frame of an image pack (borrowed from ImageCenter), the frame
// a selected button shows, and a texture loaded from its own file (one reference held).
struct UIImage {
    UIImage() = default;
    ~UIImage();
    UIImage(const UIImage&) = delete;
    UIImage& operator=(const UIImage&) = delete;

    RenderBatchData* m_pRenderBatch = nullptr;
    RenderBatchData* m_pDownRenderBatch = nullptr;
    eng::Texture2D* m_pTexture = nullptr;
    std::string m_strPath;
};

// Shows the touch effect for a touch that pressed a widget (when the player's setting allows).
void PlayClickUIDownEffect(eng::Touch* touch);
void DrawFillRect(int x, int y, const eng::Rect& rect);

// Click sounds; values outside 0..5 play nothing.
enum UIMusicEffect_Type {
    UIMusicEffect_Button = 0,
    UIMusicEffect_Close = 1,
    UIMusicEffect_Select = 2,
    UIMusicEffect_Se1 = 3,
    UIMusicEffect_Se21 = 4,
    UIMusicEffect_Se41 = 5,
    UIMusicEffect_Max = 6,
};

class UIDataGroup;

class UI : public eng::Node {
public:
    static constexpr int kObjectType = 100;

    UI();
    ~UI() override;
    // New plain widget, autoreleased.
    static UI* node();

    // ---- engine slots ----
    void update(float dt) override;
    int getObjectType() const override { return kObjectType; }
    void setVisible(bool visible) override;
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int zOrder) override;
    void addChild(eng::Node* child, int zOrder, int tag) override;
    using eng::Node::removeChild;
    void removeChild(eng::Node* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    bool init() override { return true; }
    void draw() override;
    void visit() override;

    // ---- texts (shown by a rich-text child, created by the first setText with a new text) ----
    virtual void setText(const std::string& text);
    virtual void setText(const std::string& text, int size);
    virtual void setText(const std::string& text, int size, int align);
    virtual void setText(const std::string& text, int size, const eng::Size& box, int align,
                         bool autoLineBreak);
    virtual void setText(const std::string& text, int size, const eng::Size& box, int align,
                         const std::string& font, bool autoLineBreak);
    void setText(int number);
    void setText(const char* text) { setText(std::string(text ? text : "")); }
    const std::string& getText() const { return m_strText; }
    // The widget's text object: the rich-text child the text forms made, null before one.
    virtual UIText* getUIText() const { return m_pUIText; }
    // The text child's glyph scale, when there is a text child.
    void SetUITextScale(float scale);
    // Whether the text child shows characters its font lacks; false without one.
    bool isHaveUnKnowChar() const;
    void scaleTx(float scale) { m_fTextScale = scale; }
    float getTextScale() const { return m_fTextScale; }

    // ---- events ----
    virtual void OnEvent(TEventType type, eng::Touch* touch);
    // Only the four TEventType values are accepted; a null fn unbinds.
    void setEvent(TEventType type, UIEventFun fn, void* data);
    void setOtherEvent(TEventType type, UIEventFun fn, void* data);
    // Null for a type outside 0..3; the widget's tables are made when there are none yet.
    EventFunData* getUIEvent(int type);
    void setUIEffectType(UIMusicEffect_Type type) { m_eEffectType = type; }
    UIMusicEffect_Type getUIEffectType() const { return m_eEffectType; }
    void setPlayEffect(bool on) { m_bPlayEffect = on; }
    bool isPlayEffect() const { return m_bPlayEffect; }
    void setEnable(bool on) { m_bEnable = on; }
    bool isEnable() const { return m_bEnable; }

    // The sound-effect player of click sounds (the audio engine installs it; null plays nothing).
    using SoundPlayer = void (*)(const char* file);
    static void setClickSoundPlayer(SoundPlayer player) { s_soundPlayer = player; }
    static const char* const m_strMusicEffectFileName[UIMusicEffect_Max];
    static const char* const m_strTextFontName[1];

    // ---- touch flags and hit test ----
    void setIgnoreTouch(bool on) { m_bIgnoreTouch = on; }
    bool isIgnoreTouch() const { return m_bIgnoreTouch; }
    void setPenetrateTouch(bool on) { m_bPenetrateTouch = on; }
    bool isPenetrateTouch() const { return m_bPenetrateTouch; }
    // Setting it also brings the widget to the front.
    void setMonopolizeTouch(bool on);
    bool isMonopolizeTouch() const { return m_bMonopolizeTouch; }
    // A tip root: a touch that lands outside its box (its widget "111111111") hides it.
    void setHideOnTouchOutside(bool on) { m_bHideOnTouchOutside = on; }
    bool isHideOnTouchOutside() const { return m_bHideOnTouchOutside; }
    void setIsEnlarge(bool on) { m_bEnlarge = on; }
    bool isEnlarge() const { return m_bEnlarge; }
    // The front-most descendant under the touch; never the widget itself.
    UI* getTouchUI(eng::Touch* touch) { return getTouchUI(0, 0, touch); }
    virtual UI* getTouchUI(int x, int y, eng::Touch* touch);
    virtual bool isInClipRect(eng::Touch* touch);
    // The hit box in the widget's own coordinates, shifted by (x, y).
    eng::Rect getHitBox(int x, int y) const;
    float GetHoldTime();
    eng::Point getCurPos();
    bool isPressed() const { return m_bPressed; }
    void setPressed(bool on) { m_bPressed = on; }
    short getRadioGroup() const { return m_sRadioGroup; }
    void setRadioGroup(short group) { m_sRadioGroup = group; }

    // ---- tree and lookup ----
    // The first direct child that is a widget named `name`.
    UI* findUI(const std::string& name);
    UI* findUsingUI(const std::string& parent, const std::string& name);
    // Reads "UI/" + file into a new root added as a child; recorded in the manager's child map.
    UI* loadChild(const std::string& file);
    // A child built from a layout already read (several children of one file read it once).
    UI* loadChild(UIDataGroup& group);
    UI* SetSubValue(const std::string& name, const std::string& text);
    void removeChildren(UI* target);
    UI* GetBaseUI();
    bool HasChildBaseUI();
    void SetIgonreLevel();
    void remove() { m_bRemove = true; }
    bool isRemove() const { return m_bRemove; }
    void setName(const std::string& name) { m_strName = name; }
    const std::string& getName() const { return m_strName; }
    void setType(int type) { m_nType = type; }
    int getType() const { return m_nType; }
    void setSize(int w, int h) {
        m_nWidth = w;
        m_nHeight = h;
    }
    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    void setLevel(int level) { m_nLevel = level; }
    int getLevel() const { return m_nLevel; }
    bool isIgnoreLevel() const { return m_bIgnoreLevel; }
    void setTopOrder(bool on) { m_bTopOrder = on; }
    // Set by the manager when it registers the widget as a root.
    void setRegistered(bool on) { m_bRegistered = on; }
    bool isTopOrder() const { return m_bTopOrder; }

    // ---- positions and geometry ----
    using eng::Node::setPosition;
    void setPosition(const eng::Point& p) override { setPosition(p, false); }
    void setPosition(const eng::Point& p, bool temporary);
    void setPosition(float x, float y, bool temporary) { setPosition(eng::Point(x, y), temporary); }
    template <typename A, typename B>
    void setPosition(A x, B y) {
        setPosition(eng::Point(static_cast<float>(x), static_cast<float>(y)), false);
    }
    void setPositionX(float x, bool temporary);
    void setPositionY(float y, bool temporary);
    const eng::Point& getHomePos() const { return m_HomePos; }
    eng::Point getRealPos();
    eng::Rect getGlobalRect();
    void SetClip(const eng::Rect& rect);
    const eng::Rect* getClip() const { return m_pClip; }
    void setUIAnchorPoint(float ax, float ay);
    void SetRotateZ(float degrees) { setRotation(degrees); }
    void SetRotateX(float degrees);
    void SetRotateY(float degrees);
    void SetRaid(float radians) { m_fRaid = radians; }
    void setLinePos(int x1, int y1, int x2, int y2);
    void setAlign(short bits) { m_sAlign = bits; }
    short getAlign() const { return m_sAlign; }
    using eng::Node::setColor;
    const eng::Color4B& getColor4B() const { return m_Color; }
    virtual void setColor(const eng::Color4B& color);
    void setParam64(int64_t v) {
        if (v || m_pExtras) extras().param64 = v;
    }
    int64_t getParam64() const { return m_pExtras ? m_pExtras->param64 : 0; }
    void setGuideID(int v) {
        if (v || m_pExtras) extras().guideID = v;
    }
    int getGuideID() const { return m_pExtras ? m_pExtras->guideID : 0; }
    void setGuideID64(int64_t v) {
        if (v || m_pExtras) extras().guideID64 = v;
    }
    int64_t getGuideID64() const { return m_pExtras ? m_pExtras->guideID64 : 0; }
    void setTop(bool on) { m_bTop = on; }
    bool isTop() const { return m_bTop; }
    void setMasking(bool on) { m_bMasking = on; }
    void setReverseTex(bool on) { m_bReverseTex = on; }
    void setUpdateFunc(bool (*fn)(UI*, float)) {
        if (fn || m_pExtras) extras().updateFunc = fn;
    }

    // ---- visibility, top state, resources ----
    bool isParentVisible();
    void Top();
    virtual void onGetTop();
    virtual void onLoseTop();
    virtual void recursiveResource(bool load);
    virtual void onReleaseResource() {}
    virtual void onReLoadResource() {}

    // ---- per-frame effects: press of buttons, pulse series and pulse loop ----
    virtual void UpdateUIState(float dt);
    void UpdateDownEffect(float dt);
    void UpdateOtherEffect(float dt);
    void setZoomOut(int count);
    void setZoomLoop(bool on, float interval);
    void afterZomCallBack(void (*fn)()) {
        if (fn || m_pExtras) extras().afterZoom = fn;
    }
    // Keeps a scaled pack image centred on the widget's box.
    void scaletransformPos();
    bool isZoomOut() const { return m_pExtras && m_pExtras->zoomOut; }
    bool isZoomLoop() const { return m_pExtras && m_pExtras->zoomLoop; }
    bool isDownRebound() const { return m_bDownRebound; }
    void setDown(bool on) { m_bDown = on; }
    bool isDown() const { return m_bDown; }
    void setColorOnly(bool on) { m_bColorOnly = on; }

    // ---- images ----
    // A nine-patch description read from "UI/<image>.txt": valid flag and stretch rectangle.
    struct UIRect9Data {
        bool valid = false;
        eng::Rect rect;
    };
    // By file name: image-pack frame first, then "Origin/" files; the down frame and the
    // nine-patch insets come with it.
    void setImage(const std::string& name, bool resize);
    // An empty path takes the picture away.
    void setImageByFullPath(const std::string& path, bool resize);
    void setImageUseRealPath(const std::string& path, bool resize);
    void setIconTex(eng::Texture2D* texture, bool resize);
    void setRenderBatch(RenderBatchData* frame) { m_Image.m_pRenderBatch = frame; }
    // Changes the shared frame record: every widget showing the frame sees it.
    void setImageVisibleRect(int x, int y, int w, int h);
    void needReCalDownTex();
    // An image centred in the widget as a touch-ignoring child with `tag`; null for none.
    UI* setSubImage(int tag, const std::string& path);
    void rermoveImag(int tag);
    RenderBatchData* getRenderBatch() const { return m_Image.m_pRenderBatch; }
    RenderBatchData* getDownRenderBatch() const { return m_Image.m_pDownRenderBatch; }
    eng::Texture2D* getIconTex() const { return m_Image.m_pTexture; }
    const eng::Rect* getRect9() const { return m_bHasRect9 ? &m_Rect9 : nullptr; }
    void setRect9(const eng::Rect& rect);
    static std::map<std::string, UIRect9Data> m_sRect9Datatable;
    static RenderBatchData* m_MaskingBack;

    // Layout image name of the widget.
    void setImageName(const std::string& name) { m_strImageName = name; }
    const std::string& getImageName() const { return m_strImageName; }

    // ---- text layers ----
    // Draws the glyphs queued in one text layer; the text renderer installs it (null: nothing).
    using TextLayerDrawer = void (*)(int layer);
    // Tests record the text layers in place of the bitmap font; empty draws them.
    static void setTextLayerDrawer(TextLayerDrawer drawer) { s_textLayerDrawer = drawer; }

    static UI* asUI(eng::Node* node) {
        return node && node->getObjectType() == kObjectType ? static_cast<UI*>(node) : nullptr;
    }

    // A new autoreleased copy of this plain widget and its widget children, field by field
    // (names, boxes, pictures, texts, flags, visibility, order); null when the tree holds a
    // widget subclass, a text child or manager state that a copy cannot take.
    UI* copyPlainTree() const;
    // The same for a tree that copyPlainTree() has copied and that has not changed since (a model
    // kept for many copies): it is not checked again.
    UI* copyCheckedPlainTree() const;

protected:
    // State few widgets ever set (pulse series and loop, line, guide ids, update hook): made on
    // first use, so that a widget without it is smaller and its copy does less.
    struct Extras {
        bool zoomOut = false;
        bool zoomLoop = false;
        bool hasLinePos = false;
        float zoomLoopInterval = -1.f;
        float zoomLoopElapsed = 0.f;
        int zoomOutCount = 0;
        void (*afterZoom)() = nullptr;
        int linePos[4] = {0, 0, 0, 0};
        int guideID = 0;
        int64_t param64 = 0;
        int64_t guideID64 = 0;
        bool (*updateFunc)(UI*, float) = nullptr;
    };
    Extras& extras() {
        if (!m_pExtras) m_pExtras = std::make_unique<Extras>();
        return *m_pExtras;
    }
    std::unique_ptr<Extras> m_pExtras;
    eng::Point m_HomePos;
    int m_nZoomPhase = 0;
    bool m_bDownRebound = false;
    bool m_bDown = false;
    bool m_bColorOnly = false;
    bool m_bTop = false;
    bool m_bReverseTex = false;
    std::string m_strName;
    std::string m_strText;
    short m_sAlign = 0;
    short m_sRadioGroup = 0;
    int m_nType = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    eng::Color4B m_Color{255, 255, 255, 255};
    bool m_bPressed = false;
    bool m_bTopOrder = false;
    std::string m_strImageName;
    float m_fTextScale = 1.f;
    UIText* m_pUIText = nullptr;
    // Made on the first binding: most widgets (a crowd's bubbles, labels, pictures) never have one.
    struct EventTables {
        EventFunData events[TEventType_Max];
        EventFunData other[TEventType_Max];
    };
    std::unique_ptr<EventTables> m_pEvents;
    bool m_bRemove = false;
    bool m_bHideOnTouchOutside = false;
    bool m_bMonopolizeTouch = false;
    bool m_bIgnoreTouch = false;
    bool m_bPenetrateTouch = false;
    bool m_bEnable = true;
    bool m_bMasking = false;
    eng::Rect* m_pClip = nullptr;
    bool m_bEnlarge = false;
    int m_nFontIndex = 0;
    float m_fRaid = 0.f;
    UIMusicEffect_Type m_eEffectType = UIMusicEffect_Button;
    bool m_bPlayEffect = false;
    bool m_bAutoRelease = true;
    bool m_bIgnoreLevel = false;
    int m_nLevel = -1;
    UIImage m_Image;
    // The nine-patch insets, when set: kept in the widget, as many widgets have them.
    eng::Rect m_Rect9;
    bool m_bHasRect9 = false;

private:
    static void drawTextLayer(int layer);
    // The frame named like the path, else the texture of the file at exactly that path.
    // `probe`: one of several places the picture may be; a missing file is no error then.
    void setImageFromPath(const std::string& path, bool resize, bool probe = false);
    std::string fullImagePath(const std::string& path) const;
    static SoundPlayer s_soundPlayer;
    static TextLayerDrawer s_textLayerDrawer;
    bool m_bRegistered = false;
    EventTables& eventTables();
    bool isPlainCopyable() const;
    UI* copyPlain() const;
    struct PlainCopy {};
    UI(const UI& model, PlainCopy);
};
