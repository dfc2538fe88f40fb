// The string grid as a screen reader sees it: a table whose cells are its
// children, row by row, with the fixed rows and columns as their headers. The
// grid paints its own cells, so each cell's interface is made when a reader
// first asks for it.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include <scrivet/platform/controls/stringgrid.h>
#include <scrivet/platform/qt/accessible.h>
#include <scrivet/platform/qt/text_engine.h>
#include <scrivet/platform/qt/window_peer.h>

namespace scrivet {

namespace {
class GridTable;

// A cell stores only its table and position and asks the grid afresh on each call, so edits,
// scrolling and selection changes need no update here. It must not outlive the table it refers to.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(const GridTable& table, int row, int col) : table_(table), row_(row), col_(col) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the second base comes before the conversion to void*, because that base lies
        // at another address in the object than the first.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // Among the data cells: a header cell's index is negative.
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    const GridTable& table_;
    // The grid's own row and column, fixed ones counted.
    int row_;
    int col_;
};

// Two ways of counting meet here: the table interface counts data cells only, while child indexes
// and GridCellAt count the fixed rows and columns too. Adding or subtracting FixedRows and
// FixedCols converts between them.
class GridTable : public ControlAccessible, public QAccessibleTableInterface {
public:
    explicit GridTable(QWidget* widget) : ControlAccessible(widget, QAccessible::Table) {}
    ~GridTable() override
    {
        // The cells hold a reference to this table, so they are deleted with it; otherwise the
        // registry would keep cells pointing at a destroyed table.
        for (const auto& [cell, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    // Null when the control is gone or is not a string grid; the counts then become 0, and the
    // other methods answer with nothing.
    TStringGrid* Grid() const { return dynamic_cast<TStringGrid*>(Control()); }
    int FixedRows() const { return Grid() ? Grid()->FixedRows() : 0; }
    int FixedCols() const { return Grid() ? Grid()->FixedCols() : 0; }
    // The cell's place among every cell of the grid (its fixed ones first)
    // counted row by row, or the largest index when it lies past it.
    int CellIndex(int row, int col) const
    {
        // Multiplied in 64 bits, since 50000 rows of 50000 columns make 2500000000, more than an
        // int holds. With 4 columns, row 2 and column 1 give 9.
        const int64_t index = int64_t{row} * GridCols() + col;
        return static_cast<int>(std::min<int64_t>(index, std::numeric_limits<int>::max()));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }

    // A grid may hold more cells than an index counts: those past it are
    // reached by row and column only.
    int childCount() const override { return CellIndex(GridRows(), 0); }
    QAccessibleInterface* child(int index) const override
    {
        const int cols = GridCols();
        // The reverse of CellIndex: with 4 columns, index 9 is row 2, column 1. The test of cols
        // prevents a division by zero, and GridCellAt rejects an index past the last row.
        return cols > 0 && index >= 0 ? GridCellAt(index / cols, index % cols) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* cell = child ? static_cast<QAccessibleTableCellInterface*>(
                                 const_cast<QAccessibleInterface*>(child)->interface_cast(QAccessible::TableCellInterface))
                           : nullptr;
        // Fixed counts are added back because a cell reports its data position: with one fixed row
        // and column, the corner reports -1 and -1 and comes to index 0. A cell of another table
        // gets -1.
        const int index = cell && cell->table() == this
                              ? CellIndex(cell->rowIndex() + FixedRows(), cell->columnIndex() + FixedCols())
                              : -1;
        // childCount is capped at this same value, so the last index a reader can use is one below
        // it; a cell that reaches the cap has no usable index.
        return index == std::numeric_limits<int>::max() ? -1 : index;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        TStringGrid* grid = Grid();
        QtWindowPeer* peer = Peer();
        if (!grid || !peer) return nullptr;
        // From screen to widget to client coordinates, the reverse of the path CellScreenRect
        // takes.
        const QPoint client = widget()->mapFromGlobal(QPoint(x, y)) - peer->ClientOrigin();
        const TGridCoord cell = grid->MouseCoord(client.x(), client.y());
        return cell.X < 0 || cell.Y < 0 ? nullptr : GridCellAt(cell.Y, cell.X);
    }

    QAccessibleInterface* focusChild() const override
    {
        TStringGrid* grid = Grid();
        return grid && widget()->hasFocus() ? GridCellAt(grid->Row(), grid->Col()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The table's rows and columns are the data's: the fixed ones are its
    // header cells, which each data cell names.
    QAccessibleInterface* cellAt(int row, int col) const override
    {
        // Checked in data coordinates before the shift: with one fixed row, row -1 would otherwise
        // become grid row 0 and return a header cell.
        if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
        return GridCellAt(row + FixedRows(), col + FixedCols());
    }
    // Any cell by the grid's own row and column.
    QAccessibleInterface* GridCellAt(int row, int col) const
    {
        // Rejected before the map is touched, so a position outside the grid leaves no entry in
        // cells_.
        if (row < 0 || col < 0 || row >= GridRows() || col >= GridCols()) return nullptr;
        QAccessible::Id& id = cells_[{row, col}];
        // A new entry starts with id 0. The second test catches an id whose interface has since
        // been deleted elsewhere, and a fresh cell then replaces it. While the interface lives,
        // the same position returns the same pointer, which GridCell::state relies on.
        if (!id || !QAccessible::accessibleInterface(id))
            id = QAccessible::registerAccessibleInterface(new GridCell(*this, row, col));
        return QAccessible::accessibleInterface(id);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        if (TStringGrid* grid = Grid()) {
            const TGridRect s = grid->Selection();
            // Both ends of the selection are included: rows 2 to 4 in a single column give three
            // cells.
            for (int row = s.Top; row <= s.Bottom; ++row)
                for (int col = s.Left; col <= s.Right; ++col)
                    if (QAccessibleInterface* cell = GridCellAt(row, col)) cells.push_back(cell);
        }
        return cells;
    }
    QString columnDescription(int col) const override
    {
        TStringGrid* grid = Grid();
        // Only the topmost fixed row gives the description, even when there are several. Cells
        // takes the column first: with one fixed column, data column 0 reads Cells(1, 0).
        return grid && grid->FixedRows() > 0 && col >= 0 && col < columnCount()
                   ? DecodeText(grid->Cells(col + grid->FixedCols(), 0))
                   : QString();
    }
    QString rowDescription(int row) const override
    {
        TStringGrid* grid = Grid();
        return grid && grid->FixedCols() > 0 && row >= 0 && row < rowCount()
                   ? DecodeText(grid->Cells(0, row + grid->FixedRows()))
                   : QString();
    }
    // Whole rows and columns are selected only in a row-selecting grid, and
    // then rows alone.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return std::max(0, GridCols() - FixedCols()); }
    int rowCount() const override { return std::max(0, GridRows() - FixedRows()); }
    int GridCols() const { return Grid() ? Grid()->ColCount() : 0; }
    int GridRows() const { return Grid() ? Grid()->RowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        TStringGrid* grid = Grid();
        // Without goRowSelect a selection is a block of cells, so no row counts as selected, even
        // if the block spans its full width.
        if (!grid || !grid->Options().Contains(goRowSelect)) return rows;
        const TGridRect s = grid->Selection();
        // The selection is cut to the data rows, then shifted: with 2 fixed rows, a selection from
        // grid row 1 to 4 gives rows 0, 1 and 2.
        for (int row = std::max(s.Top, grid->FixedRows()); row <= s.Bottom; ++row)
            rows.push_back(row - grid->FixedRows());
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // A reader cannot change the selection through this interface; these four requests report
    // failure.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to refresh: cells are kept by position and read the grid when asked.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QRect CellScreenRect(int row, int col) const
    {
        TStringGrid* grid = Grid();
        QtWindowPeer* peer = Peer();
        if (!grid || !peer) return {};
        const TRect r = grid->CellRect(col, row);
        const QPoint origin = widget()->mapToGlobal(peer->ClientOrigin());
        return QRect(r.left, r.top, r.Width(), r.Height()).translated(origin);
    }

private:
    // Keyed by the grid's row, then column. It is mutable because const lookups create cells on
    // demand, and it holds ids rather than pointers so that a deleted interface can be noticed.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

bool GridCell::isValid() const
{
    const TStringGrid* grid = table_.Grid();
    // False once the grid has shrunk past this position; the cell stays in the table's map and
    // becomes valid again if the grid grows back.
    return grid && row_ < grid->RowCount() && col_ < grid->ColCount();
}

QWindow* GridCell::window() const { return table_.window(); }
// The interface hands out non-const pointers, while the cell keeps a const reference because it
// only reads the table.
QAccessibleInterface* GridCell::table() const { return const_cast<GridTable*>(&table_); }

QString GridCell::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid()) return {};
    return DecodeText(table_.Grid()->Cells(col_, row_));
}

QRect GridCell::rect() const { return isValid() ? table_.CellScreenRect(row_, col_) : QRect(); }

QAccessible::Role GridCell::role() const
{
    const TStringGrid* grid = table_.Grid();
    // Rows are tested first, so a corner cell, in both a fixed row and a fixed column, is a column
    // header.
    if (grid && row_ < grid->FixedRows()) return QAccessible::ColumnHeader;
    if (grid && col_ < grid->FixedCols()) return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State GridCell::state() const
{
    QAccessible::State s;
    s.selectable = true;
    s.selected = isSelected();
    // A cell no longer in the grid has an empty rectangle too, so it is also reported as
    // invisible.
    s.invisible = rect().isEmpty();
    s.focusable = true;
    // Comparing pointers is enough, since GridCellAt returns the one interface registered for the
    // focused position; without keyboard focus on the widget, focusChild is null and no cell is
    // focused.
    s.focused = table_.focusChild() == this;
    return s;
}

bool GridCell::isSelected() const
{
    const TStringGrid* grid = table_.Grid();
    if (!grid) return false;
    const TGridRect s = grid->Selection();
    return col_ >= s.Left && col_ <= s.Right && row_ >= s.Top && row_ <= s.Bottom;
}

// With one fixed column, grid column 3 is data column 2 and grid column 0 is -1.
int GridCell::columnIndex() const { return col_ - table_.FixedCols(); }
int GridCell::rowIndex() const { return row_ - table_.FixedRows(); }

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const
{
    QList<QAccessibleInterface*> headers;
    // A cell in a fixed row gets no column headers, so headers never name themselves. With 2 fixed
    // rows, a data cell gets two, the topmost first.
    if (const TStringGrid* grid = table_.Grid(); grid && row_ >= grid->FixedRows())
        for (int row = 0; row < grid->FixedRows(); ++row) headers.push_back(table_.GridCellAt(row, col_));
    return headers;
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const
{
    QList<QAccessibleInterface*> headers;
    // The same by columns: the headers are the fixed cells of this cell's own row, from the left.
    if (const TStringGrid* grid = table_.Grid(); grid && col_ >= grid->FixedCols())
        for (int col = 0; col < grid->FixedCols(); ++col) headers.push_back(table_.GridCellAt(row_, col));
    return headers;
}
}  // namespace

QAccessibleInterface* CreateGridAccessible(QWidget* widget) { return new GridTable(widget); }

}  // namespace scrivet
