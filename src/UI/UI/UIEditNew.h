#pragma once
// The text input widget: one engine text field (engine/TextField.h) that the widget guards as
// its delegate: a length limit counted in UTF-8 characters, digits only, automatic line breaks,
// masking with one "*" per byte, and the panel's own filters asked before each insertion and
// backward deletion. The UI manager attaches the soft keyboard when a touch begins on the
// widget and detaches it on the next touch.

#include <string>

#include "UI/UI/UI.h"
#include "engine/TextField.h"

class UIEditNew : public UI, public eng::TextFieldDelegate {
public:
    // Panel filter: true refuses the insertion / deletion.
    using TextFilter = bool (*)(eng::TextField* field, const char* text, int length);

    UIEditNew();
    ~UIEditNew() override;
    // Autoreleased, type code 5, without a text field until init.
    static UIEditNew* node();

    void update(float dt) override;
    // (Re)creates the field: placeholder = the widget's text, the widget's size, font size 24.
    bool init() override;
    void userDefinedInit(int w, int h, float fontSize, const char* placeholder, int alignment, bool unused);
    using UI::setText;
    // The widget's own text and, with a field, the field's input.
    void setText(const std::string& text) override;
    using UI::setColor;
    void setColor(const eng::Color4B& color) override;

    // The field's input; "" without a field.
    std::string getText() const;
    void attachWithIME();
    void detachWithIME();
    int getCharCount() const;
    // At most n characters.
    void setMaxCharCount(int n) { maxCharCount = n - 1; }
    void setOnlyNumber(bool on) { onlyNumber = on; }
    void setNotChiniese(bool on) { notChiniese = on; }
    void setIsPassword(bool on) { isPassword = on; }
    void setHideChar(bool on) {
        hideChar = on;
        isPassword = on;
    }
    void setIsMultiline(bool on) { isMultiline = on; }
    void setMaxLineNum(int bytes) { maxLineNum = bytes; }
    void setInsertTextCallBack(TextFilter fn) { insertTextCallBack = fn; }
    void setDelTextCallBack(TextFilter fn) { delTextCallBack = fn; }
    void SetFileScale(float scale);
    bool isHaveUnKnowChar() const;
    eng::TextField* getTextField() const { return textField; }
    bool isHideChar() const { return hideChar; }

    // ---- text field delegate ----
    bool onTextFieldAttachWithIME(eng::TextField* field) override;
    bool onTextFieldDetachWithIME(eng::TextField* field) override;
    bool onTextFieldInsertText(eng::TextField* field, char* text, int length) override;
    bool onTextFieldDeleteBackward(eng::TextField* field, const char* text, int length) override;
    bool onDraw(eng::TextField* field) override;

private:
    void makeField(const eng::Size& size, float fontSize, const std::string& placeholder, int align);

    eng::TextField* textField = nullptr;
    int alignment = 0;
    int maxCharCount = -1;
    bool hideChar = false;
    bool notChiniese = false;
    bool onlyNumber = false;
    int maxLineNum = 110;
    bool isMultiline = false;
    bool isPassword = false;
    TextFilter insertTextCallBack = nullptr;
    TextFilter delTextCallBack = nullptr;
};
