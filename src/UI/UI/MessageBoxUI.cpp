#include "UI/UI/MessageBoxUI.h"

#include <algorithm>
#include <cstdio>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "graphics/EffectWorld.h"

int MessageBoxUI::m_iCounter = 1;
std::list<MessageBoxUI*> MessageBoxUI::m_Boxs;
MessageBoxUI::SelectedItemSource MessageBoxUI::s_selectedItemSource = nullptr;

namespace {

constexpr const char* kPlainFile = "MessageBoxUI.ui";
constexpr const char* kBagFile = "itemtipsb.ui";
constexpr const char* kValueFile = "MessageBoxUI2.ui";
constexpr int kTextSize = 24;
constexpr int kCentred = 34;
// The item's quality frame on the bag box's icon.
constexpr int kQualityTag = 1;

eng::Size boxOf(const UI* ui) {
    return eng::Size(static_cast<float>(ui->getWidth()), static_cast<float>(ui->getHeight()));
}

// The text laid out in the holder's own box, with line breaks.
UI* putText(UI* holder, const std::string& text, int align) {
    if (!holder) return nullptr;
    holder->setText(text, kTextSize, boxOf(holder), align, true);
    return holder;
}

// Without its layout (the file could not be read) a box is its text and its button on a bare
// root the size of the window, and a tap anywhere answers yes: a box is never silent, and its
// way on is in sight. The root stays where it is put (the open and close animation would carry
// it back to the layout's place), the text is broken into lines inside the middle of the
// window and the button, its caption alone, stands under it. Returns the text's holder.
UI* plainFallback(MessageBoxUI* box, UI* root, const std::string& title, const std::string& text, int type,
                  const std::string& yesCaption, void* userData2) {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    CMainUIOpenCloseHandle::instance()->DelHandleUI(root);
    root->setSize(static_cast<int>(window.width), static_cast<int>(window.height));
    root->setScale(1.f);
    root->setColor(eng::Color4B(255, 255, 255, 255));
    root->setPosition(0, 0);
    root->setVisible(true);
    UI* holder = UI::node();
    holder->setName("textBox");
    holder->setSize(static_cast<int>(window.width * 0.8f), static_cast<int>(window.height * 0.5f));
    holder->setPosition(window.width * 0.1f, window.height * 0.35f);
    holder->setIgnoreTouch(true);
    root->addChild(holder);
    holder->setText(title.empty() ? text : title + "\n" + text, kTextSize, boxOf(holder), kCentred, true);
    if (type == MessageBoxUI::kYesOnly || type == MessageBoxUI::kYesNo) {
        root->setEvent(TEventType_TouchEnded, &OnBtnYes, userData2);
        root->setUserData(box);
        UI* yes = UI::node();
        yes->setName("YES");
        yes->setSize(240, 64);
        yes->setPosition(window.width / 2.f - 120.f, window.height * 0.15f);
        root->addChild(yes);
        yes->setText(yesCaption.empty() ? std::string("OK") : yesCaption, kTextSize, boxOf(yes), kCentred,
                     true);
        yes->setEvent(TEventType_TouchEnded, &OnBtnYes, userData2);
        yes->setUserData(box);
    }
    return holder;
}

void setCaption(UI* button, const std::string& caption) {
    if (button) button->setText(caption);
}

// The item selected in the bag (page 0) and whether it is bound.
bool selectedBagItem(const ItemData*& item, bool& bound) {
    item = nullptr;
    bound = false;
    return MessageBoxUI::s_selectedItemSource && MessageBoxUI::s_selectedItemSource(item, bound) && item;
}

}  // namespace

MessageBoxUI::~MessageBoxUI() {
    UIManager::Instance()->setOnlyMessage(nullptr);
}

MessageBoxUI* MessageBoxUI::create(MSGFun callback, void* userData1) {
    MessageBoxUI* box = new MessageBoxUI();
    box->m_iIndex = m_iCounter++;
    box->m_pUserData = userData1;
    box->m_pMSGFun = callback;
    m_Boxs.push_back(box);
    return box;
}

UI* MessageBoxUI::openRoot(const char* file, int z, bool modal) {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->loadUIWithIndex(file, m_iIndex, true, z);
    if (modal) root->setMonopolizeTouch(true);
    root->setVisible(false);
    if (modal) {
        manager->setOnlyMessage(root);
    } else {
        root->setTop(true);
    }
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    handle->AddHandleUI(root, UIHandle_FromBottom, false);
    handle->OpenUI(root);
    m_pRoot = root;
    root->setUserData(this);
    root->setMonopolizeTouch(true);
    return root;
}

