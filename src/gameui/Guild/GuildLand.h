#pragma once
// The guild land guide: on the guild land (map type 7) two cells of "Guild_item1.ui" walk the
// hero to the land's wine table (pile 284) and to the guild boss (pile 285, NPC 285); on every
// other map they are hidden. Main thread only.

class UI;

class CGuildLandGuide {
public:
    static constexpr const char* kLayout = "Guild_item1.ui";
    static constexpr int kLandMapType = 7;

    // The world's map change: shows the cells on the guild land (and closes the guild window
    // there), hides them elsewhere.
    static void onMapEntered(int mapType);
    static void openGuildGuideUI();
    static void hideGuildGuideUI();
    // Cancels the hero's navigation and walks to a pile of the map data; false without one.
    static bool walkToPile(int pile, int npcDataId);

    static void guildtousewind(UI* widget, void* data);
    static void guildtoboss(UI* widget, void* data);
};
