// One playing scene: its lines, the playback states and their animations.
#include "BaseModule/Scenario/PlayBook.h"

#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Scenario/HeartTalkCfg.h"
#include "BaseModule/Scenario/PlayBookCfg.h"
#include "BaseModule/Scenario/ScenarioModule.h"
#include "UI/UI/UI.h"
#include "common/base/Log.h"
#include "common/base/Util.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"

namespace {

constexpr const char* kTextColour = "<C=91,41,0>";
constexpr const char* kNameColour = "<C=255,255,255>";
// The head enters at this speed and is slowed by kHeadAccel: it stands still after 2100 / 4000 =
// 0.525 s, having gone about 551 pixels, and then slides back.
constexpr float kHeadSpeed = 2100.f;
constexpr float kHeadAccel = 4000.f;

eng::Size screen() {
    return eng::Director::getInstance()->getWinSize();
}

void show(UI* ui, bool on) {
    if (ui) ui->setVisible(on);
}

std::string coloured(const std::string& text) {
    return std::string(kTextColour) + text + "</C>";
}

}  // namespace

// The wording is resolved on the UTF-8 text itself: its markers are ASCII, which no byte of a
// multi-byte UTF-8 character can be, and no character is lost to a narrower code page.
std::string Dialogue::getNpcDialogue() {
    // The result replaces the stored message, so the marks are gone once this has run.
    message = CUtil::getStringBySex(message);
    return message;
}

PlayBook::PlayBook(ScenarioModule* module) : m_module(module), m_machine(new StateMachine(this)) {}

PlayBook::~PlayBook() {
    Release();
    delete m_machine;
}

void PlayBook::Release() {
    // The scene owns its lines, also those that the heart-talk table built, and gives back their
    // head pictures before deleting them.
    for (Dialogue* d : m_lines) {
        if (!d->headImage.empty()) ImageCenter::instance()->UnLoadResource(d->headImage.c_str());
        delete d;
    }
    m_lines.clear();
}

int PlayBook::getStateTransitionInfo(int, int) {
    return 1;
}

bool PlayBook::Load(int id) {
    m_key = id;
    CHero* hero = currentHero();
    const PlayBookData* scene = PlayBookCfg::instance()->getPlayBookCfgData(id);
    // The tests come before Release, so a failed load keeps the lines already there; only m_key
    // has changed.
    if (!hero || !scene || scene->lines.empty()) return false;
    Release();
    m_current = 0;
    for (const PlayBookOnceData& row : scene->lines) {
        auto* d = new Dialogue();
        // HeadID 0 means the hero's own picture: camp 1 with sex 1 gives 4.png.
        const int head = row.HeadID != 0 ? row.HeadID : hero->getCamp() * 2 + hero->getSex() + 1;
        char path[48];
        std::snprintf(path, sizeof path, "Head/NpcHead/%d.png", head);
        d->headImage = path;
        d->name = row.Name;
        if (d->name.empty()) {
            d->name = hero->GetName();
        } else if (d->name == "A") {
            // "A" stands for the first companion; without one the letter stays as the name.
            const auto& companions = CHeroPet::instance()->getPetList();
            if (!companions.empty()) d->name = companions.front().name;
        }
        d->side = row.Side;
        d->message = row.Message;
        // Called for its effect on d->message, so it must come after the message is set.
        d->getNpcDialogue();
        m_lines.push_back(d);
    }
    return true;
}

bool PlayBook::LoadQuesTion(int key) {
    m_key = key;
    // Lines already present are kept, so a second call neither adds the question again nor moves
    // m_current.
    if (m_lines.empty() && m_lrTalk) {
        m_current = 0;
        lrTalkDialogue()->GetDialog(m_lines, m_problemId);
    }
    return !m_lines.empty();
}

