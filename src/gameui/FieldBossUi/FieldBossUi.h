#pragma once
// The field boss page "bossui.ui" of the challenge hub.

class UI;

class FieldBossUi {
public:
    static FieldBossUi* instance();
    static FieldBossUi* existing();
    static void releaseIfBuilt();
    // Showing refreshes the boss heads, the selected boss and its text, and resets the scroll.
    void setVisible(bool visible);
    bool isVisible() const;
};

// The go-ahead button: walks the hero to the selected boss.
void onClickGoahead(UI* button, void* data);
