// The typed input and its links: the input boxes show a readable form of every piece, the list
// of pieces beside them knows which piece is which link. The engine's text field only appends
// and deletes backwards at its end, so the list follows the box through the two filters and is
// re-read against the box whenever text is read out of it.
#include <cstdio>
#include <string>

#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "engine/TextField.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Chat/Chat.h"
#include "game/Map/Map.h"
#include "gameui/FriendAudioTalkUI.h"

namespace {

// Longest input in characters. The insert functions test it before they touch the box or the list,
// so a piece that does not fit is refused whole, not cut.
constexpr int kMaxInputChars = 64;
constexpr int kTextPrivateLabel = 233;
constexpr int kTextWorldButton = 97;
constexpr int kTextPrivateButton = 99;

// Kinds whose text reparse_input may change to match the box. The kinds in isDroppedLink are
// erased whole instead.
bool isPlainLike(int kind) {
    return kind == ChatNode::Kind_Text || kind == ChatNode::Kind_Name || kind == ChatNode::Kind_Pet ||
           kind == 5;
}

// Links that stand or fall as a unit. Once "[Sword]" has lost its last bracket the form no longer
// matches, and the whole piece goes.
bool isDroppedLink(int kind) {
    return kind == ChatNode::Kind_Item || kind == ChatNode::Kind_Private || kind == ChatNode::Kind_Position;
}

// Wraps a body in its colour and link tags. Red 255,0,0, tag "I", id 12 and body "Sword" give
// "<C=255,0,0><I=12>[Sword]</I></C>". The fixed buffer holds just the numeric head; the body is
// joined as a string, so its length does not matter.
std::string colourLink(const ChatNode& n, const char* tag, const std::string& body) {
    char head[64];
    std::snprintf(head, sizeof head, "<C=%d,%d,%d><%s=%d>[", n.red, n.green, n.blue, tag, n.linkId);
    return head + body + "]</" + tag + "></C>";
}

// A tag body the rich-text widget reads as a name, guild or voice link (or the end of one).
bool isLinkTagBody(const std::string& body) {
    if (body.empty()) return false;
    // The first letter alone decides, so "<Nice>" is taken out as well as "<N=5>".
    if (body[0] == 'N' || body[0] == 'G') return true;
    if (body == "/N" || body == "/G") return true;
    return body.find("voice") != std::string::npos;
}

// One pass over the text: out receives everything except the matching tags, and the result tells
// whether a tag was left out. "a<N=5>b" gives "ab" and true.
bool stripOnce(const std::string& in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    bool changed = false;
    size_t i = 0;
    while (i < in.size()) {
        if (in[i] != '<') {
            out += in[i++];
            continue;
        }
        const size_t gt = in.find('>', i + 1);
        // A '<' that is never closed is no tag, so the rest is copied as typed: "a < b" comes
        // through unchanged.
        if (gt == std::string::npos) {
            out.append(in, i, std::string::npos);
            break;
        }
        if (isLinkTagBody(in.substr(i + 1, gt - i - 1))) {
            changed = true;
        } else {
            out.append(in, i, gt - i + 1);
        }
        i = gt + 1;
    }
    return changed;
}

}  // namespace

std::string CChat::stripTypedLinkTags(const std::string& text) {
    if (text.find('<') == std::string::npos) return text;
    // Taking a tag out can join what stood around it into a new one: repeat until nothing goes.
    std::string current = text;
    // A pass that reports a change has made the text shorter, so the loop must end. The last pass
    // changes nothing, which is why current and not next holds the result.
    std::string next;
    while (stripOnce(current, next)) current.swap(next);
    return current;
}

// Builds the markup of one piece, the counterpart of shownForm. The text is stripped before the
// piece's own tags are put around it; stripping the finished string would take the "<N=...>" of a
// name link out again. Kinds without a case give an empty string.
std::string CChat::nodeMarkup(const ChatNode& n, bool withPrivate) {
    switch (n.kind) {
        case ChatNode::Kind_Text:
            return stripTypedLinkTags(n.text);
        case ChatNode::Kind_Name:
            return colourLink(n, "N", stripTypedLinkTags(n.text));
        case ChatNode::Kind_Item:
            return colourLink(n, "I", stripTypedLinkTags(n.text));
        case ChatNode::Kind_Pet:
            return colourLink(n, "P", stripTypedLinkTags(n.text));
        case ChatNode::Kind_Private:
            // The stored text is "/name " with its trailing blank, so the message that follows is
            // already separated from the name.
            return withPrivate ? stripTypedLinkTags(n.text) : std::string();
        case ChatNode::Kind_Position: {
            char head[80];
            // Map 7 at 120,45 with the text "Town,120,45" becomes
            // "<O=4><D=7,120,45>[Town,120,45]</D></O>".
            std::snprintf(head, sizeof head, "<O=4><D=%d,%d,%d>[", n.mapId, n.x, n.y);
            return head + stripTypedLinkTags(n.text) + "]</D></O>";
        }
        default:
            return std::string();
    }
}

