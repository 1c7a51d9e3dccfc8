/*
 * Shows a numbered help text in one shared popup and closes it again. Opening finds the popup or
 * loads and registers it, then replaces the scroll view's content with the text whose number is
 * the pressed widget's tag. Closing looks the popup up by the same file name.
 */
#include "gameui/HelpDesc.h"

#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"

namespace {

constexpr const char* kFile = "helpshuoming.ui";

// The help texts hold two-character backslash-n pairs as line breaks.
std::string whiteLines(const std::string& text) {
    const eng::Color3B white(255, 255, 255);
    std::string out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find("\\n", from);
        const bool last = at == std::string::npos;
        UIText::addStrItemToString(out, text.substr(from, last ? std::string::npos : at - from), white,
                                   false);
        if (last) break;
        out += '\n';
        // Skips both characters of the pair: in a\nb the pair is found at 1 and the next piece
        // starts at 3.
        from = at + 2;
    }
    return out;
}

}  // namespace

void SetHelpDesc(UI* widget, void*) {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUIByName(kFile);
    if (!root) {
        root = manager->loadUI(kFile, true, 0);
        if (!root) return;
        root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
    }
    auto* view = dynamic_cast<UIScrollView*>(root->findUI("null1"));
    if (!view) return;
    view->SetEndSpace(50);
    CMainUIOpenCloseHandle::instance()->OpenUI(root);
    root->setMonopolizeTouch(true);
    panelroot::bindEvent(root, "CloseButton1", TEventType_TouchBegan, &OnBtnCloseHelpUI, nullptr);
    view->resetStartPos();
    view->SetScrollType(ScrollViewType_Vertical);

    const std::string text = whiteLines(CText::GetText(widget ? widget->getTag() : 0));
    const eng::Size box(static_cast<float>(view->getWidth() - 10), 0.f);
    UIText* rich = UIText::initUITextWithString(text, 0.f, box, 33, true);
    // The old text goes before the null check, so a failed build leaves an empty view instead of
    // the previous help.
    view->removeAllChildrenWithCleanup(true);
    if (!rich) return;
    // Keeps the text's top 15 below the view's: a view 400 high and a text 300 high give y 85.
    rich->setPosition(5, view->getHeight() - rich->getHeight() - 15);
    view->addChild(rich);
}

void OnBtnCloseHelpUI(UI*, void*) {
    if (UI* root = UIManager::Instance()->findUIByName(kFile))
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
}
