#pragma once
// The guide table's enumerations: the guide types (which item class shows a guide) and the
// cells of the parameter lists a row is handed to its item and its trigger condition in.

enum GuideType {
    GuideType_Masking = 0,
    GuideType_PackageItem = 2,
    GuideType_ShortCutItem = 3,
    GuideType_ShortCutGesture = 4,
    GuideType_PromptBox1 = 5,
    GuideType_PromptBox2 = 6,
    GuideType_UI = 7,
    GuideType_UI2 = 8,
};

// The item parameters of one row.
enum eGuideParam {
    eGuideParam_GuideID = 0,
    eGuideParam_X,
    eGuideParam_Y,
    eGuideParam_Width,
    eGuideParam_Height,
    eGuideParam_Side,
    eGuideParam_ItemID,
    eGuideParam_Text,
    eGuideParam_UIName,
    eGuideParam_ButtonName,
    eGuideParam_Mutex,
    eGuideParam_LifeTime,
    eGuideParam_LastID,
    eGuideParam_LevelUpper,
    eGuideParam_LevelDown,
    eGuideParam_Cartoon,
    eGuideParam_ShowAnima,
    eGuideParam_Num,
};

// The trigger parameters of one row.
enum eTriggerParam {
    eTriggerParam_Task = 0,
    eTriggerParam_TaskOver,
    eTriggerParam_Level,
    eTriggerParam_GuideID,
    eTriggerParam_Instance,
    eTriggerParam_OpenFun,
    eTriggerParam_UI,
    eTriggerParam_TaskFinish,
    eTriggerParam_Special,
    eTriggerParam_LevelDown,
    eTriggerParam_LevelUpper,
    eTriggerParam_Num,
};
