// Copies of plain widget trees: a layout that many owners show (every actor's bubble) is built
// once and copied field by field, without reading its records or looking up its pictures again.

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
    UI* ui = copyPlain();
    ui->autorelease();
    return ui;
}

// One reference, the caller's: a child goes straight to its parent, not through the pool.
UI* UI::copyPlain() const {
    UI* ui = new UI();
    // The engine node's own state.
    ui->m_tag = m_tag;
    ui->m_zOrder = m_zOrder;
    ui->m_vertexZ = m_vertexZ;
    ui->m_position = m_position;
    ui->m_anchorPoint = m_anchorPoint;
    ui->m_anchorPointInPoints = m_anchorPointInPoints;
    ui->m_contentSize = m_contentSize;
    ui->m_scaleX = m_scaleX;
    ui->m_scaleY = m_scaleY;
    ui->m_rotation = m_rotation;
    ui->m_ignoreAnchorPointForPosition = m_ignoreAnchorPointForPosition;
    ui->m_visible = m_visible;
    ui->m_cascadeOpacity = m_cascadeOpacity;
    ui->m_cascadeColor = m_cascadeColor;
    ui->m_color = m_color;
    ui->m_displayedColor = m_displayedColor;
    ui->m_opacity = m_opacity;
    ui->m_displayedOpacity = m_displayedOpacity;
    ui->m_userData = m_userData;
    ui->markTransformDirty();
    // The widget's.
    ui->m_HomePos = m_HomePos;
    ui->m_bZoomOut = m_bZoomOut;
    ui->m_bZoomLoop = m_bZoomLoop;
    ui->m_fZoomLoopInterval = m_fZoomLoopInterval;
    ui->m_fZoomLoopElapsed = m_fZoomLoopElapsed;
    ui->m_nZoomOutCount = m_nZoomOutCount;
    ui->m_nZoomPhase = m_nZoomPhase;
    ui->m_pAfterZoomCallBack = m_pAfterZoomCallBack;
    ui->m_bDownRebound = m_bDownRebound;
    ui->m_bDown = m_bDown;
    ui->m_bColorOnly = m_bColorOnly;
    ui->m_bHasLinePos = m_bHasLinePos;
    for (int i = 0; i < 4; ++i) ui->m_LinePos[i] = m_LinePos[i];
    ui->m_bTop = m_bTop;
    ui->m_bReverseTex = m_bReverseTex;
    ui->m_strName = m_strName;
    ui->m_strText = m_strText;
    ui->m_sAlign = m_sAlign;
    ui->m_sRadioGroup = m_sRadioGroup;
    ui->m_nType = m_nType;
    ui->m_nWidth = m_nWidth;
    ui->m_nHeight = m_nHeight;
    ui->m_Color = m_Color;
    ui->m_bPressed = m_bPressed;
    ui->m_strImageName = m_strImageName;
    ui->m_fTextScale = m_fTextScale;
    for (int i = 0; i < TEventType_Max; ++i) {
        ui->m_Events[i] = m_Events[i];
        ui->m_OtherEvents[i] = m_OtherEvents[i];
    }
    ui->m_bRemove = m_bRemove;
    ui->m_bHideOnTouchOutside = m_bHideOnTouchOutside;
    ui->m_bMonopolizeTouch = m_bMonopolizeTouch;
    ui->m_bIgnoreTouch = m_bIgnoreTouch;
    ui->m_bPenetrateTouch = m_bPenetrateTouch;
    ui->m_bEnable = m_bEnable;
    ui->m_bMasking = m_bMasking;
    if (m_pClip) ui->m_pClip = new eng::Rect(*m_pClip);
    ui->m_bEnlarge = m_bEnlarge;
    ui->m_nFontIndex = m_nFontIndex;
    ui->m_nParam64 = m_nParam64;
    ui->m_nGuideID64 = m_nGuideID64;
    ui->m_pUpdateFunc = m_pUpdateFunc;
    ui->m_nGuideID = m_nGuideID;
    ui->m_fRaid = m_fRaid;
    ui->m_eEffectType = m_eEffectType;
    ui->m_bPlayEffect = m_bPlayEffect;
    ui->m_bAutoRelease = m_bAutoRelease;
    ui->m_bIgnoreLevel = m_bIgnoreLevel;
    ui->m_nLevel = m_nLevel;
    // Pack frames are borrowed from the image center; a texture of its own is one more reference.
    ui->m_Image.m_pRenderBatch = m_Image.m_pRenderBatch;
    ui->m_Image.m_pDownRenderBatch = m_Image.m_pDownRenderBatch;
    if (m_Image.m_pTexture) m_Image.m_pTexture->retain();
    ui->m_Image.m_pTexture = m_Image.m_pTexture;
    ui->m_Image.m_strPath = m_Image.m_strPath;
    if (const eng::Rect* nine = getRect9()) ui->setRect9(*nine);
    // The children in their order, each at its own depth and tag.
    for (eng::Node* child : m_children) {
        const UI* w = asUI(child);
        UI* copy = w->copyPlain();
        ui->eng::Node::addChild(copy, w->m_zOrder, w->m_tag);
        copy->release();
    }
    return ui;
}
