#pragma once
// A table of text cells, rows by columns, as the readings grids and the hidden work grids hold them.
// Calculations read and write these, free of widgets; the grid widget copies to and from one.
#include <QString>
#include <algorithm>
#include <vector>

namespace gv {

class TextTable {
public:
    // A table of the given size with every cell blank.
    explicit TextTable(int rows = 0, int cols = 0) { resize(rows, cols); }

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    // Sets the row count as a grid does: existing texts are kept, new rows are blank, rows past the end go.
    void setRows(int rows) { resize(rows, m_cols); }
    // Sets the column count the same way.
    void setCols(int cols) { resize(m_rows, cols); }
    void resize(int rows, int cols)
    {
        rows = std::max(rows, 0);
        cols = std::max(cols, 0);
        if (cols != m_cols) {
            std::vector<QString> cells(std::size_t(rows) * std::size_t(cols));
            for (int r = 0; r < std::min(rows, m_rows); ++r)
                for (int c = 0; c < std::min(cols, m_cols); ++c)
                    cells[index(r, c, cols)] = std::move(m_cells[index(r, c, m_cols)]);
            m_cells = std::move(cells);
        } else {
            m_cells.resize(std::size_t(rows) * std::size_t(cols));
        }
        m_rows = rows;
        m_cols = cols;
    }

    // The text of a cell; blank outside the table.
    QString cell(int row, int col) const
    {
        if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
            return QString();
        return m_cells[index(row, col, m_cols)];
    }
    // Writes the text of a cell; nothing is written outside the table.
    void setCell(int row, int col, const QString &text)
    {
        if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
            return;
        m_cells[index(row, col, m_cols)] = text;
    }

    bool operator==(const TextTable &other) const = default;

private:
    static std::size_t index(int row, int col, int cols)
    {
        return std::size_t(row) * std::size_t(cols) + std::size_t(col);
    }
    int m_rows = 0;
    int m_cols = 0;
    std::vector<QString> m_cells;
};

} // namespace gv
