#pragma once
// The password dialogs of the storage page, which the gold password borrows: their edit fields,
// their buttons (bound on touch down) and their opening in the middle of the screen.
#include <initializer_list>
#include <string>

#include "UI/UI/UIEvent.h"

class UI;
class UIEditNew;

namespace passworddlg {

// The dialog's edit field of that name, or null.
UIEditNew* field(UI* dialog, const char* name);
// What that field holds ("" without the field).
std::string fieldText(UI* dialog, const char* name);
void clearFields(UI* dialog, std::initializer_list<const char*> names);
// Binds the named button's touch down to `fn`.
void bindBegan(UI* dialog, const char* name, UIEventFun fn);
// Centres the dialog on the screen and opens it (nothing for null).
void openCentred(UI* dialog);
void close(UI* dialog);

}  // namespace passworddlg
