/*
 * Plays a picture story held in static tables, one table per page and one row per step. Entering
 * builds hidden widgets for the rows; each update then takes the current row from the page and
 * step indices, runs its slide, fade or button display, and goes to the next step once its
 * duration has passed. A button row waits for a click, which turns the page or ends the show. The
 * tables also hold the live widgets and computed positions, so they are state kept between runs:
 * leaving hides and rewinds, and only releasing removes the picture widgets.
 */
#include "game/Login/CartoonState.h"

#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "engine/Director.h"
#include "game/Login/LoginUtil.h"

namespace {
using P = eng::Point;

// Rows play from top to bottom, and pictures already shown stay up until the page is left. The
// duration must cover the whole slide: Cartoon_12 moves 400 points a second for 2.5 seconds, about
// 1000 points at most, and a slower picture would stop short when the next step begins.
CCartoonPart cPart1[] = {
    {"cartoon/Cartoon_11.wen", P(0, 0), P(25, -10), 2.5f, CARTOON_START_2, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_DOWN, 200},
    {"cartoon/Cartoon_12.wen", P(0, 0), P(50, 10), 2.5f, CARTOON_START_4, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_RIGHT, 400},
    {"cartoon/Cartoon_13.wen", P(0, 0), P(-60, 10), 2.5f, CARTOON_START_3, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_LEFT, 800},
    {"", P(0, 0), P(0, 0), 5, CARTOON_START_GIVEN, CARTOON_EFFECT_NEXT_BUTTON, CARTOON_STATE_NEXT_PAGE,
     CARTOON_MOVE_LEFT, 300},
};
// The fade-in rows stand at their given positions, 220 points apart. Their speed is not read, and
// their direction only has to be a valid one for initUI.
CCartoonPart cPart2[] = {
    {"cartoon/Cartoon_21.wen", P(0, 0), P(25, -15), 6, CARTOON_START_2, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_DOWN, 400},
    {"cartoon/Cartoon_22.wen", P(0, 0), P(-65, 15), 2, CARTOON_START_4, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_UP, 400},
    {"cartoon/Cartoon_23.png", P(100, 30), P(0, 0), 4, CARTOON_START_GIVEN, CARTOON_EFFECT_FADE_IN,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_UP, 200},
    {"cartoon/Cartoon_24.png", P(320, 30), P(0, 0), 3, CARTOON_START_GIVEN, CARTOON_EFFECT_FADE_IN,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_UP, 200},
    {"cartoon/Cartoon_25.png", P(540, 30), P(0, 0), 2, CARTOON_START_GIVEN, CARTOON_EFFECT_FADE_IN,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_UP, 200},
    {"", P(0, 0), P(0, 0), 5, CARTOON_START_GIVEN, CARTOON_EFFECT_NEXT_BUTTON, CARTOON_STATE_NEXT_PAGE,
     CARTOON_MOVE_LEFT, 300},
};
CCartoonPart cPart3[] = {
    {"cartoon/Cartoon_31.wen", P(0, 0), P(25, 0), 4, CARTOON_START_2, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_RIGHT, 200},
    {"cartoon/Cartoon_32.wen", P(0, 0), P(-50, 0), 3, CARTOON_START_1, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_LEFT, 400},
    {"cartoon/Cartoon_33.wen", P(0, 0), P(-60, 20), 3, CARTOON_START_3, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_LEFT, 500},
    {"", P(0, 0), P(0, 0), 5, CARTOON_START_GIVEN, CARTOON_EFFECT_NEXT_BUTTON, CARTOON_STATE_NEXT_PAGE,
     CARTOON_MOVE_LEFT, 300},
};
CCartoonPart cPart4[] = {
    {"cartoon/Cartoon_41.wen", P(0, 0), P(0, 0), 4, CARTOON_START_4, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_RIGHT, 700},
    {"", P(0, 0), P(0, 0), 5, CARTOON_START_GIVEN, CARTOON_EFFECT_NEXT_BUTTON, CARTOON_STATE_NEXT_PAGE,
     CARTOON_MOVE_LEFT, 300},
};
CCartoonPart cPart5[] = {
    {"cartoon/Cartoon_51.wen", P(0, 0), P(0, 0), 4, CARTOON_START_1, CARTOON_EFFECT_MOVE,
     CARTOON_STATE_NEXT_STEP, CARTOON_MOVE_LEFT, 700},
    {"", P(0, 0), P(0, 0), 5, CARTOON_START_GIVEN, CARTOON_EFFECT_CLOSE_BUTTON, CARTOON_STATE_END,
     CARTOON_MOVE_LEFT, 300},
};

// The count is kept by hand beside each table. A row added without raising it is cut off at the
// end, and that is where the button row sits, so the page could no longer be turned.
struct Page {
    CCartoonPart* parts;
    int count;
};
const Page cPartList[kCartoonPageCount] = {
    {cPart1, 4}, {cPart2, 6}, {cPart3, 4}, {cPart4, 2}, {cPart5, 2},
};

const char* const kLoaded[] = {
    "cartoon/Cartoon_11.wen", "cartoon/Cartoon_12.wen", "cartoon/Cartoon_13.wen", "cartoon/Cartoon_21.wen",
    "cartoon/Cartoon_22.wen", "cartoon/Cartoon_24.png", "cartoon/Cartoon_25.png", "cartoon/Cartoon_31.wen",
    "cartoon/Cartoon_32.wen", "cartoon/Cartoon_33.wen", "cartoon/Cartoon_41.wen", "cartoon/Cartoon_51.wen",
};

// The alpha must already lie in 0 to 255, because the cast wraps: 263 would come out as 7, nearly
// invisible.
void setAlpha(UI* ui, int alpha) {
    if (ui) ui->setColor(eng::Color4B(255, 255, 255, static_cast<uint8_t>(alpha)));
}
}  // namespace

