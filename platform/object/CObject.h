#pragma once
// The root of the layer's classes: run-time class information, by which a class can be told
// apart from its bases (IsKindOf) and, when it is declared creatable, made by class (the
// document template creates the document, frame and view this way).

#include "object/AfxDebug.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)(); // null when the class cannot be created by class

    CObject* CreateObject() const; // a new object of the class, or null when not creatable
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext& dc) const;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(className) (&className::class##className)

#define DECLARE_DYNAMIC(className)                                                                 \
public:                                                                                            \
    static const CRuntimeClass class##className;                                                   \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(className)                                                               \
    DECLARE_DYNAMIC(className)                                                                     \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(className, baseClassName, create)                                   \
    const CRuntimeClass className::class##className {                                              \
#className, RUNTIME_CLASS(baseClassName), create                                           \
    };                                                                                             \
    const CRuntimeClass* className::GetRuntimeClass() const {                                      \
        return RUNTIME_CLASS(className);                                                           \
    }

#define IMPLEMENT_DYNAMIC(className, baseClassName)                                                \
    IMPLEMENT_RUNTIMECLASS(className, baseClassName, nullptr)

#define IMPLEMENT_DYNCREATE(className, baseClassName)                                              \
    CObject* className::CreateObject() {                                                           \
        return new className;                                                                      \
    }                                                                                              \
    IMPLEMENT_RUNTIMECLASS(className, baseClassName, &className::CreateObject)
