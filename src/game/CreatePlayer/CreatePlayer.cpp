/*
 * Runs the character creation screen: a ring of job cards slides under the finger, the centre card
 * decides class and sex, and the checked name goes to the server. Touch handlers record only flags
 * and a step; OnUpdate then moves the cards, and after a release picks the nearest one and snaps
 * the ring around it. Taps and setSelectedCard reach the same layout through select and
 * SetEndPositon, in that order. Init must close the ring before forEachNode can walk it, and
 * UnInit opens it again to delete the nodes.
 */
#include "game/CreatePlayer/CreatePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "Statistics/Statistics.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/ClientSetup.h"
#include "common/ColorCfg.h"
#include "common/GameScene.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "common/base/Util.h"
#include "game/Login/CharLobbyState.h"
#include "game/Login/LoginGlobals.h"
#include "game/Login/LoginUtil.h"
#include "game/Login/UnreadableFiles.h"
#include "game/UpdateState/UpdateState.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

// Accepts 4 to 12 converted bytes, so two to six Chinese characters at two bytes each; seven make
// 14 and give -1. Null counts as too short. The text "a b" gives -3 rather than -2, because the
// space is found before the length is measured.
int CheckName(const char* name) {
    if (!name) return -2;
    static const char kForbidden[] = "%?\n\t \\/#$^<>&*()!~;:\"',.@";
    // The loop must stop before the terminator, since strchr would also find the zero byte that
    // ends the set. Bytes of multi-byte UTF-8 characters are above the ASCII range and match
    // nothing here.
    for (const char* p = name; *p; ++p)
        if (std::strchr(kForbidden, *p)) return -3;
    const size_t length = UTF82ANSI(name).size();
    if (length <= 3) return -2;
    if (length >= 13) return -1;
    return 1;
}

// ---- one card ----

namespace {

const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kGrey(160, 160, 160, 255);

using panelroot::setShown;

}  // namespace

// SetData must come first: the images, the mirroring and the dot's number are read from m_Data
// here. A missing card layout does not fail the call; the pointers stay null and each later use
// tests them.
bool CreatePlayerUIData::LoadUI(UI* main, UI* area, bool openBaiHuo, const CreatePlayerStops& stops) {
    m_Stops = stops;
    if (!main || !area) return false;
    m_pRoot = UI::node();
    m_pRoot->setName("JLCard");
    area->addChild(m_pRoot);
    m_pRoot->setUIAnchorPoint(0.5f, 0.5f);
    m_pLayout = m_pRoot->loadChild("ZOR_JLList.ui");
    if (m_pLayout) {
        m_pLayout->setPosition(0, 0);
        m_pHead = m_pLayout->findUI("Head");
        m_pBJ = m_pLayout->findUI("BJ");
        m_pTouch = m_pLayout->findUI("null11");
    }
    if (m_pHead) {
        m_pHead->setIgnoreTouch(true);
        m_pHead->setImage(m_Data.Job_inmage, false);
        m_pHead->setReverseTex(m_Data.aspect == 2);
    }
    if (m_pBJ) {
        m_pBJ->setIgnoreTouch(true);
        m_pBJ->setImage(m_Data.Show_inmage, false);
    }
    char dot[32];
    // The dot's name depends on the dot set in use: Jobid 3 gives "dian31" with openBaiHuo and
    // "diand13" without it.
    std::snprintf(dot, sizeof dot, openBaiHuo ? "dian%d1" : "diand1%d", m_Data.Jobid);
    m_pDot = main->findUI(dot);
    // Both widgets belong to the main layout and are shared by all cards, so a card may write to
    // them only while it is centred.
    m_pJob1 = main->findUI("Job1");
    m_pJob2 = main->findUI("Job2");
    m_iBaseWidth = m_pRoot->getWidth();
    m_iBaseHeight = m_pRoot->getHeight();
    return true;
}

void CreatePlayerUIData::SetScale(float scale) {
    if (m_pRoot) m_pRoot->setScale(scale);
}

