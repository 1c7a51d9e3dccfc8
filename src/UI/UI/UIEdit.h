#pragma once
// The older text input, an engine node of its own rather than a widget (the item bag's command
// input reads it): a text field that a tap on it attaches to the soft keyboard and a tap
// elsewhere detaches, moved up out of the keyboard's way when the keyboard would cover it.

#include <string>

#include "engine/IMEDispatcher.h"
#include "engine/Node.h"
#include "engine/TextField.h"
#include "engine/TouchDispatcher.h"

class UIEdit : public eng::Node,
               public eng::TouchDelegate,
               public eng::IMEKeyboardListener,
               public eng::TextFieldDelegate {
public:
    UIEdit() = default;
    ~UIEdit() override;
    static UIEdit* node();

    // Placeholder "<click here for input>", centred, font size 36, at the window's centre + 50 up.
    void Create(int w, int h);
    void Create(int w, int h, float fontSize, const char* placeholder, int alignment);
    std::string GetText() const;
    void setText(std::string& text);
    void SetTextInputPosition(int x, int y);
    // A targeted touch receiver of priority 0 that does not swallow touches.
    void registerWithTouchDispatcher();
    eng::TextField* getTextField() const { return textField; }
    const eng::Point& getBeginPos() const { return beginPos; }
    // Kept for the bag's command input; nothing sets them, so every insertion is taken.
    int getMaxCharCount() const { return maxCharCount; }
    bool getIsPassword() const { return isPassword; }

    void onEnter() override;
    void onExit() override;

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void keyboardWillShow(const eng::IMEKeyboardNotificationInfo& info) override;

private:
    // The field's content size centred on its position, in this node's space.
    eng::Rect fieldRect() const;

    eng::TextField* textField = nullptr;
    eng::Point beginPos;
    int maxCharCount = 0;
    bool isPassword = false;
};
