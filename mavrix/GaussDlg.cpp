/*
 * Solves a 3 by 3 linear system typed into a dialog. DoDataExchange ties the member texts to the
 * controls in both directions. OnCompute pulls the texts in, parses them into numbers, calls Solve
 * and pushes the formatted solution back out.
 */
#include "GaussDlg.h"

#include "GaussSolver.h"
#include "MavrixDialogs.h"
#include "NumberText.h"
#include "object/AfxLocale.h"

IMPLEMENT_DYNAMIC(CGaussDlg, CDialog)

BEGIN_MESSAGE_MAP(CGaussDlg, CDialog)
ON_BN_CLICKED(IDC_COMPUTE, &CGaussDlg::OnCompute)
END_MESSAGE_MAP()

CGaussDlg::CGaussDlg(CWnd* parent) : CDialog(IDD_GAUSS_DIALOG, parent) {}

CGaussDlg::~CGaussDlg() = default;

void CGaussDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The box numbers run row by row: i = 2, j = 3 gives 1001 + 3 + 2 = 1006.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            DDX_Text(pDX, IDC_A11 + 3 * (i - 1) + (j - 1), m_strA[i][j]);
    }
    for (int i = 1; i <= 3; ++i)
        DDX_Text(pDX, IDC_B1 + (i - 1), m_strB[i]);
    for (int i = 1; i <= 3; ++i)
        DDX_Text(pDX, IDC_X1 + (i - 1), m_strX[i]);
}

void CGaussDlg::OnCompute() {
    UpdateData(TRUE);
    const char decimalSign = AfxDecimalSign();
    // Solve reduces m_A and m_b in place, so every press must refill both from the texts.
    for (int i = 1; i <= 3; ++i) {
        m_b[i] = ReadNumber(m_strB[i].str(), decimalSign);
        for (int j = 1; j <= 3; ++j)
            m_A(i, j) = ReadNumber(m_strA[i][j].str(), decimalSign);
    }
    Solve();
    for (int i = 1; i <= 3; ++i)
        m_strX[i] = FormatFixed6(m_x[i]);
    UpdateData(FALSE);
}

void CGaussDlg::Solve() {
    GaussSolve(m_A, m_b, m_x);
}