// Gives the card its unscaled size, from which applyLook computes each later size. The root's y is
// set only here; sliding changes x alone.
void CreatePlayerUIData::SetBaseSize(int w, int h) {
    m_iBaseWidth = w;
    m_iBaseHeight = h;
    if (!m_pRoot) return;
    m_pRoot->setSize(w, h);
    m_pRoot->setUIAnchorPoint(0.5f, 0.5f);
    // Centred in the card area; layout records hang below their root's origin, so the card
    // layout sits one card height up to fill the root's box.
    if (UI* area = UI::asUI(m_pRoot->getParent()))
        m_pRoot->setPosition(m_fX, static_cast<float>(area->getHeight()) / 2.f);
    if (m_pLayout) m_pLayout->setPosition(m_pLayout->getPosition().x, static_cast<float>(h));
}

// x is stored even without widgets, because nearestCentre compares cards by GetX. The size is
// taken from the base size and not from the current one, so repeated calls do not shrink the card
// further and further.
void CreatePlayerUIData::applyLook(float scale, float x, int alpha) {
    m_fX = x;
    if (!m_pRoot) return;
    const float s = std::clamp(scale, 0.4f, 1.0f);
    SetScale(s);
    m_pRoot->setSize(static_cast<int>(m_iBaseWidth * s), static_cast<int>(m_iBaseHeight * s));
    m_pRoot->setPositionX(x, false);
    // The sideways shift is zero at full size and at the smallest size. At a half-way stop the
    // scale is 0.7, which gives 0.3 / 0.7 * 120, about 51.
    const float shift = (s >= 0.7f ? (1.f - s) / 0.7f : (s - 0.4f) / 0.4f) * 120.f;
    if (m_pLayout)
        m_pLayout->setPosition(x >= m_Stops.centre ? shift : -shift, static_cast<float>(m_iBaseHeight));
    if (m_pBJ) {
        eng::Color4B c = m_pBJ->getColor4B();
        c.a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
        m_pBJ->setColor(c);
    }
}

// Puts the card at a fixed place and sets the look that belongs there. With stops 400 apart, a
// card 200 from the centre gets scale 0.7 and one at an outer stop 0.4. The parking place, 600
// away, works out at 0.1, which applyLook raises to 0.4.
void CreatePlayerUIData::SetPositionX(float x) {
    const float d = x - m_Stops.centre;
    float s = 1.f;
    int alpha = 255;
    // The exact comparison works because callers pass the stored centre value itself for the
    // centre card. Any other x, however near, gets the side look.
    if (d != 0.f) {
        const float span = d > 0.f ? m_Stops.right - m_Stops.centre : m_Stops.centre - m_Stops.left;
        s = (1.f - std::fabs(d) / span) * 0.6f + 0.4f;
        setShown(m_pDot, false);
        if (m_pRoot) m_pRoot->setColor(kGrey);
        alpha = 0;
    } else {
        // Only the centred card shows its dot and fills the shared class description and emblem.
        // Its neighbours just hide their own dots, so the order in which cards are placed does not
        // matter for these widgets.
        setShown(m_pDot, true);
        if (m_pJob1) {
            m_pJob1->setImage(m_Data.Job_present, false);
            m_pJob1->setPositionX(static_cast<float>(m_Data.Show_inmageX), false);
        }
        if (m_pJob2) m_pJob2->setImage(m_Data.Job_icon, false);
        if (m_pRoot) m_pRoot->setColor(kWhite);
    }
    applyLook(s, x, alpha);
}

