#pragma once
// Small drawing helpers shared by the magic-card pages.
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/MagicSystem/MagicCardPages.h"
#include "gameui/MagicSystem/MagicConfig.h"

namespace magiccard {

// Picture layers and tagged children of the card cells.
constexpr int kTagGrid = 3;
constexpr int kTagQuality = 1;
constexpr int kTagIcon = 123321;
constexpr int kTagAmount = 123322;
constexpr int kTagGold = 12344321;
constexpr int kTagGoldenTips = 1234;

constexpr const char* kGrid = "UI/LRes/GridBase.png";
constexpr const char* kGoldFrame = "UI/LRes/gold_card.png";
constexpr const char* kSelect = "ItemSelect.png";  // frame or Origin picture, by name

// Puts a picture layer afresh (an empty path takes it away), so a layer never keeps the
// widget of an earlier picture.
inline void putLayer(UI* w, int tag, const std::string& path) {
    w->rermoveImag(tag);
    if (!path.empty()) w->setSubImage(tag, path);
}

using panelroot::child;

inline UI* blank(int type, int w, int h) {
    return panelroot::plainWidget(std::string(), w, h, type);
}

// A touch-transparent label filling a box of the parent, its text placed by `align`.
inline UI* label(const std::string& text, int size, int w, int h, int align) {
    UI* ui = blank(UIType_Text, w, h);
    if (!ui) return nullptr;
    ui->setIgnoreTouch(true);
    ui->setText(text, size, eng::Size(static_cast<float>(w), static_cast<float>(h)), align, false);
    return ui;
}

inline void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

inline std::string cardIcon(const CMagicCardData& card) {
    return SafeFormat("Icon/ItemIcon/i%d.png", card.icon);
}

inline std::string itemIcon(const ItemData& item) {
    return "Icon/ItemIcon/" + item.iconFile;
}

inline std::string qualityFrame(const ItemData& item) {
    return SafeFormat("UI/LRes/ItemLevel%d.png", item.quality);
}

// The item's name in its quality colour.
inline std::string qualityName(const ItemData& item) {
    const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(item.quality);
    if (!c) return item.name;
    return SafeFormat("<C=%d,%d,%d>%s</C>", int{c->red}, int{c->green}, int{c->blue}, item.name);
}

inline bool isGolden(const CMagicCardData& card) {
    return magicCardSource().progress(card.ID) >= card.go_up;
}

// The golden form's name: orange, with the golden suffix in brackets.
inline std::string goldenName(const CMagicCardData& card) {
    return "<C=255,140,20>" + card.name + "(" + CText::GetText(1256) + ")</C>";
}

}  // namespace magiccard