// An unknown page gives null and a count of 0, so a loop over the result simply does not run. The
// count pointer may be null.
CCartoonPart* CartoonPage(int page, int* count) {
    if (page < 0 || page >= kCartoonPageCount) {
        if (count) *count = 0;
        return nullptr;
    }
    if (count) *count = cPartList[page].count;
    return cPartList[page].parts;
}

CCartoonPart::CCartoonPart(std::string image, eng::Point position, eng::Point offset, float duration,
                           CARTOON_START_POS startPos, CARTOON_EFFECT_TYPE effect, CARTOON_STATE state,
                           CARTOON_MOVE_DIR direction, float speed)
    : m_strImage(std::move(image)),
      m_Position(position),
      m_Start(position),
      m_Offset(offset),
      m_eEffect(effect),
      m_fDuration(duration),
      m_eState(state),
      m_eDirection(direction),
      m_fSpeed(speed),
      m_eStartPos(startPos) {}

// Needs the widget's picture set beforehand, since its size enters the sums; without a widget the
// size counts as 0. ox and oy are half of what the window has beyond 960 x 640, so a window of
// 1136 x 640 gives 88 and 0.
void CCartoonPart::initUI() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    const float ox = (W - 960) / 2, oy = (H - 640) / 2;
    const float w = m_pUI ? static_cast<float>(m_pUI->getWidth()) : 0.f;
    const float h = m_pUI ? static_cast<float>(m_pUI->getHeight()) : 0.f;
    const float dx = m_Offset.x, dy = m_Offset.y;
    // From the given place every time: a second entry must not shift the pictures again.
    m_Start = m_Position;
    // Start corner and direction form one two-digit key. Cartoon_12 has 4 and 3, so 43: in a 1136
    // x 640 window it starts at x = -w, y = 10 and ends at x = 88 + 50 = 138. A pair without a
    // case keeps the given place and leaves m_End as it was.
    const int key = m_eStartPos * 10 + m_eDirection;
    switch (key) {
        case 0 + CARTOON_MOVE_UP:
        case 0 + CARTOON_MOVE_DOWN:
        case 0 + CARTOON_MOVE_RIGHT:
        case 0 + CARTOON_MOVE_LEFT:
            m_Start = P(m_Start.x + ox, m_Start.y + oy);
            break;
        case 10 + CARTOON_MOVE_LEFT:
            m_Start = P(W, H - h - oy + dy);
            // Only the axis of travel gets an end value, here and in the other sliding cases;
            // MoveTo reads no other.
            m_End.x = W - w - ox + dx;
            break;
        case 10 + CARTOON_MOVE_DOWN:
            m_Start = P(W - w + ox + dx, H);
            m_End.y = H - h - oy + dy;
            break;
        case 20 + CARTOON_MOVE_RIGHT:
            m_Start = P(-w, H - h - oy + dy);
            m_End.x = ox + 2 * dx;
            break;
        case 20 + CARTOON_MOVE_DOWN:
            m_Start = P(ox + 2 * dx, H);
            m_End.y = H - h - oy + dy;
            break;
        case 30 + CARTOON_MOVE_LEFT:
            m_Start = P(W, oy + dy);
            m_End.x = W - w - ox + dx;
            break;
        case 30 + CARTOON_MOVE_UP:
            m_Start = P(ox + dx, -h);
            m_End.y = oy + dy;
            break;
        case 40 + CARTOON_MOVE_RIGHT:
            m_Start = P(-w, oy + dy);
            m_End.x = ox + dx;
            break;
        case 40 + CARTOON_MOVE_UP:
            m_Start = P(W - w - ox + dx, -h);
            m_End.y = oy + dy;
            break;
        default:
            break;
    }
}