// Slides the card by one drag step and wraps it round the ring. Dots, description and emblem are
// left alone, so they keep showing the last centred card until the ring snaps.
void CreatePlayerUIData::SetPositionMoveX(float dx) {
    const float lo = m_Stops.left - CreatePlayerStops::kHalfSpacing;
    const float hi = m_Stops.right + CreatePlayerStops::kHalfSpacing;
    // The five stops are 200 apart and the parking place is one more step to the right, so the
    // ring is 1200 wide. With the centre at 500 it runs from -100 to 1100: a card at 1080 moved by
    // 50 reaches 1130 and comes back in at -70.
    float p = m_fX + dx;
    if (p > hi)
        p = lo + (p - hi);
    else if (p < lo)
        p = hi + (p - lo);
    // The look follows the distance before the wrap.
    const float e = m_fX + dx - m_Stops.centre;
    float s = 1.f;
    int alpha = 255;
    eng::Color4B colour = kWhite;
    if (e != 0.f) {
        // Falls from 1 at the centre to 0 at 400 away, and below 0 beyond that; applyLook limits
        // the resulting scale.
        const float t = 1.f - std::fabs(e) / (2.f * CreatePlayerStops::kHalfSpacing);
        s = t * 0.6f + 0.4f;
        // Within 200 of the centre the card brightens and its background fades in. At a distance
        // of 100, t is 0.75 and v 0.5, so the grey level is 208 and alpha 127. At 200 the level is
        // 160, equal to kGrey, so the colour does not jump.
        if (t >= 0.5f) {
            const float v = (t - 0.5f) / 0.5f;
            const int g = std::max(160, 255 - static_cast<int>(95.f * (1.f - v)));
            colour =
                eng::Color4B(static_cast<uint8_t>(g), static_cast<uint8_t>(g), static_cast<uint8_t>(g), 255);
            alpha = static_cast<int>(v * 255.f);
        } else {
            colour = kGrey;
            alpha = 0;
        }
    }
    if (m_pRoot) m_pRoot->setColor(colour);
    applyLook(s, p, alpha);
}

// ---- ring node ----

bool CreatePlayerUIDataList::Init(const CreatePlayerCfgData& row, UI* main, UI* area, bool openBaiHuo,
                                  const CreatePlayerStops& stops) {
    m_pCard = std::make_unique<CreatePlayerUIData>();
    // The row goes in before LoadUI, which reads it.
    m_pCard->SetData(row);
    if (!m_pCard->LoadUI(main, area, openBaiHuo, stops)) return false;
    if (UI* touch = m_pCard->GetTouchUI()) {
        touch->setType(UIType_Plain);
        // The node's own address is the callback's data, and SelectBtnFun finds the card by
        // comparing it with the ring's nodes. A node must therefore stay where it was allocated.
        touch->setEvent(TEventType_TouchEnded, CCreatePlayer::SelectBtnFun, this);
    }
    return true;
}

// Visibility follows the state, so marking a parked card as moving is enough to show it again.
void CreatePlayerUIDataList::SetState(CreatePlayerPostionState state) {
    m_eState = state;
    if (UI* root = GetMainUI()) root->setVisible(state != CreatePlayerPostionState_Parked);
}

// ---- the state ----

CCreatePlayer::CCreatePlayer() {
    UIManager::addTouchHubDelegate(this, GAME_STATE_CREATEPLAYER);
}

// Keeps a copy of the character list for the way back to the lobby; UnInit leaves it in place.
void CCreatePlayer::setPlayers(const std::vector<pk::UserPlayerData>& players) {
    m_Players = players;
}

// OnDestroy may already have run UnInit. A second run finds null pointers and has nothing left to
// delete.
CCreatePlayer::~CCreatePlayer() {
    UIManager::removeTouchHubDelegate(this);
    UnInit();
}

namespace {
// Compares the object and not just the state number, so another instance of this state would not
// react to the touches.
bool isCurrentState(const CRunState* state) {
    GameScene* scene = GameScene::GetScene();
    return scene && scene->GetState() == state;
}
}  // namespace

bool CCreatePlayer::hubTouchBegan(eng::Touch* touch) {
    if (isCurrentState(this)) onTouchBegin(touch);
    return false;
}

bool CCreatePlayer::hubTouchMoved(eng::Touch* touch) {
    if (isCurrentState(this)) onTouchMoved(touch);
    return false;
}

bool CCreatePlayer::hubTouchEnded(eng::Touch* touch) {
    if (isCurrentState(this)) onTouchEnd(touch);
    return false;
}

// Needs the closed ring, since the walk ends only on meeting the head again. A single node is its
// own next and is visited once. Callers that prefer the first or last match depend on the head
// coming last.
template <class F>
void CCreatePlayer::forEachNode(F f) const {
    if (!m_pHead) return;
    CreatePlayerUIDataList* n = m_pHead->m_pNext;
    for (;;) {
        f(n);
        if (n == m_pHead) break;
        n = n->m_pNext;
    }
}

