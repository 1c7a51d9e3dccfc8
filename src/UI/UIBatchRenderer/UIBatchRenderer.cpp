/*
 * Supplies the one shared batcher, whose setters and flush have empty bodies, so nothing is
 * collected or drawn here.
 */
#include "UI/UIBatchRenderer/UIBatchRenderer.h"

UIBatchRenderer* UIBatchRenderer::instance() {
    static UIBatchRenderer batcher;
    return &batcher;
}

void UIBatchRenderer::initilize() {}
void UIBatchRenderer::unintilize() {}
void UIBatchRenderer::setShader(eng::GLProgram*) {}
void UIBatchRenderer::setTexture(eng::Texture2D*) {}
void UIBatchRenderer::flush() {}
