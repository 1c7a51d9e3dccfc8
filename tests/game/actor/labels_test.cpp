// The overhead parts of an actor: name label, PK icon and bubble under their tags and render
// layer, their placement over the selection box, label visibility by map, the bubble's
// countdown, and the waterway marks, kill texts and couple ring.

#include <cstring>
#include <string>
#include <vector>

#include "ActorFixture.h"
#include "TableWriter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIText.h"
#include "common/TitleCfg.h"
#include "common/base/Misc.h"
#include "engine/BMFontConfiguration.h"
#include "game/Actor/Npc.h"
#include "game/Actor/OverheadText.h"
#include "game/Actor/Player.h"
#include "graphics/AnimSFX.h"
#include "graphics/AspriteManager.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "support/FontWriter.h"
#include "support/ImageWriter.h"
#include "support/PackWriter.h"
#include "support/TempDir.h"

using namespace actortest;

namespace {

// The bytes of a layout file: records of name, box and type.
struct Rec {
    const char* name;
    int x, y, w, h, type;
    const char* image = "";
};
std::string layout(const std::vector<Rec>& recs) {
    std::string out;
    auto i32 = [&](int32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto i16 = [&](int16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    auto str = [&](const char* s) {
        i32(static_cast<int32_t>(std::strlen(s)));
        out += s;
    };
    i32(static_cast<int32_t>(recs.size()));
    i32(0);
    for (const Rec& r : recs) {
        str(r.name);
        for (int v : {r.x, r.y, r.w, r.h, r.type, 0}) i32(v);
        i16(0);
        i16(0);
        i16(0);
        str(r.image);
        str("");
        i16(0);
        i16(1);
        i32(10);
        i32(0);
    }
    return out;
}

class Labels : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        res.write("UI/PZ_biaoqing.ui", layout({{"null1", 0, 0, 30, 30, 7},
                                               {"null2", 30, 0, 90, 20, 1},
                                               {"Npc_ChatText1", 0, 0, 120, 60, 0}}));
        // The resident overhead sheets: camp flags, digits and kill texts; the couple ring.
        AspriteManager* cache = spriteCache();
        for (ACTORTYPE kind : {ACTORTYPE_OTHER_SFX4, ACTORTYPE_OTHER_SFX3}) {
            SpriteInfo info;
            info.type = kind;
            info.id = 0;
            const std::string rel = cache->GetSpritePath(kind) + cache->GetSpriteName(info, ResName_Data);
            res.sprite(rel, square(4, 0, 23));
            res.tex(rel, 4, 4, spritetest::picture(4, 4, [](int, int) { return kRed; }));
        }
    }
    void TearDown() override {
        SceneInstance::instance()->getSFXModule()->UnInitialize();
        ActorFixture::TearDown();
    }
    // An actor whose body is a 16 x 16 square, loaded at once.
    Actor* actorWithBody(ACTORTYPE type) {
        auto* a = Actor::node();
        a->retain();
        a->setActorType(type);
        a->GetAnimation()->AddASprite(load("body", square(16, 0, 1), kGreen), ACTORTYPE_NPC);
        return a;
    }
    static int animOf(ISFX* e) { return static_cast<AnimSFX*>(e)->GetAnimation()->getAnim(); }
    // A 16 x 16 body whose data arrives at the next settle.
    ASprite* lateBody() {
        res.sprite("late", square(16, 0, 1));
        res.tex("late", 16, 16, spritetest::picture(16, 16, [](int, int) { return kGreen; }));
        auto* body = new ASprite();
        EXPECT_TRUE(body->Load("late", "late", ACTORTYPE_NPC, true, false));
        return body;
    }
    // Two master titles of priorities 1 and 2, each with a number.
    void writeTitles() {
        ASSERT_TRUE(tablewriter::writeGroup(
            res.dir.path(),
            tablewriter::Group{
                "title",
                {tablewriter::Table{"title",
                                    {"id", "type", "sequence", "youxian", "icon", "numberIcon", "show_down"},
                                    {{1, 1, 1, 1, 50, 52, 1}, {2, 1, 2, 2, 51, 53, 1}}}}}));
        ASSERT_TRUE(CTitleCfg::instance()->init("title"));
    }
    // An actor whose body has loaded with an empty selection box.
    Actor* actorOnABareBody() {
        res.sprite("bare", square(0, 0, 1));
        res.tex("bare", 16, 16, spritetest::picture(16, 16, [](int, int) { return kGreen; }));
        auto* body = new ASprite();
        EXPECT_TRUE(body->Load("bare", "bare", ACTORTYPE_NPC, true, false));
        spritetest::settle();
        EXPECT_TRUE(body->IsDataLoaded());
        Actor* a = Actor::node();
        a->retain();
        a->GetAnimation()->AddASprite(body, ACTORTYPE_NPC);
        EXPECT_EQ(body->getRectSelect().size.height, 0.f);
        return a;
    }
};

// Two widget trees alike in every part a bubble shows or is found by; the first difference. The
// roots' places and tags are left out: the actor gives its bubble those.
std::string differs(const UI* a, const UI* b, const std::string& at = "") {
    const bool root = at.empty();
    const std::string here = at + "/" + a->getName();
    if (a->getName() != b->getName()) return here + ": name " + b->getName();
    if (a->getType() != b->getType() || a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight() ||
        a->getAlign() != b->getAlign() || a->getRadioGroup() != b->getRadioGroup())
        return here + ": type, box or alignment";
    if ((!root && (!(a->getPosition() == b->getPosition()) || !(a->getHomePos() == b->getHomePos()) ||
                   a->getZOrder() != b->getZOrder() || a->getTag() != b->getTag())) ||
        a->getLevel() != b->getLevel())
        return here + ": place, depth, tag or level";
    if (a->getImageName() != b->getImageName() || a->getRenderBatch() != b->getRenderBatch() ||
        a->getDownRenderBatch() != b->getDownRenderBatch() || a->getIconTex() != b->getIconTex() ||
        (a->getRect9() == nullptr) != (b->getRect9() == nullptr) ||
        (a->getRect9() && !a->getRect9()->equals(*b->getRect9())))
        return here + ": picture";
    if (a->getText() != b->getText() || a->getTextScale() != b->getTextScale() ||
        (a->getUIText() == nullptr) != (b->getUIText() == nullptr))
        return here + ": text";
    if (a->isVisible() != b->isVisible() || a->isIgnoreTouch() != b->isIgnoreTouch() ||
        a->isEnlarge() != b->isEnlarge() || a->getUIEffectType() != b->getUIEffectType() ||
        a->isPlayEffect() != b->isPlayEffect() || a->isEnable() != b->isEnable())
        return here + ": flags";
    if (a->getChildren().size() != b->getChildren().size()) return here + ": child count";
    for (size_t i = 0; i < a->getChildren().size(); ++i) {
        const UI* ca = UI::asUI(a->getChildren()[i]);
        const UI* cb = UI::asUI(b->getChildren()[i]);
        if (!ca || !cb) return here + ": a child that is no widget";
        if (std::string d = differs(ca, cb, here); !d.empty()) return d;
    }
    return "";
}

// A bubble as naming builds it from the layout's records.
UI* bubbleFromRecords() {
    UIDataGroup group;
    if (!group.Load("PZ_biaoqing.ui")) return nullptr;
    // Built by hand from the records: no record moves for the window's edges.
    UI* root = group.buildByHand();
    for (const char* name : {"null1", "null2", "Npc_ChatText1"})
        if (UI* w = root->findUI(name)) w->setIgnoreTouch(true);
    root->setLevel(Actor::kOverheadLayer);
    if (UI* frame = root->findUI("Npc_ChatText1")) root->setSize(frame->getWidth(), frame->getHeight());
    root->setVisible(false);
    return root;
}

}  // namespace

