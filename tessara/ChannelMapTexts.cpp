#include "ChannelMapTexts.h"

#include "TessaraResourceIds.h"
#include "resource/Resources.h"

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString UnassignableText(const std::vector<int>& cells) {
    CString text = "No channel from 1 to 19 fits cell";
    text += cells.size() == 1 ? " " : "s ";
    for (std::size_t n = 0; n < cells.size(); ++n)
        text += (n == 0 ? "" : ", ") + Number(cells[n]);
    return text;
}

CString CellText(int cell, int channel, bool assignable) {
    CString text;
    text.Format(AfxLoadString(assignable ? IDS_CELL_CHANNEL : IDS_CELL_UNASSIGNABLE), cell,
                channel);
    return text;
}