bool PlayBook::ChooseAnswer(int choice) {
    Dialogue* d = line();
    // The choice counts from 1 and must lie within the options offered and within the four that a
    // row can hold.
    if (!m_lrTalk || !d || d->optionCount <= 0 || choice < 1 || choice > d->optionCount || choice > 4)
        return false;
    std::vector<Dialogue*> answers;
    lrTalkDialogue()->GetQuesTionNextDialog(answers, m_problemId, choice);
    // The answers go right behind the question, so the normal step to the next line plays them
    // before whatever follows.
    m_lines.insert(m_lines.begin() + m_current + 1, answers.begin(), answers.end());
    m_module->OpenSelect(false, 0);
    // The hold must be cleared before going on: a question still in the typing state would
    // otherwise enter LineShown without a time limit and stay there.
    m_hold = false;
    // The current line is still the question, which EnterNextDialogue passes over unless forced.
    EnterNextDialogue(true);
    return true;
}

void PlayBook::PrepareToPlay() {
    m_machine->setState(PlayBookState_CoverEnter, 0);
}

UI* PlayBook::headOf(const Dialogue& d) const {
    if (d.side == 0) return m_module->widget("Npc1Image");
    if (d.side == 1) return m_module->widget("Npc2Image");
    return nullptr;
}

// Returns how many bytes the first chars characters take, so a cut never splits one: for "aé" one
// character gives 1 byte and two give 3. An empty text is complete at once.
size_t PlayBook::utf8Prefix(const std::string& text, int chars, bool* complete) {
    size_t at = 0;
    for (int n = 0; n < chars && at < text.size(); ++n) {
        const auto c = static_cast<unsigned char>(text[at]);
        size_t step = 0;
        if (c >= 0x01 && c <= 0x7F) {
            step = 1;
        } else if ((c & 0xE0) == 0xC0) {
            // The high bits of the lead byte tell the length: 0xE4 masked with 0xF0 is 0xE0, a
            // sequence of three bytes.
            step = 2;
        } else if ((c & 0xF0) == 0xE0) {
            step = 3;
        }
        // A stray byte, or a sequence cut short by the end, ends the walk where it stands.
        if (step == 0 || at + step > text.size()) break;
        at += step;
    }
    if (complete) *complete = at >= text.size();
    return at;
}

void PlayBook::Play(float dt) {
    if (IsPlayFinished()) return;
    m_machine->updateMachine(dt);
    // Updating the machine can enter a new state and move m_current, so the end is tested again
    // before the line is used.
    if (IsPlayFinished()) return;
    switch (m_machine->getCurrentState()) {
        case PlayBookState_CoverEnter: {
            UpdateCoverEnterAnima(dt);
            UI* bottom = m_module->widget("NPCCover11");
            UI* top = m_module->widget("NPCCover12");
            // Exact comparison works because UpdateCoverEnterAnima clamps each cover to its
            // resting place. A missing cover counts as arrived, so the scene can't hang on it.
            const bool bottomIn = !bottom || bottom->getPositionY() == m_module->getOriginNpc1CoverY();
            const bool topIn = !top || top->getPositionY() == m_module->getOriginNpc2CoverY();
            if (bottomIn && topIn) m_machine->setState(PlayBookState_Typing, 0);
            break;
        }
        case PlayBookState_Typing:
            UpdateNpcIconAnima(dt);
            updateTyping(dt);
            break;
        case PlayBookState_LineShown:
            UpdateNpcIconAnima(dt);
            break;
        case PlayBookState_LineExit:
            // Only the last line waits here for the covers to leave; earlier ones were already
            // sent on by onStateEnter.
            if (m_current == static_cast<int>(m_lines.size()) - 1 && UpdateCoverFadingAnima(dt))
                m_machine->setState(PlayBookState_NextLine, 0);
            break;
        default:
            break;
    }
}