CartoonState* CartoonState::instance() {
    // Kept to the end of the process: the UI manager may be gone before static destructors run.
    static CartoonState* s_comic = new CartoonState();
    return s_comic;
}

CartoonState::~CartoonState() {
    m_fElapsed = 0.0f;
    ReleaseUI();
}

// The pictures must exist before m_iActive becomes 1, which is what lets OnUpdate run. Page and
// step are not reset here; LeaveState has done that.
void CartoonState::EnterState() {
    MakeCartoonUI();
    login::show(m_pBack, true);
    m_iActive = 1;
}

void CartoonState::MakeCartoonUI() {
    UIManager* manager = UIManager::Instance();
    m_pBack = login::loadRoot("cartoonBG.ui", true, 1000);
    m_pButtons = login::loadRoot("cartoonBG_Button.ui", true, 10001);
    login::onClick(login::child(m_pButtons, "button31"), ClickForceButton);
    login::onClick(login::child(m_pButtons, "button32"), ClickForceButton);
    login::show(m_pButtons, false);
    if (UI* title = login::child(m_pBack, "pagetittleone1")) title->setIgnoreTouch(false);
    for (const char* image : kLoaded) ImageCenter::instance()->LoadResource(image);
    for (const Page& page : cPartList) {
        for (int i = 0; i < page.count; ++i) {
            // The stored pointer is only compared, not followed, so one left over from a cleared
            // UI layer does no harm and leads to a new widget.
            CCartoonPart& part = page.parts[i];
            // Built by an earlier entry and still held by the manager (the world's teardown
            // clears the whole UI layer).
            if (part.m_pUI && login::findRoot(part.m_strUIName) == part.m_pUI) continue;
            UIData record;
            char name[32];
            // The number keeps growing over all entries, so a rebuilt picture never takes a name
            // used before: the 18 rows first get 0 to 17, a full rebuild starts at 18.
            std::snprintf(name, sizeof name, "cartoonpic%d", m_iPicture++);
            record.name = name;
            record.type = UIType_Plain;
            record.align = 4;
            UI* widget = record.createUI();
            if (!widget) continue;
            part.m_pUI = widget;
            part.m_strUIName = name;
            // The picture comes before initUI, which measures the widget to work out where it
            // starts.
            widget->setImageByFullPath(part.m_strImage, true);
            part.initUI();
            widget->setPosition(part.m_Start);
            widget->setVisible(false);
            manager->addUI(widget, true);
        }
    }
    login::show(m_pBack, false);
}

// Clearing pointer and name together makes the next MakeCartoonUI build each picture again.
void CartoonState::ReleaseUI() {
    UIManager* manager = UIManager::Instance();
    for (const Page& page : cPartList) {
        for (int i = 0; i < page.count; ++i) {
            CCartoonPart& part = page.parts[i];
            if (!part.m_strUIName.empty()) manager->removeUI(part.m_strUIName);
            part.m_pUI = nullptr;
            part.m_strUIName.clear();
            ImageCenter::instance()->UnLoadResource(part.m_strImage.c_str());
        }
    }
    m_pBack = nullptr;
    m_pButtons = nullptr;
}

CCartoonPart* CartoonState::currentPart() {
    int count = 0;
    CCartoonPart* parts = CartoonPage(m_iPage, &count);
    if (!parts || m_iStep < 0 || m_iStep >= count) return nullptr;
    return &parts[m_iStep];
}

// Hides the whole page, as earlier steps are still on show. It goes by m_iPage, so it must run
// before the page number changes or LeaveState sets it to 0.
void CartoonState::LeavePart() {
    int count = 0;
    CCartoonPart* parts = CartoonPage(m_iPage, &count);
    for (int i = 0; i < count; ++i) login::show(parts[i].m_pUI, false);
}

void CartoonState::LeaveState() {
    login::show(m_pBack, false);
    login::show(m_pButtons, false);
    m_iActive = 0;
    m_iPage = 0;
    m_iStep = 0;
    // The next entry starts its first part afresh, not halfway through a fade.
    m_fElapsed = 0.0f;
    m_iAlpha = 0;
    m_iFadePhase = 0;
}

