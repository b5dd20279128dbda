// Control ids of the import, selection, mapping and merge dialogs (OK 1, Cancel 2, Help 9 as
// everywhere), so tests address them by number.
#pragma once

namespace zq4::exchange_id {

// Import ("importDialog"); Begin is OK.
inline constexpr int kFilename = 101;
inline constexpr int kBrowse = 102;
inline constexpr int kHeaders = 103;
inline constexpr int kFixedLength = 104;
inline constexpr int kDelimited = 105;
inline constexpr int kFieldSeparator = 106;
inline constexpr int kTextSeparator = 107;

// Mapping ("importListDialog").
inline constexpr int kImportFields = 201;
inline constexpr int kDefinitions = 202;
inline constexpr int kFirstDefinitionButton = 211;  // + definition number - 1
inline constexpr int kFixedLengthNotice = 221;

// Selection ("selectListDialog").
inline constexpr int kInList = 301;
inline constexpr int kSelected = 302;
inline constexpr int kAvailable = 303;
inline constexpr int kStartingMemory = 304;
inline constexpr int kOverwrite = 305;
inline constexpr int kSelectionList = 306;
inline constexpr int kSelectAll = 307;
inline constexpr int kUnselectAll = 308;

// Merge ("mergeDialog").
inline constexpr int kRadioType = 401;
inline constexpr int kAvailableMemories = 402;
inline constexpr int kMergeSelected = 403;
inline constexpr int kCommentKey = 404;
inline constexpr int kUseKey = 405;
inline constexpr int kHamOnly = 406;
inline constexpr int kStartChannel = 407;
inline constexpr int kGroup2 = 408;
inline constexpr int kMergeOverwrite = 409;

}  // namespace zq4::exchange_id
