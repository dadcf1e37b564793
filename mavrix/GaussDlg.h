#pragma once
// The Gauss elimination dialog: the user types A (3 x 3) and b, presses Compute, and reads the
// solution x of A x = b with six decimals. Texts are read and written with the full stop as
// decimal separator whatever the locale. Everything is 1-based; element 0 is never used.

#include "Matrix3.h"
#include "dialog/CDialog.h"

class CGaussDlg : public CDialog {
    DECLARE_DYNAMIC(CGaussDlg)

public:
    explicit CGaussDlg(CWnd* parent = nullptr);
    ~CGaussDlg() override;

    void Solve(); // reduces m_A and m_b, writes m_x; no window involved

    Matrix3 m_A;
    double m_b[4]{};
    double m_x[4]{};
    CString m_strA[4][4]; // texts of A's boxes
    CString m_strB[4];    // texts of b's boxes
    CString m_strX[4];    // texts of the solution labels

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCompute();
};