void PlayBook::updateTyping(float dt) {
    Dialogue* d = line();
    if (!d) return;
    m_typing += dt;
    // The count comes from the total time, not from the number of frames, so a slow frame shows
    // several characters at once.
    m_shown = static_cast<int>(m_typing / kCharSeconds);
    bool complete = false;
    const size_t bytes = utf8Prefix(d->message, m_shown, &complete);
    if (complete) {
        // A question stays up until ChooseAnswer, while a plain line leaves by itself after
        // kLineSeconds. The question that GetDialog builds has no message, so it gets here on its
        // first update.
        if (m_hold) {
            m_machine->setState(PlayBookState_LineShown, 0);
        } else {
            m_machine->setState(PlayBookState_LineShown, 0, kLineSeconds, PlayBookState_LineExit, 0);
        }
        // The full text isn't set here: leaving the typing state does it, through showWholeLine.
        return;
    }
    UI* text = m_module->widget(d->side == 1 ? "NpcText" : "NpcText1");
    if (text) text->setText(coloured(d->message.substr(0, bytes)));
}

void PlayBook::onStateEnter(int state, int) {
    if (IsPlayFinished()) return;
    switch (state) {
        case PlayBookState_CoverEnter:
            enterCover();
            break;
        case PlayBookState_Typing:
            enterTyping();
            break;
        case PlayBookState_LineShown:
            // The scene goes on by itself on its own clock: a script waits for this line rather
            // than for a number of frames.
            Log::GetInstance()->info_out("ScenarioModule line %d of %zu shown", m_current + 1,
                                         m_lines.size());
            break;
        case PlayBookState_LineExit:
            // The last line clears the texts and leaves the sliding out to Play; any other line
            // goes straight to the next.
            if (m_current == static_cast<int>(m_lines.size()) - 1) {
                for (const char* name : {"NpcText", "NpcName", "NpcText1", "NpcName1"})
                    show(m_module->widget(name), false);
            } else {
                m_machine->setState(PlayBookState_NextLine, 0);
            }
            break;
        case PlayBookState_NextLine:
            // The index must move before typing starts, as enterTyping reads the line it points
            // to.
            ++m_current;
            m_machine->setState(PlayBookState_Typing, 0);
            break;
        default:
            break;
    }
}

void PlayBook::enterCover() {
    const float h = screen().height;
    show(m_module->getRoot(), true);
    // Widgets may still be visible from an earlier scene, so they are hidden until a line needs
    // them.
    for (const char* name : {"NpcName", "NpcName1", "SkipButton", "SkipButton1", "NpcText", "NpcText1",
                             "Npc1Image", "Npc2Image"})
        show(m_module->widget(name), false);
    m_module->OpenSelect(false, 0);
    m_hold = false;
    // Vertical positions count from the middle of the screen: with a height of 640 and a cover 100
    // high, the bottom one starts at -420 and the top one at 320, both just out of view.
    if (UI* bottom = m_module->widget("NPCCover11"))
        bottom->setPositionY(-h / 2 - bottom->getHeight(), false);
    if (UI* top = m_module->widget("NPCCover12")) top->setPositionY(h / 2, false);
}

