#pragma once
// What a frame needs to make its view when a document template creates it.

struct CRuntimeClass;
class CDocument;
class CDocTemplate;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr; // the view to make, or null for none
    CDocument* m_pCurrentDoc = nullptr;             // the document the view shows
    CDocTemplate* m_pNewDocTemplate = nullptr;
};