TEST_F(Labels, NameLabelBubbleAndIconHangUnderTheirTagsInLayerThree) {
    Actor* a = actorWithBody(ACTORTYPE_PLAYER);
    const eng::Rect box = a->getSelectRect();
    ASSERT_GT(box.size.height, 0.f);
    a->SetShowName("Ardent");
    UI* label = a->getNameLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(a->getChildByTag(Actor::kTagNameLabel), label);
    EXPECT_EQ(label->getLevel(), 3);
    EXPECT_EQ(label->getText(), "Ardent");
    EXPECT_TRUE(label->isIgnoreTouch());
    EXPECT_TRUE(a->isLabelPlaced());
    // Centred over the selection box, 35 px above its top.
    EXPECT_FLOAT_EQ(label->getPositionX(), -label->getWidth() / 2.f);
    EXPECT_FLOAT_EQ(label->getPositionY(), box.origin.y + box.size.height + 35.f);
    EXPECT_EQ(a->GetShowName(), "Ardent");
    EXPECT_EQ(a->GetBaseName(), "Ardent");

    UI* bubble = a->getBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(a->getChildByTag(Actor::kTagBubble), bubble);
    EXPECT_EQ(bubble->getLevel(), 3);
    EXPECT_EQ(bubble->getWidth(), 120);
    EXPECT_EQ(bubble->getHeight(), 60);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FLOAT_EQ(bubble->getPositionX(), -60.f);
    EXPECT_FLOAT_EQ(bubble->getPositionY(),
                    static_cast<float>(static_cast<int>(label->getPositionY() + 110.f)));
    for (const char* name : {"null1", "null2", "Npc_ChatText1"})
        EXPECT_TRUE(bubble->findUI(name)->isIgnoreTouch());

    // Same show and base name: no icon; asked for, it sits 46 px over the label, 10 px left.
    EXPECT_EQ(a->getChildByTag(Actor::kTagPKIcon), nullptr);
    a->SetPKProctIcon(true);
    UI* icon = a->getPKIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(a->getChildByTag(Actor::kTagPKIcon), icon);
    EXPECT_EQ(icon->getImageName(), "Icon/SkillIcon/s85.png");
    EXPECT_EQ(icon->getWidth(), 20);
    EXPECT_EQ(icon->getLevel(), 3);
    EXPECT_EQ(icon->getPosition(), eng::Point(-10.f, label->getPositionY() + 46.f));
    a->SetPKProctIcon(false);
    EXPECT_EQ(a->getChildByTag(Actor::kTagPKIcon), nullptr);

    // A new name replaces the label; an empty one changes nothing; the bubble stays.
    a->SetShowName("Brisk");
    EXPECT_NE(a->getNameLabel(), nullptr);
    EXPECT_EQ(a->getNameLabel()->getText(), "Brisk");
    a->SetShowName("");
    EXPECT_EQ(a->getNameLabel()->getText(), "Brisk");
    EXPECT_EQ(a->getBubble(), bubble);
    int labels = 0;
    for (eng::Node* c : a->getChildren()) labels += c->getTag() == Actor::kTagNameLabel;
    EXPECT_EQ(labels, 1);

    // Mounted: placed by the box height alone.
    a->OnMountSetShowName();
    EXPECT_FLOAT_EQ(a->getNameLabel()->getPositionY(), box.size.height + 35.f);
    EXPECT_EQ(a->getNameLabel()->getLevel(), 3);
    a->SetUnShowName();
    EXPECT_EQ(a->getNameLabel(), nullptr);
    EXPECT_EQ(a->getChildByTag(Actor::kTagNameLabel), nullptr);
    a->release();
}

TEST_F(Labels, ALabelWaitsForItsBodyAndIsPlacedOnceItArrives) {
    res.sprite("late", square(16, 0, 1));
    res.tex("late", 16, 16, spritetest::picture(16, 16, [](int, int) { return kGreen; }));
    auto* body = new ASprite();
    ASSERT_TRUE(body->Load("late", "late", ACTORTYPE_NPC, true, false));
    Actor* a = Actor::node();
    a->retain();
    a->GetAnimation()->AddASprite(body, ACTORTYPE_NPC);
    a->SetShowName("Waits");
    EXPECT_FALSE(a->isLabelPlaced());
    EXPECT_EQ(a->getNameLabel()->getPosition(), eng::Point(0, 0));
    a->update(0.02f);
    EXPECT_FALSE(a->isLabelPlaced());
    spritetest::settle();
    ASSERT_TRUE(body->IsDataLoaded());
    a->update(0.02f);
    EXPECT_TRUE(a->isLabelPlaced());
    const eng::Rect box = a->getSelectRect();
    EXPECT_FLOAT_EQ(a->getNameLabel()->getPositionY(), box.origin.y + box.size.height + 35.f);
    a->release();
}

