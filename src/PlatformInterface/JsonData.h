#pragma once
// Lists that the Java side hands over as JSON texts (pay lists, friend lists): one shared
// document, an array of objects, read element by element. Main thread only; a caller reads
// a document completely before parsing the next.

#include <string>

// Parses `text` into the shared document; a text that does not parse leaves it empty.
void initJsonData(const std::string& text);
// Elements of the document; 0 unless it is an array.
int JsonData_size();
// Member `key` of element `index`. Missing members, elements past the end and values of
// another kind read as 0, 0.0, false or "".
int getJsonData_int(int index, const std::string& key);
double getJsonData_double(int index, const std::string& key);
bool getJsonData_bool(int index, const std::string& key);
std::string getJsonData_string(int index, const std::string& key);

// Removes every `c` from the zero-terminated text in place; returns the text.
char* DeleteChararcter(char* text, int c);