// Each early return leaves m_pHead null, and the ring methods then do nothing. The main layout may
// still be loaded at that point, and UnInit removes it.
void CCreatePlayer::Init() {
    ImageCenter::instance()->LoadResource("Origin/wen/ZORback1.wen");
    m_pMain = login::loadRootOrNull("ZOR_JLMain.ui", false, 0);
    if (!m_pMain) {
        login::ReportUnreadable("ZOR_JLMain.ui", m_bUnreadableShown);
        return;
    }
    m_pArea = m_pMain->findUI("slotKuangKuang");
    if (!m_pArea) {
        Log::GetInstance()->error_out("CCreatePlayer::Init: ZOR_JLMain.ui has no slotKuangKuang");
        login::ReportUnreadable("ZOR_JLMain.ui", m_bUnreadableShown);
        return;
    }
    m_pArea->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(m_pArea->getWidth()),
                               static_cast<float>(m_pArea->getHeight())));
    // The cast gives null when the widget is absent or of another type; RandomName and
    // SendToCreatePlayer then return at once.
    m_pInput = dynamic_cast<UIEditNew*>(m_pMain->findUI("Input"));
    if (m_pInput) {
        m_pInput->userDefinedInit(400, 50, 36.f, "", 1, false);
        m_pInput->SetFileScale(1.5f);
        m_pInput->setColor(eng::Color4B(255, 255, 0, 255));
    }
    struct Button {
        const char* name;
        int tag;
    };
    // The tags are what CCreatePlayerBtnFun switches on: 0 sends the request, 1 rolls a name and 2
    // goes back.
    for (const Button& b : {Button{"TouZi1", 1}, Button{"loginbutton1", 0}, Button{"loginbutton2", 2}}) {
        if (UI* w = m_pMain->findUI(b.name)) {
            if (b.tag == 1) {
                w->setType(UIType_Plain);
                w->setZoomLoop(true, -1.f);
            }
            w->setTag(b.tag);
            w->setEvent(TEventType_TouchEnded, CCreatePlayerBtnFun, this);
        }
    }

    // An area 1000 wide has its centre at 500 and its outer stops at 100 and 900. The stops must
    // be set before the cards are built, because each card copies them.
    m_Stops.centre = static_cast<float>(m_pArea->getWidth()) / 2.f;
    m_Stops.left = m_Stops.centre - 400.f;
    m_Stops.right = m_Stops.centre + 400.f;
    m_pCfg = std::make_unique<CreatePlayerCfg>();

    GameScene* scene = GameScene::GetScene();
    const bool openBaiHuo = scene && scene->isOpenBaiHuo();
    char name[32];
    for (int i = 1; i <= 8; ++i) {
        for (const char* form : {"diand1%d", "diand%d", "dian%d1", "dian%d"}) {
            // The fifth letter tells the two dot sets apart: names starting with "diand" form the
            // six-dot set, the others the eight-dot set. One set is shown and the other hidden.
            // Placing the cards afterwards hides the highlight dots of all but the centred one.
            const bool sixDots = form[4] == 'd';
            if (sixDots && i > 6) continue;
            std::snprintf(name, sizeof name, form, i);
            setShown(m_pMain->findUI(name), sixDots != openBaiHuo);
        }
    }

    CreatePlayerUIDataList* last = nullptr;
    for (const CreatePlayerCfgData& row : m_pCfg->getRows()) {
        // Rows of class 3 get a card only when the scene has isOpenBaiHuo set, in step with the
        // larger dot set.
        if (row.classId == 3 && !openBaiHuo) continue;
        auto* node = new CreatePlayerUIDataList();
        node->Init(row, m_pMain, m_pArea, openBaiHuo, m_Stops);
        if (!m_pHead) m_pHead = node;
        if (last) {
            last->m_pNext = node;
            node->m_pPrev = last;
        }
        last = node;
    }
    if (!m_pHead) {
        // A cut class table leaves no card to choose, and Create could never send.
        login::ReportUnreadable("playjianli", m_bUnreadableShown);
        return;
    }
    // Closes the ring; from here on neighbours can be followed without null tests, and forEachNode
    // may be used.
    last->m_pNext = m_pHead;
    m_pHead->m_pPrev = last;

    // The box "choosehead1" in the first card's layout sets the size for all cards. Without it the
    // size stays 0 by 0.
    int w = 0, h = 0;
    if (UI* head = m_pHead->GetMainHeadUI()) {
        if (UI* box = head->findUI("choosehead1")) {
            w = box->getWidth();
            h = box->getHeight();
        }
    }
    // The base size must be known before the cards are placed below, as applyLook multiplies it by
    // the scale.
    forEachNode([&](CreatePlayerUIDataList* n) {
        if (CreatePlayerUIData* card = n->GetCard()) card->SetBaseSize(w, h);
    });

    // Starts the ring at a random card. With six cards and k = 0, start is the first row: rows 2
    // to 6 take the stops from left to right, row 4 is selected in the centre, and row 1 is
    // parked.
    const long k = lrand48() % (openBaiHuo ? 8 : 6);
    CreatePlayerUIDataList* start = m_pHead;
    for (long i = 0; i < k; ++i) start = start->m_pNext;
    const float stops[5] = {m_Stops.left, (m_Stops.left + m_Stops.centre) / 2.f, m_Stops.centre,
                            (m_Stops.centre + m_Stops.right) / 2.f, m_Stops.right};
    int index = 0;
    for (CreatePlayerUIDataList* n = start->m_pNext;; n = n->m_pNext, ++index) {
        if (index < 5) {
            n->SetPositionX(stops[index]);
            n->SetState(CreatePlayerPostionState_Placed);
            if (index == 2) m_pSelected = n;
        } else {
            n->SetPositionX(m_Stops.right + CreatePlayerStops::kHalfSpacing);
            n->SetState(CreatePlayerPostionState_Parked);
        }
        if (n == start) break;
    }
    if (m_pSelected) {
        bringToFront(m_pSelected);
    } else {
        // Fewer than three cards: the first one is the centre card.
        m_pSelected = start->m_pNext;
        SetEndPositon();
    }
    // Comes after the selection, because the given name depends on the selected card's sex.
    RandomName();
}