// A loaded body whose selection box is empty still gets its label centred at once, 35 px up.
TEST_F(Labels, ALoadedBodyWithAnEmptyBoxPlacesTheLabelAtOnce) {
    Actor* a = actorOnABareBody();
    ASSERT_FALSE(HasFailure());
    ASprite* body = a->GetSprite();
    a->SetShowName("Bare");
    EXPECT_TRUE(a->isLabelPlaced());
    UI* label = a->getNameLabel();
    EXPECT_FLOAT_EQ(label->getPositionX(), -label->getWidth() / 2.f);
    EXPECT_FLOAT_EQ(label->getPositionY(), body->getRectSelect().origin.y + 35.f);
    a->release();
}

// Over a loaded body the mount handlers place the label and leave its placed mark as it was,
// also where the body's selection box is empty.
TEST_F(Labels, TheMountHandlersLeaveThePlacedMarkOverALoadedBody) {
    for (bool mounting : {true, false}) {
        SCOPED_TRACE(mounting ? "mounting" : "dismounting");
        Actor* a = actorOnABareBody();
        ASSERT_FALSE(HasFailure());
        a->SetShowName("Bare");
        ASSERT_TRUE(a->isLabelPlaced());
        if (mounting)
            a->OnMountSetShowName();
        else
            a->DownMountSetShowName();
        EXPECT_TRUE(a->isLabelPlaced());
        ASSERT_NE(a->getNameLabel(), nullptr);
        EXPECT_FLOAT_EQ(a->getNameLabel()->getPositionX(), -a->getNameLabel()->getWidth() / 2.f);
        a->release();
    }
}

// A body that loads between two updates: the frame drawn before the next update must show the
// label above the head, not at the feet.
TEST_F(Labels, ALabelWhoseBodyLoadedIsPlacedBeforeItsCaptionsAreDrawn) {
    res.sprite("late", square(16, 0, 1));
    res.tex("late", 16, 16, spritetest::picture(16, 16, [](int, int) { return kGreen; }));
    auto* body = new ASprite();
    ASSERT_TRUE(body->Load("late", "late", ACTORTYPE_NPC, true, false));
    eng::Node* layer = eng::Node::create();
    layer->retain();
    Actor* a = Actor::node();
    a->GetAnimation()->AddASprite(body, ACTORTYPE_NPC);
    a->SetShowName("Foe");
    layer->addChild(a);
    ASSERT_FALSE(a->isLabelPlaced());
    spritetest::settle();
    ASSERT_TRUE(body->IsDataLoaded());
    Actor::drawLayer(layer);
    EXPECT_TRUE(a->isLabelPlaced());
    const eng::Rect box = a->getSelectRect();
    EXPECT_FLOAT_EQ(a->getNameLabel()->getPositionY(), box.origin.y + box.size.height + 35.f);
    layer->release();
}

// A look rebuilt under a standing label (a new body still loading) and the label built again
// for getting on or off the mount: it must end up centred over the new body, not at the feet.
TEST_F(Labels, ALabelRebuiltForTheMountWaitsForANewBody) {
    res.sprite("late", square(16, 0, 1));
    res.tex("late", 16, 16, spritetest::picture(16, 16, [](int, int) { return kGreen; }));
    for (bool mounting : {true, false}) {
        SCOPED_TRACE(mounting ? "mounting" : "dismounting");
        Actor* a = actorWithBody(ACTORTYPE_PLAYER);
        a->SetShowName("Kestrel");
        ASSERT_TRUE(a->isLabelPlaced());
        auto* body = new ASprite();
        ASSERT_TRUE(body->Load("late", "late", ACTORTYPE_NPC, true, false));
        a->GetAnimation()->AddASprite(body, ACTORTYPE_NPC);
        if (mounting)
            a->OnMountSetShowName();
        else
            a->DownMountSetShowName();
        EXPECT_FALSE(a->isLabelPlaced());
        spritetest::settle();
        ASSERT_TRUE(body->IsDataLoaded());
        a->update(0.02f);
        EXPECT_TRUE(a->isLabelPlaced());
        const eng::Rect box = a->getSelectRect();
        UI* label = a->getNameLabel();
        EXPECT_FLOAT_EQ(label->getPositionX(), -label->getWidth() / 2.f);
        EXPECT_FLOAT_EQ(label->getPositionY(), box.origin.y + box.size.height + 35.f);
        a->release();
    }
}

// Another player whose body loads after his look came: the frame that first finds the body puts
// his two-line label (name and guild line) over it and his titles at its top and 55 above, not
// at his feet; on the mount the label stands 5 over the box plus the mount's height (none
// without a mount row).
TEST_F(Labels, APlayersTitlesStandOnHisLabelFromTheFrameHisBodyLoads) {
    writeTitles();
    res.sprite("late", square(16, 0, 1));
    res.tex("late", 16, 16, spritetest::picture(16, 16, [](int, int) { return kGreen; }));
    CPlayer* p = CPlayer::node();
    p->retain();
    auto* body = new ASprite();
    ASSERT_TRUE(body->Load("late", "late", ACTORTYPE_NPC, true, false));
    p->GetAnimation()->AddASprite(body, ACTORTYPE_NPC);
    p->SetShowName("<O=0>Kestrel</O>\n<O=0>Ironbrook - Leader</O>");
    p->SetMasterTitle({1, 2});
    ASSERT_NE(p->titleEffect(0), nullptr);
    ASSERT_NE(p->titleEffect(1), nullptr);
    spritetest::settle();
    ASSERT_TRUE(body->IsDataLoaded());
    auto y = [](ISFX* e) { return static_cast<AnimSFX*>(e)->GetAnimation()->getPositionY(); };
    const float boxHeight = body->getRectSelect().size.height;
    struct Case {
        bool mounted;
        float labelY;
    } cases[] = {{false, boxHeight + 35.f},
                 {true, boxHeight + 5.f + static_cast<float>(p->getMountHeight())}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mounted ? "mounted" : "on foot");
        p->setInMount(c.mounted);
        p->update(0.02f);
        UI* label = p->getNameLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(p->isLabelPlaced());
        EXPECT_FLOAT_EQ(label->getPositionY(), c.labelY);
        EXPECT_FLOAT_EQ(label->getPositionX(), -label->getWidth() / 2.f);
        const float top = c.labelY + overhead::labelHeight(label);
        EXPECT_FLOAT_EQ(y(p->titleEffect(1)), top);
        EXPECT_FLOAT_EQ(y(p->titleEffect(3)), top);
        EXPECT_FLOAT_EQ(y(p->titleEffect(0)), top + 55.f);
        EXPECT_FLOAT_EQ(y(p->titleEffect(2)), top + 55.f);
    }
    p->release();
    CTitleCfg::instance()->init("no titles");
}

