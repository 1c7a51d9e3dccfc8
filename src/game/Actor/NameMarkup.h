#pragma once
// Text that players choose (names, guild names) is shown inside rich-text markup, where a
// '<' or '>' would open or close a tag. These turn such text into plain text for the label.

#include <string>

// Replaces the markup brackets by their full-width forms so the text reads the same but
// opens no tag. Local to the actor labels until the shared helper of the panels lands.
inline std::string escapeRichTextNameLocal(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "\xEF\xBC\x9C";  // U+FF1C
        else if (c == '>')
            out += "\xEF\xBC\x9E";  // U+FF1E
        else
            out += c;
    }
    return out;
}