void CCreatePlayer::UnInit() {
    // The cards' widgets belong to the main layout and go with it.
    if (m_pHead) {
        // Opens the ring at the tail, so that the loop ends on null instead of following a link
        // back to the deleted head.
        m_pHead->m_pPrev->m_pNext = nullptr;
        for (CreatePlayerUIDataList* n = m_pHead; n;) {
            CreatePlayerUIDataList* next = n->m_pNext;
            n->UnInit();
            delete n;
            n = next;
        }
    }
    m_pHead = nullptr;
    m_pSelected = nullptr;
    m_pCfg.reset();
    // A drag cut off by leaving the screen must not carry over into the next Init.
    m_bDragging = m_bTouchInArea = m_bReleased = false;
    m_bTapAllowed = true;
    m_fMoveStep = 0.f;
    if (m_pMain && GameScene::GetScene()) UIManager::Instance()->removeUI("ZOR_JLMain.ui");
    m_pMain = nullptr;
    m_pArea = nullptr;
    m_pInput = nullptr;
}

// During a drag the first step moves the cards. After a release m_bDragging is already false, so
// it does nothing and the second step snaps the ring.
void CCreatePlayer::OnUpdate(float) {
    ClientToGSOnHeart();
    UpdateMovePositon();
    UpdateEndPosion();
}

// ---- touches and the carousel ----

bool CCreatePlayer::onTouchBegin(eng::Touch* touch) {
    if (!touch) return false;
    m_LastTouch = touch->getLocationInView();
    // Only a touch that begins in the card area can become a drag. One that begins elsewhere
    // clears what an earlier drag left behind.
    if (m_pArea && m_pArea->getGlobalRect().containsPoint(touch->getLocation())) {
        m_bTouchInArea = true;
    } else {
        m_bDragging = false;
        m_bReleased = false;
        m_bTapAllowed = true;
    }
    return false;
}

