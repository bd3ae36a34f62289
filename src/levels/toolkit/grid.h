#pragma once
// Boards of cells. A cell is addressed by (column, row) and its button passes the cell's tag,
// column + row * columns, which is also the cell's index in the template's lists.
#include <vector>

namespace qv {

struct Cell {
    int x = 0;  ///< column, from 0
    int y = 0;  ///< row, from 0
    bool operator==(const Cell&) const = default;
    Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
};

/// Left, right, down a row, up a row: the four sides, in this order.
inline const std::vector<Cell> kFourSides = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

struct Grid {
    int columns = 0;
    int rows = 0;

    int cells() const { return columns > 0 && rows > 0 ? columns * rows : 0; }
    bool inside(Cell c) const { return c.x >= 0 && c.x < columns && c.y >= 0 && c.y < rows; }
    /// The tag of a cell: column + row * columns.
    int tagOf(Cell c) const { return c.x + c.y * columns; }
    /// The cell of a tag: column = tag mod columns, row = tag div columns. A tag outside the
    /// grid gives a cell that is not inside it (so `inside(cellOf(tag))` checks a tag).
    Cell cellOf(int tag) const {
        if (tag < 0 || tag >= cells()) return {-1, -1};
        return {tag % columns, tag / columns};
    }
    /// The cells at `c` plus each of `directions`, in that order, leaving out those off the grid.
    std::vector<Cell> neighbours(Cell c, const std::vector<Cell>& directions = kFourSides) const {
        std::vector<Cell> found;
        for (Cell d : directions)
            if (inside(c + d)) found.push_back(c + d);
        return found;
    }
};

} // namespace qv