void MessageBoxUI::wireButtons(UI* yes, UI* no, int type, void* userData2, bool place) {
    if (type != kYesOnly && type != kYesNo) return;
    if (yes) {
        yes->setEvent(TEventType_TouchEnded, &OnBtnYes, userData2);
        yes->setUserData(this);
        yes->setVisible(true);
        if (place) yes->setPositionX(type == kYesOnly ? -66.f : -182.f, false);
    }
    if (!no) return;
    if (type == kYesOnly) {
        no->setVisible(false);
        return;
    }
    no->setEvent(TEventType_TouchEnded, &OnBtnNo, userData2);
    no->setUserData(this);
    no->setVisible(true);
    if (place) no->setPositionX(52.f, false);
}

UI* MessageBoxUI::UIMessageBox(std::string title, std::string text, int type) {
    return UIMessageBox(std::move(title), std::move(text), type, nullptr, CText::GetText(kYesText),
                        CText::GetText(kNoText), nullptr, nullptr, kCentred);
}

UI* MessageBoxUI::UIMessageBox(std::string title, std::string text, int type, std::string yesCaption,
                               std::string noCaption) {
    return UIMessageBox(std::move(title), std::move(text), type, nullptr, std::move(yesCaption),
                        std::move(noCaption), nullptr, nullptr, kCentred);
}

UI* MessageBoxUI::UIMessageBox(std::string title, std::string text, int type, MSGFun callback,
                               void* userData1, void* userData2, int align) {
    return UIMessageBox(std::move(title), std::move(text), type, callback, CText::GetText(kYesText),
                        CText::GetText(kNoText), userData1, userData2, align);
}

UI* MessageBoxUI::UIMessageBox(std::string title, std::string text, int type, MSGFun callback,
                               std::string yesCaption, std::string noCaption, void* userData1,
                               void* userData2, int align) {
    MessageBoxUI* box = create(callback, userData1);
    UI* root = box->openRoot(kPlainFile, 1, false);
    // Scripts and tests wait for the box itself; one line however many lines the text holds.
    std::string said = title.empty() ? text : title + ": " + text;
    std::replace(said.begin(), said.end(), '\n', ' ');
    Log::GetInstance()->info_out("message box %d shown: %s", box->GetIndex(), said.c_str());
    UI* yes = root->findUI("YES");
    UI* no = root->findUI("NO");
    setCaption(yes, yesCaption);
    setCaption(no, noCaption);
    box->m_pTitleText = putText(root->findUI("Title"), title, kCentred);
    box->m_pContentText = putText(root->findUI("textBox"), text, align);
    if (!yes && !box->m_pContentText) {
        box->m_pContentText = plainFallback(box, root, title, text, type, yesCaption, userData2);
        box->m_bPlain = true;
        showNewestPlainBox();
        return root;
    }
    box->wireButtons(yes, no, type, userData2, true);
    return root;
}

UI* MessageBoxUI::UIMessageBoxForBag(std::string title, std::string text, int type, MSGFun callback,
                                     void* userData1, void* userData2) {
    return UIMessageBoxForBag(std::move(title), std::move(text), type, callback, CText::GetText(kYesText),
                              CText::GetText(kNoText), userData1, userData2);
}

UI* MessageBoxUI::UIMessageBoxForBag(std::string title, std::string text, int type, MSGFun callback,
                                     std::string yesCaption, std::string noCaption, void* userData1,
                                     void* userData2) {
    (void)title;  // the bag box shows no title
    const ItemData* item = nullptr;
    bool bound = false;
    if (!selectedBagItem(item, bound)) return nullptr;
    return UIMessageBoxForItem(item, bound, std::move(text), type, callback, std::move(yesCaption),
                               std::move(noCaption), userData1, userData2);
}

UI* MessageBoxUI::UIMessageBoxForItem(const ItemData* item, bool bound, std::string text, int type,
                                      MSGFun callback, std::string yesCaption, std::string noCaption,
                                      void* userData1, void* userData2) {
    if (!item) return nullptr;
    MessageBoxUI* box = create(callback, userData1);
    UI* root = box->openRoot(kBagFile, 0, true);
    UI* yes = root->findUI("itembuttontwo1");
    UI* no = root->findUI("itembuttontwo3");
    setCaption(yes, yesCaption);
    setCaption(no, noCaption);

    if (UI* holder = root->findUI("equipitemw1")) {
        UIData record;
        record.name = "tips_icon";
        record.width = 65;
        record.height = 65;
        record.align = 4;
        record.image = "Item.png";
        UI* icon = record.createUI();
        holder->addChild(icon);
        icon->setPosition(
            (static_cast<float>(holder->getWidth()) - static_cast<float>(icon->getWidth())) / 2.f,
            (static_cast<float>(holder->getHeight()) - static_cast<float>(icon->getHeight())) / 2.f);
        bool equipment = item->itemType == 15 || item->itemType == 16 || item->itemType == 17;
        char path[512];
        std::snprintf(path, sizeof path, equipment ? "Icon/EquipmentIcon/%s" : "Icon/ItemIcon/%s",
                      item->iconFile.c_str());
        // Loaded by its full path without resizing the widget (a bare image name would only be
        // recorded, and the box would show an empty cell).
        icon->setImageByFullPath(path, false);
        if (effect::hooks().setQualityAnim) effect::hooks().setQualityAnim(icon, item, kQualityTag, 1.f, 1.f);
    }
    if (UI* lock = root->findUI("equiplocka1")) lock->setVisible(bound);
    box->m_pContentText = putText(root->findUI("null1"), text, kCentred);
    box->wireButtons(yes, no, type, userData2, false);
    return root;
}

