#include "totals/Subtotal.h"

void ToggleSubtotal(State&) {}
void ShowSubtotal(State&) {}
