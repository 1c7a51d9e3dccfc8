#pragma once
// A language for tests that have no pool files: the pools of the layers above the language
// module (the UI strings, the quest table) answer present through its hooks, and the two it
// reads itself (the data strings, the UI texts) get empty files in the resource root, unless
// the test wrote them.

#include <string>

#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace testsupport {

inline void answerPoolsPresent(Language language) {
    LanguageHooks pools;
    pools.uiStringsAvailable = pools.taskAvailable = [](Language) { return true; };
    language::setHooks(pools);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (LocaledPool pool : {LP_DATA_STRINGS, LP_UI_TEXTS}) {
        const std::string path = files->getResourceRoot() + "/" + GetLocaledPoolFile(pool, language);
        if (!files->isFileExist(path)) writeFile(path, "");
    }
}

}  // namespace testsupport
