// Tells the player, once per run, that the game cannot save (a full disk, a storage error): the
// shown stocks then stay what the save holds, and playing on changes nothing that lasts.
#pragma once

// The text of the notice.
inline constexpr const char* kSaveFailureText =
    "存储空间不足或存储出错，游戏进度无法保存。请清理设备空间后重新进入游戏。";

// Installs the notice on the save's write failures (at launch).
void installSaveFailureNotice();
// Lets the next failure show the notice again (a new run).
void resetSaveFailureNotice();