// Time does not run on a button row. Since m_fElapsed went back to 0 at the step before, the row's
// 5 seconds are never reached and it stays until ForceSwitch is called.
void CartoonState::OnUpdate(float dt) {
    if (m_iActive != 1) return;
    CCartoonPart* part = currentPart();
    if (!part) return;
    if (part->m_eEffect != CARTOON_EFFECT_NEXT_BUTTON && part->m_eEffect != CARTOON_EFFECT_CLOSE_BUTTON)
        m_fElapsed += dt;
    if (part->m_fDuration <= m_fElapsed) {
        m_fElapsed = 0.0f;
        int count = 0;
        CartoonPage(m_iPage, &count);
        switch (part->m_eState) {
            case CARTOON_STATE_NEXT_PAGE:
                LeavePart();
                login::show(m_pButtons, false);
                // The last page has no next one: the comic ends there.
                if (m_iPage + 1 >= kCartoonPageCount) {
                    LeaveState();
                } else {
                    ++m_iPage;
                    m_iStep = 0;
                }
                break;
            case CARTOON_STATE_END:
                LeavePart();
                LeaveState();
                break;
            default:
                // On the last row the step stays put, so the index never runs past the page. The
                // fade values restart because the parts share them.
                if (m_iStep < count - 1) {
                    ++m_iStep;
                    m_iAlpha = 0;
                    m_iFadePhase = 0;
                }
                break;
        }
        return;
    }
    switch (part->m_eEffect) {
        case CARTOON_EFFECT_NEXT_BUTTON:
        case CARTOON_EFFECT_CLOSE_BUTTON:
            login::show(m_pButtons, true);
            login::show(login::child(m_pButtons, "button31"), part->m_eEffect == CARTOON_EFFECT_NEXT_BUTTON);
            login::show(login::child(m_pButtons, "button32"), part->m_eEffect == CARTOON_EFFECT_CLOSE_BUTTON);
            break;
        case CARTOON_EFFECT_SHOW:
            login::show(part->m_pUI, true);
            break;
        case CARTOON_EFFECT_MOVE:
            MoveTo(part->m_eDirection, dt);
            break;
        case CARTOON_EFFECT_FADE_IN_OUT:
        case CARTOON_EFFECT_FADE_IN:
            Fade(dt);
            break;
    }
}

// Moves one axis by speed times dt. A step may pass the end and is pulled back on the next call:
// with the end at 50, x = 48 and a step of 6, it shows 54 once and then 50. The widget is made
// visible only after it has been placed.
void CartoonState::MoveTo(CARTOON_MOVE_DIR direction, float dt) {
    CCartoonPart* part = currentPart();
    if (!part || !part->m_pUI) return;
    UI* ui = part->m_pUI;
    eng::Point p = ui->getPosition();
    const float step = part->m_fSpeed * dt;
    switch (direction) {
        case CARTOON_MOVE_UP:
            if (p.y < part->m_End.y)
                p.y += step;
            else if (p.y > part->m_End.y)
                p.y = part->m_End.y;
            break;
        case CARTOON_MOVE_DOWN:
            if (p.y > part->m_End.y)
                p.y -= step;
            else if (p.y < part->m_End.y)
                p.y = part->m_End.y;
            break;
        case CARTOON_MOVE_RIGHT:
            if (p.x < part->m_End.x)
                p.x += step;
            else if (p.x > part->m_End.x)
                p.x = part->m_End.x;
            break;
        case CARTOON_MOVE_LEFT:
            if (p.x > part->m_End.x)
                p.x -= step;
            else if (p.x < part->m_End.x)
                p.x = part->m_End.x;
            break;
    }
    ui->setPosition(p);
    ui->setVisible(true);
}

// Works in phases: 0 raises alpha, 1 holds, 2 lowers it. The change is cut to a whole number, so a
// frame of 1/60 second adds 8 and full opacity takes 32 frames, a little over half a second.
void CartoonState::Fade(float dt) {
    CCartoonPart* part = currentPart();
    if (!part || !part->m_pUI) return;
    part->m_pUI->setVisible(true);
    const int delta = static_cast<int>(dt * 500);
    if (m_iFadePhase == 0) {
        if (m_iAlpha <= 254) m_iAlpha += delta;
        // Reaching full opacity ends the fade-in (an exact 255 too).
        if (m_iAlpha >= 255) {
            m_iAlpha = 255;
            m_iFadePhase = 1;
        }
        setAlpha(part->m_pUI, m_iAlpha);
    } else if (m_iFadePhase == 1) {
        m_fHoldTime += dt;
        if (m_fHoldTime > 3.0f) {
            m_fHoldTime = 0.0f;
            // A plain fade-in stays in the hold phase and remains opaque until its duration ends.
            if (part->m_eEffect == CARTOON_EFFECT_FADE_IN_OUT) m_iFadePhase = 2;
        }
    } else {
        m_iAlpha -= delta;
        if (m_iAlpha < 0) m_iAlpha = 0;
        setAlpha(part->m_pUI, m_iAlpha);
    }
}

// Page indices run from 0 to 4, so anything above 3 is the last page and closes the comic. The
// limit is written out here and has to follow kCartoonPageCount if pages are added.
void CartoonState::ForceSwitch() {
    LeavePart();
    login::show(m_pButtons, false);
    if (m_iPage > 3) {
        LeavePart();
        LeaveState();
        m_iStep = 0;
    } else {
        ++m_iPage;
        m_iStep = 0;
    }
}

void ClickForceButton(UI*, void*) {
    CartoonState::instance()->ForceSwitch();
}