bool CCreatePlayer::onTouchMoved(eng::Touch* touch) {
    if (!touch) return false;
    const eng::Point p = touch->getLocationInView();
    // Movement under 5 units on both axes is ignored, so a slightly shaky tap stays a tap. The
    // distance counts from the last accepted point, so a slow slide still adds up to a drag.
    if (std::fabs(p.x - m_LastTouch.x) < 5.f && std::fabs(p.y - m_LastTouch.y) < 5.f) return false;
    m_LastTouch = p;
    if (m_bTouchInArea) {
        m_bDragging = true;
        m_bTapAllowed = false;
        m_fMoveStep = p.x - touch->getPreviousLocationInView().x;
    }
    return false;
}

// Leaves the snapping to the next update. A tap without movement does not set m_bReleased; it goes
// through SelectBtnFun.
bool CCreatePlayer::onTouchEnd(eng::Touch*) {
    if (m_bDragging) {
        m_bDragging = false;
        m_bReleased = true;
    }
    m_bTouchInArea = false;
    return false;
}

CreatePlayerUIDataList* CCreatePlayer::nearestCentre() const {
    CreatePlayerUIDataList* best = nullptr;
    float bestDistance = 0.f;
    forEachNode([&](CreatePlayerUIDataList* n) {
        const CreatePlayerUIData* card = n->GetCard();
        if (!card) return;
        const float d = std::fabs(card->GetX() - m_Stops.centre);
        // On equal distance the node visited later wins, so the head wins any tie it is part of.
        // The result is null without a ring.
        if (!best || d <= bestDistance) {
            best = n;
            bestDistance = d;
        }
    });
    return best;
}

// The order value keeps growing, so the latest card lies above every card raised before it.
void CCreatePlayer::bringToFront(CreatePlayerUIDataList* node) {
    UI* root = node ? node->GetMainUI() : nullptr;
    if (root && m_pArea && root->getParent() == m_pArea) m_pArea->reorderChild(root, ++m_iFrontZ);
}

// Every card is marked as moving, which also shows the parked ones while they slide in. The step
// is cleared after use, so a finger held still does not keep the ring turning.
void CCreatePlayer::UpdateMovePositon() {
    if (!m_bDragging || !m_pHead) return;
    forEachNode([&](CreatePlayerUIDataList* n) {
        n->SetMoveX(m_fMoveStep);
        n->SetState(CreatePlayerPostionState_Moving);
    });
    bringToFront(nearestCentre());
    m_fMoveStep = 0.f;
}

// m_pSelected has to change before RandomName, which reads the sex from it. Moving between cards
// of the same sex keeps a name the player has typed. The ring is not moved here; callers do the
// layout next.
void CCreatePlayer::select(CreatePlayerUIDataList* node) {
    if (!node || !node->GetData()) return;
    const bool sexChanged =
        !m_pSelected || !m_pSelected->GetData() || m_pSelected->GetData()->sex != node->GetData()->sex;
    m_pSelected = node;
    if (sexChanged) RandomName();
}

void CCreatePlayer::UpdateEndPosion() {
    if (!m_bReleased) return;
    m_bReleased = false;
    if (!m_pHead) return;
    select(nearestCentre());
    snapLayout();
}

// Marks every card as moving first, because snapLayout parks only cards still in that state.
// Without this, a card placed earlier but not among the new five would stay visible at its old
// stop. The step itself has no lasting effect, as each position is set again.
void CCreatePlayer::SetEndPositon() {
    forEachNode([&](CreatePlayerUIDataList* n) {
        n->SetMoveX(m_fMoveStep);
        n->SetState(CreatePlayerPostionState_Moving);
    });
    snapLayout();
}

