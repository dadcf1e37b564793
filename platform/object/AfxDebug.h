#pragma once
// Diagnostics of checking builds: assertions, object dumps and trace output to standard error.
// In release builds (NDEBUG) they compile to nothing.

#include <cassert>
#include <ostream>

// Where Dump writes an object's description.
class CDumpContext {
public:
    explicit CDumpContext(std::ostream& stream) : m_stream(stream) {}
    template <typename T> CDumpContext& operator<<(const T& value) {
        m_stream << value;
        return *this;
    }

private:
    std::ostream& m_stream;
};

void AfxTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

#ifdef NDEBUG
#define ASSERT(condition) ((void)0)
#define ASSERT_VALID(object) ((void)0)
#define TRACE(...) ((void)0)
#else
#define ASSERT(condition) assert(condition)
#define ASSERT_VALID(object) (assert((object) != nullptr), (object)->AssertValid())
#define TRACE(...) AfxTrace(__VA_ARGS__)
#endif