// The form a piece has in the input box. reparse_input searches the box for exactly this string,
// so it must stay identical to what insertItem and insertAddress write there and to the prefix
// getEditString builds; a difference of one character makes the piece count as deleted.
std::string CChat::shownForm(const ChatNode& n) {
    switch (n.kind) {
        case ChatNode::Kind_Name:
        case ChatNode::Kind_Item:
        case ChatNode::Kind_Pet:
        case ChatNode::Kind_Position:
            return "[" + n.text + "]";
        case ChatNode::Kind_Private: {
            // "/" + name + " ": the name between the two marks.
            const std::string name = n.text.size() >= 2 ? n.text.substr(1, n.text.size() - 2) : std::string();
            return CText::GetText(kTextPrivateLabel) + name + ":";
        }
        // Plain text is shown as it is. An empty text gives an empty form, which matches at any
        // place and moves nothing.
        default:
            return n.text;
    }
}

// Finds the text box of a presentation. The result is null for other presentations, for a layout
// that is not loaded and for a widget of another class, so callers test it.
UIEditNew* CChat::inputBox(int presentation) const {
    // The boxes the panels were built with, else the ones of the layouts on screen.
    if (presentation == ChatUIType_Middle && m_pEditMiddle) return m_pEditMiddle;
    if (presentation == ChatUIType_Large && m_pEditLarge) return m_pEditLarge;
    const char* root = nullptr;
    const char* name = nullptr;
    if (presentation == ChatUIType_Middle) {
        root = "Chat_MainUI.ui";
        name = "Chat_MainUI_InputBox1";
    } else if (presentation == ChatUIType_Large) {
        root = "ChatUI.ui";
        name = "ChatUI_InputBox1";
    } else {
        return nullptr;
    }
    UI* panel = UIManager::Instance()->findUI(root);
    return panel ? dynamic_cast<UIEditNew*>(panel->findUI(name)) : nullptr;
}

// Sets the label in both panels, not just the current one, so that they still agree after a switch
// between them. A panel that is not loaded is skipped.
void CChat::setChannelButtonsText(const std::string& text) {
    UIManager* ui = UIManager::Instance();
    if (UI* middle = ui->findUI("Chat_MainUI.ui"))
        if (UI* button = middle->findUI("Chat_MainUI_Channel_Button1")) button->setText(text);
    if (UI* large = ui->findUI("ChatUI.ui"))
        if (UI* button = large->findUI("ChatUI_Button1")) button->setText(text);
}

int CChat::inputCharCount() const {
    const UIEditNew* box = inputBox(m_eChatUIType);
    return box ? box->getCharCount() : 0;
}

// Tells whether there is an input for the piece list to describe: the middle panel, the large
// panel or the visible friend window. Most functions that change the list ask this first.
bool CChat::isInputActive() {
    if (m_eChatUIType == ChatUIType_Middle || m_eChatUIType == ChatUIType_Large) return true;
    return FriendAudioTalkUI::instance()->isVisible();
}

// The friend window's box holds the message alone, so the prefix is rebuilt here in the form
// shownForm gives a private piece. With target Ann and "hi" typed the result is the label followed
// by "Ann:hi", and reparse_input finds the private piece at its start.
std::string CChat::getEditString() const {
    FriendAudioTalkUI* window = FriendAudioTalkUI::instance();
    if (window->isVisible())
        return CText::GetText(kTextPrivateLabel) + window->getCurrentTarget() + ":" +
               window->getInputBoxText();
    if (UIEditNew* box = inputBox(m_eChatUIType)) return box->getText();
    return std::string();
}

// Asks for the friend window first, in the same order as getEditString, so that reading and
// writing address the same input.
void CChat::setEditString(std::string text) {
    FriendAudioTalkUI* window = FriendAudioTalkUI::instance();
    if (window->isVisible()) {
        window->insert(std::move(text));
        return;
    }
    if (UIEditNew* box = inputBox(m_eChatUIType)) box->setText(text);
}

