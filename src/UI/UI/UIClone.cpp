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
    : eng::Node(model, eng::Node::CopyState{}),
      m_pExtras(model.m_pExtras ? std::make_unique<Extras>(*model.m_pExtras) : nullptr),
      m_HomePos(model.m_HomePos),
      m_nZoomPhase(model.m_nZoomPhase),
      m_bDownRebound(model.m_bDownRebound),
      m_bDown(model.m_bDown),
      m_bColorOnly(model.m_bColorOnly),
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
      m_pEvents(model.m_pEvents ? std::make_unique<EventTables>(*model.m_pEvents) : nullptr),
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
      m_fRaid(model.m_fRaid),
      m_eEffectType(model.m_eEffectType),
      m_bPlayEffect(model.m_bPlayEffect),
      m_bAutoRelease(model.m_bAutoRelease),
      m_bIgnoreLevel(model.m_bIgnoreLevel),
      m_nLevel(model.m_nLevel),
      m_Rect9(model.m_Rect9),
      m_bHasRect9(model.m_bHasRect9) {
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
