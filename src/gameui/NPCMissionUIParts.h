#pragma once
// Shared by the dialogue window's source files only.

#include <string>

#include "UI/UI/PanelRoot.h"

class Charactor;
class UI;
class UIScrollView;
class UIText;

namespace npcdialog {

constexpr const char* kDialogFile = "Npc_Dialog.ui";
constexpr const char* kRewardFile = "Npc_DialogList.ui";

UI* dialogRoot();
using panelroot::childAs;
Charactor* hero();
void tip(int textId);
// A rich-text block across the view, topGap pixels below its top edge.
UIText* richBlock(UI* view, const std::string& text, int topGap);
UI* plainWidget(const std::string& name, const std::string& image, int w, int h);
// The description as shown: one line, or the NPC's and the hero's line of a "_" exchange.
std::string exchangeText(const std::string& desc, const std::string& npcName, const std::string& heroName,
                         bool accept);

}  // namespace npcdialog
