/*
 * Shows a loading screen that is up from EnterLoading to ExitLoading. EnterLoading picks a picture
 * and loads the layout, each UpdateLoading call draws and presents one frame, and ExitLoading
 * releases both. A non-empty m_szPicture marks a chosen picture, and a non-null m_pScreen a loaded
 * layout.
 */
#include "UI/Loading/LoadingModule.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/MatrixStack.h"
#include "engine/VertexSubmit.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

namespace {
constexpr const char* kScreenLayout = "LoadingUI.ui";
constexpr const char* kPictureFormat = "Origin/wen/LoadImage%d.wen";
// The layout advances by this much per UpdateLoading call, whatever time has really passed.
constexpr float kLoadingStep = 0.03f;
ImageCenter* imageCenter() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}
}  // namespace

LoadingModule::LoadingModule() = default;

// Runs at process end, possibly after the UI manager is gone: the root is the manager's, so
// it is only forgotten here.
LoadingModule::~LoadingModule() {
    m_pScreen = nullptr;
}

void LoadingModule::Initialize() {
    m_pScreen = UIManager::Instance()->loadUI(kScreenLayout, true, 0);
    if (m_pScreen) m_pScreen->setVisible(true);
}

void LoadingModule::UnInitialize() {
    if (!m_pScreen) return;
    m_pScreen->setVisible(false);
    UIManager::Instance()->removeUI(kScreenLayout);
    m_pScreen = nullptr;
}

void LoadingModule::EnterLoading() {
    if (m_szPicture[0] == '\0') {
        // rand() % 4 gives 0 to 3, so n is 1 to 4; if that picture fails to load, number 1 takes
        // its place.
        const int n = std::rand() % 4 + 1;
        std::snprintf(m_szPicture, sizeof m_szPicture, kPictureFormat, n);
        if (!imageCenter()->LoadResource(m_szPicture)) {
            std::snprintf(m_szPicture, sizeof m_szPicture, kPictureFormat, 1);
            imageCenter()->LoadResource(m_szPicture);
        }
    }
    Initialize();
    imageCenter()->UnLocalLoadResource("ImageCenter/Loading.bui");
    m_bInLoading = true;
}

void LoadingModule::UpdateLoading() {
    BeginDraw();
    if (m_pScreen) {
        m_pScreen->update(kLoadingStep);
        m_pScreen->visit();
        // Batched quads must go out before EndDraw swaps the buffers, or they would miss this
        // frame.
        UIBatchRenderer::instance()->flush();
    }
    EndDraw();
}

void LoadingModule::BeginDraw() {
    // Pending vertices are drawn before the clear wipes the buffer; flushed later, they would land
    // on the loading frame.
    eng::VertexSubmit::flushPending();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    eng::MatrixStack::getInstance()->push(eng::MatrixMode::ModelView);
}

void LoadingModule::EndDraw() {
    eng::MatrixStack::getInstance()->pop(eng::MatrixMode::ModelView);
    if (eng::GLView* view = eng::Director::getInstance()->getOpenGLView()) view->swapBuffers();
}

void LoadingModule::ExitLoading() {
    UnInitialize();
    if (m_szPicture[0] != '\0') imageCenter()->UnLoadResource(m_szPicture);
    // The emptied path makes the next EnterLoading choose a picture again.
    std::memset(m_szPicture, 0, sizeof m_szPicture);
    m_bInLoading = false;
}
