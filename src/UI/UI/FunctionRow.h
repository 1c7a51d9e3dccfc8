#pragma once
// The main screen's function-button row as the widgets and effects below it read it: the row's
// first bottom button, whose visibility says whether the row is shown or folded away. The main
// screen sets the button when it registers it and forgets it when it clears its row; the flying
// item reads the state directly. Main thread only.

class UI;

class FunctionRow {
public:
    static FunctionRow& get();

    // 0 no row, 1 shown, 2 folded away.
    int functionRowState() const;
    // The row's first bottom button (the main screen keeps it alive while set).
    void setFirstButton(const UI* button) { m_first = button; }
    void clear() { m_first = nullptr; }

private:
    const UI* m_first = nullptr;
};
