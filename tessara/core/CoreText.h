#pragma once

// Marks a text for the translators, who find it under its context as lupdate reads
// QT_TRANSLATE_NOOP; it stays the plain literal.
#define CORE_TEXT(context, text) text
// The same for a text whose "%n" is a count, which translations give in the plural form that
// count needs ("1 entier", "2 entiers"); lupdate reads it as QT_TRANSLATE_N_NOOP.
#define CORE_COUNTED_TEXT(context, text) text
