#pragma once
// What a shader variable is for, guessed from its name (case-sensitive, whole name).

namespace shadernames {

constexpr int kUnknown = 255;

// Attribute codes the post effects act on, and the uniform ones.
constexpr int kAttribPosition = 0;
constexpr int kAttribTexCoord0 = 1;
constexpr int kUniformSampler = 2;
constexpr int kUniformModelViewProjection = 72;

int attributeSemantic(const char* name);
int uniformSemantic(const char* name);
// Sizes of the two tables.
int attributeNameCount();
int uniformNameCount();

}  // namespace shadernames
