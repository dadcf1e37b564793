/*
 * Rebuilds tables from loose drawn texts by their positions alone. GroupIntoTables first keeps one
 * text for each place, then finds the commonest column and line steps over the whole drawing.
 * Texts exactly one step apart are joined into components, and MakeBlock turns each component into
 * a caption, rows or both. Indexes into the list of kept texts follow drawing order, and the
 * components preserve that order up to the result.
 */
#include "gdi/TextTables.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

namespace {

using Place = std::pair<LONG, LONG>; // (x, y) of a text's top-left corner

Place PlaceOf(const ShownText& text) {
    return {text.rect.left, text.rect.top};
}

// The distance most often found between neighbours on a shared line (or column); the smaller
// one on a tie, 0 when no two texts share one.
LONG CommonStep(const std::map<LONG, std::vector<LONG>>& lines) {
    std::map<LONG, int> counts;
    for (const auto& [line, positions] : lines) {
        // Positions must be ascending and distinct. Lefts of 10, 60, 110 and 200 on one line count
        // 50 twice and 90 once, so 50 wins.
        for (std::size_t n = 1; n < positions.size(); ++n) {
            // Taken in long long because two places at opposite ends of LONG lie further apart
            // than LONG can hold; such a distance is not counted.
            const long long distance = static_cast<long long>(positions[n]) - positions[n - 1];
            if (distance <= std::numeric_limits<LONG>::max())
                ++counts[static_cast<LONG>(distance)];
        }
    }
    LONG step = 0;
    int most = 0;
    for (const auto& [distance, count] : counts) {
        // The map runs from small to large distances, so a strict comparison leaves the smaller
        // one standing on a tie.
        if (count > most) {
            step = distance;
            most = count;
        }
    }
    return step;
}

// Disjoint sets of text indexes: each text starts as its own root, and Join merges two sets.
class Components {
public:
    explicit Components(std::size_t count) : m_parent(count) {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }
    std::size_t Root(std::size_t n) {
        // Each step points n at its grandparent, which shortens the path for later lookups.
        while (m_parent[n] != n)
            n = m_parent[n] = m_parent[m_parent[n]];
        return n;
    }
    void Join(std::size_t a, std::size_t b) {
        a = Root(a);
        b = Root(b);
        m_parent[std::max(a, b)] = std::min(a, b); // a component's root is its first text
    }

private:
    std::vector<std::size_t> m_parent;
};

// A component's texts as a block: a lone text is a line; otherwise rows by y and columns by x.
ShownBlock MakeBlock(const std::vector<const ShownText*>& texts) {
    ShownBlock block;
    if (texts.size() == 1) {
        block.caption = *texts.front();
        return block;
    }
    std::vector<const ShownText*> cells = texts;
    const LONG top = std::ranges::min(texts, {}, [](auto* t) { return t->rect.top; })->rect.top;
    // A single text on the top line is the caption and leaves the cells. With two or more there,
    // that line is an ordinary row and the caption stays empty.
    const auto onTop = std::ranges::count_if(texts, [top](auto* t) { return t->rect.top == top; });
    if (onTop == 1) {
        auto caption = std::ranges::find_if(cells, [top](auto* t) { return t->rect.top == top; });
        block.caption = **caption;
        cells.erase(caption);
    }
    std::vector<LONG> ys;
    std::vector<LONG> xs;
    for (const ShownText* cell : cells) {
        ys.push_back(cell->rect.top);
        xs.push_back(cell->rect.left);
    }
    for (auto* values : {&ys, &xs}) {
        std::ranges::sort(*values);
        values->erase(std::unique(values->begin(), values->end()), values->end());
    }
    // A grid place where nothing was drawn keeps its default ShownText, so all rows have the same
    // length.
    block.rows.assign(ys.size(), std::vector<ShownText>(xs.size()));
    for (const ShownText* cell : cells) {
        const auto row = std::ranges::lower_bound(ys, cell->rect.top) - ys.begin();
        const auto column = std::ranges::lower_bound(xs, cell->rect.left) - xs.begin();
        // No cell is written twice, because the caller passes one text for each place.
        block.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = *cell;
    }
    return block;
}

} // namespace

ShownContent GroupIntoTables(const std::vector<ShownText>& drawn) {
    // The texts that show, in the order each place was first drawn.
    std::map<Place, std::size_t> placeIndex;
    std::vector<ShownText> texts;
    for (const ShownText& text : drawn) {
        // A repeat replaces the text but keeps the first one's index: A at (0, 0), B at (50, 0),
        // then C at (0, 0) gives C, B.
        const auto [at, added] = placeIndex.try_emplace(PlaceOf(text), texts.size());
        if (added)
            texts.push_back(text);
        else
            texts[at->second] = text;
    }

    std::map<LONG, std::vector<LONG>> lines;   // y -> xs
    std::map<LONG, std::vector<LONG>> columns; // x -> ys
    for (const auto& [place, index] : placeIndex) {
        lines[place.second].push_back(place.first);
        columns[place.first].push_back(place.second);
    }
    for (auto* groups : {&lines, &columns}) {
        for (auto& [key, positions] : *groups)
            std::ranges::sort(positions);
    }
    // Neighbours along a line give the column step, and neighbours down a column give the line
    // step.
    const LONG columnStep = CommonStep(lines);
    const LONG lineStep = CommonStep(columns);

    Components components(texts.size());
    for (const auto& [place, index] : placeIndex) {
        const auto [x, y] = place;
        // Looking right and down is enough, since the left and upper neighbours make the same test
        // towards this text.
        for (const auto& [dx, dy] : {Place{columnStep, 0}, Place{0, lineStep}}) {
            const long long nextX = static_cast<long long>(x) + dx;
            const long long nextY = static_cast<long long>(y) + dy;
            // A step of 0 would only find the text itself. The range test comes before the casts
            // below, which would otherwise change the position.
            if ((dx == 0 && dy == 0) || nextX > std::numeric_limits<LONG>::max() ||
                nextY > std::numeric_limits<LONG>::max())
                continue;
            const auto found =
                placeIndex.find({static_cast<LONG>(nextX), static_cast<LONG>(nextY)});
            if (found != placeIndex.end())
                components.Join(index, found->second);
        }
    }

    // A root is its component's smallest index, so the map's key order is the order in which the
    // blocks were begun.
    std::map<std::size_t, std::vector<const ShownText*>> byRoot; // roots in drawing order
    for (std::size_t n = 0; n < texts.size(); ++n)
        byRoot[components.Root(n)].push_back(&texts[n]);
    ShownContent content;
    for (const auto& [root, members] : byRoot)
        content.push_back(MakeBlock(members));
    return content;
}
