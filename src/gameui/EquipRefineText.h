#pragma once
// The refine percentage of an item and the two-column attribute texts (names and values built
// line for line) that the refine and quality-up pages show.
#include <string>

class ClientItem;
class UIScrollView;
class UIText;

// The item's refine percentage: its six refine values over the summed widths of the six refine
// ranges of its row, truncated; 0 without a row or when the widths add up to 0. Not bounded:
// values past their ranges give more than 100, a negative sum a negative percentage.
int getEquipRefineLevel(const ClientItem* item);
// Moves the lines of a numbered text (split at each two-character backslash-n) into `out` as
// white items, each followed by a newline; the rest after the last pair stays in `text`.
void SplitStringForText(std::string& text, std::string& out);
void SetScrollViewInfoForBaseAbi(std::string& names, std::string& values, int value, int added,
                                 std::string name);
void SetScrollViewInfoForAddAbi(std::string& names, std::string& values, int value, int extra, int added,
                                std::string name);
// The size of the buffer `line` that callers pass: the summary line of the longest name fits.
constexpr int kRefineSummaryLineSize = 512;
// `line` (kRefineSummaryLineSize bytes) gets the one-line summary of the next quality's value.
void SetScrollViewInfoForNextQualityAbi(std::string& names, std::string& values, int value, std::string name,
                                        char* line);
// A rich text of the upgrade pages' lists (automatic line breaks, `width` wide).
UIText* initListRichText(const std::string& text, float size, float width, int align);
// Replaces the view's content by the two columns side by side, scrolled to the start.
void SetScrollViewInfo(UIScrollView* view, std::string& names, std::string& values);