namespace {
// Hung under a caption, it notes where the caption's origin stands each time it is drawn.
class DrawProbe : public UI {
public:
    static DrawProbe* under(eng::Node* caption) {
        auto* p = new DrawProbe();
        p->autorelease();
        caption->addChild(p);
        return p;
    }
    void draw() override { drawnAt.push_back(getParent()->convertToWorldSpace(eng::Point(0, 0))); }
    std::vector<eng::Point> drawnAt;
};
float titleY(ISFX* e) {
    return static_cast<AnimSFX*>(e)->GetAnimation()->getPositionY();
}
}  // namespace

// An NPC's name and title and a player's two-line name, VIP badge and titles, all set while the
// bodies load (a login or a map change): none is drawn before its body is there, and the first
// frame that draws one draws it where it stands from then on.
TEST_F(Labels, CaptionsAndTitlesShowWithTheirBodyWhereTheyStayOnceItHasLoaded) {
    writeTitles();
    // Texts with a size: the lines and the badge stand by the laid-out text.
    ASSERT_TRUE(testsupport::writeGridGameFont(res.dir.path()));
    eng::Node* layer = eng::Node::create();
    layer->retain();
    CNpc* npc = CNpc::node();
    npc->GetAnimation()->AddASprite(lateBody(), ACTORTYPE_NPC);
    npc->SetShowName("Elder Maren", "Village Elder");
    layer->addChild(npc);
    CPlayer* p = CPlayer::node();
    p->GetAnimation()->AddASprite(lateBody(), ACTORTYPE_NPC);
    p->setVIPLevel(3);
    p->SetShowName("<O=0>Kestrel</O>\n<O=0>Ironbrook - Leader</O>");
    p->SetMasterTitle({1, 2});
    p->setPosition(eng::Point(40, 0));
    layer->addChild(p);
    UI* label = p->getNameLabel();
    ASSERT_NE(label, nullptr);
    UI* badge = static_cast<UI*>(label->getChildByTag(CPlayer::kTagVIPIcon));
    ASSERT_NE(badge, nullptr);
    struct Caption {
        const char* name;
        eng::Node* node;
        DrawProbe* probe = nullptr;
    } captions[] = {{"npc name", npc->getChildByTag(Actor::kTagNameLabel)},
                    {"npc title", npc->getChildByTag(CNpc::kTagTitle)},
                    {"player name", label},
                    {"vip badge", badge}};
    for (Caption& c : captions) {
        ASSERT_NE(c.node, nullptr) << c.name;
        c.probe = DrawProbe::under(c.node);
    }
    auto frame = [&] {
        npc->update(0.02f);
        p->update(0.02f);
        Actor::drawLayer(layer);
    };
    for (int i = 0; i < 3; ++i) frame();
    for (const Caption& c : captions) EXPECT_TRUE(c.probe->drawnAt.empty()) << c.name;
    for (int n = 0; n < 4; ++n) {
        ASSERT_NE(p->titleEffect(n), nullptr);
        EXPECT_FALSE(p->titleEffect(n)->isVisible()) << "title " << n;
    }

    // The bodies arrive after the frame's update, before its drawing; the body's wait list
    // tells its NPC, which places its caption then.
    spritetest::settle();
    npc->DelayASpriteLoadCallBack();
    Actor::drawLayer(layer);
    for (const Caption& c : captions) ASSERT_EQ(c.probe->drawnAt.size(), 1u) << c.name;
    const float top = label->getPositionY() + overhead::labelHeight(label);
    const float firstTitles[] = {titleY(p->titleEffect(0)), titleY(p->titleEffect(1))};
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(p->titleEffect(n)->isVisible()) << "title " << n;
    EXPECT_FLOAT_EQ(firstTitles[0], top + CPlayer::kUpperTitleGap);
    EXPECT_FLOAT_EQ(firstTitles[1], top);
    // The badge sits by the label's top line, whose text was laid out after it came.
    EXPECT_EQ(badge->getPosition(),
              eng::Point(-25.f, static_cast<float>(static_cast<int>(overhead::labelHeight(label)) - 25)));
    for (int i = 0; i < 3; ++i) frame();
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.probe->drawnAt.size(), 4u);
        EXPECT_EQ(c.probe->drawnAt.front(), c.probe->drawnAt.back());
    }
    EXPECT_FLOAT_EQ(titleY(p->titleEffect(0)), firstTitles[0]);
    EXPECT_FLOAT_EQ(titleY(p->titleEffect(1)), firstTitles[1]);
    // Name and title stand on two lines, the name above.
    EXPECT_GT(captions[0].probe->drawnAt.front().y, captions[1].probe->drawnAt.front().y);
    layer->release();
    CTitleCfg::instance()->init("no titles");
    eng::FNTConfigRemoveCache();
}

