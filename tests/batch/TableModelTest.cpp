// A table as the table windows show it: the rows read whole, every fault and note on its cell,
// found again from the line and column that the faults list names.

#include "batch/TableModel.h"

#include "table/Columns.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

// Two columns, "Name" and "Price"; a price is digits only. A record is its name.
class PriceTable
{
public:
    PriceTable(const table::Row& header, table::Faults& errors)
        : columns_(header, Names, errors)
    { }

    std::optional<std::string> read(const table::Row& row, table::Faults& errors) const
    {
        std::string name;
        if (!columns_.readRow(row, errors, [&](int field, std::string_view value) {
                if (field == 0)
                    name = value;
                else if (value.find_first_not_of("0123456789") != std::string_view::npos)
                    return std::string("digits only");
                return std::string();
            }))
            return std::nullopt;
        return name;
    }

private:
    static constexpr std::array<std::string_view, 2> Names{"Name", "Price"};
    table::Columns columns_;
};

batch::TableRows read(const QString& path)
{
    // The check's note: a name that is too short.
    return batch::readTableRows<PriceTable>(
        path, [](std::size_t line, const std::string& name, table::Faults& notes) {
            if (name.size() < 2)
                notes.add({line, "name", "short"});
        });
}

} // namespace

TEST(TableModel, MarksEveryFaultAndNoteOnItsCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.csv");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A value over two lines moves every later row one line down.
        file.write("Name,Price\nLamp,12\n\"Two\nlines\",x1\nA,3\n,,7\n");
    }
    batch::TableModel model;
    model.setRows(read(path));

    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Price");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "3");
    EXPECT_EQ(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toULongLong(), 5u);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(),
        QString::fromUtf8("Two\u21B5lines"));

    // The faults come first, then the notes; each is found on its cell from its line and column.
    const batch::TableRows& rows = model.rows();
    EXPECT_EQ(rows.faults, 2u);
    ASSERT_EQ(rows.marks.size(), 3u);
    EXPECT_EQ(rows.marks[0].place, (table::RowError{3, "Price", "digits only"}));
    EXPECT_EQ(rows.marks[1].place.line, 6u);
    EXPECT_EQ(rows.marks[1].place.column, "3");
    EXPECT_TRUE(rows.marks[2].note);
    EXPECT_EQ(model.indexOf(rows.marks[0].place), model.index(1, 1));
    EXPECT_EQ(model.indexOf(rows.marks[1].place), model.index(3, 2));
    // The note names the field in its own spelling; it is found all the same.
    EXPECT_EQ(model.indexOf(rows.marks[2].place), model.index(2, 0));

    EXPECT_EQ(model.data(model.index(1, 1), Qt::ToolTipRole).toString(), "digits only");
    EXPECT_EQ(model.data(model.index(2, 0), Qt::ToolTipRole).toString(), "short");
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    // A fault and a note are told apart by their colour; a good cell has none.
    const QVariant fault = model.data(model.index(1, 1), Qt::BackgroundRole);
    const QVariant note = model.data(model.index(2, 0), Qt::BackgroundRole);
    EXPECT_TRUE(fault.isValid());
    EXPECT_TRUE(note.isValid());
    EXPECT_NE(fault, note);
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
}

// More than the hundred faults a command lists: the window marks them all.
TEST(TableModel, KeepsEveryFaultOfALongTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.csv");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes = "Name,Price\n";
        for (int i = 0; i < 250; ++i)
            bytes += "Lamp,x\n";
        file.write(bytes);
    }
    batch::TableModel model;
    model.setRows(read(path));
    EXPECT_EQ(model.rows().faults, 250u);
    EXPECT_EQ(model.data(model.index(249, 1), Qt::ToolTipRole).toString(), "digits only");
}

// A table that names no column, and one that cannot be read, are faults of the whole file.
TEST(TableModel, AnEmptyTableIsAFaultOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.csv");
    QFile(path).open(QIODevice::WriteOnly);
    batch::TableModel model;
    model.setRows(read(path));
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_EQ(model.rows().marks.size(), 1u);
    EXPECT_FALSE(model.indexOf(model.rows().marks[0].place).isValid());
}
