#pragma once
// Texts picked by a server's result code: a base text number plus or minus the code.

// Text `base + offset`, worked out wide so that no code overflows; -1 when that number is
// outside the text pool (a code no text answers).
int codeTextId(int base, long long offset);