// Titles that come between the frame's update and its drawing (with a look or a map change)
// stand on the label in that drawing already, not at the heights they are made at.
TEST_F(Labels, TitlesThatComeAfterTheUpdateStandOnTheLabelWhenFirstDrawn) {
    writeTitles();
    eng::Node* layer = eng::Node::create();
    layer->retain();
    CPlayer* p = CPlayer::node();
    p->GetAnimation()->AddASprite(load("body", square(16, 0, 1), kGreen), ACTORTYPE_NPC);
    p->SetShowName("Kestrel");
    layer->addChild(p);
    p->update(0.02f);
    p->SetMasterTitle({1, 2});
    Actor::drawLayer(layer);
    UI* label = p->getNameLabel();
    const float top = label->getPositionY() + overhead::labelHeight(label);
    EXPECT_FLOAT_EQ(titleY(p->titleEffect(1)), top);
    EXPECT_FLOAT_EQ(titleY(p->titleEffect(0)), top + CPlayer::kUpperTitleGap);
    EXPECT_TRUE(p->titleEffect(0)->isVisible());
    layer->release();
    CTitleCfg::instance()->init("no titles");
}

// Named again with the text it shows, the label is kept with its laid-out text and moved behind
// what was added since, as a new one would be; a new text or the other line breaking makes a
// new label.
TEST_F(Labels, NamingAgainWithTheSameTextKeepsTheLabelAndPutsItLast) {
    Actor* a = actorWithBody(ACTORTYPE_PLAYER);
    auto labelCount = [&] {
        int n = 0;
        for (eng::Node* c : a->getChildren()) n += c->getTag() == Actor::kTagNameLabel;
        return n;
    };
    a->SetShowName("Ardent");
    UI* label = a->getNameLabel();
    label->retain();  // its block is not handed to a new label while it is compared
    const UIText* text = label->getUIText();
    ASSERT_NE(text, nullptr);
    const eng::Point at = label->getPosition();
    // Added between two namings, as titles and icons are; a badge hung on the label; hidden.
    a->addChild(UIData().createUI(), 0, 4242);
    label->addChild(UIData().createUI(), 0, 9);
    label->setVisible(false);
    for (int round = 0; round < 2; ++round) {  // the second with the label already last
        SCOPED_TRACE(round);
        a->SetShowName("Ardent");
        EXPECT_EQ(a->getNameLabel(), label);
        EXPECT_EQ(label->getUIText(), text);
        EXPECT_EQ(label->getText(), "Ardent");
        EXPECT_EQ(label->getPosition(), at);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getChildByTag(9), nullptr);
        EXPECT_TRUE(a->isLabelPlaced());
        EXPECT_EQ(labelCount(), 1);
        // Last both as the children stand and as they are drawn.
        EXPECT_EQ(a->getChildren().back(), label);
        a->sortAllChildren();
        EXPECT_EQ(a->getChildren().back(), label);
    }

    // Mounted, the same text without line breaks: kept, placed by the box height alone.
    a->addChild(UIData().createUI(), 0, 4243);
    a->OnMountSetShowName();
    EXPECT_EQ(a->getNameLabel(), label);
    EXPECT_FLOAT_EQ(label->getPositionY(), a->getSelectRect().size.height + 35.f);
    EXPECT_EQ(a->getChildren().back(), label);

    // Off the mount the label breaks lines: a new one, and again when that changes back.
    struct Step {
        void (*name)(Actor*);
        bool breaks;
    } steps[] = {{[](Actor* x) { x->DownMountSetShowName(); }, true},
                 {[](Actor* x) { x->OnMountSetShowName(); }, false},
                 {[](Actor* x) { x->DownMountSetShowName(); }, true},
                 {[](Actor* x) { x->SetShowName("Ardent"); }, false}};
    for (const Step& step : steps) {
        UI* before = a->getNameLabel();
        before->retain();
        step.name(a);
        UI* now = a->getNameLabel();
        EXPECT_NE(now, before);
        EXPECT_EQ(now->getText(), "Ardent");
        ASSERT_NE(now->getUIText(), nullptr);
        EXPECT_EQ(now->getUIText()->getAutoNewLine(), step.breaks);
        EXPECT_EQ(labelCount(), 1);
        before->release();
    }

    // Another text: shown at once, still the one label, last.
    a->SetShowName("Brisk");
    EXPECT_EQ(a->getNameLabel()->getText(), "Brisk");
    EXPECT_EQ(labelCount(), 1);
    EXPECT_EQ(a->getChildren().back(), a->getNameLabel());
    label->release();
    a->release();
}

