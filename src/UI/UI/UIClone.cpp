// Copies of plain widget trees: a layout that many owners show (every actor's bubble) is built
// once and copied field by field, without reading its records or looking up its pictures again.

#include <algorithm>
#include <typeinfo>

#include "UI/UI/UI.h"
#include "engine/Texture2D.h"

bool UI::isPlainCopyable() const {
    // Only the base class: a subclass keeps state this copy does not know. A text child, a
    // registered or top-order root, a user object or a running node would need more than the
    // fields.
    if (typeid(*this) != typeid(UI) || m_pUIText || m_bRegistered || m_bTopOrder || m_userObject ||
        m_running || m_hasActions || m_camera)
        return false;
    for (eng::Node* child : m_children) {
        const UI* w = asUI(child);
        if (!w || !w->isPlainCopyable()) return false;
    }
    return true;
}

UI* UI::copyPlainTree() const {
    if (!isPlainCopyable()) return nullptr;
    return copyCheckedPlainTree();
}

UI* UI::copyCheckedPlainTree() const {
    UI* ui = copyPlain();
    ui->autorelease();
    return ui;
}

// The widget's own fields straight from the model, without default values written first: a
// crowd's bubbles are copies.
UI::UI(const UI& model, PlainCopy)
    : m_HomePos(model.m_HomePos),
      m_bZoomOut(model.m_bZoomOut),
      m_bZoomLoop(model.m_bZoomLoop),
      m_fZoomLoopInterval(model.m_fZoomLoopInterval),
      m_fZoomLoopElapsed(model.m_fZoomLoopElapsed),
      m_nZoomOutCount(model.m_nZoomOutCount),
      m_nZoomPhase(model.m_nZoomPhase),
      m_pAfterZoomCallBack(model.m_pAfterZoomCallBack),
      m_bDownRebound(model.m_bDownRebound),
      m_bDown(model.m_bDown),
      m_bColorOnly(model.m_bColorOnly),
      m_bHasLinePos(model.m_bHasLinePos),
      m_LinePos{model.m_LinePos[0], model.m_LinePos[1], model.m_LinePos[2], model.m_LinePos[3]},
      m_bTop(model.m_bTop),
      m_bReverseTex(model.m_bReverseTex),
      m_strName(model.m_strName),
      m_strText(model.m_strText),
      m_sAlign(model.m_sAlign),
      m_sRadioGroup(model.m_sRadioGroup),
      m_nType(model.m_nType),
      m_nWidth(model.m_nWidth),
      m_nHeight(model.m_nHeight),
      m_Color(model.m_Color),
      m_bPressed(model.m_bPressed),
      m_strImageName(model.m_strImageName),
      m_fTextScale(model.m_fTextScale),
      m_bRemove(model.m_bRemove),
      m_bHideOnTouchOutside(model.m_bHideOnTouchOutside),
      m_bMonopolizeTouch(model.m_bMonopolizeTouch),
      m_bIgnoreTouch(model.m_bIgnoreTouch),
      m_bPenetrateTouch(model.m_bPenetrateTouch),
      m_bEnable(model.m_bEnable),
      m_bMasking(model.m_bMasking),
      m_pClip(model.m_pClip ? new eng::Rect(*model.m_pClip) : nullptr),
      m_bEnlarge(model.m_bEnlarge),
      m_nFontIndex(model.m_nFontIndex),
      m_nParam64(model.m_nParam64),
      m_nGuideID64(model.m_nGuideID64),
      m_pUpdateFunc(model.m_pUpdateFunc),
      m_nGuideID(model.m_nGuideID),
      m_fRaid(model.m_fRaid),
      m_eEffectType(model.m_eEffectType),
      m_bPlayEffect(model.m_bPlayEffect),
      m_bAutoRelease(model.m_bAutoRelease),
      m_bIgnoreLevel(model.m_bIgnoreLevel),
      m_nLevel(model.m_nLevel),
      m_Rect9(model.m_Rect9),
      m_bHasRect9(model.m_bHasRect9) {
    // The engine node's own state.
    m_tag = model.m_tag;
    m_zOrder = model.m_zOrder;
    m_vertexZ = model.m_vertexZ;
    m_position = model.m_position;
    m_anchorPoint = model.m_anchorPoint;
    m_anchorPointInPoints = model.m_anchorPointInPoints;
    m_contentSize = model.m_contentSize;
    m_scaleX = model.m_scaleX;
    m_scaleY = model.m_scaleY;
    m_rotation = model.m_rotation;
    m_ignoreAnchorPointForPosition = model.m_ignoreAnchorPointForPosition;
    m_visible = model.m_visible;
    m_cascadeOpacity = model.m_cascadeOpacity;
    m_cascadeColor = model.m_cascadeColor;
    m_color = model.m_color;
    m_displayedColor = model.m_displayedColor;
    m_opacity = model.m_opacity;
    m_displayedOpacity = model.m_displayedOpacity;
    m_userData = model.m_userData;
    markTransformDirty();
    for (int i = 0; i < TEventType_Max; ++i) {
        m_Events[i] = model.m_Events[i];
        m_OtherEvents[i] = model.m_OtherEvents[i];
    }
    // Pack frames are borrowed from the image center; a texture of its own is one more reference.
    m_Image.m_pRenderBatch = model.m_Image.m_pRenderBatch;
    m_Image.m_pDownRenderBatch = model.m_Image.m_pDownRenderBatch;
    if (model.m_Image.m_pTexture) model.m_Image.m_pTexture->retain();
    m_Image.m_pTexture = model.m_Image.m_pTexture;
    m_Image.m_strPath = model.m_Image.m_strPath;
}

// One reference, the caller's: a child goes straight to its parent, not through the pool.
UI* UI::copyPlain() const {
    UI* ui = new UI(*this, PlainCopy{});
    // The children in their order, each at its own depth and tag.
    if (!m_children.empty()) ui->m_children.reserve(std::max<size_t>(m_children.size(), 4));
    for (eng::Node* child : m_children) {
        const UI* w = asUI(child);
        ui->adoptNewChild(w->copyPlain(), w->m_zOrder, w->m_tag);
    }
    return ui;
}
