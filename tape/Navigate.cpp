#include "tape/Navigate.h"

void CommitLine(State& s) {
    s.ErrFlag = False;
}
void LineDown(State&) {}
void LineUp(State&) {}
void PageScroll(State&, int) {}
void GoHome(State&) {}
void GoEnd(State&) {}
void InsertLine(State&) {}
void RemoveLine(State&) {}