TEST_F(Labels, LabelVisibilityByMap) {
    struct Case {
        int map;
        ACTORTYPE type;
        bool shield, hideHeads, visible;
    } cases[] = {
        {44, ACTORTYPE_HERO, false, false, false},    {888, ACTORTYPE_HERO, false, false, false},
        {3600, ACTORTYPE_HERO, false, false, false},  {3600, ACTORTYPE_PLAYER, false, false, true},
        {124, ACTORTYPE_PLAYER, false, false, false}, {124, ACTORTYPE_MONSTER, false, false, false},
        {5, ACTORTYPE_PLAYER, false, false, true},    {5, ACTORTYPE_PLAYER, true, false, false},
        {5, ACTORTYPE_PLAYER, false, true, false},    {5, ACTORTYPE_HERO, false, true, true},
        {3701, ACTORTYPE_HERO, false, false, true},   {3500, ACTORTYPE_HERO, false, false, false},
        {3700, ACTORTYPE_HERO, false, false, false},  {3499, ACTORTYPE_HERO, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        SCOPED_TRACE(c.type);
        Actor* a = actorWithBody(c.type);
        a->SetShowName("Name");
        a->getNameLabel()->setVisible(true);
        world->setId(c.map);
        GameSettings::instance()->setShieldValueByIndex(ShieldSet_PlayerHead, c.hideHeads ? 1 : 0);
        a->setIsSheild(c.shield);
        a->update(0.02f);
        EXPECT_EQ(a->getNameLabel()->isVisible(), c.visible);
        a->release();
    }
}

TEST_F(Labels, BubbleShowsForFiveSeconds) {
    SpriteInfo expression;
    expression.type = ACTORTYPE_OBJECT;
    expression.id = 8;
    const std::string faces = spriteCache()->GetSpritePath(ACTORTYPE_OBJECT) +
                              spriteCache()->GetSpriteName(expression, ResName_Data);
    res.sprite(faces, square(4, 0, 4));
    res.tex(faces, 4, 4, spritetest::picture(4, 4, [](int, int) { return kRed; }));
    Actor* a = actorWithBody(ACTORTYPE_PLAYER);
    a->showBubble(true, "nobody", 2);  // no bubble yet: nothing
    a->SetShowName("Talker");
    UI* bubble = a->getBubble();
    ASSERT_NE(bubble, nullptr);
    a->showBubble(true, "Hello", 0);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FALSE(bubble->findUI("null1")->isVisible());  // no emoticon
    EXPECT_EQ(bubble->findUI("null2")->getText(), "Hello");
    EXPECT_FLOAT_EQ(a->getBubbleTime(), 5.f);
    for (int i = 0; i < 40; ++i) a->update(0.1f);  // 4 s
    EXPECT_TRUE(bubble->isVisible());
    a->showBubble(true, "Again", 3);  // restarts the 5 s
    EXPECT_TRUE(bubble->findUI("null1")->isVisible());
    // The emoticon plays anim 3 of the expression sprite, looping.
    auto* face = dynamic_cast<UIAnimation*>(bubble->findUI("null1"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getAnimation()->getAnim(), 3);
    EXPECT_TRUE(face->getAnimation()->isLoop());
    for (int i = 0; i < 45; ++i) a->update(0.1f);
    EXPECT_TRUE(bubble->isVisible());
    for (int i = 0; i < 10; ++i) a->update(0.1f);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_FLOAT_EQ(a->getBubbleTime(), 0.f);
    a->release();
}

TEST_F(Labels, WithoutTheBubbleLayoutTheActorHasNoBubble) {
    std::remove(res.path("UI/PZ_biaoqing.ui").c_str());
    Actor* a = actorWithBody(ACTORTYPE_PLAYER);
    a->SetShowName("Quiet");
    EXPECT_EQ(a->getBubble(), nullptr);
    a->showBubble(true, "x", 1);
    a->update(0.1f);
    a->release();
}

// A crowd arriving on a client without the layout looks for it once; a download that writes it
// gives the next actor its bubble.
TEST_F(Labels, AMissingBubbleLayoutIsLookedForOnceForACrowd) {
    const std::string file = res.path("UI/PZ_biaoqing.ui");
    std::vector<Actor*> crowd;
    for (int i = 0; i < 30; ++i) crowd.push_back(actorWithBody(ACTORTYPE_PLAYER));
    std::remove(file.c_str());
    UIDataGroup::resetFileReads();
    for (size_t i = 0; i < crowd.size(); ++i) {
        crowd[i]->SetShowName("Crowd" + std::to_string(i));
        EXPECT_EQ(crowd[i]->getBubble(), nullptr);
        crowd[i]->release();
    }
    ASSERT_EQ(UIDataGroup::fileReads().count("PZ_biaoqing.ui"), 1u);
    EXPECT_EQ(UIDataGroup::fileReads().at("PZ_biaoqing.ui"), 1);
    const std::string bytes = layout({{"Npc_ChatText1", 0, 0, 100, 40, 0}});
    ASSERT_TRUE(Misc::writeFileAll(file.c_str(), bytes.data(), bytes.size()));
    Actor* a = actorWithBody(ACTORTYPE_PLAYER);
    a->SetShowName("Late");
    ASSERT_NE(a->getBubble(), nullptr);
    EXPECT_EQ(a->getBubble()->getWidth(), 100);
    a->release();
}

// A crowd's bubbles are copies of one built from the layout: widget for widget what the records
// build (names, boxes, pictures, texts, visibility, order), and a new layout file or another
// resource root gives the next bubbles the new layout.
TEST_F(Labels, ACrowdsBubblesAreCopiesOfWhatTheLayoutBuilds) {
    res.write("UI/PZ_biaoqing.ui", layout({{"Npc_ChatText1", 0, 0, 120, 60, 0, "tips_back.png"},
                                           {"null1", 8, 8, 44, 44, 0},
                                           {"null2", 56, 4, 60, 52, 0, "missing_face.png"}}));
    res.write("Origin/tips_back.pvr.ccz",
              testsupport::encodePvrCcz(4, 4, testsupport::solidRgba(4, 4, 0, 0, 255)));
    eng::FileUtils::noteFileWritten(res.path("Origin/tips_back.pvr.ccz"));
    std::vector<Actor*> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.push_back(Actor::node());
        crowd.back()->setActorType(ACTORTYPE_PLAYER);
        crowd.back()->SetShowName("Crowd" + std::to_string(i));
    }
    UI* fresh = bubbleFromRecords();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->findUI("Npc_ChatText1")->getIconTex(), nullptr);
    for (Actor* a : crowd) {
        ASSERT_NE(a->getBubble(), nullptr);
        EXPECT_EQ(differs(a->getBubble(), fresh), "");
    }
    // Each its own: speaking in one leaves the others as they were.
    EXPECT_NE(crowd[1]->getBubble(), crowd[2]->getBubble());
    crowd[1]->showBubble(true, "Hello", 0);
    EXPECT_EQ(crowd[1]->getBubble()->findUI("null2")->getText(), "Hello");
    EXPECT_EQ(differs(crowd[2]->getBubble(), fresh), "");

    // The layout file changes.
    const std::string changed = layout({{"Npc_ChatText1", 0, 0, 100, 40, 0}, {"null2", 10, 4, 80, 30, 0}});
    ASSERT_TRUE(Misc::writeFileAll(res.path("UI/PZ_biaoqing.ui").c_str(), changed.data(), changed.size()));
    Actor* late = Actor::node();
    late->setActorType(ACTORTYPE_PLAYER);
    late->SetShowName("Late");
    ASSERT_NE(late->getBubble(), nullptr);
    EXPECT_EQ(late->getBubble()->getWidth(), 100);
    EXPECT_EQ(late->getBubble()->getChildren().size(), 2u);
    EXPECT_EQ(differs(late->getBubble(), bubbleFromRecords()), "");
    EXPECT_EQ(crowd[0]->getBubble()->getWidth(), 120);

    // Another resource root with its own layout.
    testsupport::TempDir other;
    testsupport::writeFile(other.file("UI/PZ_biaoqing.ui"), layout({{"Npc_ChatText1", 0, 0, 90, 30, 0}}));
    eng::FileUtils::getInstance()->setResourceRoot(other.path());
    Actor* moved = Actor::node();
    moved->setActorType(ACTORTYPE_PLAYER);
    moved->SetShowName("Moved");
    ASSERT_NE(moved->getBubble(), nullptr);
    EXPECT_EQ(moved->getBubble()->getWidth(), 90);
    EXPECT_EQ(differs(moved->getBubble(), bubbleFromRecords()), "");
    eng::FileUtils::getInstance()->setResourceRoot(res.dir.path());
}