// Lays the ring out around the selected card. With cards A to F and D selected, B, C, D, E and F
// stand from left to right and A is parked. With only A and B and A selected, B ends half-way left
// and A in the centre.
void CCreatePlayer::snapLayout() {
    if (!m_pSelected) return;
    CreatePlayerUIDataList* sel = m_pSelected;
    const struct {
        CreatePlayerUIDataList* node;
        float x;
    } placed[] = {{sel->m_pNext->m_pNext, m_Stops.right},
                  {sel->m_pNext, (m_Stops.centre + m_Stops.right) / 2.f},
                  {sel->m_pPrev->m_pPrev, m_Stops.left},
                  {sel->m_pPrev, (m_Stops.left + m_Stops.centre) / 2.f},
                  {sel, m_Stops.centre}};
    // The centre card last: in a small ring it may also be a neighbour's neighbour.
    for (const auto& p : placed) {
        p.node->SetPositionX(p.x);
        p.node->SetState(CreatePlayerPostionState_Placed);
    }
    bringToFront(sel);
    // Whatever did not get a stop above is still marked as moving and is hidden at the parking
    // place.
    forEachNode([&](CreatePlayerUIDataList* n) {
        if (n->GetState() != CreatePlayerPostionState_Moving) return;
        n->SetPositionX(m_Stops.right + CreatePlayerStops::kHalfSpacing);
        n->SetState(CreatePlayerPostionState_Parked);
    });
}

bool CCreatePlayer::setSelectedCard(int camp, int sex) {
    CreatePlayerUIDataList* found = nullptr;
    forEachNode([&](CreatePlayerUIDataList* n) {
        const CreatePlayerCfgData* d = n->GetData();
        // The first match in walk order wins, and the head, made from the first row used, is
        // looked at last.
        if (!found && d && d->classId == camp && d->sex == sex) found = n;
    });
    if (!found) return false;
    select(found);
    SetEndPositon();
    return true;
}

// Handles a tap on a card. The data pointer is compared but not dereferenced, because its node may
// have been deleted by UnInit in the meantime.
void CCreatePlayer::SelectBtnFun(UI*, void* data) {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_CREATEPLAYER) return;
    auto* self = dynamic_cast<CCreatePlayer*>(scene->GetState());
    if (!self) return;
    // The callback runs a frame after the touch: only a node of the current ring is used.
    CreatePlayerUIDataList* node = nullptr;
    self->forEachNode([&](CreatePlayerUIDataList* n) {
        if (n == data) node = n;
    });
    // A tap reported after a drag is swallowed, so letting go over a card does not also select it;
    // the flag is then set again for the next tap.
    if (!node || self->m_bDragging || !self->m_bTapAllowed) {
        self->m_bTapAllowed = true;
        return;
    }
    self->select(node);
    self->SetEndPositon();
}

// Joins a random first name with a given name that fits the selected card's sex, and overwrites
// the input. Without rows in the table the input stays as it is.
void CCreatePlayer::RandomName() {
    if (!m_pMain || !m_pSelected || !m_pInput || !m_pSelected->GetData()) return;
    const auto& rows = RndnameCfg::instance()->getRndnameCfgMap();
    const long n = static_cast<long>(rows.size());
    if (n <= 0) return;
    // Row numbers are taken to run from 1 to n: with 200 rows the remainder is 0 to 199 and the
    // number 1 to 200. A number that is not found adds an empty part.
    const int a = static_cast<int>(lrand48() % n + 1);
    const int b = static_cast<int>(lrand48() % n + 1);
    const int c = static_cast<int>(lrand48() % n + 1);
    const RndnameData* first = RndnameCfg::instance()->findRndnameDataByID(a);
    const RndnameData* boy = RndnameCfg::instance()->findRndnameDataByID(b);
    const RndnameData* girl = RndnameCfg::instance()->findRndnameDataByID(c);
    const bool female = m_pSelected->GetData()->sex == 1;
    // The conditional yields a temporary string, and the reference keeps it alive until the
    // function ends.
    const std::string& given =
        female ? (girl ? girl->girlname : std::string()) : (boy ? boy->boyname : std::string());
    char name[100];
    std::snprintf(name, sizeof name, "%s%s", first ? first->firstname.c_str() : "", given.c_str());
    m_pInput->setText(name);
}

