// Technology studies: item (12, id) is the state (0 locked, 1 available, 2 being studied,
// 3 researched), item (13, id) the end time of a study.
#pragma once

// The technology being studied, or 0.
int getStudingKejiId();

// Completes the technology: researched, its effect applied, the achievements checked, and every
// successor whose prerequisites are all researched becomes available.
void finishStudyKeji(int id);