void PlayBook::enterTyping() {
    Dialogue* d = line();
    if (!d) return;
    // Both counters restart with the line; time left over from the last one would show part of
    // this one at once.
    m_typing = 0;
    m_shown = 0;
    char nameText[256];
    std::snprintf(nameText, sizeof nameText, "%s%s</C>", kNameColour, d->name.c_str());
    // Side 1 uses the widgets without the suffix, any other side those ending in 1; the unused
    // pair is hidden.
    const bool right = d->side == 1;
    UI* name = m_module->widget(right ? "NpcName" : "NpcName1");
    UI* text = m_module->widget(right ? "NpcText" : "NpcText1");
    UI* otherName = m_module->widget(right ? "NpcName1" : "NpcName");
    UI* otherText = m_module->widget(right ? "NpcText1" : "NpcText");
    UI* skip = m_module->widget("SkipButton");
    UI* skip1 = m_module->widget("SkipButton1");
    if (name) name->setText(nameText);
    if (text) {
        text->setAlign(33);
        text->setText("");
    }
    show(otherName, false);
    show(otherText, false);
    if (d->optionCount == 0) {
        show(name, true);
        show(text, true);
        show(m_module->widget("BigButton"), true);
        show(skip1, true);
        show(skip, false);
        m_module->OpenSelect(false, 0);
        m_hold = false;
        // A heart talk shows neither skip button, so this undoes the choice made just above.
        if (m_lrTalk) {
            show(skip, false);
            show(skip1, false);
        }
    } else {
        show(name, false);
        show(text, false);
        show(skip, false);
        show(skip1, !right);
        m_module->OpenSelect(true, d->optionCount);
        // Tells updateTyping and EnterNextDialogue to show this line without a time limit.
        m_hold = true;
    }
    // The head slides in only when the speaker changes.
    const Dialogue* prev = m_current > 0 ? m_lines[static_cast<size_t>(m_current - 1)] : nullptr;
    // The name and text are already set by now, so leaving early skips just the head. The first
    // line has no predecessor and so goes on to place its head.
    if (prev && prev->name == d->name && prev->side == d->side) return;
    UI* head = headOf(*d);
    UI* left = m_module->widget("Npc1Image");
    UI* rightHead = m_module->widget("Npc2Image");
    // A side other than 0 and 1 has no head, so both pictures go.
    if (!head) {
        show(left, false);
        show(rightHead, false);
        return;
    }
    ImageCenter::instance()->LoadResource(d->headImage.c_str());
    head->setImageByFullPath(d->headImage, false);
    const float halfW = screen().width / 2;
    if (d->side == 0) {
        show(rightHead, false);
        head->setScaleX(1);
        // The head starts fully out of view: 200 wide on a screen of 960 it begins at -680. The
        // width is read after the picture is set.
        head->setPositionX(-head->getWidth() - halfW, false);
        // Speed and acceleration have opposite signs, which makes the head shoot past and come
        // back; the right side mirrors both.
        m_speed = kHeadSpeed;
        m_accel = -kHeadAccel;
    } else {
        show(left, false);
        head->setScaleX(-1);
        head->setPositionX(head->getWidth() + halfW, false);
        m_speed = -kHeadSpeed;
        m_accel = kHeadAccel;
    }
    show(head, true);
}

void PlayBook::onStateExit(int state, int) {
    switch (state) {
        case PlayBookState_CoverEnter:
            // A skipped entrance leaves the covers half way, so leaving the state puts them in
            // place however it ended.
            if (UI* bottom = m_module->widget("NPCCover11"))
                bottom->setPositionY(static_cast<float>(m_module->getOriginNpc1CoverY()), false);
            if (UI* top = m_module->widget("NPCCover12"))
                top->setPositionY(static_cast<float>(m_module->getOriginNpc2CoverY()), false);
            break;
        case PlayBookState_Typing:
            // Typing may end by itself or be cut short by EnterNextDialogue; either way the whole
            // line must be on screen.
            showWholeLine();
            break;
        default:
            break;
    }
}

void PlayBook::showWholeLine() {
    Dialogue* d = line();
    if (!d) return;
    if (d->optionCount == 0) {
        if (UI* text = m_module->widget(d->side == 1 ? "NpcText" : "NpcText1"))
            text->setText(coloured(d->message));
        return;
    }
    // The second bound protects the options array, which holds four entries, if the table names a
    // larger count.
    for (int k = 1; k <= d->optionCount && k <= 4; ++k) {
        if (UI* row = m_module->widget("question" + std::to_string(k)))
            row->setText(coloured(d->options[static_cast<size_t>(k - 1)]));
    }
}

void PlayBook::UpdateCoverEnterAnima(float dt) {
    if (UI* bottom = m_module->widget("NPCCover11")) {
        const float rest = static_cast<float>(m_module->getOriginNpc1CoverY());
        float y = bottom->getPositionY() + kCoverSpeed * dt;
        // The clamp stops a long frame from carrying the cover past its place, and Play relies on
        // landing exactly there.
        if (y > rest) y = rest;
        bottom->setPositionY(y, false);
    }
    if (UI* top = m_module->widget("NPCCover12")) {
        const float rest = static_cast<float>(m_module->getOriginNpc2CoverY());
        float y = top->getPositionY() - kCoverSpeed * dt;
        if (y < rest) y = rest;
        top->setPositionY(y, false);
    }
}