// Replaces the pieces with a single plain one. Empty text leaves the list empty rather than
// holding an empty piece. The friend window alone is not enough here; one of the two panels must
// be current.
void CChat::setRealString(std::string text) {
    if (m_eChatUIType != ChatUIType_Middle && m_eChatUIType != ChatUIType_Large) return;
    m_listRealChat.clear();
    if (text.empty()) return;
    ChatNode piece;
    piece.text = std::move(text);
    m_listRealChat.push_back(std::move(piece));
}

// Hands out the live list, not a copy, so changes through the pointer change the input. It is null
// while no input is active, which addRealChat and setRealChat accept.
std::list<ChatNode>* CChat::getRealChat() {
    return isInputActive() ? &m_listRealChat : nullptr;
}

void CChat::addRealChat(const std::list<ChatNode>* nodes) {
    if (!nodes || !isInputActive()) return;
    // A copy first: the list may be our own.
    const std::list<ChatNode> copy = *nodes;
    m_listRealChat.insert(m_listRealChat.end(), copy.begin(), copy.end());
}

// Replaces the pieces with a copy of the given ones. The copy is complete before the swap, so
// passing the chat's own list leaves it as it was.
void CChat::setRealChat(const std::list<ChatNode>* nodes) {
    if (!nodes || !isInputActive()) return;
    std::list<ChatNode> copy = *nodes;
    m_listRealChat.swap(copy);
}

// Brings the piece list back in line with the box. It walks the pieces from left to right, looks
// for each one's shown form after the end of the previous match, and gives characters between
// matches to a neighbouring piece. True means that a link was erased and the box may still show a
// remnant of it; EditDelCallBack then rewrites the box.
bool CChat::reparse_input() {
    if (!isInputActive()) return false;
    const std::string text = getEditString();
    if (m_listRealChat.empty()) {
        // Text that reached the box without the filters (set by code, a host's paste) is plain.
        if (!text.empty()) {
            ChatNode piece;
            piece.text = text;
            m_listRealChat.push_back(std::move(piece));
        }
        return false;
    }
    // End of the last match in the box. Searching from here keeps equal pieces apart: with two
    // "[Sword]" links the second piece finds the second one, not the first again.
    size_t pos = 0;
    auto previous = m_listRealChat.end();
    for (auto it = m_listRealChat.begin(); it != m_listRealChat.end(); ++it) {
        const std::string form = shownForm(*it);
        const size_t at = text.find(form, pos);
        if (at != std::string::npos) {
            if (at > pos) {
                // Characters in the box that no piece accounts for. With the piece "hi" and the
                // box "abhi" the match is at 2, the gap is "ab" and the piece becomes "abhi".
                const std::string gap = text.substr(pos, at - pos);
                if (isPlainLike(it->kind)) {
                    it->text = gap + it->text;
                } else if (previous != m_listRealChat.end() && isPlainLike(previous->kind)) {
                    // A link cannot take typed text, so the plain piece before it does: "hi" and a
                    // sword link against "hi yo[Sword]" turn the first piece into "hi yo".
                    previous->text += gap;
                } else {
                    ChatNode piece;
                    piece.text = gap;
                    // Inserting into a std::list leaves the iterator valid, and the new piece
                    // stands before it, so the loop does not visit it.
                    m_listRealChat.insert(it, std::move(piece));
                }
            }
            pos = at + form.size();
            previous = it;
            continue;
        }
        // The piece's readable form is gone from the box: at most one such piece per call.
        if (isDroppedLink(it->kind)) {
            // Read before the erase, after which the iterator may no longer be used.
            const bool wasPrivate = it->kind == ChatNode::Kind_Private;
            m_listRealChat.erase(it);
            // Without its receiver the message is no longer private, so the button and the channel
            // go back to world together.
            if (wasPrivate) {
                setChannelButtonsText(CText::GetText(kTextWorldButton));
                m_eEditChannel = ChatChannel_World;
                // A stale copy of the prefix in the other box must not come back with a switch.
                const int other = m_eChatUIType == ChatUIType_Middle  ? ChatUIType_Large
                                  : m_eChatUIType == ChatUIType_Large ? ChatUIType_Middle
                                                                      : -1;
                // When neither panel is current, other is -1, inputBox returns null and nothing is
                // cleared.
                if (UIEditNew* box = inputBox(other)) box->setText(std::string());
            }
            return true;
        }
        if (isPlainLike(it->kind)) {
            // The piece was shortened or changed: it takes what the box holds from here to the
            // next piece's form, or to the end when there is none. "hello" against the box "hell"
            // becomes "hell".
            std::string rest = pos < text.size() ? text.substr(pos) : std::string();
            auto next = std::next(it);
            if (next != m_listRealChat.end()) {
                const size_t end = text.find(shownForm(*next), pos);
                if (end != std::string::npos) rest = text.substr(pos, end - pos);
            }
            // Nothing is left for this piece, as after its last character was deleted, so it
            // leaves the list.
            if (rest.empty())
                m_listRealChat.erase(it);
            else
                it->text = rest;
        }
        // False although the list may have changed: here the list was fitted to the box, so the
        // box needs no rewriting.
        return false;
    }
    return false;
}

