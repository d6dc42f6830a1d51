#pragma once

namespace roommodel
{

// exp, log, sin and cos from nothing but IEEE additions, multiplications, divisions and exact scaling by
// powers of two. The platform's maths libraries may differ in the last bit of these functions (glibc
// even picks a different variant per processor), and one last bit can move a rounded 24-bit sample;
// these give the same double everywhere, so the rendered responses are the same bytes on every machine.
// They are accurate to a few units in the last place over the arguments the room model uses.

double portableExp(double x);
double portableLog(double x); // x > 0
double portableSin(double x);
double portableCos(double x);

} // namespace roommodel
