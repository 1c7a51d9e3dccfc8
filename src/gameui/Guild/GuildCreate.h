#pragma once
// The guild creation popup ("Guild_BuildGuild.ui"): the new guild's name (at most 6
// characters) and how it is paid, with money (20000, money and bound money together) or one
// token item 5007 from the bag. The confirm button checks the name, the hero's level and the
// payment, then sends the creation request and waits for the result. Main thread only.

class UI;

enum BuildType : int {
    BuildType_Money = 0,
    BuildType_Token = 1,
};

class CGuildCreateUI {
public:
    static constexpr const char* kLayout = "Guild_BuildGuild.ui";
    static constexpr int kPrice = 20000;
    static constexpr int kTokenItem = 5007;
    static constexpr int kMinLevel = 20;
    static constexpr int kNameChars = 6;

    static CGuildCreateUI* instance();

    // Builds the popup on first use, opens it with an empty name and money chosen.
    void open();
    // Opens or closes the popup when it is loaded.
    void show(bool open);
    void updateBuildUI(int buildType);
    BuildType getSelectBuildType() const { return m_buildType; }
    void setSelectBuildType(BuildType type) { m_buildType = type; }
    // Checks and sends the creation request (the confirm button).
    void confirm();
    // The loaded popup, or null.
    static UI* root();

    static void OnBtnCancelBuild(UI* widget, void* data);
    static void OnBtnConfirmBuild(UI* widget, void* data);
    static void touchMoney(UI* widget, void* data);
    static void touchToken(UI* widget, void* data);

private:
    void initBuildUI();
    BuildType m_buildType = BuildType_Money;
};
