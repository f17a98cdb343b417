#pragma once
// The heap allocations a program has made, for the programs that count them (the warm-frame
// test, the battle benchmark). Such a program compiles CountingNew.cpp, which replaces the
// global operator new; no other program does.

namespace testing_support {

// Allocations made so far.
[[nodiscard]] long AllocationCount();
// While on, every allocation calls AllocationTrap (a breakpoint there shows who allocates).
void TrapAllocations(bool on);

}  // namespace testing_support

extern "C" void AllocationTrap();
