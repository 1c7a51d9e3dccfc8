#pragma once
// The modal question box: a title, a message and a yes button (type 1) or yes and no buttons
// (type 3). A feature opens one with a factory and forgets it; the answer goes to the callback
// and the box deletes itself. Several boxes may be open at once, each under its own numbered
// root ("MessageBoxUI.ui_<n>"); the newest one covers the others and takes every touch. The
// bag box shows the item selected in the bag, the value box a bar filled to a fraction.

#include <list>
#include <string>

class UI;
struct ItemData;

enum enMSG : int {
    enMSG_Yes = 1,
    enMSG_No = 2,
};

typedef void (*MSGFun)(enMSG answer, void* userData1, void* userData2);

class MessageBoxUI {
public:
    // Box types.
    static constexpr int kYesOnly = 1;
    static constexpr int kYesNo = 3;
    // Numbered texts of the default captions.
    static constexpr int kYesText = 665;
    static constexpr int kNoText = 666;

    static UI* UIMessageBox(std::string title, std::string text, int type);
    static UI* UIMessageBox(std::string title, std::string text, int type, std::string yesCaption,
                            std::string noCaption);
    static UI* UIMessageBox(std::string title, std::string text, int type, MSGFun callback, void* userData1,
                            void* userData2, int align);
    static UI* UIMessageBox(std::string title, std::string text, int type, MSGFun callback,
                            std::string yesCaption, std::string noCaption, void* userData1, void* userData2,
                            int align);

    // Boxes about the item selected in the bag; null (nothing built) without a selected item.
    static UI* UIMessageBoxForBag(std::string title, std::string text, int type, MSGFun callback,
                                  void* userData1, void* userData2);
    static UI* UIMessageBoxForBag(std::string title, std::string text, int type, MSGFun callback,
                                  std::string yesCaption, std::string noCaption, void* userData1,
                                  void* userData2);
    // The bag box for a given item (what the bag forms show once they have found the selection);
    // null for a null item. The title is not shown.
    static UI* UIMessageBoxForItem(const ItemData* item, bool bound, std::string text, int type,
                                   MSGFun callback, std::string yesCaption, std::string noCaption,
                                   void* userData1, void* userData2);
    // A box with a bar filled to `value` (0..1) and the layout's captions.
    static UI* UIMessageBoxForBlessValue(std::string title, float value, int type, MSGFun callback,
                                         void* userData1, void* userData2);

    // Where the bag boxes find the item selected in the bag and whether it is bound (the bag
    // above this layer installs it); without one nothing is selected.
    using SelectedItemSource = bool (*)(const ItemData*& item, bool& bound);
    static void setSelectedItemSource(SelectedItemSource source) { s_selectedItemSource = source; }
    static SelectedItemSource s_selectedItemSource;

    static void deleteBox(MessageBoxUI* box);
    // Closes every box without an answer.
    static void deleteAllBox();
    static const std::list<MessageBoxUI*>& getBoxs() { return m_Boxs; }
    // The box whose root this is, or null.
    static MessageBoxUI* findBox(const UI* root);

    void SetMSGFun(MSGFun fun) { m_pMSGFun = fun; }
    MSGFun GetMSGFun() const { return m_pMSGFun; }
    void SetUserData(void* data) { m_pUserData = data; }
    void* GetUserData() const { return m_pUserData; }
    int GetIndex() const { return m_iIndex; }
    void Show(bool) {}
    UI* getRoot() const { return m_pRoot; }
    // The widgets that show the title and the message (their holders in the layout).
    UI* getTitleText() const { return m_pTitleText; }
    UI* getContentText() const { return m_pContentText; }

    ~MessageBoxUI();

private:
    MessageBoxUI() = default;
    MessageBoxUI(const MessageBoxUI&) = delete;
    MessageBoxUI& operator=(const MessageBoxUI&) = delete;

    // Steps shared by the factories: number, callback and listing.
    static MessageBoxUI* create(MSGFun callback, void* userData1);
    // Loads the numbered root of `file`, hides it, registers it with the panel animation and
    // opens it; `modal` also makes it the modal widget.
    UI* openRoot(const char* file, int z, bool modal);
    // Wires OnBtnYes / OnBtnNo for the type; `place` moves the buttons to the standard spots.
    void wireButtons(UI* yes, UI* no, int type, void* userData2, bool place);
    // Marks the box's root for removal by the file it came from; the root is reached by key only,
    // so a root the UI layer has already destroyed is never touched.
    void removeRoot();

    MSGFun m_pMSGFun = nullptr;
    int m_iIndex = 0;
    void* m_pUserData = nullptr;
    UI* m_pTitleText = nullptr;
    UI* m_pContentText = nullptr;
    UI* m_pRoot = nullptr;
    bool m_bPlain = false;  // shown without its layout: the bare root of plainFallback

    // Bare boxes have no backing to hide what is under them: only the newest one shows.
    static void showNewestPlainBox();

    static int m_iCounter;
    static std::list<MessageBoxUI*> m_Boxs;
};

// The buttons' touch-ended callbacks: the box comes from the button's user data.
void OnBtnYes(UI* button, void* data);
void OnBtnNo(UI* button, void* data);