UI* MessageBoxUI::UIMessageBoxForBlessValue(std::string title, float value, int type, MSGFun callback,
                                            void* userData1, void* userData2) {
    MessageBoxUI* box = create(callback, userData1);
    UI* root = box->openRoot(kValueFile, 0, true);
    box->m_pTitleText = putText(root->findUI("Title"), title, kCentred);
    if (UI* bar = root->findUI("slot_grow11")) {
        bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()) * value,
                               static_cast<float>(bar->getHeight())));
        bar->setVisible(true);
    }
    // Only a yes-and-no box is wired; the captions stay as the layout has them.
    if (type == kYesNo) box->wireButtons(root->findUI("YES"), root->findUI("NO"), type, userData2, true);
    return root;
}

MessageBoxUI* MessageBoxUI::findBox(const UI* root) {
    if (!root) return nullptr;
    for (MessageBoxUI* box : m_Boxs)
        if (box->m_pRoot == root) return box;
    return nullptr;
}

void MessageBoxUI::removeRoot() {
    UIManager* manager = UIManager::Instance();
    const char* file = kPlainFile;
    if (manager->findUI(kValueFile, m_iIndex))
        file = kValueFile;
    else if (manager->findUI(kBagFile, m_iIndex))
        file = kBagFile;
    // The root stays in the layer until the manager removes it on a later frame: a press on
    // its buttons in between must find no box.
    if (UI* root = manager->findUI(file, m_iIndex)) {
        root->setUserData(nullptr);
        for (eng::Node* child : root->getChildren())
            if (child && child->getUserData() == this) child->setUserData(nullptr);
    }
    manager->removeUI(file, m_iIndex);
}

void MessageBoxUI::deleteBox(MessageBoxUI* box) {
    UIManager::Instance()->setOnlyMessage(nullptr);
    auto it = std::find(m_Boxs.begin(), m_Boxs.end(), box);
    if (it == m_Boxs.end()) return;
    CMainUIOpenCloseHandle::instance()->DelHandleUI(box->m_pRoot);
    box->removeRoot();
    m_Boxs.erase(it);
    const bool plain = box->m_bPlain;
    delete box;
    if (plain) showNewestPlainBox();
}

void MessageBoxUI::showNewestPlainBox() {
    MessageBoxUI* newest = nullptr;
    for (MessageBoxUI* box : m_Boxs)
        if (box->m_bPlain) newest = box;
    // Roots are reached by key: the UI layer may have destroyed a listed box's root already.
    UIManager* manager = UIManager::Instance();
    for (MessageBoxUI* box : m_Boxs)
        if (box->m_bPlain)
            if (UI* root = manager->findUI(kPlainFile, box->m_iIndex)) root->setVisible(box == newest);
}

void MessageBoxUI::deleteAllBox() {
    UIManager::Instance()->setOnlyMessage(nullptr);
    // Detached first: nothing below can reach a half-emptied list.
    std::list<MessageBoxUI*> boxes;
    boxes.swap(m_Boxs);
    for (MessageBoxUI* box : boxes) {
        CMainUIOpenCloseHandle::instance()->DelHandleUI(box->m_pRoot);
        box->removeRoot();
        delete box;
    }
}

namespace {

bool listed(const MessageBoxUI* box) {
    const auto& boxes = MessageBoxUI::getBoxs();
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

void answer(UI* button, void* data, enMSG msg) {
    if (!button) return;
    auto* box = static_cast<MessageBoxUI*>(button->getUserData());
    // A box deleted while its root waits for removal has left the list.
    if (!box || !listed(box)) return;
    int index = box->GetIndex();
    if (UI* root = box->getRoot()) root->setVisible(false);
    if (MSGFun fun = box->GetMSGFun()) fun(msg, box->GetUserData(), data);
    // The callback may have closed every box and opened new ones: delete this box only if it
    // is still listed (numbers never repeat, so a new box at the same address is told apart).
    if (listed(box) && box->GetIndex() == index) MessageBoxUI::deleteBox(box);
}

}  // namespace

void OnBtnYes(UI* button, void* data) {
    answer(button, data, enMSG_Yes);
}

void OnBtnNo(UI* button, void* data) {
    answer(button, data, enMSG_No);
}
