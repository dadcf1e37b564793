#include "ChannelMapTexts.h"

#include "TessaraResourceIds.h"
#include "object/AfxTranslate.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"

namespace {

constexpr const char* kContext = "ChannelMap";

} // namespace

CString AdjacencyCaption() {
    return AfxTranslate(kContext, RC_TEXT("ChannelMap", "Adjacency matrix"));
}

CString CoChannelCaption() {
    return AfxTranslate(kContext, RC_TEXT("ChannelMap", "Co-Channel matrix"));
}

CString CellHeader(int cell) {
    return AfxTranslateArguments(kContext, RC_TEXT("ChannelMap", "Cell %1"), {Number(cell).str()});
}

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString UnassignableText(const std::vector<int>& cells) {
    CString list;
    for (std::size_t n = 0; n < cells.size(); ++n)
        list += (n == 0 ? "" : ", ") + Number(cells[n]);
    const char* format = cells.size() == 1
                             ? RC_TEXT("ChannelMap", "No channel from 1 to 19 fits cell %1")
                             : RC_TEXT("ChannelMap", "No channel from 1 to 19 fits cells %1");
    return AfxTranslateArguments(kContext, format, {list.str()});
}

CString CellText(int cell, int channel, bool assignable) {
    return AfxTranslateArguments(
        kStringContext, AfxFindString(assignable ? IDS_CELL_CHANNEL : IDS_CELL_UNASSIGNABLE),
        {Number(cell).str(), Number(channel).str()});
}
