#pragma once
// The subcommands of tolvane-content. Each reads one source (or a few) and writes its
// outputs under a root; a mistake in a source prints "<file>:<line>: <message>" and gives 1.

#include <string>
#include <vector>

#include "Source.h"

namespace content {

struct Args {
    std::string out;    // output root (or file, for package)
    std::string stamp;  // list of the files written, for the build
    std::vector<std::string> sources;
    // package
    std::string assets, host = "127.0.0.1";
    int httpPort = 0, loginPort = 0, gamePort = 0;
    std::vector<std::string> storages;  // client storages whose kept resources follow the package
    // update
    std::string updateOut;
};

int cmdTable(const Args& a);
int cmdTexts(const Args& a);
int cmdDataStrings(const Args& a);
int cmdTasks(const Args& a);
int cmdMap(const Args& a);
int cmdSprite(const Args& a);
int cmdSettings(const Args& a);
int cmdSound(const Args& a);
int cmdUpdate(const Args& a);
int cmdPackage(const Args& a);

// The UI text pool of a texts source ({"texts": {"<number>": "<text>", ...}}), with the
// entries of `changes` (same form, may be null) put over it. Numbers without a text get
// "#<number>" so that a missing text is easy to spot on screen.
bool buildTextPool(const Source& src, const Json::Value* changes, const Source* changesSrc, std::string& out);

}  // namespace content
