#pragma once
// Mavrix's document. It holds no data: opening reads nothing and saving writes an empty file.

#include "docview/CDocument.h"

class CMavrixDoc : public CDocument {
    DECLARE_DYNCREATE(CMavrixDoc)

public:
    ~CMavrixDoc() override;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CMavrixDoc();
    DECLARE_MESSAGE_MAP()
};
