/*
 * Answers a Qt view's questions about a table that was read before. setRows takes the rows, works
 * out the columns and their names, and sorts the marks into two maps, one by cell and one by row,
 * so that data and headerData only look things up. The list in rows_.marks is the source and the
 * maps are derived from it: addMarks extends both, and keepMarks shortens the list and builds the
 * maps anew.
 */
#include "batch/TableModel.h"

#include "platform/FindingTranslation.h"
#include "platform/Text.h"
#include "table/Columns.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <utility>

namespace batch {
namespace {

std::uint64_t cellKey(int row, int column)
{
    // Row 2, column 3 gives 0x200000003. The column is made 32 bits wide and unsigned first, so it
    // cannot spill into the row's half.
    return (static_cast<std::uint64_t>(row) << 32) | static_cast<std::uint32_t>(column);
}

} // namespace

TableModel::TableModel(QObject* parent)
    : QAbstractTableModel(parent)
{ }

QString TableModel::cellText(std::string_view bytes) const
{
    if (rows_.cells == table::Encoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return platform::fromWindows1252(bytes);
}

void TableModel::setRows(TableRows rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    columns_ = rows_.header.cells.size();
    // A row may have more cells than the header, and the widest decides: with 3 headers and a row
    // of 5 cells there are 5 columns, the last two named "4" and "5".
    for (const table::Row& row : rows_.rows)
        columns_ = std::max(columns_, row.cells.size());
    // The names and the column count must be ready before addMark runs, since it finds a mark's
    // column through them.
    names_.clear();
    for (std::size_t position = 0; position < columns_; ++position)
        names_.push_back(columnName(position));
    cellMarks_.clear();
    rowMarks_.clear();
    for (const TableMark& mark : rows_.marks)
        addMark(mark);
    endResetModel();
}

void TableModel::addMark(const TableMark& mark)
{
    // A mark of the whole file or of the header has no row here; it stays in rows_.marks but
    // colours nothing.
    const int row = rowOfLine(mark.place.line);
    if (row < 0)
        return;
    const QModelIndex at = indexOf(mark.place);
    // A column that matches no name leaves the index invalid, and the mark then counts for its
    // whole row.
    CellMarks& marks = at.isValid() ? cellMarks_[cellKey(at.row(), at.column())] : rowMarks_[row];
    if (!marks.why.isEmpty())
        marks.why += QLatin1Char('\n');
    marks.why += platform::translatedFindingLine(QString::fromStdString(mark.place.why));
    // Once a fault is among the reasons, a later note does not weaken the colour.
    marks.fault = marks.fault || !mark.note;
}

void TableModel::addMarks(std::vector<TableMark> marks)
{
    // The rows they are about, told to the view once for all of them.
    int first = -1;
    int last = -1;
    for (TableMark& mark : marks) {
        addMark(mark);
        // The row is looked up before the mark is moved away below. Marks on rows 4, 9 and 6 give
        // the one range 4 to 9.
        if (const int row = rowOfLine(mark.place.line); row >= 0) {
            first = first < 0 ? row : std::min(first, row);
            last = std::max(last, row);
        }
        rows_.marks.push_back(std::move(mark));
    }
    if (first < 0 || columnCount() == 0)
        return;
    // The row's header shows row marks in its tooltip, so it changes along with the cells.
    emit headerDataChanged(Qt::Vertical, first, last);
    emit dataChanged(
        index(first, 0), index(last, columnCount() - 1), {Qt::ToolTipRole, Qt::BackgroundRole});
}

void TableModel::keepMarks(std::size_t count)
{
    if (count >= rows_.marks.size())
        return;
    // rows_.faults is left as it is, so the marks dropped here must be notes.
    rows_.marks.resize(count);
    // Reasons are joined into one text and cannot be taken out singly, so both maps are filled
    // again from the marks that stay.
    cellMarks_.clear();
    rowMarks_.clear();
    for (const TableMark& mark : rows_.marks)
        addMark(mark);
    if (!rows_.rows.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
            {Qt::ToolTipRole, Qt::BackgroundRole});
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

std::string TableModel::columnName(std::size_t position) const
{
    if (position < rows_.header.cells.size() && !rows_.header.cells[position].text.empty())
        return cellText(rows_.header.cells[position].text).toStdString();
    return std::to_string(position + 1);
}

int TableModel::rowOfLine(std::size_t line) const
{
    const auto found = std::lower_bound(rows_.rows.begin(), rows_.rows.end(), line,
        [](const table::Row& row, std::size_t wanted) { return row.line < wanted; });
    if (found == rows_.rows.end() || found->line != line)
        return -1;
    return static_cast<int>(found - rows_.rows.begin());
}

QModelIndex TableModel::indexOf(const table::RowError& place) const
{
    const int row = rowOfLine(place.line);
    if (row < 0 || place.column.empty())
        return {};
    // A fault names the column as the header does, a check's note by the field's own name
    // ("Email" for "E-mail"): both are matched as the table's columns are.
    const std::string wanted = table::matchingName(place.column);
    // If two columns have matching names, the first one gets the mark.
    const auto column = std::find_if(names_.begin(), names_.end(),
        [&](const std::string& name) { return table::matchingName(name) == wanted; });
    if (column == names_.end())
        return {};
    return index(row, static_cast<int>(column - names_.begin()));
}

QModelIndex TableModel::rowIndexOf(const table::RowError& place) const
{
    const int row = rowOfLine(place.line);
    return row < 0 ? QModelIndex() : index(row, 0);
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the children of a cell in the same way; a flat table has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.rows.size());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_);
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const table::Row& row = rows_.rows[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::DisplayRole) {
        // A row shorter than the widest one shows empty cells at its end.
        if (column >= row.cells.size())
            return {};
        // One line in the view; the whole value is the tooltip's.
        QString text = cellText(row.cells[column].text);
        text.replace(QLatin1Char('\n'), QChar(0x21B5));
        return text;
    }
    if (role != Qt::ToolTipRole && role != Qt::BackgroundRole)
        return {};
    // A cell's own marks, else those of its whole row (a page's findings), which every cell of
    // the row shows.
    const CellMarks* marks = nullptr;
    if (const auto cell = cellMarks_.find(cellKey(index.row(), index.column()));
        cell != cellMarks_.end())
        marks = &cell->second;
    else if (const auto row = rowMarks_.find(index.row()); row != rowMarks_.end())
        marks = &row->second;
    if (!marks)
        return {};
    if (role == Qt::ToolTipRole)
        return marks->why;
    // Light red for a fault, light yellow where there are only notes.
    return QBrush(marks->fault ? QColor(0xFF, 0xD0, 0xD0) : QColor(0xFF, 0xF0, 0xC0));
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        if (orientation == Qt::Vertical) {
            // The line of the file, as the faults name it.
            return static_cast<qulonglong>(rows_.rows[static_cast<std::size_t>(section)].line);
        }
        return QString::fromStdString(names_[static_cast<std::size_t>(section)]);
    }
    // Only marks of the whole row appear here; a reason tied to a cell is shown by that cell.
    if (orientation == Qt::Vertical && role == Qt::ToolTipRole) {
        const auto marks = rowMarks_.find(section);
        if (marks != rowMarks_.end())
            return marks->second.why;
    }
    return {};
}

} // namespace batch
