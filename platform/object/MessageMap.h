#pragma once
// Message maps: static tables that bind window messages and commands to member functions.
//
// Handlers are given as member pointers, ON_COMMAND(ID_APP_ABOUT, &CMavrixApp::OnAppAbout).
// Each class that declares a map gets its own table and a virtual GetMessageMap; a lookup that
// finds nothing in a class's table goes on to its base's. Every entry is built through a template
// on the member function pointer, so a handler with the wrong signature fails to compile.

#include "object/AfxTypes.h"

#include <span>
#include <type_traits>

class CCmdTarget;
class CCmdUI;
struct CREATESTRUCT;

struct AFX_MSGMAP_ENTRY {
    UINT message; // WM_PAINT, WM_COMMAND, ...
    int code;     // for WM_COMMAND: CN_COMMAND (also BN_CLICKED) or CN_UPDATE_COMMAND_UI
    UINT firstId; // for WM_COMMAND: the range of command or control ids served
    UINT lastId;
    LRESULT (*invoke)(CCmdTarget& target, UINT id, WPARAM wParam, LPARAM lParam);
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*baseMap)(); // null for the root of the chain
    std::span<const AFX_MSGMAP_ENTRY> entries;
};

namespace afx {

// One thunk per handler shape; each checks the signature at compile time.
template <typename Class, auto Handler>
LRESULT InvokeVoid(CCmdTarget& target, UINT, WPARAM, LPARAM) {
    static_assert(std::is_invocable_r_v<void, decltype(Handler), Class&>,
                  "the handler takes no argument");
    (static_cast<Class&>(target).*Handler)();
    return 0;
}

// A command handler takes the command; the result says so to the router.
template <typename Class, auto Handler>
LRESULT InvokeCommand(CCmdTarget& target, UINT, WPARAM, LPARAM) {
    static_assert(std::is_invocable_r_v<void, decltype(Handler), Class&>,
                  "the handler takes no argument");
    (static_cast<Class&>(target).*Handler)();
    return TRUE;
}

// A range handler may decline an id by returning FALSE.
template <typename Class, auto Handler>
LRESULT InvokeRange(CCmdTarget& target, UINT id, WPARAM, LPARAM) {
    static_assert(std::is_invocable_r_v<BOOL, decltype(Handler), Class&, UINT>,
                  "the handler takes the command id and returns BOOL");
    return (static_cast<Class&>(target).*Handler)(id);
}

template <typename Class, auto Handler>
LRESULT InvokeUpdate(CCmdTarget& target, UINT, WPARAM, LPARAM lParam) {
    static_assert(std::is_invocable_r_v<void, decltype(Handler), Class&, CCmdUI*>,
                  "the handler takes a CCmdUI*");
    (static_cast<Class&>(target).*Handler)(reinterpret_cast<CCmdUI*>(lParam));
    return 0;
}

template <typename Class, auto Handler>
LRESULT InvokeCreate(CCmdTarget& target, UINT, WPARAM, LPARAM lParam) {
    static_assert(std::is_invocable_r_v<int, decltype(Handler), Class&, CREATESTRUCT*>,
                  "OnCreate takes a CREATESTRUCT* and returns int");
    return (static_cast<Class&>(target).*Handler)(reinterpret_cast<CREATESTRUCT*>(lParam));
}

template <typename Class, auto Handler>
LRESULT InvokeSize(CCmdTarget& target, UINT, WPARAM wParam, LPARAM lParam) {
    static_assert(std::is_invocable_r_v<void, decltype(Handler), Class&, UINT, int, int>,
                  "OnSize takes (UINT, int, int)");
    (static_cast<Class&>(target).*Handler)(static_cast<UINT>(wParam),
                                           static_cast<int>(lParam & 0xFFFF),
                                           static_cast<int>((lParam >> 16) & 0xFFFF));
    return 0;
}

} // namespace afx

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass; /* unused in a map with no entries */         \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, nullptr }                                                                        \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP map{&TheBaseClass::GetThisMessageMap,                                  \
                                std::span(entries, std::size(entries) - 1)};                       \
    return &map;                                                                                   \
    }

#define ON_MESSAGE_THUNK(message, thunk, memberFxn)                                                \
    {message, 0, 0, 0, &afx::thunk<ThisClass, &ThisClass::memberFxn>},

#define ON_WM_PAINT() ON_MESSAGE_THUNK(WM_PAINT, InvokeVoid, OnPaint)
#define ON_WM_CREATE() ON_MESSAGE_THUNK(WM_CREATE, InvokeCreate, OnCreate)
#define ON_WM_SIZE() ON_MESSAGE_THUNK(WM_SIZE, InvokeSize, OnSize)
#define ON_WM_DESTROY() ON_MESSAGE_THUNK(WM_DESTROY, InvokeVoid, OnDestroy)
#define ON_WM_CLOSE() ON_MESSAGE_THUNK(WM_CLOSE, InvokeVoid, OnClose)

#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id),                         \
     &afx::InvokeCommand<ThisClass, memberFxn>},
#define ON_BN_CLICKED(id, memberFxn)                                                               \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), static_cast<UINT>(id),                         \
     &afx::InvokeCommand<ThisClass, memberFxn>},
#define ON_COMMAND_EX_RANGE(firstId, lastId, memberFxn)                                            \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(firstId), static_cast<UINT>(lastId),                \
     &afx::InvokeRange<ThisClass, memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                        \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id), static_cast<UINT>(id),               \
     &afx::InvokeUpdate<ThisClass, memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(firstId, lastId, memberFxn)                                     \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(firstId), static_cast<UINT>(lastId),      \
     &afx::InvokeUpdate<ThisClass, memberFxn>},