void PlayBook::UpdateNpcIconAnima(float dt) {
    Dialogue* d = line();
    UI* head = d ? headOf(*d) : nullptr;
    if (!head) return;
    const int x0 = static_cast<int>(head->getPositionX());
    // Distance under constant acceleration: from -680 at speed 2100 and -4000, a frame of 0.1 s
    // adds 210 and takes off 20, giving -490; the speed then falls to 1700.
    const int x1 = static_cast<int>(static_cast<float>(x0) + m_speed * dt + m_accel * dt * dt / 2);
    m_speed += m_accel * dt;
    if (d->side == 0) {
        const int rest = m_module->getOriginNpc1ImageX();
        // The head is caught only while moving left across its resting place, so the first pass to
        // the right goes through. Once there, x0 equals rest and it stays.
        head->setPositionX(static_cast<float>(rest <= x0 && rest >= x1 ? rest : x1), false);
    } else {
        const int rest = m_module->getOriginNpc2ImageX();
        head->setPositionX(static_cast<float>(rest >= x0 && rest <= x1 ? rest : x1), false);
    }
}

bool PlayBook::UpdateCoverFadingAnima(float dt) {
    const eng::Size win = screen();
    bool done = true;
    if (UI* bottom = m_module->widget("NPCCover11")) {
        const float end = -win.height / 2 - bottom->getHeight();
        float y = bottom->getPositionY() - kCoverSpeed * dt;
        if (y < end) y = end;
        bottom->setPositionY(y, false);
        // The result holds only when both covers and the head are out; a missing cover doesn't
        // delay it.
        done = done && y <= end;
    }
    if (UI* top = m_module->widget("NPCCover12")) {
        const float end = win.height / 2;
        float y = top->getPositionY() + kCoverSpeed * dt;
        if (y > end) y = end;
        top->setPositionY(y, false);
        done = done && y >= end;
    }
    Dialogue* d = line();
    UI* head = d ? headOf(*d) : nullptr;
    // A line without a head (a side other than 0 and 1) ends with the covers.
    if (!head) return done;
    // The head leaves on its own side, left for 0 and right for 1.
    const float out = d->side == 0 ? -kHeadOutSpeed * dt : kHeadOutSpeed * dt;
    head->setPositionX(head->getPositionX() + out, false);
    const float x = head->getPositionX();
    // Half the head plus half the screen: 200 wide on 960 gives 580, beyond which nothing of it
    // shows.
    const float edge = static_cast<float>(head->getWidth()) / 2 + win.width / 2;
    return done && (d->side == 0 ? x < -edge : x > edge);
}

void PlayBook::EnterNextDialogue(bool force) {
    Dialogue* d = line();
    if (!d) return;
    // A question can't be skipped by the plain call; ChooseAnswer passes force after adding the
    // answers.
    if (d->optionCount > 0 && !force) return;
    switch (m_machine->getCurrentState()) {
        case PlayBookState_CoverEnter:
            // Cuts the entrance short; onStateExit then sets the covers in place.
            m_machine->setStatePromptly(PlayBookState_Typing, 0);
            break;
        case PlayBookState_Typing:
            if (m_hold) {
                m_machine->setStatePromptly(PlayBookState_LineShown, 0);
            } else {
                // Must match the timed step in updateTyping, so that a line cut short stays as
                // long as one typed to its end.
                m_machine->setStatePromptly(PlayBookState_LineShown, 0, kLineSeconds, PlayBookState_LineExit,
                                            0);
            }
            break;
        case PlayBookState_LineShown:
            m_machine->setStatePromptly(PlayBookState_LineExit, 0);
            break;
        // While a line is leaving or changing, a further call does nothing, so it can't skip the
        // line after.
        default:
            break;
    }
}