// A crowd reads the bubble layout once for all its bubbles; the names of those not drawn yet are
// not laid out, and what is drawn first is the latest name.
TEST_F(Labels, ACrowdReadsTheBubbleLayoutOnceAndLaysOutOnlyTheNamesItDraws) {
    UIDataGroup::resetFileReads();
    eng::Node* layer = eng::Node::create();
    layer->retain();
    std::vector<Actor*> crowd;
    for (int i = 0; i < 20; ++i) {
        Actor* a = Actor::node();
        a->setActorType(ACTORTYPE_PLAYER);
        a->SetShowName("Crowd" + std::to_string(i));
        crowd.push_back(a);
    }
    const auto& reads = UIDataGroup::fileReads();
    EXPECT_LE(reads.count("PZ_biaoqing.ui") ? reads.at("PZ_biaoqing.ui") : 0, 1);
    for (Actor* a : crowd) {
        EXPECT_NE(a->getBubble(), nullptr);
        EXPECT_EQ(a->getNameLabel()->getUIText(), nullptr);
    }
    // Renamed before it is first drawn: the new name is what shows.
    crowd[0]->SetShowName("<C=255,0,0>Renamed</C>");
    layer->addChild(crowd[0]);
    Actor::drawLayer(layer);
    UIText* text = crowd[0]->getNameLabel()->getUIText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "<C=255,0,0>Renamed</C>");
    EXPECT_EQ(text->getTextAlignType(), 34);
    EXPECT_FALSE(text->getAutoNewLine());
    EXPECT_EQ(crowd[1]->getNameLabel()->getUIText(), nullptr);
    layer->release();
}

// A bubble spoken before the actor is first drawn stands where naming put it, drawn before the
// label and icon that came with and after it, and shows on the first draw.
TEST_F(Labels, ABubbleSpokenBeforeTheFirstDrawShowsWhereTheFirstLabelPutIt) {
    res.sprite("late", square(16, 0, 1));
    res.tex("late", 16, 16, spritetest::picture(16, 16, [](int, int) { return kGreen; }));
    auto* body = new ASprite();
    ASSERT_TRUE(body->Load("late", "late", ACTORTYPE_NPC, true, false));
    Actor* a = Actor::node();
    a->retain();
    a->setActorType(ACTORTYPE_PLAYER);
    a->GetAnimation()->AddASprite(body, ACTORTYPE_NPC);
    a->SetShowName("First");  // the body still loading: the label waits at the feet
    const float firstY = a->getNameLabel()->getPositionY();
    spritetest::settle();
    a->update(0.02f);
    ASSERT_TRUE(a->isLabelPlaced());
    ASSERT_NE(a->getNameLabel()->getPositionY(), firstY);
    a->SetPKProctIcon(true);
    a->showBubble(true, "Hello", 0);
    UI* bubble = a->getBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->getPositionY(), static_cast<float>(static_cast<int>(firstY + 110.f)));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->findUI("null2")->getText(), "Hello");
    a->sortAllChildren();
    std::vector<int> tags;
    for (eng::Node* c : a->getChildren())
        if (c->getTag() == Actor::kTagBubble || c->getTag() == Actor::kTagNameLabel ||
            c->getTag() == Actor::kTagPKIcon)
            tags.push_back(c->getTag());
    EXPECT_EQ(tags, (std::vector<int>{Actor::kTagBubble, Actor::kTagNameLabel, Actor::kTagPKIcon}));
    eng::Node* layer = eng::Node::create();
    layer->retain();
    layer->addChild(a);
    Actor::drawLayer(layer);
    EXPECT_TRUE(bubble->isVisible());
    ASSERT_NE(a->getNameLabel()->getUIText(), nullptr);
    EXPECT_EQ(a->getNameLabel()->getUIText()->getText(), "First");
    layer->release();
    a->release();
}

// A crowd's bubbles are made by those who speak: the others hold none, and speaking again
// reuses the one made.
TEST_F(Labels, OnlyTheActorWhoSpeaksHoldsABubble) {
    std::vector<Actor*> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.push_back(actorWithBody(ACTORTYPE_PLAYER));
        crowd.back()->SetShowName("Crowd" + std::to_string(i));
    }
    auto bubbles = [](Actor* a) {
        int n = 0;
        for (eng::Node* c : a->getChildren()) n += c->getTag() == Actor::kTagBubble;
        return n;
    };
    for (Actor* a : crowd) EXPECT_EQ(bubbles(a), 0);
    crowd[1]->showBubble(true, "Hello", 0);
    crowd[1]->showBubble(true, "Again", 0);
    EXPECT_EQ(bubbles(crowd[0]), 0);
    EXPECT_EQ(bubbles(crowd[1]), 1);
    EXPECT_EQ(bubbles(crowd[2]), 0);
    UI* bubble = UI::asUI(crowd[1]->getChildByTag(Actor::kTagBubble));
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->findUI("null2")->getText(), "Again");
    for (Actor* a : crowd) a->release();
}