// The whole input as markup, private prefix included. Re-reading the box first keeps characters
// that were already deleted out of the result.
std::string CChat::getRealString() {
    if (!isInputActive()) return std::string();
    reparse_input();
    std::string out;
    for (const ChatNode& piece : m_listRealChat) out += nodeMarkup(piece, true);
    return out;
}

// Follows text entered into the box. A lone newline sends the message and returns true; everything
// else updates the last piece and returns false.
bool CChat::EditInsertCallBack(UIEditNew* field, const char* inserted, int length) {
    // A positive length counts the bytes; otherwise the text is read up to its terminator, and
    // null becomes an empty string.
    const std::string text = inserted && length > 0 ? std::string(inserted, static_cast<size_t>(length))
                                                    : std::string(inserted ? inserted : "");
    if (text == "\n") {
        FriendAudioTalkUI* window = FriendAudioTalkUI::instance();
        if (window->isVisible())
            window->onSend();
        else
            onSendBtnUp(nullptr, nullptr);
        // The field is null when the text field's delegate is not one of our edit boxes.
        if (field) field->detachWithIME();
        return true;
    }
    if (!isInputActive()) return false;
    // Typed characters need a plain piece at the end to go into, after a link or in an empty list.
    // The calls to back and front below also rely on the list not being empty.
    if (m_listRealChat.empty() || m_listRealChat.back().kind != ChatNode::Kind_Text)
        m_listRealChat.push_back(ChatNode());
    // "/name" followed by a blank starts a private message to that name.
    if (text == " " && m_listRealChat.size() == 1 && m_listRealChat.front().kind == ChatNode::Kind_Text &&
        !m_listRealChat.front().text.empty() && m_listRealChat.front().text[0] == '/') {
        // A copy, because setChatToPlayer clears the list this text lives in. "/Ann" gives "Ann".
        const std::string name = m_listRealChat.front().text.substr(1);
        // "//name text" names its receiver in the text itself (the send step reads it).
        if (!name.empty() && name[0] != '/' && name.find(' ') == std::string::npos) {
            setChatToPlayer(name);
            if (!m_listRealChat.empty()) m_listRealChat.back().kind = ChatNode::Kind_Private;
            setChannelButtonsText(CText::GetText(kTextPrivateButton));
            m_eEditChannel = ChatChannel_Private;
        }
    }
    // Taken only now: setChatToPlayer may have rebuilt the list, and an earlier reference would
    // point to a destroyed piece. After that the last piece is private, so the blank is not stored
    // a second time.
    ChatNode& last = m_listRealChat.back();
    if (last.kind == ChatNode::Kind_Text) {
        // The last piece is worked out afresh from the box plus the new characters, not appended
        // to. "[Sword]hi" and "!" give "hi!", the part behind the last bracket. A typed bracket
        // cuts too: "a]b" leaves "b", and reparse_input puts "a]" back as the gap before it.
        const std::string coming = getEditString() + text;
        const size_t bracket = coming.rfind(']');
        last.text = bracket == std::string::npos ? coming : coming.substr(bracket + 1);
    }
    return false;
}

// Nothing is rewritten for an ordinary deletion. When a link was dropped, the box is rebuilt from
// the remaining pieces, so "hi[Sword" becomes "hi" and no half link stays behind.
bool CChat::EditDelCallBack(UIEditNew*, const char*, int) {
    if (!isInputActive() || m_listRealChat.empty()) return false;
    if (reparse_input()) {
        std::string shown;
        for (const ChatNode& piece : m_listRealChat) shown += shownForm(piece);
        setEditString(shown);
    }
    return false;
}

// Static entry for the text field; it passes the call to the single chat object. A null field or a
// foreign delegate gives a null box, which EditInsertCallBack allows for.
bool CChat::editInsertFilter(eng::TextField* field, const char* text, int length) {
    auto* box = field ? dynamic_cast<UIEditNew*>(field->getDelegate()) : nullptr;
    return instance()->EditInsertCallBack(box, text, length);
}

