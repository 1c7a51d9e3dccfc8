#pragma once
// The sprite program "ShaderPositionTextureColorSprites": colour from the texture on unit 0,
// alpha from the red channel of the alpha companion on unit 1, both times the vertex colour;
// with an intensity above 0 the colour is mixed toward "u_addColor" by "u_addColorIntensity".

namespace eng {
class GLProgram;
}

constexpr const char* kShader_PositionTextureColorSprites = "ShaderPositionTextureColorSprites";
// Its twin for draws of up to four textures with their companions (engine/VertexSubmit.h).
constexpr const char* kShader_PositionTextureColorSpritesUnits = "ShaderPositionTextureColorSpritesUnits";

// The program from the engine's shader cache, built and added on first use with its twin (a GL
// context must be current). Null when it does not build.
eng::GLProgram* spriteProgram();