TEST_F(Labels, KillDigitsOnTheWaterwayMap) {
    world->setId(124);
    Actor* a = actorWithBody(ACTORTYPE_PLAYER);
    struct Case {
        int count;
        int units, tens;  // -1: no digit
    } cases[] = {{7, 7, -1}, {42, 2, 4}, {150, 9, 9}, {7, 7, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        a->SetSkillPlayerNum(c.count);
        EXPECT_EQ(a->getSkillPlayerNum(), c.count);
        ASSERT_NE(a->getUnitsDigit(), nullptr);
        EXPECT_EQ(animOf(a->getUnitsDigit()), c.units);
        EXPECT_EQ(a->getUnitsDigit()->GetSFXLocation(), SFXLocation_Front);
        if (c.tens < 0) {
            EXPECT_EQ(a->getTensDigit(), nullptr);
        } else {
            ASSERT_NE(a->getTensDigit(), nullptr);
            EXPECT_EQ(animOf(a->getTensDigit()), c.tens);
        }
    }
    // Another player keeps its melee score (0 off the melee map) for its name.
    CPlayer* player = CPlayer::node();
    player->retain();
    player->SetSkillPlayerNum(7);
    EXPECT_FALSE(player->inMelee());
    EXPECT_EQ(player->meleeScore(), 0);
    CrossServerState::get().setIsInCrossMeleeMap(true);
    player->SetSkillPlayerNum(3);
    EXPECT_TRUE(player->inMelee());
    EXPECT_EQ(player->meleeScore(), 3);
    player->release();

    // Camp flag and digits are placed over the selection box once.
    a->setluoyangCamp(1);
    a->SetSkillPlayerNum(42);
    EXPECT_FALSE(a->isOverheadPlaced());
    a->update(0.02f);
    EXPECT_TRUE(a->isOverheadPlaced());
    const eng::Rect box = a->getSelectRect();
    const float top = box.origin.y + box.size.height;
    auto pos = [](ISFX* e) { return static_cast<AnimSFX*>(e)->GetAnimation()->getPosition(); };
    EXPECT_FLOAT_EQ(pos(a->getCampEffect()).y, top + 45.f);
    EXPECT_EQ(pos(a->getUnitsDigit()), eng::Point(10.f, top + 30.f));
    EXPECT_EQ(pos(a->getTensDigit()), eng::Point(-15.f, top + 30.f));

    // Leaving the event takes every mark away.
    a->ShowKillPlayerAnim(false);
    EXPECT_EQ(a->getCampEffect(), nullptr);
    EXPECT_EQ(a->getUnitsDigit(), nullptr);
    EXPECT_EQ(a->getTensDigit(), nullptr);
    EXPECT_EQ(a->getluoyangCamp(), 0);
    EXPECT_EQ(a->getSkillPlayerNum(), 0);
    EXPECT_TRUE(a->GetSFXModule()->GetSFXContainer().empty());

    // Elsewhere the count is not shown and nothing waits to be placed.
    world->setId(5);
    a->SetSkillPlayerNum(8);
    EXPECT_EQ(a->getUnitsDigit(), nullptr);
    EXPECT_TRUE(a->isOverheadPlaced());
    a->release();
}

TEST_F(Labels, TheHerosKillTextShowsOncePerNewCount) {
    world->setId(124);
    Actor* hero = actorWithBody(ACTORTYPE_HERO);
    auto& scene = SceneInstance::instance()->getSFXModule()->GetSFXContainer();
    struct Step {
        int count;
        int newText;  // anim of the new kill text, -1 for none
    } steps[] = {{3, 12}, {4, 13}, {4, -1}, {10, 19}, {25, 19}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        const size_t before = scene.size();
        hero->SetSkillPlayerNum(s.count);
        if (s.newText < 0) {
            EXPECT_EQ(scene.size(), before);
            continue;
        }
        ASSERT_EQ(scene.size(), before + 1);
        ISFX* text = scene.back();
        EXPECT_EQ(animOf(text), s.newText);
        EXPECT_EQ(text->GetSFXLocation(), SFXLocation_UIFront);
        EXPECT_EQ(text->GetLifeStyle(), LifeStyle_Timed);
        EXPECT_GT(text->GetLifeTime(), 0.f);
    }
    // Other actors show no kill text.
    Actor* other = actorWithBody(ACTORTYPE_PLAYER);
    const size_t before = scene.size();
    other->SetSkillPlayerNum(5);
    EXPECT_EQ(scene.size(), before);
    hero->release();
    other->release();
}

TEST_F(Labels, CampFlagAndCoupleRing) {
    Actor* a = actorWithBody(ACTORTYPE_PLAYER);
    a->setluoyangCamp(2);
    ASSERT_NE(a->getCampEffect(), nullptr);
    EXPECT_EQ(animOf(a->getCampEffect()), 21);
    EXPECT_EQ(a->getCampEffect()->GetSFXLocation(), SFXLocation_Back);
    EXPECT_EQ(a->getCampEffect()->GetLifeStyle(), LifeStyle_Forever);
    a->setluoyangCamp(3);
    EXPECT_EQ(animOf(a->getCampEffect()), 22);
    EXPECT_EQ(a->GetSFXModule()->GetSFXContainer().size(), 1u);
    for (int off : {0, 5}) {
        a->setluoyangCamp(2);
        a->setluoyangCamp(off);
        EXPECT_EQ(a->getCampEffect(), nullptr) << off;
        EXPECT_TRUE(a->GetSFXModule()->GetSFXContainer().empty());
    }

    struct Case {
        int id, anim;
    } rings[] = {{5133, 1}, {5134, 0}, {5132, 2}};
    for (const Case& c : rings) {
        a->setLoverEffect(c.id);
        ASSERT_NE(a->getLoverEffect(), nullptr);
        EXPECT_EQ(animOf(a->getLoverEffect()), c.anim);
        EXPECT_EQ(static_cast<AnimSFX*>(a->getLoverEffect())->GetAnimation()->getPosition(),
                  eng::Point(0, 80));
        EXPECT_EQ(a->getLoverEffect()->GetSFXLocation(), SFXLocation_Back);
    }
    EXPECT_EQ(a->GetSFXModule()->GetSFXContainer().size(), 1u);
    a->setLoverEffect(1);
    EXPECT_EQ(a->getLoverEffect(), nullptr);
    EXPECT_TRUE(a->GetSFXModule()->GetSFXContainer().empty());
    a->release();
}