// Checks the name on the client first, and any failure shows a tip and sends nothing. The input's
// own character test and isNeedChangeName come before CheckName, so a name that is both unsuitable
// and too long gets text 132, not 605.
void CCreatePlayer::SendToCreatePlayer() {
    if (!m_pMain || !m_pInput || !m_pSelected || !m_pSelected->GetData()) return;
    const std::string name = m_pInput->getText();
    int tip = 0;
    if (m_pInput->isHaveUnKnowChar() || isNeedChangeName(name)) {
        tip = 132;
    } else {
        switch (CheckName(name.c_str())) {
            case -2:
                tip = 606;
                break;
            case -1:
                tip = 605;
                break;
            case -3:
                tip = 132;
                break;
            default:
                break;
        }
    }
    if (tip) {
        MessageTips::instance()->showMessageTips(CText::GetText(tip));
        return;
    }
    pk::U2GS_RequestCreatePlayer request;
    request.name = name;
    request.extraByte = 0;
    // Class and sex travel as single signed bytes, so table values must stay within -128 to 127.
    request.camp = static_cast<int8_t>(m_pSelected->GetData()->classId);
    request.sex = static_cast<int8_t>(m_pSelected->GetData()->sex);
    request.Send();
    g_ClientSetup.setNoticeInfo(0, name, ClientSetup::TYPE_ADD_NAME);
    // The waiting window opened here is closed by OnGS2U_CreatePlayerResult, whatever the result
    // is.
    CWaitingUI::instance()->Open();
    g_strLastCreatePlayerName = name;
}

void CCreatePlayer::GoBackLogin() {
    CStatistics::instance()->begin(9, 94);
    if (m_pInput) m_pInput->setText("");
    CWaitingUI::instance()->Open();
    // The change of screen is left to the scene's callback, which tests the state again before it
    // shows the list.
    if (GameScene* scene = GameScene::GetScene()) scene->addMainCallBack(MainCallBack_GoBackToLobbyState, 0);
}

void CCreatePlayer::CCreatePlayerBtnFun(UI* ui, void* data) {
    GameScene* scene = GameScene::GetScene();
    if (!ui || !data || !scene || scene->GetCurState() != GAME_STATE_CREATEPLAYER) return;
    auto* self = static_cast<CCreatePlayer*>(data);
    // Checks that the data pointer is still the scene's state before anything is called through
    // it.
    if (scene->GetState() != self) return;
    switch (ui->getTag()) {
        case 0:
            self->SendToCreatePlayer();
            break;
        case 1:
            self->RandomName();
            break;
        case 2:
            self->GoBackLogin();
            break;
        default:
            break;
    }
}

// Rebuilds a character list message from the players stored by setPlayers, so the lobby can be
// shown without asking the server here.
void MainCallBack_GoBackToLobbyState(int) {
    GameScene* scene = GameScene::GetScene();
    if (!scene || scene->GetCurState() != GAME_STATE_CREATEPLAYER) return;
    auto* self = dynamic_cast<CCreatePlayer*>(scene->GetState());
    if (!self) return;
    pk::GS2U_UserPlayerList list;
    list.players = self->getPlayers();
    ShowStoredCharacterList(&list);
}

// Each known failure code has its own text, and the screen stays open with the name still in the
// input, so the player can change it and send again. An unknown code only closes the waiting
// window.
void pk::OnGS2U_CreatePlayerResult(pk::GS2U_CreatePlayerResult* msg) {
    if (!msg) return;
    CWaitingUI::instance()->Close();
    int text = 0;
    switch (msg->result) {
        case 0: {
            // The new character comes into the game with the server's next character list.
            updateGlobal* device = updateGlobal::getInstance();
            // The MAC identifies the device for the activation call; when it is empty, the IMEI is
            // used instead.
            const std::string id = device->getMac().empty() ? device->getimei() : device->getMac();
            activeOrCreateRole(getveskChannelID(), id);
            return;
        }
        case -1:
            text = 131;
            break;
        case -2:
            text = 132;
            break;
        case -3:
            text = 133;
            break;
        case -4:
            text = 515;
            break;
        default:
            return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), MessageBoxUI::kYesOnly);
}
