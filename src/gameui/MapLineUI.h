#pragma once
// The map-line chooser: the server's answer to the line request lists the lines of a map as
// rows of "Main_Map2.ui"; a row asks to move to its line. Also the current line and the
// activity variables that the server sends for the world around the hero.

class UI;

class CMapLineUI {
public:
    static constexpr const char* kPanel = "Main_Map2.ui";
    static constexpr const char* kRow = "Main_Map3.ui";
    static constexpr int kSameLineText = 1718;
    static constexpr int kLineFormatText = 829;
    // A map has a handful of lines; a reply past this bound, far above any map's, would only
    // build rows until memory runs out, and is refused.
    static constexpr int kMaxLines = 1000;

    // The line the hero is on (0 before the server told it).
    static int currentLine();
    static void setCurrentLine(int line);
    // Fills the chooser with the lines 1 to count of map `mapId` (nothing for a single line;
    // none for a count of 0 or below; a count above kMaxLines is refused with a log line).
    static void showLines(int mapId, int count);
    // Asks the server for the lines of the current map (the scene map's line button).
    static void requestLines();
};

// A row's release: move to the row's line (its tag) on the map the panel was built for (the
// callback data); the line already stood on shows a tip instead.
void onBtnSelectMapLine(UI* button, void* mapId);
void onBtnCloseMapLineUI(UI* button, void* data);
