// The input history: the last five sent messages with their links, shown in the history panel
// and on the insert panel's history page; a tapped one goes back into the input.
#include <cstdint>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UITextEx.h"
#include "common/CText.h"
#include "game/Chat/Chat.h"

namespace {

constexpr size_t kMaxHistory = 5;
constexpr float kLineFontSize = 24.f;
constexpr int kLineAlign = 33;
constexpr int kLineMaxLines = 4;

// Packs an entry id into the callback data. onHistoryChatClick reverses the cast, so the value is
// a number and not an address.
void* idData(int id) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

// Builds one tappable line that carries its entry's id. A missing view or failed creation gives
// null, and the entry then simply has no line there.
UITextEx* makeLine(const std::string& markup, UI* view, int id) {
    if (!view) return nullptr;
    UITextEx* line = UITextEx::initUITextWithString(markup, kLineFontSize,
                                                    eng::Size(static_cast<float>(view->getWidth()), 0.f),
                                                    kLineAlign, kLineMaxLines, 0);
    if (!line) return nullptr;
    view->addChild(line);
    line->setEvent(TEventType_TouchEnded, &onHistoryChatClick, idData(id));
    line->setPlayEffect(true);
    line->setUIEffectType(UIMusicEffect_Select);
    return line;
}

UI* historyScroll(UI* panel) {
    return panelroot::child(panel, "textScroll");
}

}  // namespace

void CChat::initHistoryUI() {
    m_pHistoryUI = UIManager::Instance()->loadUI("Chat_MainUI_History.ui", true, 0);
    if (!m_pHistoryUI) return;
    m_pHistoryUI->setVisible(false);
    m_pHistoryUI->setEvent(TEventType_TouchEnded, &onHistoryBackUp, nullptr);
    // The frame and text area get the same handler as the panel, so a tap on them closes the
    // history too.
    for (const char* name : {"Chat_MainUI_History_Frame1", "textScroll"})
        panelroot::bindTouch(m_pHistoryUI, name, &onHistoryBackUp);
}

// Clears both pointers after removal, so a second call on the same entry does nothing.
void CChat::removeHistoryLines(ChatHistoryText& entry) {
    for (UITextEx* line : {entry.panelLine, entry.listLine})
        if (line && line->getParent()) line->removeFromParentAndCleanup(true);
    entry.panelLine = entry.listLine = nullptr;
}

void CChat::clearHistory() {
    for (ChatHistoryText& entry : m_listHistory) removeHistoryLines(entry);
    m_listHistory.clear();
    // Restarting the ids is possible only because every line carrying an old one has just been
    // removed.
    m_nHistoryId = 0;
}

// Stores a sent message at the front. An equal text replaces the older entry, so a repeat moves to
// the front under a new id and with the new links; only the text is compared.
void CChat::AddHistoryChat(std::string text, const std::list<ChatNode>* nodes) {
    if (text.empty() || !nodes) return;
    ChatHistoryText entry;
    entry.text = std::move(text);
    entry.id = m_nHistoryId++;
    // The pieces first: `nodes` may be the input itself, which the caller empties next.
    entry.nodes = *nodes;
    // Runs before the size check: with five entries and a repeat, four remain and nothing else is
    // evicted. One match is enough, as this loop keeps texts unique.
    for (auto it = m_listHistory.begin(); it != m_listHistory.end(); ++it) {
        if (it->text == entry.text) {
            removeHistoryLines(*it);
            m_listHistory.erase(it);
            break;
        }
    }
    if (m_listHistory.size() >= kMaxHistory) {
        removeHistoryLines(m_listHistory.back());
        m_listHistory.pop_back();
    }
    std::string markup;
    for (const ChatNode& piece : entry.nodes) markup += nodeMarkup(piece, false);
    entry.panelLine = makeLine(markup, historyScroll(m_pHistoryUI), entry.id);
    entry.listLine = makeLine(markup, m_pHistoryList, entry.id);
    m_listHistory.push_front(std::move(entry));
    // Only the insert panel needs new positions at once; the history panel is laid out each time
    // onHistoryBtnUp opens it.
    if (m_pInsertUI && m_pInsertUI->isVisible()) UpdateHistoryUI();
}

void CChat::UpdateHistoryUI() {
    float panelY = 180.f;
    float listY = 250.f;
    for (const ChatHistoryText& entry : m_listHistory) {
        if (entry.panelLine) {
            panelY -= entry.panelLine->getHeight() + 5.f;
            entry.panelLine->setPosition(10.f, panelY);
        }
        if (entry.listLine) {
            listY -= entry.listLine->getHeight() + 10.f;
            entry.listLine->setPosition(10.f, listY);
        }
    }
}

// Puts a stored message back into the input, replacing what was typed but keeping a private
// receiver. An id no longer in the list leaves the panel open.
void CChat::insertHistory(int id) {
    reparse_input();
    const ChatHistoryText* entry = nullptr;
    for (const ChatHistoryText& e : m_listHistory) {
        if (e.id == id) {
            entry = &e;
            break;
        }
    }
    if (!entry) return;
    // Copies: putting the entry back rewrites the input, not the entry.
    const std::string text = entry->text;
    const std::list<ChatNode> nodes = entry->nodes;
    const std::string current = getRealString();
    const size_t blank = current.find(' ');
    // "//Bob hi" has its blank at 5, so the name is the three characters "Bob", and "hi" gives way
    // to the entry. "//Bob" without a blank, or "// hi" with an empty name, is replaced as a
    // whole.
    if (current.compare(0, 2, "//") == 0 && blank != std::string::npos && blank > 2) {
        // The "//name " form keeps its receiver in front of the entry.
        const std::string name = current.substr(2, blank - 2);
        setEditString(CText::GetText(233) + name + ":" + text);
        std::list<ChatNode> prefix(1);
        prefix.front().kind = ChatNode::Kind_Private;
        // Rebuilt in the "/name " form that ChatNode::description expects, so the parsed piece and
        // the label in the edit box name the same receiver.
        prefix.front().text = "/" + name + " ";
        setRealChat(&prefix);
        // Appended after the prefix has replaced the old pieces, which keeps the receiver first.
        addRealChat(&nodes);
    } else {
        setRealChat(&nodes);
        setEditString(text);
    }
    UIManager::Instance()->setOnlyMessage(nullptr);
    if (m_pHistoryUI) m_pHistoryUI->setVisible(false);
}

void onHistoryBtnUp(UI* ui, void*) {
    if (!ui) return;
    CChat* chat = CChat::instance();
    UIManager* manager = UIManager::Instance();
    UI* panel = manager->findUI("Chat_MainUI_History.ui");
    if (!panel) return;
    manager->setOnlyMessage(panel);
    panel->setVisible(true);
    panel->Top();
    // Positions are worked out on opening, since messages added while the insert panel was hidden
    // have not been placed yet.
    chat->UpdateHistoryUI();
    chat->changeVoiceStatus(false);
}

void onHistoryBackUp(UI*, void*) {
    UIManager* manager = UIManager::Instance();
    manager->setOnlyMessage(nullptr);
    if (UI* panel = manager->findUI("Chat_MainUI_History.ui")) panel->setVisible(false);
}

// Only the number is passed on, so a tap on a line whose entry is gone finds no match in
// insertHistory.
void onHistoryChatClick(UI* line, void* id) {
    if (!line) return;
    CChat::instance()->insertHistory(static_cast<int>(reinterpret_cast<intptr_t>(id)));
}
