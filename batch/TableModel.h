#pragma once

#include "batch/TableRows.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace batch {

// The rows of a table for a view: the header's names above the columns, the line of each row
// beside it, every cell as the table holds it, a faulty cell marked (a note's cell less
// strongly) with its reasons as its tooltip. The view asks only for the cells it shows, so a
// table of 100,000 rows opens at once.
class TableModel : public QAbstractTableModel
{
public:
    explicit TableModel(QObject* parent = nullptr);

    void setRows(TableRows rows);
    // Marks more cells or rows after the rows were read (the notes of a check made while the
    // batch runs), after those there are.
    void addMarks(std::vector<TableMark> marks);
    // Drops the marks after the first `count`, as before a batch that finds its notes again.
    void keepMarks(std::size_t count);
    const TableRows& rows() const { return rows_; }

    // The cell a mark is about: its row, and its column when the header names one; invalid for
    // a mark of the whole file or of the header.
    QModelIndex indexOf(const table::RowError& place) const;
    // The first cell of the row a mark is about; invalid for a mark of the file or the header.
    QModelIndex rowIndexOf(const table::RowError& place) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // A cell's text, read in the encoding the table's reader gave it in.
    QString cellText(std::string_view bytes) const;
    // The column's name as faults name it: its header, or its place from 1 when it has none.
    std::string columnName(std::size_t position) const;
    int rowOfLine(std::size_t line) const;
    // Adds the mark's reason to its cell's or its row's (nothing for a mark of the file).
    void addMark(const TableMark& mark);

    struct CellMarks
    {
        QString why; // every reason, a line each
        bool fault = false;
    };

    TableRows rows_;
    std::size_t columns_ = 0;
    std::vector<std::string> names_;                         // the columns' names, UTF-8
    std::unordered_map<std::uint64_t, CellMarks> cellMarks_; // by row << 32 | column
    std::unordered_map<int, CellMarks> rowMarks_;            // marks of a row without a column
};

} // namespace batch
