#pragma once
// Texts of the resource tables in the user's language. A table marks each text it shows with
// RC_TEXT(context, text), which stays the plain literal, so the tables remain data; lupdate
// collects the marked texts under their table's context (run with
// -tr-function-alias QT_TRANSLATE_NOOP+=RC_TEXT), and the code that shows a text translates it
// under the same context.

#define RC_TEXT(context, text) text

// The contexts of the tables, as the translation files name them.
inline constexpr const char* kMenuContext = "Menu";     // menus
inline constexpr const char* kStringContext = "String"; // string tables, the layer's included
inline constexpr const char* kDialogContext = "Dialog"; // dialog templates
