#pragma once
// How the user's locale writes numbers.

// The decimal sign of the user's locale: ',' where it is a comma (German, French), else '.'.
char AfxDecimalSign();
