#pragma once
// Store-channel logins: the Java side hands the channel SDK's login result as one text of
// comma-separated pieces (Tolvane.startGame); the channel of GameScene's platform id cuts it
// and sends its login record over the login connection, then opens the waiting overlay. An
// empty first string shows the "login failed" box instead. Main thread only.

#include <string>
#include <vector>

// Picks the channel by the scene's platform id; nothing for an id without a channel login.
void channelLogin(const std::string& loginResult);

// Position split: every comma ends a piece; the text after the last comma is always piece n,
// middle pieces that got no text stay empty, extra middle pieces are dropped.
std::vector<std::string> splitLoginPosition(const std::string& text, int n);
// Token split: the non-empty runs between commas, in order, into pieces 1..n.
std::vector<std::string> splitLoginTokens(const std::string& text, int n);

void login360(const std::string& text);
void loginvesk(const std::string& text);
void loginUC(const std::string& text);
void login91(const std::string& text);
void loginDL(const std::string& text);
void loginXM(const std::string& text);
void loginDK(const std::string& text);
void loginTW(const std::string& text);
void login3G(const std::string& text);
void loginOPPO(const std::string& text);
void loginWDJ(const std::string& text);
void loginLenovo(const std::string& text);
void loginYYH(const std::string& text);
void loginSX(const std::string& text);
void loginAZ(const std::string& text);
void loginHW(const std::string& text);
void loginGF(const std::string& text);
void loginUM(const std::string& text);
void loginTencent(const std::string& text);
