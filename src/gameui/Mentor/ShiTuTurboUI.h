#pragma once
// The mentor finder ("Shejiao_STback.ui"): players who look for a mentor or an apprentice, as
// the server lists them, with a button per row that sends that player a relation request, and
// two buttons that offer the hero as a mentor or an apprentice. A page of the social window.

#include <array>
#include <cstddef>
#include <cstdint>

#include "UI/UI/PanelLife.h"

namespace pk {
struct GS2U_ResponseTeacherStudentInfo;
struct teacherStudentInfo;
}  // namespace pk

class UI;
class UIScrollView;

class ShiTuTurboUI : public panelroot::Life<ShiTuTurboUI> {
    friend struct panelroot::LifeAccess;

public:
    // What the list shows: the hero's own view, players who look for a mentor (fetched with
    // type 2), or players who look for an apprentice (type 1).
    enum ListMode { kOwnView = 0, kSeekMentor = 1, kSeekApprentice = 2 };
    static constexpr int kRows = 5;

    void init();
    // The in-game state's end: the widgets go with the UI layer.
    void unInit();

    UI* getRoot() const { return m_root; }
    UIScrollView* getList() const { return m_list; }
    int getListMode() const { return m_listMode; }
    long long rowId(int row) const {
        return row >= 0 && row < kRows ? m_rowIds[static_cast<std::size_t>(row)] : 0;
    }

    // Replaces every row by the reply's first entries.
    void insertInfoToList(const pk::GS2U_ResponseTeacherStudentInfo& message);
    void insertInfoToList(const pk::teacherStudentInfo& entry, int x, int y, int row);

    static void OnClickApplyTeachButton(UI*, void*);
    static void OnClickApplyStuButton(UI*, void*);
    static void OnClickShowMyListButton(UI*, void*);
    static void OnClickFlushListButton(UI*, void*);
    static void OnClickSuportTeachButton(UI*, void*);
    static void OnClickSuportStuButton(UI*, void*);
    static void OnCilckShituButton(UI*, void* row);

private:
    ShiTuTurboUI() = default;
    static void request(int type);

    UI* m_root = nullptr;
    UIScrollView* m_list = nullptr;
    int m_listMode = kOwnView;
    std::array<long long, kRows> m_rowIds{};
};
