#include "eval/Evaluate.h"

void CheckExpr(State& s) {
    s.LineValue = 0;
}
void Evaluate(State&) {}
