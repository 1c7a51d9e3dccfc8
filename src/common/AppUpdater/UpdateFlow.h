#pragma once
// The alternative update flow: a state machine of nine steps plus Idle, Final and Translation
// that the facade's worker updates every 10 ms. A full run goes 1, 2, 3, 4, 5, 7, 6, 9, 8, 11,
// 10. A failed step goes to Translation, which asks the screen (CONFIRM_STEP_FAILED) whether
// to retry, go on or stop. Steps 7, 8 and 9 download synchronously inside their update; step 4
// polls its download once per update.

#include <string>

#include "common/AppUpdater/Context.h"
#include "common/AppUpdater/Downloader.h"
#include "common/AppUpdater/FSMachine.h"
#include "common/AppUpdater/ResPkgUnpack.h"

namespace UpdateTool {

enum FlowId {
    FLOW_NONE = 0,
    FLOW_CHECK_SDCARD = 1,
    FLOW_COPY_APP_VERSION_XML = 2,
    FLOW_COPY_LOCAL_VERSION_XML = 3,
    FLOW_VERSION_CHECK_DOWNLOAD = 4,
    FLOW_COPY_RES_TO_DOC = 5,
    FLOW_START_UPDATE_CONFIRM = 6,
    FLOW_UPDATE_APP = 7,
    FLOW_UPDATE_PATCH_RES = 8,
    FLOW_UPDATE_BASE_RES = 9,
    FLOW_IDLE = 10,
    FLOW_FINAL = 11,
    FLOW_TRANSLATION = 12,
};

using FlowState = TFSMState<FlowId, float, void>;
using FlowMachine = TFSMachine<FlowId, float, void>;

class Updater : public FlowMachine {
public:
    // The Context takes the folders of SystemSupport::instance().
    Updater();
    // A Context of the given folders (app, resources, documents, temporary).
    Updater(const std::string& appDir, const std::string& resDir, const std::string& docDir,
            const std::string& tempDir);
    Context& context() { return mContext; }

private:
    Context mContext;
};

enum StepResult { STEP_FAILED = 0, STEP_DONE = 1, STEP_RUNNING = 2 };

template <FlowId N>
class UpdateStep : public FlowState {
public:
    static constexpr FlowId ID = N;
    explicit UpdateStep(FlowId next) : FlowState(N), mNextId(next == FLOW_NONE ? FLOW_IDLE : next) {}
    int result() const { return mResult; }

protected:
    bool onInit() override { return getContext() != nullptr; }
    FlowId checkTrans_impl() const override;
    Context* getContext() const;
    FlowMachine* machine() const { return const_cast<FlowMachine*>(getParent()); }

    mutable Context* mContext = nullptr;
    FlowId mNextId;
    int mResult = STEP_FAILED;
};

struct TranslationParams {
    FlowId fromId = FLOW_NONE;
    FlowId toId = FLOW_NONE;
    FlowId jumpId = FLOW_NONE;
    bool askConfirm = false;
};

class CheckSDCard : public UpdateStep<FLOW_CHECK_SDCARD> {
public:
    explicit CheckSDCard(FlowId next) : UpdateStep(next) { mResult = STEP_DONE; }

protected:
    FlowId checkTrans_impl() const override;
};

class CopyAppVersionXmlToDoc : public UpdateStep<FLOW_COPY_APP_VERSION_XML> {
public:
    using UpdateStep::UpdateStep;

protected:
    void onEnter() override;
};

class CopyLocalVersionXmlToDoc : public UpdateStep<FLOW_COPY_LOCAL_VERSION_XML> {
public:
    using UpdateStep::UpdateStep;

protected:
    void onEnter() override;
    LocalResVersionInfo mDocInfo;
    bool mDocRead = false;
};

class VersionCheckDownload : public UpdateStep<FLOW_VERSION_CHECK_DOWNLOAD> {
public:
    using UpdateStep::UpdateStep;

protected:
    void onEnter() override;
    void onExit() override;
    void onUpdate(const float&) override;
    void _onFinal(const char* url, bool ok);
    net::Downloader mDownloader;
};

class CopyResToDoc_Android : public UpdateStep<FLOW_COPY_RES_TO_DOC> {
public:
    CopyResToDoc_Android(FlowId next, bool force) : UpdateStep(next), mForce(force) {}

protected:
    void onEnter() override;
    bool mForce;
};

class StartUpdateConfirm : public UpdateStep<FLOW_START_UPDATE_CONFIRM> {
public:
    using UpdateStep::UpdateStep;

protected:
    void onEnter() override;
    void onUpdate(const float&) override;
};

class UpdateApp_Android : public UpdateStep<FLOW_UPDATE_APP> {
public:
    using UpdateStep::UpdateStep;

protected:
    void onEnter() override {}
    void onExit() override;
    void onUpdate(const float&) override;
    void progressCallback(const char* url, int percent, int bytes);
    net::Downloader mDownloader;
};

// One package of a base or patch step: download (resumed, skipped when the file's MD5 already
// matches), check, unpack into the documents folder. True when it was unpacked whole.
class PackageStepReporter : public UnpackReporter {
public:
    explicit PackageStepReporter(Context* c) : mContext(c) {}
    void curProgress(const char* name, int, int done, int total) override;

private:
    Context* mContext;
};

class UpdateBaseRes : public UpdateStep<FLOW_UPDATE_BASE_RES> {
public:
    using UpdateStep::UpdateStep;

protected:
    void onExit() override;
    void onUpdate(const float&) override;
    void progressCallback(const char* url, int percent, int bytes);
    net::Downloader mDownloader;
};

class UpdatePatchRes : public UpdateStep<FLOW_UPDATE_PATCH_RES> {
public:
    using UpdateStep::UpdateStep;

protected:
    void onExit() override;
    void onUpdate(const float&) override;
    void progressCallback(const char* url, int percent, int bytes);
    net::Downloader mDownloader;
    bool mPatched = false;
};

class Translation : public FlowState {
public:
    Translation() : FlowState(FLOW_TRANSLATION) {}

protected:
    void onEnter() override;
    FlowId checkTrans_impl() const override;
    TranslationParams mParams;
};

class Final : public FlowState {
public:
    Final() : FlowState(FLOW_FINAL) {}

protected:
    void onEnter() override;
    FlowId checkTrans_impl() const override { return FLOW_IDLE; }
};

class Idle : public FlowState {
public:
    Idle() : FlowState(FLOW_IDLE) {}
};

// Fills the machine with the twelve states in the order of a run and sets step 1 as default.
void addFlowStates(Updater& updater);

}  // namespace UpdateTool
