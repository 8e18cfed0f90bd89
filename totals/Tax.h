/*
 * Adds the grand total times the tax rate as a tape line, committing pending input first.
 */
#pragma once

#include "tape/State.h"

void AddTax(State& s);
