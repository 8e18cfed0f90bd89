#include "totals/Tax.h"

void AddTax(State&) {}