bool CChat::editDelFilter(eng::TextField* field, const char* text, int length) {
    auto* box = field ? dynamic_cast<UIEditNew*>(field->getDelegate()) : nullptr;
    return instance()->EditDelCallBack(box, text, length);
}

// An emoticon is plain text of at least three digits: code 7 is added as "@007". It joins the last
// plain piece instead of getting one of its own.
void CChat::insertExpression(int code) {
    // The list has to match the box before anything is appended, or the new piece would follow
    // outdated ones. The other insert functions do the same.
    reparse_input();
    char shown[16];
    std::snprintf(shown, sizeof shown, "@%.3d", code);
    if (inputCharCount() + 3 > kMaxInputChars) return;
    setEditString(getEditString() + shown);
    if (!isInputActive()) return;
    if (m_listRealChat.empty() || m_listRealChat.back().kind != ChatNode::Kind_Text)
        m_listRealChat.push_back(ChatNode());
    m_listRealChat.back().text += shown;
}

void CChat::insertItem(const ItemData* item) {
    if (!item) return;
    reparse_input();
    // Three bytes stand for one character of the game's texts.
    if (inputCharCount() + static_cast<int>(item->name.size() / 3) > kMaxInputChars) return;
    setEditString(getEditString() + "[" + item->name + "]");
    if (!isInputActive()) return;
    ChatNode piece;
    piece.kind = ChatNode::Kind_Item;
    // Without a colour row for this quality the piece keeps its default colour.
    if (const ColorData* colour = ColorCfg::instance()->getQualityColorCfgData(item->quality)) {
        piece.red = colour->red;
        piece.green = colour->green;
        piece.blue = colour->blue;
    }
    piece.linkId = item->id;
    // Stored without brackets, since shownForm and colourLink each add their own.
    piece.text = item->name;
    m_listRealChat.push_back(std::move(piece));
}

void CChat::insertAddress() {
    reparse_input();
    ActorManager* actors = ActorManager::current();
    Actor* hero = actors ? actors->GetHero() : nullptr;
    Map* map = actors ? actors->getMap() : nullptr;
    const MapSettingData* row = map ? map->getMapSettingData() : nullptr;
    // Without a hero or a map row there is no place to name, and the input is still untouched.
    if (!hero || !row) return;
    // The fraction is cut off, so 120.9 becomes 120. The same whole numbers go into the shown text
    // and the link, so both name one spot.
    const int x = static_cast<int>(hero->getPositionX());
    const int y = static_cast<int>(hero->getPositionY());
    const std::string place = row->name + "," + std::to_string(x) + "," + std::to_string(y);
    const std::string shown = "[" + place + "]";
    if (inputCharCount() + static_cast<int>(shown.size() / 3) > kMaxInputChars) return;
    setEditString(getEditString() + shown);
    if (!isInputActive()) return;
    ChatNode piece;
    piece.kind = ChatNode::Kind_Position;
    piece.mapId = row->id;
    piece.x = x;
    piece.y = y;
    piece.text = place;
    m_listRealChat.push_back(std::move(piece));
}

// Starts a private message by replacing the whole piece list with the receiver's prefix. An empty
// name only clears the list. For a player whose details are known the friend window takes over the
// input.
void CChat::setChatToPlayer(std::string name) {
    m_listRealChat.clear();
    if (name.empty()) return;
    ChatNode piece;
    piece.kind = ChatNode::Kind_Private;
    // shownForm takes the name back out by dropping the first and last character, so the slash and
    // the blank must both be there.
    piece.text = "/" + name + " ";
    m_listRealChat.push_back(std::move(piece));
    m_strPrivateName = name;
    if (const ChatPlayerInfo* info = findChatPlayerInfo(name)) {
        FriendAudioTalkUI* window = FriendAudioTalkUI::instance();
        window->setCurrentTarget(name, info->playerId, info->sex, info->camp, info->level);
        // True only while show runs, so that code called from there can tell the window was opened
        // from the chat.
        m_bPrivateFromChat = true;
        window->show(true);
        m_bPrivateFromChat = false;
        // The input has moved to the friend window, so neither panel may keep the text typed so
        // far.
        for (int presentation : {ChatUIType_Middle, ChatUIType_Large})
            if (UIEditNew* box = inputBox(presentation)) box->setText(std::string());
    }
    m_eEditChannel = ChatChannel_Private;
}
